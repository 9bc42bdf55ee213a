// The bootstrap's audio: saved volumes in decibels on the mixer, and the master mute around adverts.
#include "App/MixerAudioController.h"

#include <gtest/gtest.h>

#include "engine/AudioMixer.h"

namespace {

// Checks how saved volumes from 0 to 1 turn into decibels on the mixer, and that muting works on
// the master alone. The controller asks for the volumes through a callback that reads the
// fixture's field, so a test changes the field and then calls OnVolumeChange. SetUp has to build
// the mixer before its parameters can be read.
struct MixerAudio : ::testing::Test {
    engine::AudioMixer mixer;
    MixerAudioController::Volumes volumes;
    MixerAudioController audio{mixer, [this] { return volumes; }};
    void SetUp() override { ASSERT_TRUE(mixer.Build(engine::AudioMixerDescription::Standard())); }
    float Get(const char* name) const {
        // A level no case expects, so a failed lookup cannot pass for a real one.
        float db = 1234.0f;
        EXPECT_TRUE(mixer.GetFloat(name, db)) << name;
        return db;
    }
};

TEST_F(MixerAudio, SavedVolumesBecomeDecibelsMusicApartFromEffects) {
    struct Case {
        float music, sfx, musicDb, sfxDb;
    };
    // The level is 20 * log10(volume): 0.5 gives -6.0206 and 0.1 gives -20. 0.00001 would give
    // -100 and is held at -80, as is 0; 2.0 is held at 0.
    for (const Case c : {Case{0.0f, 1.0f, -80.0f, 0.0f}, Case{1.0f, 0.0f, 0.0f, -80.0f}, Case{0.5f, 0.1f, -6.0206f, -20.0f},
                         Case{0.00001f, 2.0f, -80.0f, 0.0f}}) {
        volumes = {c.music, c.sfx};
        audio.OnVolumeChange();
        EXPECT_NEAR(Get("MusicVol"), c.musicDb, 1e-3) << c.music;
        EXPECT_NEAR(Get("SFXVol"), c.sfxDb, 1e-3) << c.sfx;
        EXPECT_NEAR(Get("NotificationVol"), c.sfxDb, 1e-3) << c.sfx;
        EXPECT_EQ(Get("MasterVol"), 0.0f);
    }
}

TEST_F(MixerAudio, MuteSilencesTheMasterWhateverTheVolumesAndUnmuteRestoresIt) {
    volumes = {0.3f, 0.7f};
    audio.OnVolumeChange();
    audio.ToggleMute(false);
    EXPECT_EQ(Get("MasterVol"), -80.0f);
    EXPECT_NEAR(Get("MusicVol"), MixerAudioController::ToDecibels(0.3f), 1e-6);
    audio.ToggleMute(true);
    EXPECT_EQ(Get("MasterVol"), 0.0f);
}

}  // namespace
