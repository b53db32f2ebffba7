#pragma once

#include <string>

#include "engine/core/Service.h"

namespace engine {

/// Sound effects and one background tune, by content file name. The host chooses the implementation.
class Audio : public Service<Audio> {
public:
    /// Never 0 for an effect that started, and never used twice.
    using EffectId = unsigned;

    virtual ~Audio() = default;

    virtual void preloadEffect(const std::string& file) = 0;
    virtual EffectId playEffect(const std::string& file, bool loop) = 0;
    /// An id that is unknown or has finished is ignored.
    virtual void stopEffect(EffectId id) = 0;

    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
};

} // namespace engine
