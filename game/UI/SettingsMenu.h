// The settings screen: one music slider, stored and applied as it moves, saved when the screen closes.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
class ReferenceMap;
class Slider;
}  // namespace engine
class IAudioController;
class GeneralSettingsController;

class SettingsMenu : public engine::Behaviour {
public:
    engine::GameObject* MusicScroll = nullptr;  // carries the slider
    engine::Slider* MusicSlider = nullptr;      // found on MusicScroll when the menu first wakes
    engine::GameObject* SettingsScreen = nullptr;

    // Where the volume is kept and the audio it is applied to. Left empty, both are the bootstrap's
    // (a scene built before the bootstrap made them finds them when used); without a settings
    // controller the slider changes nothing.
    GeneralSettingsController* GeneralSettings = nullptr;
    IAudioController* Audio = nullptr;

    // The slider at the stored music volume, a click, the screen shown.
    void SettingsMenuOn();
    // The slider moved: store the volume (which saves) and apply it.
    void MusicChange();
    // A click, the save file written, the screen hidden.
    void SettingsMenuSave();

    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    IAudioController* AudioInUse() const;
    GeneralSettingsController* GeneralSettingsInUse() const;
};
