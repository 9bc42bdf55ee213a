// The group tree, the exposed parameters, and the voice table shared by the main and audio threads.
#include "engine/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/Log.h"

namespace engine {

// Settings are written by the main thread and read by the audio thread under _mutex; position,
// gain and ended are written back by the audio thread under it after mixing.
struct AudioMixer::Voice {
    // The slot is taken, by AddVoice or PlayOneShot; its index is the handle callers hold.
    bool used = false;
    bool oneShot = false;
    int owner = -1;                         // the source voice that started this one-shot
    std::shared_ptr<const AudioClip> clip;  // main-thread reference; the audio thread reads clip.get()
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    int group = 0;
    bool playing = false;
    // Separate from playing: Fill skips a paused voice but leaves its position and gain, so it
    // resumes where it was.
    bool paused = false;
    uint32_t serial = 0;      // changes at every play, so results of a stale mix are dropped
    uint32_t mixedSerial = 0; // the serial the audio side's position belongs to
    double position = 0.0;    // in clip frames
    float lastGain = 0.0f;    // the gain the last mix ended at; changes ramp from it
};

// One voice as the audio thread mixes it, copied out so that mixing holds no lock.
struct AudioMixer::MixItem {
    // Index into _voices, used to write the results back after mixing.
    int slot;
    uint32_t serial;
    // A bare pointer: the clip stays alive because a voice that lets go of it hands it to Retire
    // rather than freeing it.
    const AudioClip* clip;
    double position;
    // Clip frames to advance for each output frame.
    double step;
    float startGain;
    float endGain;
    bool loop;
    bool ended;
};

namespace {

float ClampDb(float decibels) { return std::clamp(decibels, AudioMixer::SilenceDb, AudioMixer::MaxDb); }

// Values that are not finite become silence for volumes and normal speed for pitch. A one-shot's
// scale has no upper limit, so it may make the sound louder than its source.
float SafeVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
float SafeScale(float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; }
// Negative pitch is held to 0, so a mix step is not negative and MixVoice only has to guard the
// clip's end.
float SafePitch(float p) { return std::isfinite(p) ? std::clamp(p, 0.0f, 16.0f) : 1.0f; }

}  // namespace

float DecibelsToGain(float decibels) {
    // Written as a negated comparison so that NaN lands here as well. The lowest level is true
    // silence, not just a very small gain; above it, -20 dB gives 0.1.
    if (!(decibels > AudioMixer::SilenceDb)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

AudioMixerDescription AudioMixerDescription::Standard() {
    AudioMixerDescription d;
    // Master comes first because Build wants the root first and each parent described before its
    // children.
    d.Groups = {{"Master", "", 0.0f}, {"Music", "Master", 0.0f}, {"SFX", "Master", 0.0f},
                {"Notification", "Master", 0.0f}};
    d.Parameters = {{"MasterVol", "Master"}, {"MusicVol", "Music"}, {"SFXVol", "SFX"},
                    {"NotificationVol", "Notification"}};
    return d;
}

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixerGroup* parent, int index, float volumeDb)
    : _name(std::move(name)),
      _path(parent ? parent->_path + "/" + _name : _name),
      _parent(parent),
      _index(index),
      _volumeDb(ClampDb(volumeDb)) {}

void AudioMixerGroup::SetVolumeDb(float decibels) {
    if (std::isnan(decibels)) return;
    // Atomic because Fill reads it on the audio thread while this takes no lock. Relaxed order is
    // enough, as no other data is published along with the level.
    _volumeDb.store(ClampDb(decibels), std::memory_order_relaxed);
}

AudioMixer::AudioMixer(int sampleRate, int voiceCapacity)
    : _sampleRate(sampleRate > 0 ? sampleRate : 48000),
      _voices(size_t(std::max(1, voiceCapacity))),
      _mixItems(_voices.size()) {
    // A mixer has a root from the start, so group index 0, the fallback of GroupIndex, can be used
    // before Build is called.
    _groups.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup("Master", nullptr, 0, 0.0f)));
    _groupGains.resize(1);
}

AudioMixer::~AudioMixer() = default;

// Builds and checks the new tree in local variables and swaps it in under the lock, so the audio
// thread sees either the old tree or the new one. The first fault ends the work, and any fault,
// even in a parameter, replaces the whole description with a lone Master and returns false. Group
// pointers handed out earlier are dead afterwards.
bool AudioMixer::Build(const AudioMixerDescription& description) {
    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    std::unordered_map<std::string, AudioMixerGroup*> byName;
    std::unordered_map<std::string, AudioMixerGroup*> parameters;
    std::string fault;

    for (size_t i = 0; i < description.Groups.size() && fault.empty(); ++i) {
        const AudioMixerGroupDescription& g = description.Groups[i];
        AudioMixerGroup* parent = nullptr;
        if (g.Name.empty()) {
            fault = "group " + std::to_string(i) + " has no name";
        } else if (byName.count(g.Name)) {
            fault = "group \"" + g.Name + "\" is described twice";
        } else if (i == 0 && !g.Parent.empty()) {
            fault = "the first group \"" + g.Name + "\" must be the root (no parent)";
        } else if (i > 0 && g.Parent.empty()) {
            // A parent must already be in byName, which rules out cycles and keeps parents before
            // children in _groups; Fill depends on that order.
            fault = "group \"" + g.Name + "\" has no parent; only the first group is the root";
        } else if (i > 0 && !(parent = byName.count(g.Parent) ? byName[g.Parent] : nullptr)) {
            fault = "group \"" + g.Name + "\" names parent \"" + g.Parent + "\", which is not described before it";
        } else {
            groups.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(g.Name, parent, int(i), g.VolumeDb)));
            if (parent) parent->_children.push_back(groups.back().get());
            byName[g.Name] = groups.back().get();
        }
    }
    if (fault.empty() && groups.empty()) fault = "no groups";
    for (const AudioMixerParameterDescription& p : description.Parameters) {
        if (!fault.empty()) break;
        if (p.Name.empty()) fault = "a parameter has no name";
        else if (parameters.count(p.Name)) fault = "parameter \"" + p.Name + "\" is exposed twice";
        else if (!byName.count(p.Group)) fault = "parameter \"" + p.Name + "\" names unknown group \"" + p.Group + "\"";
        else parameters[p.Name] = byName[p.Group];
    }
    const bool ok = fault.empty();
    if (!ok) {
        Log::Warning("AudioMixer: " + fault + "; using a lone Master group");
        groups.clear();
        parameters.clear();
        groups.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup("Master", nullptr, 0, 0.0f)));
    }

    std::lock_guard lock(_mutex);
    _groups = std::move(groups);
    _parameters = std::move(parameters);
    // Resized along with the groups, since Fill writes one gain for each group index.
    _groupGains.assign(_groups.size(), 1.0f);
    // Old indexes may lie past the end of the new tree or name another group. Voices go to the
    // root until SetVoice gives them an output again.
    for (Voice& v : _voices) v.group = 0;
    return ok;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
    // Exact and case-sensitive; the pointer is good until the next Build.
    for (const auto& g : _groups)
        if (g->Name() == name) return g.get();
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) {
    std::vector<AudioMixerGroup*> found;
    // Matches any part of the path: in the standard tree "Master" finds all four groups, "Music"
    // one. Empty text finds every group.
    for (const auto& g : _groups)
        if (g->Path().find(subPath) != std::string::npos) found.push_back(g.get());
    return found;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const auto it = _parameters.find(std::string(name));
    // NaN is refused here so that the caller hears of it; a level out of range is clamped and
    // still counts as set.
    if (it == _parameters.end() || std::isnan(decibels)) return false;
    it->second->SetVolumeDb(decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const auto it = _parameters.find(std::string(name));
    // An unknown name leaves the caller's variable as it was.
    if (it == _parameters.end()) return false;
    decibels = it->second->VolumeDb();
    return true;
}

void AudioMixer::SetSampleRate(int sampleRate) {
    // Fill reads the rate once at its start, so a change takes effect with the next buffer.
    if (sampleRate > 0) _sampleRate.store(sampleRate, std::memory_order_relaxed);
}

int AudioMixer::GroupIndex(const AudioMixerGroup* group) const {
    // Compared, never followed: a group from before a rebuild may be gone.
    for (size_t i = 0; i < _groups.size(); ++i)
        if (_groups[i].get() == group) return int(i);
    // Null and unknown groups play through the root.
    return 0;
}

// Keeps a clip alive after its voice lets go of it, since a fill may be mixing from its bare
// pointer without the lock. The stamp is the number of fills started so far. Callers hold _mutex,
// as they do for ReleaseRetired, Restart, Halt and FindFreeSlot.
void AudioMixer::Retire(std::shared_ptr<const AudioClip> clip) {
    if (clip) _retired.emplace_back(_fillsStarted, std::move(clip));
}

void AudioMixer::ReleaseRetired() {
    // A clip retired when n fills had started is unread once n fills are done: fills never overlap.
    std::erase_if(_retired, [this](const auto& r) { return _fillsDone >= r.first; });
}

// The new serial is what rewinds the voice: Fill sees that it differs from mixedSerial and starts
// from the top.
void AudioMixer::Restart(Voice& voice) {
    voice.playing = true;
    voice.serial = _nextSerial++;
    // Zero is skipped on wrapping, because a fresh voice has mixedSerial 0 and Fill would take the
    // two as equal and not rewind.
    if (_nextSerial == 0) _nextSerial = 1;
}

void AudioMixer::Halt(Voice& voice) {
    voice.playing = false;
    // A fill under way still holds the old serial, so what it writes back for this voice is
    // dropped.
    voice.serial = _nextSerial++;
    if (_nextSerial == 0) _nextSerial = 1;
}

int AudioMixer::FindFreeSlot() {
    for (size_t i = 0; i < _voices.size(); ++i) {
        Voice& v = _voices[i];
        // The audio thread only clears playing when a one-shot ends, leaving the clip and slot to
        // be collected here. Voices from AddVoice keep their slot until RemoveVoice.
        if (v.used && v.oneShot && !v.playing) {  // an ended one-shot gives its slot back here
            Retire(std::move(v.clip));
            v = Voice{};
        }
        if (!v.used) return int(i);
    }
    // Warned once for each mixer, so a crowded scene does not flood the log.
    if (!_warnedFull) {
        _warnedFull = true;
        Log::Warning("AudioMixer: all " + std::to_string(_voices.size()) + " voices are in use; further sounds are dropped");
    }
    return -1;
}

// Takes a slot and its settings but starts nothing; PlayVoice does that. Returns -1 when every
// slot is in use.
int AudioMixer::AddVoice(const VoiceSettings& settings) {
    std::lock_guard lock(_mutex);
    ReleaseRetired();
    const int slot = FindFreeSlot();
    if (slot < 0) return -1;
    Voice& v = _voices[size_t(slot)];
    v.used = true;
    v.clip = settings.Clip;
    v.volume = SafeVolume(settings.Volume);
    v.pitch = SafePitch(settings.Pitch);
    v.loop = settings.Loop;
    v.group = GroupIndex(settings.Output);
    return slot;
}

void AudioMixer::RemoveVoice(int voice) {
    if (voice < 0 || size_t(voice) >= _voices.size()) return;
    std::lock_guard lock(_mutex);
    for (Voice& v : _voices) {
        // The one-shots go with their source: the slot may soon belong to another voice, whose
        // stop or pause would otherwise reach them through the same owner index.
        if (v.used && (&v == &_voices[size_t(voice)] || (v.oneShot && v.owner == voice))) {
            Retire(std::move(v.clip));
            v = Voice{};
            v.serial = _nextSerial++;
        }
    }
    // After the retiring, so that with no fill running the clips are freed in this same call.
    ReleaseRetired();
}

void AudioMixer::SetVoice(int voice, const VoiceSettings& settings) {
    if (voice < 0 || size_t(voice) >= _voices.size()) return;
    std::lock_guard lock(_mutex);
    Voice& v = _voices[size_t(voice)];
    // A new clip stops the voice, since its position belongs to the old one; it needs PlayVoice to
    // sound again. Other settings change while it plays, and Fill ramps a new volume over one
    // buffer.
    if (v.clip != settings.Clip) {
        Halt(v);
        Retire(std::move(v.clip));
        v.clip = settings.Clip;
    }
    v.volume = SafeVolume(settings.Volume);
    v.pitch = SafePitch(settings.Pitch);
    v.loop = settings.Loop;
    v.group = GroupIndex(settings.Output);
    ReleaseRetired();
}

void AudioMixer::PlayVoice(int voice) {
    if (voice < 0 || size_t(voice) >= _voices.size()) return;
    std::lock_guard lock(_mutex);
    // Starts from the top even when already playing. A paused voice stays silent until it is
    // unpaused, and its one-shots are not touched.
    Restart(_voices[size_t(voice)]);
}

void AudioMixer::StopVoice(int voice) {
    if (voice < 0 || size_t(voice) >= _voices.size()) return;
    std::lock_guard lock(_mutex);
    for (Voice& v : _voices)
        if (v.used && (&v == &_voices[size_t(voice)] || (v.oneShot && v.owner == voice))) Halt(v);
}

void AudioMixer::SetVoicePaused(int voice, bool paused) {
    if (voice < 0 || size_t(voice) >= _voices.size()) return;
    std::lock_guard lock(_mutex);
    for (Voice& v : _voices)
        if (v.used && (&v == &_voices[size_t(voice)] || (v.oneShot && v.owner == voice))) v.paused = paused;
}

bool AudioMixer::IsVoicePlaying(int voice) const {
    if (voice < 0 || size_t(voice) >= _voices.size()) return false;
    std::lock_guard lock(_mutex);
    const Voice& v = _voices[size_t(voice)];
    // Also true while paused. Turns false once the fill in which the clip ran out has written
    // back, and says nothing of the voice's one-shots.
    return v.used && v.playing;
}

// Plays a clip in a slot of its own, so it overlaps the voice and other one-shots. Volume, pitch,
// group and pause are copied at the start: a later SetVoice on the source does not change it,
// while StopVoice, SetVoicePaused and RemoveVoice reach it through owner. False when there is
// nothing to play or no free slot.
bool AudioMixer::PlayOneShot(int voice, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (voice < 0 || size_t(voice) >= _voices.size() || !clip || clip->Empty()) return false;
    std::lock_guard lock(_mutex);
    ReleaseRetired();
    const Voice& owner = _voices[size_t(voice)];
    if (!owner.used) return false;
    const int slot = FindFreeSlot();
    if (slot < 0) return false;
    Voice& v = _voices[size_t(slot)];
    v.used = true;
    v.oneShot = true;
    v.owner = voice;
    v.clip = std::move(clip);
    // A source at 0.5 with a scale of 2 plays at 1.0.
    v.volume = owner.volume * SafeScale(volumeScale);
    v.pitch = owner.pitch;
    v.loop = false;
    v.group = owner.group;
    v.paused = owner.paused;
    Restart(v);
    return true;
}

int AudioMixer::VoicesInUse() const {
    std::lock_guard lock(_mutex);
    // Counts ended one-shots too, until FindFreeSlot collects them.
    return int(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.used; }));
}

namespace {

// Frames [from, to) of a stretch where both interpolation points lie inside the clip: no wrap checks.
template <bool Stereo>
double MixRun(const float* samples, double position, double step, int from, int to, float startGain,
              float gainChange, float perFrame, float* out) {
    // 32.32 fixed point: the integer part indexes, the fraction interpolates, both without conversions.
    constexpr double One = 4294967296.0;
    // Position 2.25 with a step of 0.5 reads samples 2 and 3 at fraction 0.25, then the same pair
    // at 0.75, then 3 and 4 at 0.25.
    uint64_t at = uint64_t(position * One);
    const uint64_t by = uint64_t(step * One);
    for (int f = from; f < to; ++f) {
        const uint32_t i = uint32_t(at >> 32);
        const float frac = float(uint32_t(at)) * (1.0f / 4294967296.0f);
        // f counts from the start of the buffer, not of the run, so the ramp goes on smoothly
        // through several runs. With f + 1 the last frame lands on the end gain: 0 to 1 over 4
        // frames gives 0.25, 0.5, 0.75, 1.
        const float gain = startGain + gainChange * (float(f + 1) * perFrame);
        if constexpr (Stereo) {
            const float* a = samples + 2 * size_t(i);
            out[2 * f] += (a[0] + (a[2] - a[0]) * frac) * gain;
            out[2 * f + 1] += (a[1] + (a[3] - a[1]) * frac) * gain;
        } else {
            const float v = (samples[i] + (samples[i + 1] - samples[i]) * frac) * gain;
            // A mono clip goes to both sides at full gain.
            out[2 * f] += v;
            out[2 * f + 1] += v;
        }
        at += by;
    }
    // Returned from the fixed-point sum, so the caller goes on from exactly where this run
    // stopped.
    return double(at) / One;
}

}  // namespace

// Adds the clip from item.position on, advancing it; sets ended when a clip that does not loop runs out.
void AudioMixer::MixVoice(MixItem& item, float* out, int frames) {
    const AudioClip& clip = *item.clip;
    const int length = clip.Frames();
    const float* samples = clip.Samples().data();
    const bool stereo = clip.Channels() == 2;
    const double step = item.step;
    double position = item.position;
    const float gainChange = item.endGain - item.startGain;
    const float perFrame = 1.0f / float(frames);

    int f = 0;
    // Alternates between long runs through the clip's inside and single careful frames near its
    // end, where the neighbouring sample may have to wrap.
    while (f < frames) {
        // The run stops a frame short of the last sample, so rounding in the sum never reads past it.
        const double room = double(length - 1) - position;
        int run = frames - f;
        if (room <= 0.0) run = 0;
        else if (step > 0.0 && room / step < double(run)) run = std::max(0, int(room / step) - 1);
        if (run > 0) {
            position = stereo ? MixRun<true>(samples, position, step, f, f + run, item.startGain, gainChange, perFrame, out)
                              : MixRun<false>(samples, position, step, f, f + run, item.startGain, gainChange, perFrame, out);
            f += run;
            if (f >= frames) break;
        }

        // One frame near the end: a loop's last sample leads into its first.
        const int i = std::min(int(position), length - 1);
        const float frac = float(position - double(i));
        // A clip that does not loop blends its last sample with itself, so nothing is read beyond
        // it.
        const int next = i + 1 < length ? i + 1 : (item.loop ? 0 : i);
        const float gain = item.startGain + gainChange * (float(f + 1) * perFrame);
        if (stereo) {
            const float* a = samples + 2 * i;
            const float* b = samples + 2 * next;
            out[2 * f] += (a[0] + (b[0] - a[0]) * frac) * gain;
            out[2 * f + 1] += (a[1] + (b[1] - a[1]) * frac) * gain;
        } else {
            const float v = (samples[i] + (samples[next] - samples[i]) * frac) * gain;
            out[2 * f] += v;
            out[2 * f + 1] += v;
        }
        ++f;
        position += step;
        if (position >= double(length)) {
            if (!item.loop) {
                // Later frames get nothing from this voice; the buffer was zeroed before mixing.
                item.ended = true;
                break;
            }
            // A remainder rather than one subtraction, since a step can exceed a short clip:
            // position 25 in 10 frames becomes 5.
            position = std::fmod(position, double(length));
        }
    }
    item.position = position;
}

// Works in three steps: copies what is to be heard into _mixItems under the lock, mixes without it
// so the main thread does not wait for the mixing, then takes it again to write the results back.
// Calls must not overlap, as they share _mixItems and the fill counts.
void AudioMixer::Fill(float* out, int frames) {
    if (frames <= 0) return;
    // Cleared first because every voice adds to the buffer; with none playing the result is
    // silence.
    std::fill(out, out + 2 * size_t(frames), 0.0f);
    const double outputRate = double(_sampleRate.load(std::memory_order_relaxed));

    size_t count = 0;
    {
        std::lock_guard lock(_mutex);
        // Counted under the same lock that copies the clip pointers, so a clip retired from here
        // on carries a stamp that covers this fill.
        ++_fillsStarted;
        // Groups come parents first, so one pass gives every group its gain through the tree.
        for (size_t g = 0; g < _groups.size(); ++g) {
            const AudioMixerGroup* group = _groups[g].get();
            const float parentGain = group->Parent() ? _groupGains[size_t(group->Parent()->Index())] : 1.0f;
            // Gains multiply down the tree: Music at -20 dB under Master at -20 dB gives 0.01.
            _groupGains[g] = parentGain * DecibelsToGain(group->VolumeDb());
        }
        for (size_t i = 0; i < _voices.size(); ++i) {
            Voice& v = _voices[i];
            if (!v.used || !v.playing || v.paused || !v.clip || v.clip->Empty()) continue;
            const float gain = v.volume * _groupGains[size_t(v.group)];
            if (v.mixedSerial != v.serial) {  // played since the last mix: from the top, no ramp
                v.mixedSerial = v.serial;
                v.position = 0.0;
                v.lastGain = gain;
            }
            _mixItems[count++] = MixItem{int(i), v.serial, v.clip.get(), v.position,
                                         double(v.pitch) * v.clip->SampleRate() / outputRate,
                                         v.lastGain, gain, v.loop, false};
        }
    }

    for (size_t k = 0; k < count; ++k) MixVoice(_mixItems[k], out, frames);
    // Limited only after all voices are summed: two at 0.8 make 1.6, which goes out as 1.
    for (size_t s = 0; s < 2 * size_t(frames); ++s) out[s] = std::clamp(out[s], -1.0f, 1.0f);

    std::lock_guard lock(_mutex);
    for (size_t k = 0; k < count; ++k) {
        const MixItem& item = _mixItems[k];
        Voice& v = _voices[size_t(item.slot)];
        if (!v.used || v.serial != item.serial) continue;  // stopped or replayed meanwhile
        v.position = item.position;
        // The next fill ramps from here, so a volume or group change does not click.
        v.lastGain = item.endGain;
        if (item.ended) v.playing = false;
    }
    // Last, once no clip pointer from this fill is used any more; ReleaseRetired may now free what
    // was retired while it ran.
    ++_fillsDone;
}

}  // namespace engine
