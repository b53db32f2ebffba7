#pragma once

#include <map>
#include <string>

#include "engine/audio/Audio.h"

namespace engine {

/// The full path of a sound file; empty, with a log line, when it is missing.
std::string locateSound(const std::string& file);

/// Plays nothing, but answers as if it did and reports the same missing files.
class SilentAudio : public Audio {
public:
    void preloadEffect(const std::string& file) override { pathOf(file); }
    EffectId playEffect(const std::string& file, bool loop) override;
    void stopEffect(EffectId /*id*/) override {}

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override { m_musicPlaying = false; }
    bool isMusicPlaying() const override { return m_musicPlaying; }

protected:
    /// The full path of a sound file, looked up on disk the first time it is asked for; empty when it is missing.
    const std::string& pathOf(const std::string& file);

private:
    std::map<std::string, std::string, std::less<>> m_paths;
    EffectId m_lastEffect = 0;
    bool m_musicPlaying = false;
};

} // namespace engine
