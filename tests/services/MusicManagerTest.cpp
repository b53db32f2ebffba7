/*
 * Checks which sound and music files the manager starts, as the driver records them, and how the
 * two switches affect them. Music starts out off and sound effects on, and the tests rely on these
 * defaults of a fresh save.
 */
#include "services/MusicManager.h"

#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "support/GameTest.h"

namespace hexpot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MusicManagerTest : public GameTest {
protected:
    static MusicManager& audio() { return *MusicManager::GetInstance(); }
};

TEST_F(MusicManagerTest, EveryNumberHasABakedFileAndOthersPlayNothing) {
    // Both ends lie outside the valid tags, 0 to kSoundCount - 1, so two of the calls must add
    // nothing to the record.
    for (int tag = -1; tag <= kSoundCount; ++tag) {
        playSound(static_cast<SoundTag>(tag));
    }
    EXPECT_EQ(std::ssize(driver.sounds()), kSoundCount);
    for (const std::string& file : driver.sounds()) {
        EXPECT_NE(Files::get().fullPath(file), "") << file;
    }
}

TEST_F(MusicManagerTest, MusicIsOffAtFirstAndThenFollowsTheScreen) {
    audio().playMusicByID(MusicId::TitleAndMap);
    EXPECT_EQ(driver.music(), "");

    audio().setMusicSwitch(true);
    audio().playMusicByID(MusicId::TitleAndMap);
    audio().setMusicSwitch(false);
    EXPECT_EQ(driver.music(), "");

    audio().setMusicSwitch(true);
    audio().setMusicSwitch(false);
    // Set while the music is off, because switching it on picks the track for the current screen.
    // The three switch-ons account for the three starts below, so asking for the track already
    // playing does not start it again.
    playerData().m_inPlayScene = true;
    audio().setMusicSwitch(true);
    EXPECT_THAT(driver.musicStarted(),
                ElementsAre("music/Game_scene.mp3", "music/Game_scene.mp3", "music/Game_TongYong.mp3"));
}

TEST_F(MusicManagerTest, ALoopOutlastsTheSwitchAndStopsByItsTag) {
    audio().playSoundByTag(SoundTag::FrenzyLoop, true);
    audio().setVoiceSwitchSet(false);
    playSound(SoundTag::Click);
    // Stopping another tag must leave the loop running.
    audio().stopSoundByTag(SoundTag::Shoot);
    EXPECT_THAT(driver.sounds(), ElementsAre("sfx_feedback_hotpot_loop.mp3"));
    EXPECT_THAT(driver.loopingSounds(), ElementsAre("sfx_feedback_hotpot_loop.mp3"));

    audio().stopSoundByTag(SoundTag::FrenzyLoop);
    EXPECT_THAT(driver.loopingSounds(), IsEmpty());
}

TEST_F(MusicManagerTest, BothSwitchesSurviveARestart) {
    // Both values are the opposite of the defaults, so a setting lost in the restart would show.
    audio().setMusicSwitch(true);
    audio().setVoiceSwitchSet(false);
    driver.restart();
    EXPECT_TRUE(audio().getMusicSwitchSet());
    EXPECT_FALSE(audio().getVoiceSwitchSet());
}

} // namespace
} // namespace hexpot
