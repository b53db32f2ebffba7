#include "engine/backend/Speakers.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "engine/audio/CompressedSound.h"
#include "engine/audio/FinalMix.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/Voices.h"
#include "engine/backend/Sdl.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int kStereo = 2;
constexpr int kForever = -1;

struct MixerDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

/// Discards what is written to stderr while it lives: the system's sound libraries complain there by the page.
class QuietStderr {
public:
    QuietStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
    ~QuietStderr() {
        dup2(m_original, STDERR_FILENO);
        close(m_original);
    }

private:
    int m_original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

/// The full path of a sound file, or empty.
using Locator = std::function<const std::string&(const std::string&)>;

/// An open sound device, with the sounds that have been decoded for it.
class Mixer {
public:
    explicit Mixer(Locator locate) : m_locate(std::move(locate)) {}

    /// Null, with a log line, when there is no device.
    static std::unique_ptr<Mixer> open(const Locator& locate) {
        std::unique_ptr<Mixer> mixer;
        std::string reason;
        {
            const QuietStderr quiet;
            mixer = std::make_unique<Mixer>(locate);
            reason = SDL_GetError();
        }
        if (!mixer->m_open) {
            logWarning("there is no sound device (%s); playing on in silence", reason.c_str());
            return nullptr;
        }
        // The effects are mixed by the game's own voices.
        Mix_AllocateChannels(0);
        mixer->hookFinalMix();
        return mixer;
    }

    /// The device stops before the effects that its voices read are let go.
    ~Mixer() {
        m_music.reset();
        if (m_open) {
            Mix_SetPostMix(nullptr, nullptr);
            Mix_CloseAudio();
        }
        Mix_Quit();
    }

    void load(const std::string& file) { decoded(file); }

    void play(const std::string& file, bool loop, Audio::EffectId id) {
        const Sound* sound = decoded(file);
        if (sound && mayStart(file, loop)) {
            m_voices.start(*sound, id, loop);
        }
    }

    void stop(Audio::EffectId id) { m_voices.stop(id); }

    void playMusic(const std::string& file, bool loop) {
        m_music.reset(Mix_LoadMUS(m_locate(file).c_str()));
        if (!m_music || Mix_PlayMusic(m_music.get(), loop ? kForever : 1) != 0) {
            logBadContent("%s: %s", file.c_str(), Mix_GetError());
        }
    }

    void stopMusic() { m_music.reset(); }
    bool isMusicPlaying() const { return m_music && Mix_PlayingMusic() != 0; }

private:
    /// Read the first time, when the title preloads it, and held as the file's bytes: the voices decode what they
    /// play as they mix. Null when it cannot be, which is reported once.
    const Sound* decoded(const std::string& file) {
        const auto [entry, isNew] = m_effects.try_emplace(file);
        const std::string& path = isNew ? m_locate(file) : "";
        if (!path.empty()) {
            std::optional<std::string> bytes = Files::get().read(path);
            entry->second = bytes ? CompressedSound::from(std::move(*bytes)) : nullptr;
            if (!entry->second) {
                logBadContent("%s: not a sound that can be decoded", file.c_str());
            }
        }
        return entry->second.get();
    }

    /// Mixes in floats, so that the sum of the voices is never clamped before the final mix has limited it.
    void hookFinalMix() {
        Mix_SetPostMix(
            [](void* mixer, Uint8* stream, int bytes) {
                auto& self = *static_cast<Mixer*>(mixer);
                const std::span<float> mix(reinterpret_cast<float*>(stream),
                                           static_cast<std::size_t>(bytes) / sizeof(float));
                self.m_voices.mixInto(mix);
                self.m_finalMix.process(mix);
                self.m_buffersMixed.fetch_add(1, std::memory_order_relaxed);
            },
            this);
    }

    bool mayStart(const std::string& file, bool loop) {
        return loop || m_copies.admits(file, m_buffersMixed.load(std::memory_order_relaxed));
    }

    SdlSubsystem m_subsystem{SDL_INIT_AUDIO};
    /// The device converts whatever it needs, so the final mix always has the format it is made for.
    bool m_open = m_subsystem.started() &&
                  Mix_OpenAudioDevice(kMixRate, AUDIO_F32SYS, kStereo, kMixBufferFrames, nullptr, 0) == 0;
    FinalMix m_finalMix;
    std::atomic<std::uint64_t> m_buffersMixed = 0;
    CopyGuard m_copies;
    Locator m_locate;
    std::map<std::string, std::unique_ptr<CompressedSound>> m_effects;
    Voices m_voices;
    std::unique_ptr<Mix_Music, MixerDeleter> m_music;
};

/// Silent audio, made audible by a mixer if there is one. The device is opened at the first sound, so that it does not
/// hold up the first picture.
class Speakers : public SilentAudio {
public:
    void preloadEffect(const std::string& file) override {
        if (mixer()) {
            m_mixer->load(file);
        } else {
            SilentAudio::preloadEffect(file);
        }
    }

    EffectId playEffect(const std::string& file, bool loop) override {
        const EffectId id = SilentAudio::playEffect(file, loop);
        if (id != 0 && mixer()) {
            m_mixer->play(file, loop, id);
        }
        return id;
    }

    void stopEffect(EffectId id) override {
        if (m_mixer) {
            m_mixer->stop(id);
        }
    }

    void playMusic(const std::string& file, bool loop) override {
        stopMusic();
        SilentAudio::playMusic(file, loop);
        if (SilentAudio::isMusicPlaying() && mixer()) {
            m_mixer->playMusic(file, loop);
        }
    }

    void stopMusic() override {
        SilentAudio::stopMusic();
        if (m_mixer) {
            m_mixer->stopMusic();
        }
    }

    bool isMusicPlaying() const override { return m_mixer ? m_mixer->isMusicPlaying() : SilentAudio::isMusicPlaying(); }

private:
    Mixer* mixer() {
        if (!std::exchange(m_triedToOpen, true)) {
            m_mixer = Mixer::open([this](const std::string& file) -> const std::string& { return pathOf(file); });
        }
        return m_mixer.get();
    }

    bool m_triedToOpen = false;
    std::unique_ptr<Mixer> m_mixer;
};

} // namespace

std::unique_ptr<Audio> openSpeakers() {
    return std::make_unique<Speakers>();
}

} // namespace engine
