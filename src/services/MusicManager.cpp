/*
 * Passes effects and tunes on to the audio engine when their switch is on. The table of effect ids
 * is empty until init sizes it, and knows refuses each tag until then, so playing, stopping and
 * preloading effects by tag do nothing before that.
 */
#include "services/MusicManager.h"

#include "data/BubbleDataMgr.h"

namespace hexpot {
namespace {

constexpr Audio::EffectId kNeverPlayed = 0;

std::size_t indexOf(SoundTag tag) {
    return static_cast<std::size_t>(tag);
}

} // namespace

void MusicManager::init() {
    m_effectsOn = playerData().getEffectSwitch();
    m_musicOn = playerData().getVoiceSwitch();
    m_effectIds.resize(kSoundCount, kNeverPlayed);
}

void MusicManager::initSound() {
    if (knows(m_nextToPreload)) {
        preLoadSound(soundFile(m_nextToPreload));
        // Moves past the last tag in the end, after which knows stops further preloading.
        m_nextToPreload = m_nextToPreload + 1;
    }
}

void MusicManager::preLoadSound(const char* file) {
    Audio::get().preloadEffect(file);
}

void MusicManager::playSoundByTag(SoundTag tag, bool loop) {
    if (m_effectsOn && knows(tag)) {
        m_effectIds[indexOf(tag)] = Audio::get().playEffect(soundFile(tag), loop);
    }
}

void MusicManager::stopSoundByTag(SoundTag tag) {
    if (knows(tag) && m_effectIds[indexOf(tag)] != kNeverPlayed) {
        Audio::get().stopEffect(m_effectIds[indexOf(tag)]);
    }
}

void MusicManager::playMusicByID(MusicId id) {
    if (id == m_currentTune && m_musicStarted) {
        return;
    }
    // Kept even while music is off; m_musicStarted is then false, so asking for the same tune
    // later can still start it.
    m_currentTune = id;
    if (const Tune* tune = findTune(id)) {
        playMusic(tune->file, tune->loops);
    }
}

void MusicManager::playMusic(const char* file, bool loop) {
    if (m_musicOn) {
        Audio::get().playMusic(file, loop);
        m_musicStarted = true;
    }
}

void MusicManager::stopMusic() {
    Audio::get().stopMusic();
}

void MusicManager::setMusicSwitch(bool on) {
    m_musicOn = on;
    if (on) {
        playMusicByID(playerData().m_inPlayScene ? MusicId::InLevel : MusicId::TitleAndMap);
    } else {
        if (Audio::get().isMusicPlaying()) {
            stopMusic();
        }
        // Lets playMusicByID start the same tune again when music comes back on.
        m_musicStarted = false;
    }
    // The music switch is saved as the voice switch, the effects switch as the effect switch.
    playerData().setVoiceSwitch(on);
}

void MusicManager::setVoiceSwitchSet(bool on) {
    m_effectsOn = on;
    playerData().setEffectSwitch(on);
}

bool MusicManager::knows(SoundTag tag) const {
    return indexOf(tag) < m_effectIds.size();
}

} // namespace hexpot
