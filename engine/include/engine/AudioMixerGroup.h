// One bus of the mixer: a named group with a volume in decibels under a parent group.
#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& Name() const { return _name; }
    // The names from the root down, joined by "/" ("Master/SFX").
    const std::string& Path() const { return _path; }
    AudioMixerGroup* Parent() const { return _parent; }
    const std::vector<AudioMixerGroup*>& Children() const { return _children; }
    int Index() const { return _index; }

    // Decibels, kept in [-80, 20]; -80 is silence. Safe to call while the mixer runs.
    float VolumeDb() const { return _volumeDb.load(std::memory_order_relaxed); }
    void SetVolumeDb(float decibels);

    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

private:
    friend class AudioMixer;
    AudioMixerGroup(std::string name, AudioMixerGroup* parent, int index, float volumeDb);

    std::string _name;
    std::string _path;
    AudioMixerGroup* _parent;
    std::vector<AudioMixerGroup*> _children;
    int _index;
    std::atomic<float> _volumeDb;
};

}  // namespace engine
