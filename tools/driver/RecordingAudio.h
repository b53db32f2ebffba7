#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/SilentAudio.h"

namespace hexpot {

/// Silent audio that notes what it is asked to play, by file name.
class RecordingAudio : public engine::SilentAudio {
public:
    EffectId playEffect(const std::string& file, bool loop) override {
        const EffectId id = SilentAudio::playEffect(file, loop);
        effects.push_back(file);
        if (loop && id != 0) {
            loops[id] = file;
        }
        return id;
    }

    void stopEffect(EffectId id) override { loops.erase(id); }

    void playMusic(const std::string& file, bool loop) override {
        SilentAudio::playMusic(file, loop);
        tunes.push_back(file);
    }

    std::vector<std::string> effects;
    /// Those still sounding.
    std::map<EffectId, std::string> loops;
    std::vector<std::string> tunes;
};

} // namespace hexpot
