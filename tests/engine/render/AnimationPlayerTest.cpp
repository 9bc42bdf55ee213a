// Animation clips and the player: sampling keys, playing by name, loops, the end of a clip.
#include <gtest/gtest.h>

#include "engine/AnimationPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// Checks clips first by themselves, sampled at chosen times, then through a player that an engine
// ticks. A clip holds tracks of timed keys; applying it at a time hands each track's value to a
// setter or to the target's transform. The player finds a clip by name, moves its time on with
// every tick and reports when it ends. The fixture uses frames of a quarter second, so that
// positions and brightness after each tick are round numbers.
TEST(AnimationClipTest, SamplesKeysWithTheirEasing) {
    GameObject target("panel");
    float value = -1.0f;
    AnimationClip clip("fade");
    // Given out of order: the clip sorts them.
    clip.Track<float>([&](GameObject&, float v) { value = v; },
                      {{2.0f, 10.0f, Easing::EaseInOut}, {0.0f, 0.0f}, {1.0f, 4.0f, Easing::Step}, {3.0f, 0.0f}});
    EXPECT_FLOAT_EQ(clip.Length(), 3.0f);
    struct Case {
        float time;
        float expected;
    };
    // A key's easing shapes the stretch from that key to the next, so the step at 1 holds 4 until
    // the key at 2. The last stretch falls from 10 to 0: at 2.25 it has gone 0.15625 of the way
    // and gives 8.4375. Times before the first key or after the last take that key's value.
    const Case cases[] = {
        {-1.0f, 0.0f},  {0.0f, 0.0f},   {0.5f, 2.0f},  {1.0f, 4.0f},  // linear up to the step key
        {1.5f, 4.0f},   {1.999f, 4.0f},                                // held by the step
        {2.0f, 10.0f},  {2.5f, 5.0f},   {2.25f, 10.0f - 10.0f * 0.15625f},  // smoothstep(0.25) = 0.15625
        {3.0f, 0.0f},   {9.0f, 0.0f},
    };
    for (const Case& c : cases) {
        clip.Apply(target, c.time);
        EXPECT_NEAR(value, c.expected, 1e-4f) << "at " << c.time;
    }
}

TEST(AnimationClipTest, TransformAndColourTracksTogether) {
    GameObject target("badge");
    Color colour;
    AnimationClip clip("pop");
    clip.LocalScale({{0.0f, {0, 0, 0}}, {0.5f, {2, 2, 2}}})
        .LocalPosition({{0.0f, {0, -100, 0}}, {1.0f, {0, 0, 0}}})
        .Track<Color>([&](GameObject&, Color c) { colour = c; }, {{0.0f, Color::Clear()}, {1.0f, Color::White()}});
    clip.Apply(target, 0.5f);
    // The scale track ended at 0.5 and is at its last key, while position and colour are half way:
    // -100 becomes -50 and alpha 0.5.
    EXPECT_EQ(target.Transform().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(target.Transform().LocalPosition(), (Vector3{0, -50, 0}));
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    // The longest track sets the length, not the scale track that ends at 0.5.
    EXPECT_FLOAT_EQ(clip.Length(), 1.0f);
}

// Holds one panel with two clips: SlideIn moves x from -400 to 0 in one second and ends, while
// Flash goes from 0 to 1 and back, and loops. At 0.25 s a frame, either takes four ticks to run
// through.
class AnimationPlayerTest : public ::testing::Test {
protected:
    AnimationPlayerTest() : engine(platform, {.FixedFrameTime = 0.25}) {
        panel = &engine.Scenes().ActiveScene().CreateGameObject("panel");
        player = &panel->AddComponent<AnimationPlayer>();
        AnimationClip slide("SlideIn");
        slide.LocalPosition({{0.0f, {-400, 0, 0}}, {1.0f, {0, 0, 0}}});
        player->AddClip(std::move(slide));
        AnimationClip flash("Flash", AnimationWrap::Loop);
        flash.Track<float>([this](GameObject&, float v) { brightness = v; }, {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
        player->AddClip(std::move(flash));
    }

    float X() const { return panel->Transform().LocalPosition().x; }

    HeadlessPlatform platform;
    // Must follow the platform, which the constructor passes to it. The pointers below refer to
    // objects in this engine's scene.
    Engine engine;
    GameObject* panel = nullptr;
    AnimationPlayer* player = nullptr;
    // Starts at a value no key produces, so a test can tell that the clip has written to it.
    float brightness = -1.0f;
};

TEST_F(AnimationPlayerTest, PlaysAClipByNameToItsEnd) {
    std::vector<std::string> finished;
    player->Finished.Add(this, [&](const std::string& name) { finished.push_back(name); });
    ASSERT_TRUE(player->Play("SlideIn"));
    EXPECT_FLOAT_EQ(X(), -400.0f) << "the first frame is applied at once";
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(player->IsPlaying("SlideIn"));
    EXPECT_FALSE(player->IsPlaying("Flash"));
    // Each tick covers a quarter of the 400 units, so x moves by 100.
    const float expected[] = {-300.0f, -200.0f, -100.0f, 0.0f};
    for (const float x : expected) {
        engine.Tick();
        EXPECT_FLOAT_EQ(X(), x);
    }
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(finished, std::vector<std::string>{"SlideIn"});
    // One more tick shows that the end is reported once and that x is not reset.
    engine.Tick();
    EXPECT_FLOAT_EQ(X(), 0.0f) << "the last key stays";
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(AnimationPlayerTest, LoopsRunOnAndStopLeavesThingsWhereTheyAre) {
    player->Play("Flash");
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        engine.Tick();
        seen.push_back(brightness);
    }
    // The samples fall at 0.25, 0.5 and 0.75 s; the fourth tick reaches the end, wraps to the
    // start and reads 0, and then the round repeats.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_TRUE(player->IsPlaying("Flash"));
    player->Stop();
    engine.Tick();
    EXPECT_FLOAT_EQ(brightness, 1.0f);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationPlayerTest, UnknownNamesAndRestartsAndPausedTime) {
    int warnings = 0;
    Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning ? 1 : 0; });
    EXPECT_FALSE(player->Play("Missing"));
    // The sink refers to the local counter, so it is removed before that goes out of scope.
    Log::SetSink({});
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(player->IsPlaying());

    player->Play("SlideIn");
    engine.Tick();
    engine.Tick();
    EXPECT_FLOAT_EQ(X(), -200.0f);
    // Playing a clip that is already running sets its time back to 0 and applies the first key at
    // once.
    player->Play("SlideIn");  // starts over
    EXPECT_FLOAT_EQ(X(), -400.0f);

    // Menus animate while the game is paused, unless told to follow game time.
    engine.Time().SetTimeScale(0.0f);
    engine.Tick();
    // Unscaled time is the default, so a time scale of 0 still moves the clip by a full frame.
    EXPECT_FLOAT_EQ(X(), -300.0f);
    // From here the clip follows game time, which stands still, so x stays put.
    player->UseUnscaledTime = false;
    engine.Tick();
    EXPECT_FLOAT_EQ(X(), -300.0f);
}

TEST_F(AnimationPlayerTest, FinishedHandlerMayStartTheNextClip) {
    player->Finished.Add(this, [this](const std::string& name) {
        if (name == "SlideIn") player->Play("Flash");
    });
    player->Play("SlideIn");
    for (int i = 0; i < 4; ++i) engine.Tick();
    EXPECT_TRUE(player->IsPlaying("Flash"));
    // Flash begins at its first key within the tick that ended SlideIn. Ending the old clip must
    // not clear the one the handler has just started.
    EXPECT_FLOAT_EQ(brightness, 0.0f);
}

TEST_F(AnimationPlayerTest, JumpToEndAndPlayOnEnable) {
    ASSERT_TRUE(player->JumpToEnd("SlideIn"));
    EXPECT_FLOAT_EQ(X(), 0.0f);
    // The jump applies the last key without starting playback.
    EXPECT_FALSE(player->IsPlaying());

    player->PlayOnEnable = "SlideIn";
    panel->SetActive(false);
    // Switching the panel off and on is what triggers the named clip, which starts from its first
    // key.
    panel->SetActive(true);
    EXPECT_TRUE(player->IsPlaying("SlideIn"));
    EXPECT_FLOAT_EQ(X(), -400.0f);
}

TEST_F(AnimationPlayerTest, CopiesAnimateThemselves) {
    GameObject& copy = engine.Scenes().Instantiate(*panel);
    auto* copyPlayer = copy.GetComponent<AnimationPlayer>();
    ASSERT_NE(copyPlayer, nullptr);
    ASSERT_TRUE(copyPlayer->Play("SlideIn"));
    engine.Tick();
    // Transform tracks act on the object that is playing, so the copied clip moves the copy. The
    // panel never played and keeps x at 0.
    EXPECT_FLOAT_EQ(copy.Transform().LocalPosition().x, -300.0f);
    EXPECT_FLOAT_EQ(X(), 0.0f) << "the original stays put";
}

}  // namespace
