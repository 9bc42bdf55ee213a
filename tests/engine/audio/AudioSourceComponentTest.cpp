// Sources on scene objects: heard while they take part in the frame, paused in place while their
// object is off, played on waking, given their own voice when copied and freed when destroyed.
#include "engine/AudioSource.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/SceneManager.h"
#include "engine/core/Probe.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::GameObject;
using enginetest::TestEngine;

// A ramp 0, 1/n, 2/n... so that any sample says where in the clip it came from.
std::shared_ptr<const AudioClip> Ramp(int frames) {
    // Sample i is i / frames, so with 4800 frames sample 100 is 100/4800, and the last one stays
    // just below 1. The clip has one channel at 48000 Hz, the rate of the fixture's mixer, so at
    // pitch 1 each output frame moves one clip frame on.
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) samples.push_back(float(i) / float(frames));
    return std::make_shared<AudioClip>("ramp", std::move(samples), 1, 48000);
}

// The output is interleaved, two floats a frame, so out[2 * i] is the first channel of frame i.
// Each call also moves playing voices on by that many frames, so an extra Mix between two checks
// changes what the second one hears.
std::vector<float> Mix(AudioMixer& mixer, int frames) {
    std::vector<float> out(2 * size_t(frames));
    mixer.Fill(out.data(), frames);
    return out;
}

// Members are destroyed in reverse order: the engine in _t goes first, while the mixer its scene's
// sources were given still exists. Moving _mixer below _t would turn that round.
class SourceInScene : public ::testing::Test {
protected:
    // A looping ramp on the test's mixer; played unless asked not to.
    AudioSource& AddSource(GameObject& object, bool play = true) {
        AudioSource& source = object.AddComponent<AudioSource>(_mixer);
        source.SetClip(_ramp);
        source.SetLoop(true);
        if (play) source.Play();
        return source;
    }

    const std::shared_ptr<const AudioClip> _ramp = Ramp(4800);
    AudioMixer _mixer{48000};
    TestEngine _t;
};

TEST_F(SourceInScene, EngineMixerIsHeardThroughThePlatformOnceASourceWakes) {
    GameObject& object = _t.Scene().CreateGameObject("Speaker");
    // With no mixer passed, the source goes to the engine-wide one, which the platform pulls from.
    // That mixer outlives this test, so the object is destroyed at the end to leave no looping or
    // playing voice behind for other tests.
    AudioSource& source = object.AddComponent<AudioSource>();
    EXPECT_EQ(&source.Mixer(), &engine::Audio::Mixer());
    source.SetClip(_ramp);
    source.Play();
    const std::vector<float> out = _t.platform.MixAudio(10);
    EXPECT_FLOAT_EQ(out[2 * 5], _ramp->Sample(5, 0));
    engine::Destroy(object);
    _t.engine.RunFrames(1);
    EXPECT_EQ(_t.platform.MixAudio(10)[2 * 5], 0.0f);
}

TEST_F(SourceInScene, PlayOnAwakeStartsWhenTheObjectFirstWakes) {
    // Sources set up before their object wakes: in a scene's builder, or under an inactive object.
    struct Seen {
        AudioSource* on = nullptr;
        AudioSource* off = nullptr;
    } seen;
    // Clip and flag are set after AddComponent, so they count only if the object wakes later than
    // this helper runs.
    const auto setUp = [this](GameObject& object, bool playOnAwake) -> AudioSource& {
        AudioSource& source = object.AddComponent<AudioSource>(_mixer);
        source.SetClip(_ramp);
        source.SetPlayOnAwake(playOnAwake);
        return source;
    };
    _t.engine.Scenes().Register("Built", [&](engine::Scene& scene) {
        seen.on = &setUp(scene.CreateGameObject("On"), true);
        seen.off = &setUp(scene.CreateGameObject("Off"), false);
    });
    _t.engine.Scenes().LoadScene("Built");
    // The builder has run by the time LoadScene returns, as the pointers are used with no frame in
    // between. A builder that never ran would leave them null and stop the test here.
    ASSERT_NE(seen.on, nullptr);
    EXPECT_TRUE(seen.on->IsPlaying());
    EXPECT_FALSE(seen.off->IsPlaying());
    // Only "On" may be heard: its third frame is 2/4800, and "Off" playing as well would double
    // that.
    EXPECT_FLOAT_EQ(Mix(_mixer, 3)[2 * 2], _ramp->Sample(2, 0));

    GameObject& parent = _t.Scene().CreateGameObject("Later");
    // Switched off before the child exists, so the source is set up without having woken.
    parent.SetActive(false);
    AudioSource& later = setUp(parent.CreateChild("Source"), true);
    EXPECT_FALSE(later.IsPlaying());
    // Without this stop, "On" would go on from frame 3 and add 5/4800 to the 2/4800 expected from
    // the new source.
    seen.on->Stop();
    parent.SetActive(true);
    EXPECT_TRUE(later.IsPlaying());
    EXPECT_FLOAT_EQ(Mix(_mixer, 3)[2 * 2], _ramp->Sample(2, 0));
}

TEST_F(SourceInScene, SwitchedOffSourcePausesInPlaceAndCarriesOn) {
    struct Case {
        // The lambdas capture nothing, so they convert to plain function pointers. Each gets both
        // the parent and the source and uses the one its case is about.
        const char* what;
        void (*off)(GameObject& parent, AudioSource& source);
        void (*on)(GameObject& parent, AudioSource& source);
    };
    const std::vector<Case> cases = {
        {"parent deactivated", [](GameObject& p, AudioSource&) { p.SetActive(false); },
         [](GameObject& p, AudioSource&) { p.SetActive(true); }},
        {"object deactivated", [](GameObject&, AudioSource& s) { s.GameObject().SetActive(false); },
         [](GameObject&, AudioSource& s) { s.GameObject().SetActive(true); }},
        {"component disabled", [](GameObject&, AudioSource& s) { s.SetEnabled(false); },
         [](GameObject&, AudioSource& s) { s.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& parent = _t.Scene().CreateGameObject("Group");
        AudioSource& source = AddSource(parent.CreateChild("Loop"));
        // Leaves the position at clip frame 100, so the next sample due is 100/4800.
        Mix(_mixer, 100);
        c.off(parent, source);
        // Frame 10 would be 110/4800 if the source still ran. The first frame of a ramp played
        // from its top is zero anyway, so checking that one could not tell a restart from silence.
        EXPECT_EQ(Mix(_mixer, 64)[2 * 10], 0.0f);
        // Being switched off is not a stop: the source still counts as playing, which is why it
        // carries on without another Play.
        EXPECT_TRUE(source.IsPlaying());
        c.on(parent, source);
        // The 64 silent frames must not move the position; had they done so, the first sample here
        // would be 164/4800.
        const std::vector<float> out = Mix(_mixer, 3);
        EXPECT_FLOAT_EQ(out[0], _ramp->Sample(100, 0));  // from where it stopped, not from the top
        // Each case removes its own source, or its loop would be mixed into the next case's
        // samples.
        engine::Destroy(parent);
        _t.engine.RunFrames(1);
    }
    EXPECT_EQ(_mixer.VoicesInUse(), 0);
}

TEST_F(SourceInScene, PlayUnderAnInactiveObjectWaitsUntilItIsActive) {
    GameObject& parent = _t.Scene().CreateGameObject("Group");
    parent.SetActive(false);
    AudioSource& source = AddSource(parent.CreateChild("Loop"), false);
    source.Play();
    EXPECT_EQ(Mix(_mixer, 64)[2 * 10], 0.0f);
    parent.SetActive(true);
    // Started from the top on activation: 1/4800 at frame 1, not 65/4800 as if the wait had been
    // played through.
    EXPECT_FLOAT_EQ(Mix(_mixer, 3)[2 * 1], _ramp->Sample(1, 0));
}

TEST_F(SourceInScene, CopiesGetTheirOwnVoice) {
    GameObject& original = _t.Scene().CreateGameObject("Original");
    AudioSource& source = AddSource(original, false);
    // Turned off so that the copy stays quiet when it wakes and its own Play can be checked.
    source.SetPlayOnAwake(false);
    source.SetVolume(0.5f);
    source.SetPitch(2.0f);
    source.Play();
    // Moves the original 200 clip frames on (100 at pitch 2), so a copy that shared its position
    // would not start at the top.
    Mix(_mixer, 100);
    GameObject& copy = _t.engine.Scenes().Instantiate(original);
    AudioSource* copied = copy.GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &source);
    EXPECT_EQ(copied->Clip(), _ramp);
    EXPECT_EQ(copied->Volume(), 0.5f);
    EXPECT_EQ(copied->Pitch(), 2.0f);
    EXPECT_FALSE(copied->PlayOnAwake());
    EXPECT_FALSE(copied->IsPlaying());
    // The copy is not playing yet but already counts, so a source holds its voice from creation
    // and not just while it sounds.
    EXPECT_EQ(_mixer.VoicesInUse(), 2);
    copied->Play();
    // With the original stopped, the copy alone is left in the mix. At pitch 2 its output frame 1
    // reads clip frame 2, and at volume 0.5 that gives 0.5 * 2/4800.
    source.Stop();
    EXPECT_FLOAT_EQ(Mix(_mixer, 3)[2 * 1], 0.5f * _ramp->Sample(2, 0));
}

TEST_F(SourceInScene, DestroyedSourcesGiveTheirVoicesBack) {
    GameObject& object = _t.Scene().CreateGameObject("Object");
    AudioSource& source = AddSource(object);
    // The one-shot takes a voice besides the source's own, making two. Both must come back when
    // the object goes.
    source.PlayOneShot(_ramp);
    EXPECT_EQ(_mixer.VoicesInUse(), 2);
    engine::Destroy(object);
    _t.engine.RunFrames(1);
    EXPECT_EQ(_mixer.VoicesInUse(), 0);
    EXPECT_EQ(Mix(_mixer, 16)[2 * 5], 0.0f);
}

TEST_F(SourceInScene, EndingTheSceneSilencesItsSources) {
    _t.engine.Scenes().Register("Next", [](engine::Scene&) {});
    AddSource(_t.Scene().CreateGameObject("Object"));
    _t.engine.Scenes().LoadScene("Next");
    _t.engine.RunFrames(1);
    EXPECT_EQ(Mix(_mixer, 16)[2 * 5], 0.0f);
    EXPECT_EQ(_mixer.VoicesInUse(), 0);
}

}  // namespace
