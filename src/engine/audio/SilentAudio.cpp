#include "engine/audio/SilentAudio.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

std::string locateSound(const std::string& file) {
    const Files& files = Files::get();
    std::string path = files.checkedPath(file);
    if (path.empty() && !files.isDamaged(file)) {
        logBadContent("%s: no such sound file", file.c_str());
    }
    return path;
}

const std::string& SilentAudio::pathOf(const std::string& file) {
    // Content does not change while the game runs, so a missing file is reported once.
    auto found = m_paths.find(file);
    if (found == m_paths.end()) {
        found = m_paths.emplace(file, locateSound(file)).first;
    }
    return found->second;
}

Audio::EffectId SilentAudio::playEffect(const std::string& file, bool /*loop*/) {
    return pathOf(file).empty() ? 0 : ++m_lastEffect;
}

void SilentAudio::playMusic(const std::string& file, bool /*loop*/) {
    m_musicPlaying = !pathOf(file).empty();
}

} // namespace engine
