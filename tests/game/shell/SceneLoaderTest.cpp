// The loading bar's value for a load's progress.
#include "Utils/SceneLoader.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneLoader, ProgressShowsAsAFractionOfNineTenthsAndFullFromThere) {
    const std::vector<std::pair<float, float>> cases = {
        {0.0f, 0.0f}, {0.45f, 0.5f}, {0.9f, 1.0f}, {0.95f, 1.0f}, {1.0f, 1.0f}, {-0.2f, 0.0f}, {0.09f, 0.1f},
    };
    for (const auto& [p, shown] : cases) EXPECT_FLOAT_EQ(SceneLoader::ShownProgress(p), shown) << p;
}

}  // namespace
