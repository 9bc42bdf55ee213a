// The settings screen's three actions and its wiring to the slider.
#include "UI/SettingsMenu.h"

#include "App/IAudioController.h"
#include "Controllers/GeneralSettingsController.h"
#include "Controllers/MainController.h"
#include "Controllers/SerializationController.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/Slider.h"

// Links one slider to the stored music volume and to the audio that plays it. Opening the screen
// copies the stored value into the slider; each move then runs the other way, into the settings
// and on to the audio; closing writes the save. The settings and the audio are looked up again at
// each use, so either may appear after this menu has woken.
void SettingsMenu::Awake() {
    MusicSlider = MusicScroll ? MusicScroll->GetComponent<engine::Slider>() : nullptr;
    if (MusicSlider) MusicSlider->OnValueChanged.Add(this, [this](float) { MusicChange(); });
}

// Removal goes by owner because the handler added in Awake is a lambda, which leaves no method to
// name.
void SettingsMenu::OnDestroy() {
    if (MusicSlider) MusicSlider->OnValueChanged.RemoveAll(this);
}

IAudioController* SettingsMenu::AudioInUse() const {
    if (Audio) return Audio;
    // Instance is checked before its AudioController is read, and the result can still be null, so
    // callers test it.
    if (MainController::Instance == nullptr) return nullptr;
    return MainController::Instance->AudioController.get();
}

GeneralSettingsController* SettingsMenu::GeneralSettingsInUse() const {
    return GeneralSettings ? GeneralSettings : MainController::GeneralSettingsController.get();
}

void SettingsMenu::SettingsMenuOn() {
    // Shown as stored; nothing to store back.
    if (GeneralSettingsController* settings = GeneralSettingsInUse(); MusicSlider && settings)
        MusicSlider->SetValueWithoutNotify(settings->GeneralSettings().MusicValue());
    if (IAudioController* audio = AudioInUse()) audio->PlayClickSound();
    if (SettingsScreen) SettingsScreen->SetActive(true);
}

void SettingsMenu::MusicChange() {
    if (GeneralSettingsController* settings = GeneralSettingsInUse(); settings && MusicSlider)
        settings->ChangeMusicValue(MusicSlider->Value());
    // OnVolumeChange is passed no value, so the new volume is stored before the audio is told.
    if (IAudioController* audio = AudioInUse()) audio->OnVolumeChange();
}

void SettingsMenu::SettingsMenuSave() {
    if (IAudioController* audio = AudioInUse()) audio->PlayClickSound();
    // With no settings controller the save goes straight to the serialization controller.
    if (GeneralSettingsController* settings = GeneralSettingsInUse())
        settings->Save();
    else if (MainController::SerializationController)
        MainController::SerializationController->Save();
    if (SettingsScreen) SettingsScreen->SetActive(false);
}

void SettingsMenu::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(MusicScroll);
    map.Remap(MusicSlider);
    map.Remap(SettingsScreen);
}
