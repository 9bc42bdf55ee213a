// Draws every configured train's icon from its look and writes it where the train's configuration names it
// (content/textures/trains/train_0N.png). The same looks give the same files; a test checks the shipped ones.
//   draw_train_icons [content folder, default the build's]
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "App/GameContent.h"
#include "Trains/TrainIcon.h"

int main(int argc, char** argv) {
    const std::string content = argc > 1 ? argv[1] : TUBELINE_CONTENT_DIR;
    std::string error;
    const std::optional<GameContent> shipped = GameContent::Load(content, &error);
    if (!shipped) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (const TrainConfig& train : shipped->Configs.Trains.TrainConfigs) {
        const std::filesystem::path file = std::filesystem::path(content) / train.Icon;
        std::filesystem::create_directories(file.parent_path());
        if (!TrainIcon::Draw(*shipped->Looks.Find(train.TrainId)).WritePng(file)) return 1;
        std::printf("wrote %s\n", file.string().c_str());
    }
    return 0;
}
