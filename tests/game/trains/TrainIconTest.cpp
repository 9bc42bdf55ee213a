// The shipped train icons are the trains' own looks drawn by the icon painter, byte for byte.
#include "Trains/TrainIcon.h"

#include <gtest/gtest.h>

#include "Configs/GameConfigs.h"
#include "Trains/TrainLook.h"
#include "engine/Files.h"

namespace {

TEST(TrainIcon, EveryConfiguredIconIsShippedAndDrawnFromTheTrainsLook) {
    const auto configs = GameConfigs::Load(GameConfigs::DefaultFolder());
    ASSERT_TRUE(configs) << configs.Error;
    const auto looks = TrainLooks::Load(GameConfigs::DefaultFolder(), configs->Trains);
    ASSERT_TRUE(looks) << looks.Error;
    for (const TrainConfig& train : configs->Trains.TrainConfigs) {
        SCOPED_TRACE(train.TrainId);
        const std::string file = std::string(TUBELINE_CONTENT_DIR) + "/" + train.Icon;
        ASSERT_TRUE(engine::Files::Exists(file)) << file;
        const auto shipped = engine::Texture::Load(file);
        ASSERT_EQ(shipped->Width(), TrainIcon::Width) << "does not decode";
        ASSERT_EQ(shipped->Height(), TrainIcon::Height);

        const engine::Texture drawn = TrainIcon::Draw(*looks->Find(train.TrainId));
        EXPECT_TRUE(shipped->Pixels() == drawn.Pixels()) << file << " is out of date: run draw_train_icons";

        // The train stands on a clear background, whole, with room round it.
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{TrainIcon::Width - 1, 0}, std::pair{0, TrainIcon::Height - 1},
                                  std::pair{TrainIcon::Width - 1, TrainIcon::Height - 1}})
            EXPECT_EQ(drawn.PixelAt(x, y).a, 0.0f);
        EXPECT_EQ(drawn.PixelAt(TrainIcon::Width / 2, TrainIcon::Height / 2).a, 1.0f);
    }
}

}  // namespace
