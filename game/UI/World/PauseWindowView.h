// The pause window: continue, the music and effects switches, restart and back to the menu.
#pragma once

#include <memory>

#include "engine/Behaviour.h"

namespace engine {
class Image;
class ReferenceMap;
class Sprite;
}  // namespace engine
class WorldView;

// Sits on the window's own object, which is hidden until the pause button shows it.
class PauseWindowView : public engine::Behaviour {
public:
    static constexpr const char* MenuPlacement = "i_menu";
    static constexpr const char* RestartPlacement = "i_restart";
    // A volume at or below this shows as off.
    static constexpr float VolumeOnAbove = 0.1f;

    std::shared_ptr<const engine::Sprite> MusicOffSprite;
    std::shared_ptr<const engine::Sprite> MusicOnSprite;
    engine::Image* MusicSettingButtonImage = nullptr;
    std::shared_ptr<const engine::Sprite> SFXOffSprite;
    std::shared_ptr<const engine::Sprite> SFXOnSprite;
    engine::Image* SFXSettingButtonImage = nullptr;
    ::WorldView* WorldView = nullptr;

    void Init();
    // The two switches' pictures from the stored volumes.
    void UpdateView();
    void Show();
    void Hide();
    void ContinueButtonDown();
    void MusicSettingButtonDown();
    void SFXSettingButtonDown();
    void MenuButtonDown();
    void RestartButtonDown();
    static void PlayClickSound();

    bool IsShown() const;

    void RemapReferences(const engine::ReferenceMap& map) override;
};
