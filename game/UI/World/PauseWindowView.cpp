// The pause window.
#include "UI/World/PauseWindowView.h"

#include "Controllers/MainController.h"
#include "UI/World/WorldView.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/Image.h"

namespace {

// Turns the pause window's buttons into calls on the world view, the settings and the main
// controller. Both volume switches take the same path: store the new value, let the audio
// controller apply it, then redraw the pictures from the settings, so that they show what is
// stored. The menu and restart buttons ask for an interstitial before they leave, each with its
// own chance and placement. The settings controller must exist before Init or a volume, menu or
// restart press.
GeneralSettingsController& Settings() { return *MainController::GeneralSettingsController; }

// With no audio controller the new volume is still stored and only this step is skipped.
void ApplyVolumes() {
    if (IAudioController* audio = WorldView::Audio()) audio->OnVolumeChange();
}

}  // namespace

void PauseWindowView::Init() { UpdateView(); }

void PauseWindowView::UpdateView() {
    const ::GeneralSettings& settings = Settings().GeneralSettings();
    if (MusicSettingButtonImage)
        MusicSettingButtonImage->SetSprite(settings.MusicValue() > VolumeOnAbove ? MusicOnSprite : MusicOffSprite);
    if (SFXSettingButtonImage)
        SFXSettingButtonImage->SetSprite(settings.SFXValue() > VolumeOnAbove ? SFXOnSprite : SFXOffSprite);
}

void PauseWindowView::Show() { GameObject().SetActive(true); }

void PauseWindowView::Hide() { GameObject().SetActive(false); }

bool PauseWindowView::IsShown() const { return GameObject().ActiveSelf(); }

void PauseWindowView::ContinueButtonDown() {
    PlayClickSound();
    WorldView->ContinueAfterPause();
    Hide();
}

void PauseWindowView::MusicSettingButtonDown() {
    PlayClickSound();
    // Jumps between the two ends using the same limit as the picture: a stored 0.6 becomes 0, and
    // a stored 0.05 counts as off and becomes 1.
    Settings().ChangeMusicValue(Settings().GeneralSettings().MusicValue() > VolumeOnAbove ? 0.0f : 1.0f);
    ApplyVolumes();
    UpdateView();
}

void PauseWindowView::SFXSettingButtonDown() {
    PlayClickSound();
    Settings().ChangeSFXValue(Settings().GeneralSettings().SFXValue() > VolumeOnAbove ? 0.0f : 1.0f);
    ApplyVolumes();
    UpdateView();
}

void PauseWindowView::MenuButtonDown() {
    PlayClickSound();
    WorldView->ShowAdsInterstitial(Settings().GeneralSettings().ChanceOfShowingAdsWhenGoToMainMenuFromWorld(),
                                   MenuPlacement);
    WorldView->ToMainMenu();
}

void PauseWindowView::RestartButtonDown() {
    PlayClickSound();
    WorldView->ShowAdsInterstitial(Settings().GeneralSettings().ChanceOfShowingAdsWhenReloadRoute(), RestartPlacement);
    // Runs ahead of LoadWorld, so the call does not depend on this scene's world view outliving
    // the load.
    WorldView->CancelAccelerationBuffAfterRestart();
    if (MainController::Instance) MainController::Instance->LoadWorld();
}

void PauseWindowView::PlayClickSound() {
    if (IAudioController* audio = WorldView::Audio()) audio->PlayClickSound();
}

void PauseWindowView::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(MusicSettingButtonImage);
    map.Remap(SFXSettingButtonImage);
    map.Remap(WorldView);
}
