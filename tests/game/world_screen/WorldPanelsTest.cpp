// The pause window's switches and ways out, and the chance rule of the interstitials on those ways.
#include "game/world_screen/WorldScreenFixture.h"

#include "engine/ui/Image.h"

namespace {

using namespace world_screen_test;

// Presses the pause window's buttons and checks what follows in the settings, the save, the
// adverts asked for and the active scene. Pictures are compared by address, so a switch must show
// the very sprite the window holds for that state. Random draws are scripted, which makes each
// advert certain or impossible.
struct WorldPanels : WorldScreen {
    const engine::Sprite* MusicPicture() const { return View().PauseWindowView->MusicSettingButtonImage->GetSprite().get(); }
    const engine::Sprite* SFXPicture() const { return View().PauseWindowView->SFXSettingButtonImage->GetSprite().get(); }
};

TEST_F(WorldPanels, TheSwitchesShowOffAtATenthAndTurnTheVolumeFullyOnOrOff) {
    StartGame();
    Frames(1);
    // A volume of 0.1 already counts as off, so the first press below turns the music up to 1 and
    // not down to 0.
    Settings().ChangeMusicValue(0.1f);
    Settings().ChangeSFXValue(0.5f);
    OpenWorld();
    PauseWindowView& pause = *View().PauseWindowView;
    EXPECT_EQ(MusicPicture(), pause.MusicOffSprite.get());
    EXPECT_EQ(SFXPicture(), pause.SFXOnSprite.get());
    // Taken after the setup, so that only the three presses below are counted.
    const int volumeChanges = Audio.VolumeChanges;

    pause.MusicSettingButtonDown();
    EXPECT_EQ(Settings().GeneralSettings().MusicValue(), 1.0f);
    EXPECT_EQ(MusicPicture(), pause.MusicOnSprite.get());
    pause.SFXSettingButtonDown();
    EXPECT_EQ(Settings().GeneralSettings().SFXValue(), 0.0f);
    EXPECT_EQ(SFXPicture(), pause.SFXOffSprite.get());
    pause.MusicSettingButtonDown();
    EXPECT_EQ(Settings().GeneralSettings().MusicValue(), 0.0f);
    EXPECT_EQ(Audio.VolumeChanges, volumeChanges + 3);
    // The switch writes the save by itself; the test never asks for one.
    EXPECT_EQ(ReadSave()["GeneralSettingsData"]["MusicValue"].get<float>(), 0.0f);
}

struct ChanceCase {
    float Chance;
    float Draw;
    bool Shows;
};

TEST_F(WorldPanels, AnInterstitialShowsWhenTheDrawIsAtMostTheChance) {
    OpenWorld();
    // Equality shows the advert, so even a chance of 0 does when the draw is exactly 0.
    const std::vector<ChanceCase> cases{{0.0f, 0.0f, true}, {0.0f, 0.01f, false}, {1.0f, 1.0f, true},
                                        {0.5f, 0.5f, true}, {0.5f, 0.51f, false}};
    for (const ChanceCase& c : cases) {
        Asked.clear();
        // An advert shown by the previous case is never finished, so its view has to be closed by
        // hand.
        View().AdsView->Hide();
        ScriptDraws({c.Draw});
        View().ShowAdsInterstitial(c.Chance, "i_test");
        EXPECT_EQ(Asked, c.Shows ? std::vector<std::string>{"i i_test"} : std::vector<std::string>{})
            << c.Chance << " " << c.Draw;
        EXPECT_EQ(Shows("WorldScreen/AdsView"), c.Shows) << c.Chance << " " << c.Draw;
    }
}

TEST_F(WorldPanels, ThePauseWindowLeavesForTheMenuOrDrivesTheRouteAgain) {
    OpenWorld();
    View().PauseScreenShow();
    // A draw of 0 is at most any chance from 0 up, so the advert is certain.
    ScriptDraws({0.0f});
    View().PauseWindowView->MenuButtonDown();
    Frames(1);
    EXPECT_EQ(Asked, std::vector<std::string>{"i i_menu"});
    EXPECT_EQ(ActiveScene(), GameScenes::MainMenu);
    EXPECT_EQ(TimeScale(), 1.0f);

    Asked.clear();
    // Not the default route, so the station checked at the end proves that the restart kept this
    // one.
    OpenWorld("st_02", "st_04");
    View().PauseScreenShow();
    ScriptDraws({0.0f});
    View().PauseWindowView->RestartButtonDown();
    Frames(1);
    EXPECT_EQ(Asked, std::vector<std::string>{"i i_restart"});
    // A restart passes through the loading scene, so the world is back only some frames later.
    EXPECT_EQ(ActiveScene(), GameScenes::Loading);
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == GameScenes::World; }, 30));
    EXPECT_EQ(*MainController::Instance->WorldLoadingSettings->StartRealStationId, "st_02");
    EXPECT_EQ(TimeScale(), 1.0f);
}

}  // namespace
