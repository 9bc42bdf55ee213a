// A sound held in memory as float samples, read from our own RIFF/WAV reader or made by code.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Interleaved samples in -1..1, one or two channels. An empty clip is silence.
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

    // Reads a WAV file: PCM 16-bit or 32-bit float, mono or stereo, any rate. A missing or broken
    // file gives one warning naming it and an empty clip, so callers always get something to play.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // The same from bytes already in memory; name is used in the warning.
    static std::shared_ptr<AudioClip> Decode(std::string_view bytes, const std::string& name);
    // The reason the bytes are no WAV we read, or empty when they are; out receives the clip.
    static std::string TryDecode(std::string_view bytes, const std::string& name,
                                 std::shared_ptr<AudioClip>& out);

    // A 16-bit PCM WAV of this clip (samples outside -1..1 are clipped).
    std::string EncodeWav16() const;
    bool WriteWav16(const std::string& path) const;

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    int Frames() const { return _frames; }
    double LengthSeconds() const { return _sampleRate > 0 ? double(_frames) / _sampleRate : 0.0; }
    bool Empty() const { return _frames == 0; }
    const std::vector<float>& Samples() const { return _samples; }
    // One channel's sample at a frame; mono clips give the same sample on both channels.
    float Sample(int frame, int channel) const {
        return _samples[size_t(frame) * size_t(_channels) + size_t(channel < _channels ? channel : 0)];
    }

private:
    std::string _name;
    std::vector<float> _samples;
    int _channels;
    int _sampleRate;
    int _frames;
};

}  // namespace engine
