#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/SilentAudio.h"
#include "engine/core/Clock.h"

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
        if (id != 0) {
            note("effect " + std::to_string(id) + (loop ? " loop " : " once ") + file);
        }
        return id;
    }

    void stopEffect(EffectId id) override {
        loops.erase(id);
        note("stop " + std::to_string(id));
    }

    void playMusic(const std::string& file, bool loop) override {
        SilentAudio::playMusic(file, loop);
        tunes.push_back(file);
        if (SilentAudio::isMusicPlaying()) {
            note(std::string(loop ? "music loop " : "music once ") + file);
        }
    }

    void stopMusic() override {
        SilentAudio::stopMusic();
        note("silence");
    }

    std::vector<std::string> effects;
    /// Those still sounding.
    std::map<EffectId, std::string> loops;
    std::vector<std::string> tunes;
    /// Where each request is written as a line, after the clock's microseconds; none when null. hexpot-listen mixes
    /// these journals as the speakers would.
    std::ostream* journal = nullptr;

private:
    void note(const std::string& request) const {
        if (journal) {
            *journal << engine::Clock::get().now().count() << ' ' << request << '\n';
        }
    }
};

} // namespace hexpot
