// Images load with their pixels; a missing or broken image logs once and falls back to a colour.
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/Log.h"

namespace {

using engine::Color;
using engine::Texture;

// Writes images into a temporary folder, loads them back and checks pixels, fallback colours and
// log lines; sprite regions are checked separately, without files. The folder name carries the
// process id, so test processes running side by side do not share it. SetUp sends log lines of
// every level into _lines through a sink that holds this fixture's address, so TearDown must take
// the sink away before the fixture is destroyed.
class TextureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() / ("tubeline-texture-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { _lines.emplace_back(line); });
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        std::filesystem::remove_all(_dir);
    }
    std::filesystem::path _dir;
    std::vector<std::string> _lines;
};

TEST_F(TextureFiles, APngWrittenAndLoadedKeepsItsPixelsTopRowFirst) {
    // Top row red and green, bottom row blue and half-transparent white.
    const Texture written(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128});
    const auto file = _dir / "square.png";
    ASSERT_TRUE(written.WritePng(file));
    // The fallback is 1 x 1, so the size checks below would expose a load that had silently
    // failed.
    const auto loaded = Texture::Load(file, Color::Black());
    ASSERT_EQ(loaded->Width(), 2);
    ASSERT_EQ(loaded->Height(), 2);
    EXPECT_EQ(loaded->Pixels(), written.Pixels());
    EXPECT_EQ(loaded->PixelAt(1, 0), Color::FromBytes(0, 255, 0));
    EXPECT_TRUE(_lines.empty());
}

TEST_F(TextureFiles, MissingOrBrokenImagesLogOneLineNamingTheFileAndGiveThePlainColour) {
    const auto broken = _dir / "broken.png";
    std::ofstream(broken) << "\x89PNG but not really";
    const auto empty = _dir / "empty.png";
    // Braces are needed here: with parentheses the statement would declare a new variable named
    // empty instead of creating a zero-length file.
    std::ofstream{empty};
    const Color fallback = Color::FromBytes(40, 90, 200);
    for (const auto& file : {_dir / "missing.png", broken, empty}) {
        SCOPED_TRACE(file.string());
        // The sink only appends, so without this the count of one line would fail from the second
        // file on.
        _lines.clear();
        const auto texture = Texture::Load(file, fallback);
        ASSERT_EQ(texture->Width(), 1);
        ASSERT_EQ(texture->Height(), 1);
        EXPECT_EQ(texture->PixelAt(0, 0), fallback);
        ASSERT_EQ(_lines.size(), 1u);
        EXPECT_NE(_lines[0].find(file.string()), std::string::npos);
    }
}

TEST_F(TextureFiles, AnUnwritablePngReportsFailure) {
    const Texture t(1, 1, {1, 2, 3, 4});
    EXPECT_FALSE(t.WritePng(_dir / "no-such-folder" / "x.png"));
    EXPECT_EQ(_lines.size(), 1u);
}

TEST(Sprite, ARegionBecomesTextureCoordinatesCutToTheImage) {
    const auto sheet = std::make_shared<const Texture>(4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 255));
    // Columns 1 to 3 of 4 and rows 0 to 1 of 2 give 1/4 to 3/4 across and 0 to 1/2 down.
    const engine::Sprite inner(sheet, 1, 0, 2, 1);
    EXPECT_TRUE((inner.UvMin() == engine::Vector2{0.25f, 0.0f}));
    EXPECT_TRUE((inner.UvMax() == engine::Vector2{0.75f, 0.5f}));
    EXPECT_TRUE((inner.PixelSize() == engine::Vector2{2, 1}));
    // Starting at (3, 1), just one column and one row remain inside the 4 x 2 sheet, so the 10 x
    // 10 request shrinks to 1 x 1.
    const engine::Sprite overhanging(sheet, 3, 1, 10, 10);
    EXPECT_TRUE((overhanging.UvMax() == engine::Vector2{1.0f, 1.0f}));
    EXPECT_TRUE((overhanging.PixelSize() == engine::Vector2{1, 1}));
}

}  // namespace
