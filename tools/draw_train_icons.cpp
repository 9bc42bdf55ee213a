// Draws every configured train's icon from its look and writes it where the train's configuration names it
// (content/textures/trains/train_0N.png). The same looks give the same files; a test checks the shipped ones.
//   draw_train_icons [content folder, default the build's]
#include <cstdio>
#include <filesystem>
#include <string>

#include "Configs/ConfigLoader.h"
#include "Trains/TrainIcon.h"
#include "Trains/TrainLook.h"

int main(int argc, char** argv) {
    const std::string content = argc > 1 ? argv[1] : TUBELINE_CONTENT_DIR;
    const auto trains = LoadConfig<TrainsConfig>(content + "/config/TrainsConfig.json");
    if (!trains) {
        std::fprintf(stderr, "%s\n", trains.Error.c_str());
        return 1;
    }
    const auto looks = TrainLooks::Load(content + "/config", *trains);
    if (!looks) {
        std::fprintf(stderr, "%s\n", looks.Error.c_str());
        return 1;
    }
    for (const TrainConfig& train : trains->TrainConfigs) {
        const std::filesystem::path file = std::filesystem::path(content) / train.Icon;
        std::filesystem::create_directories(file.parent_path());
        if (!TrainIcon::Draw(*looks->Find(train.TrainId)).WritePng(file)) return 1;
        std::printf("wrote %s\n", file.string().c_str());
    }
    return 0;
}
