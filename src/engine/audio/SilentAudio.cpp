#include "engine/audio/SilentAudio.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

std::string locateSound(const std::string& file) {
    std::string path = Files::get().fullPath(file);
    if (path.empty()) {
        logBadContent("%s: no such sound file", file.c_str());
    }
    return path;
}

Audio::EffectId SilentAudio::playEffect(const std::string& file, bool /*loop*/) {
    return locateSound(file).empty() ? 0 : ++m_lastEffect;
}

void SilentAudio::playMusic(const std::string& file, bool /*loop*/) {
    m_musicPlaying = !locateSound(file).empty();
}

} // namespace engine
