// The WAV reader and writer: RIFF chunks walked by hand, little-endian throughout.
#include "engine/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Turns WAV bytes into clips of interleaved float samples and clips back into 16-bit WAV. Load
// reads a whole file and passes it to Decode, which wraps TryDecode; the constructor then fixes
// channels, rate and frame count. TryDecode reports a fault as text and leaves its output
// untouched, while Load and Decode turn a fault into a warning and an empty clip, so their callers
// get a clip to hold either way. EncodeWav16 goes the other way, and WriteWav16 puts its result in
// a file.
constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatFloat = 3;
constexpr uint16_t FormatExtensible = 0xFFFE;

// Built from single bytes, so neither the host's byte order nor the alignment of p matters; the
// caller checks that the bytes are there.
uint16_t ReadU16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t ReadU32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
void PutU16(std::string& s, uint16_t v) {
    s.push_back(char(v & 0xFF));
    s.push_back(char(v >> 8));
}
void PutU32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _channels(channels == 2 ? 2 : 1),
      _sampleRate(sampleRate > 0 ? sampleRate : 48000),
      _frames(int(_samples.size() / size_t(_channels))) {
    _samples.resize(size_t(_frames) * size_t(_channels));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("AudioClip: cannot open " + path + "; playing silence");
        return std::make_shared<AudioClip>(path, std::vector<float>{}, 1, 48000);
    }
    std::ostringstream bytes;
    // An empty file gives an empty string, which TryDecode turns down as not RIFF/WAVE.
    bytes << in.rdbuf();
    return Decode(bytes.str(), path);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view bytes, const std::string& name) {
    std::shared_ptr<AudioClip> clip;
    const std::string error = TryDecode(bytes, name, clip);
    if (!error.empty()) {
        Log::Warning("AudioClip: " + name + ": " + error + "; playing silence");
        return std::make_shared<AudioClip>(name, std::vector<float>{}, 1, 48000);
    }
    return clip;
}

std::string AudioClip::TryDecode(std::string_view bytes, const std::string& name,
                                 std::shared_ptr<AudioClip>& out) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return "not a RIFF/WAVE file";

    bool haveFormat = false;
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    const unsigned char* samples = nullptr;
    size_t sampleBytes = 0;

    size_t at = 12;
    // Chunks may come in any order, since samples are converted only after the walk. Unknown
    // chunks are stepped over, and of two chunks with the same tag the later one counts.
    while (at + 8 <= size) {
        const unsigned char* chunk = data + at;
        const size_t chunkSize = ReadU32(chunk + 4);
        const size_t bodyAt = at + 8;
        // A truncated last chunk is read as far as it goes; some writers leave the size wrong.
        const size_t available = std::min(chunkSize, size - bodyAt);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (available < 16) return "format chunk too short";
            const unsigned char* f = data + bodyAt;
            format = ReadU16(f);
            channels = ReadU16(f + 2);
            rate = ReadU32(f + 4);
            blockAlign = ReadU16(f + 12);
            bits = ReadU16(f + 14);
            if (format == FormatExtensible) {
                if (available < 26) return "extensible format chunk too short";
                format = ReadU16(f + 24);  // the sub-format's first two bytes are the plain tag
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            samples = data + bodyAt;
            sampleBytes = available;
        }
        // Stops before the advance below could carry the position past the end of the bytes.
        if (chunkSize > size - bodyAt) break;
        // A body of 5 bytes at offset 20 puts the next chunk at 26, not 25.
        at = bodyAt + chunkSize + (chunkSize & 1);  // chunks are padded to even sizes
    }

    if (!haveFormat) return "no format chunk";
    if (!samples) return "no data chunk";
    if (channels != 1 && channels != 2) return "unsupported channel count " + std::to_string(channels);
    if (rate == 0 || rate > 768000) return "bad sample rate " + std::to_string(rate);
    const bool pcm16 = format == FormatPcm && bits == 16;
    const bool float32 = format == FormatFloat && bits == 32;
    if (!pcm16 && !float32)
        return "unsupported sample format (tag " + std::to_string(format) + ", " + std::to_string(bits) +
               " bits); 16-bit PCM and 32-bit float are read";
    const size_t bytesPerSample = bits / 8;
    // 16-bit stereo must give 4, 32-bit float mono 4 too. As channels and bits are already known
    // to be nonzero, this also keeps the division below from dividing by zero.
    if (blockAlign != channels * bytesPerSample) return "bad block alignment " + std::to_string(blockAlign);

    const size_t frames = sampleBytes / blockAlign;
    std::vector<float> values(frames * channels);
    for (size_t i = 0; i < values.size(); ++i) {
        const unsigned char* p = samples + i * bytesPerSample;
        if (pcm16) {
            // Full negative scale, -32768, becomes exactly -1; the largest positive, 32767,
            // becomes just under 1.
            values[i] = float(int16_t(ReadU16(p))) / 32768.0f;
        } else {
            const uint32_t u = ReadU32(p);
            float v;
            std::memcpy(&v, &u, sizeof v);
            // Infinities and NaN become silence here, because one of them would spoil every sum it
            // is mixed into.
            values[i] = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
        }
    }
    out = std::make_shared<AudioClip>(name, std::move(values), channels, int(rate));
    return {};
}

std::string AudioClip::EncodeWav16() const {
    const uint32_t dataBytes = uint32_t(_samples.size() * 2);
    std::string s;
    s.reserve(44 + dataBytes);
    s += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: of the 44 header bytes 36 are counted, plus
    // the data.
    PutU32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    PutU32(s, 16);
    PutU16(s, FormatPcm);
    PutU16(s, uint16_t(_channels));
    PutU32(s, uint32_t(_sampleRate));
    PutU32(s, uint32_t(_sampleRate * _channels * 2));
    PutU16(s, uint16_t(_channels * 2));
    PutU16(s, 16);
    s += "data";
    PutU32(s, dataBytes);
    for (const float v : _samples) {
        const float c = std::clamp(v, -1.0f, 1.0f);
        // Scaled by 32767 so that +1 fits in 16 bits. Reading divides by 32768, so a full-scale
        // sample comes back as about 0.99997 after a round trip.
        PutU16(s, uint16_t(int16_t(std::lround(c * 32767.0f))));
    }
    return s;
}

bool AudioClip::WriteWav16(const std::string& path) const {
    return Files::WriteAllText(path, EncodeWav16());
}

}  // namespace engine
