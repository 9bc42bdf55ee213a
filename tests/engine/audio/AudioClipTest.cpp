// WAV files of the forms we read come in with their samples; broken ones log once and stay silent.
#include "engine/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/Log.h"

namespace {

using engine::AudioClip;

// Builds WAV files byte by byte in memory, decodes them, and checks either the samples or the
// silence and log line that a bad file gives. The byte writers feed MakeWav, which wraps sample
// bytes in the chunks a WavFormat describes, so each table row can vary one property of the
// header. The fixture collects log lines, which lets good files be checked for quiet and bad ones
// for a single message. Failure never shows as a null clip: callers get an empty one. The last two
// tests go through the disk instead.
void U16(std::string& s, uint16_t v) {
    s.push_back(char(v & 0xFF));
    s.push_back(char(v >> 8));
}
// WAV numbers are stored low byte first whatever the host's order: 22050 is 0x5622 and becomes 22
// 56 00 00.
void U32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}

// The defaults describe a valid mono 16-bit file, which the broken-file test uses as its starting
// point. Tag 1 means integer samples and tag 3 means float samples.
struct WavFormat {
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    bool extensible = false;
    std::string extraChunkBefore;  // a chunk the reader must skip, odd length to test padding
};

WavFormat Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, bool extensible = false,
             std::string extra = {}) {
    return WavFormat{tag, channels, rate, bits, extensible, std::move(extra)};
}

// Writes the given sample bytes under a header built from format.
std::string MakeWav(const WavFormat& format, const std::string& sampleBytes) {
    // The format chunk is built apart because its size has to be written ahead of it.
    std::string fmt;
    // In the extensible form this field holds only a marker, and the real tag follows in the
    // extension.
    U16(fmt, format.extensible ? 0xFFFE : format.tag);
    U16(fmt, format.channels);
    U32(fmt, format.rate);
    // Bytes per second: 44100 Hz stereo at 16 bits gives 44100 * 2 * 16 / 8 = 176400. The next
    // field is the bytes of one frame, here 4.
    U32(fmt, format.rate * format.channels * format.bits / 8);
    U16(fmt, uint16_t(format.channels * format.bits / 8));
    U16(fmt, format.bits);
    if (format.extensible) {
        // Counts the extension bytes that follow: 2 for the valid bits, 4 for the speaker mask and
        // 16 for the subformat.
        U16(fmt, 22);
        U16(fmt, format.bits);
        // The speaker mask has one bit per channel: 3 is front left and front right, 4 is front
        // centre.
        U32(fmt, format.channels == 2 ? 3 : 4);
        U16(fmt, format.tag);
        // The explicit length is needed because the literal starts with a zero byte and would
        // otherwise be taken as empty. With the tag before it, it fills the 16 bytes of the
        // subformat.
        fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    std::string body = "WAVE";
    if (!format.extraChunkBefore.empty()) {
        body += "LIST";
        // The size leaves out the pad byte: "abc" is recorded as 3 and takes up 4, because chunks
        // start on even offsets.
        U32(body, uint32_t(format.extraChunkBefore.size()));
        body += format.extraChunkBefore;
        if (format.extraChunkBefore.size() & 1) body.push_back('\0');
    }
    body += "fmt ";
    U32(body, uint32_t(fmt.size()));
    body += fmt;
    body += "data";
    U32(body, uint32_t(sampleBytes.size()));
    body += sampleBytes;
    std::string wav = "RIFF";
    // The outer size counts everything after itself, including the WAVE mark.
    U32(wav, uint32_t(body.size()));
    return wav + body;
}

std::string Pcm16(const std::vector<int16_t>& values) {
    std::string s;
    // The cast keeps the two's complement bits, so -32768 becomes 0x8000 and is stored as 00 80.
    for (const int16_t v : values) U16(s, uint16_t(v));
    return s;
}
std::string Float32(const std::vector<float>& values) {
    std::string s;
    for (const float v : values) {
        uint32_t u;
        // Copying the bits avoids reading a float through an integer pointer, and U32 then fixes
        // the byte order.
        std::memcpy(&u, &v, 4);
        U32(s, u);
    }
    return s;
}

class AudioClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The view is copied into a string, so the line can be examined after the log call has
        // returned.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { _lines.emplace_back(line); });
    }
    // The sink holds a pointer to this fixture, so it has to be removed before the fixture is
    // destroyed.
    void TearDown() override { engine::Log::SetSink(nullptr); }
    std::vector<std::string> _lines;
};

struct GoodCase {
    const char* what;
    WavFormat format;
    std::string samples;
    int channels;
    int rate;
    std::vector<float> expected;  // interleaved
};

TEST_F(AudioClipFiles, ReadsEachSupportedForm) {
    // 16-bit values are divided by 32768, so -32768 gives exactly -1 while 32767 stays just below
    // 1. In the last row three samples make 6 bytes, which is one 4-byte stereo frame and 2 bytes
    // that are dropped.
    const std::vector<GoodCase> cases = {
        {"mono 16-bit", Format(1, 1, 22050, 16), Pcm16({0, 16384, -32768, 32767}), 1, 22050,
         {0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f}},
        {"stereo 16-bit", Format(1, 2, 44100, 16), Pcm16({16384, -16384, 8192, 0}), 2, 44100,
         {0.5f, -0.5f, 0.25f, 0.0f}},
        {"mono float", Format(3, 1, 48000, 32), Float32({0.25f, -0.75f, 1.0f}), 1, 48000, {0.25f, -0.75f, 1.0f}},
        {"stereo float, out-of-range clipped", Format(3, 2, 8000, 32), Float32({2.0f, -3.0f, 0.5f, 0.125f}), 2, 8000,
         {1.0f, -1.0f, 0.5f, 0.125f}},
        {"extensible 16-bit", Format(1, 2, 32000, 16, true), Pcm16({16384, 0}), 2, 32000, {0.5f, 0.0f}},
        {"odd chunk before format is skipped with its pad", Format(1, 1, 11025, 16, false, "abc"),
         Pcm16({-16384}), 1, 11025, {-0.5f}},
        {"trailing half frame dropped", Format(1, 2, 22050, 16), Pcm16({16384, 16384, 100}), 2, 22050,
         {0.5f, 0.5f}},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto clip = AudioClip::Decode(MakeWav(c.format, c.samples), "test.wav");
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->SampleRate(), c.rate);
        // The sizes must agree before the loop below indexes both lists.
        ASSERT_EQ(clip->Samples().size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(clip->Samples()[i], c.expected[i]) << i;
    }
    // Clipping, skipped chunks and a dropped half frame are all handled without a log line.
    EXPECT_TRUE(_lines.empty());
}

TEST_F(AudioClipFiles, BrokenBytesLogOneLineNamingTheFileAndGiveSilence) {
    // The cuts below rely on this layout: 12 bytes of RIFF header, 8 of chunk header and 16 of
    // format. Twenty bytes therefore end just before the format fields, and 36 just before the
    // data chunk.
    const std::string good = MakeWav(WavFormat{}, Pcm16({1, 2, 3}));
    struct BadCase {
        const char* what;
        std::string bytes;
    };
    const std::vector<BadCase> cases = {
        {"empty", ""},
        {"not riff", "RIFX" + good.substr(4)},
        {"truncated header", good.substr(0, 20)},
        {"8-bit", MakeWav(Format(1, 1, 22050, 8), "abc")},
        {"24-bit", MakeWav(Format(1, 1, 22050, 24), "abcdef")},
        {"16-bit tagged float", MakeWav(Format(3, 1, 22050, 16), Pcm16({1}))},
        {"three channels", MakeWav(Format(1, 3, 22050, 16), Pcm16({1, 2, 3}))},
        {"zero rate", MakeWav(Format(1, 1, 0, 16), Pcm16({1}))},
        {"no data chunk", good.substr(0, 36)},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the lines makes the count of one belong to this case alone.
        _lines.clear();
        const auto clip = AudioClip::Decode(c.bytes, "sounds/broken.wav");
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->Empty());
        ASSERT_EQ(_lines.size(), 1u);
        EXPECT_NE(_lines[0].find("sounds/broken.wav"), std::string::npos) << _lines[0];
    }
}

TEST_F(AudioClipFiles, MissingFileLogsAndIsSilent) {
    const auto clip = AudioClip::Load("/nonexistent/tubeline/missing.wav");
    EXPECT_TRUE(clip->Empty());
    ASSERT_EQ(_lines.size(), 1u);
    EXPECT_NE(_lines[0].find("missing.wav"), std::string::npos);
}

TEST_F(AudioClipFiles, WrittenFileReadsBackWithinOneStep) {
    // The process id keeps test runs at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("tubeline-clip-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "tone.wav").string();
    std::vector<float> samples;
    // A ramp from -1.0 to 0.9 in steps of 0.1; its 200 values make 100 stereo frames.
    for (int i = 0; i < 200; ++i) samples.push_back(float(i % 20) / 10.0f - 1.0f);
    const AudioClip written("tone", samples, 2, 22050);
    ASSERT_TRUE(written.WriteWav16(path));
    const auto read = AudioClip::Load(path);
    // The directory goes before the checks below, so a failed one cannot leave it behind.
    std::filesystem::remove_all(dir);
    ASSERT_EQ(read->Frames(), 100);
    EXPECT_EQ(read->Channels(), 2);
    EXPECT_EQ(read->SampleRate(), 22050);
    // The tolerance is two 16-bit steps of 1/32768, which leaves room for rounding on the way out.
    for (size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(read->Samples()[i], samples[i], 1.0 / 16384) << i;
    EXPECT_TRUE(_lines.empty());
}

}  // namespace
