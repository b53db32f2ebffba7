#pragma once

#include <vector>

#include "data/Prelude.h"
#include "data/Singleton.h"
#include "engine/audio/Audio.h"
#include "services/Sounds.h"

namespace hexpot {

/// Plays effects and tunes by number, as far as the player's two switches allow.
class MusicManager : public Singleton<MusicManager> {
public:
    static MusicManager* GetInstance() { return getInstance(); }

    /// Reads the saved switches. Nothing sounds before this.
    void init();
    /// Preloads one more effect with each call.
    void initSound();
    void preLoadSound(const char* file);

    void playSoundByTag(SoundTag tag, bool loop = false);
    /// Stops the effect that was started last with this tag.
    void stopSoundByTag(SoundTag tag);

    /// A tune that has been started already is not started again.
    void playMusicByID(MusicId id);
    void playMusic(const char* file, bool loop);
    void stopMusic();

    bool getMusicSwitchSet() const { return m_musicOn; }
    /// Switching on starts the tune of the present screen.
    void setMusicSwitch(bool on);
    /// The switch of the sound effects. Those that are playing go on.
    bool getVoiceSwitchSet() const { return m_effectsOn; }
    void setVoiceSwitchSet(bool on);

private:
    bool knows(SoundTag tag) const;

    /// By tag; empty until `init`.
    std::vector<Audio::EffectId> m_effectIds;
    SoundTag m_nextToPreload{};
    bool m_effectsOn = true;
    bool m_musicOn = false;
    bool m_musicStarted = false;
    MusicId m_currentTune{};
};

inline void playSound(SoundTag tag) {
    MusicManager::GetInstance()->playSoundByTag(tag);
}

} // namespace hexpot
