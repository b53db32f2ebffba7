/*
 * Renders MIDI bytes to stereo samples with FluidSynth, without an audio device. The player
 * advances as the synthesiser renders, so recording is what moves the tune along. A short opening
 * is recorded first to learn the tempo, from which the length follows; then the rest and a tail
 * are appended. The tail is folded into the start of a loop, or trimmed when the tune plays once.
 */
#include "bake/audio/Orchestra.h"

#include "bake/audio/Abc.h"

#include <fluidsynth.h>

#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
/// Time for the last notes and the reverb to die away.
constexpr std::size_t kTail = toFrames(3);
/// Enough for the player to have read the file and met its tempo.
constexpr std::size_t kOpening = 1024;

using Settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;
using Synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;
using Player = std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)>;

Settings makeSettings() {
    Settings settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.6);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.9);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
    // Keeps the synthesiser from being reset when the player reaches the end, which would cut off
    // the notes and reverb that kTail is there to record.
    fluid_settings_setint(settings.get(), "player.reset-synth", 0);
    return settings;
}

/// FluidSynth fills its global tables when the first synthesiser is made, which two threads must not do at once.
void prepareLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        // A null-terminated list without entries, so that no audio driver is set up.
        std::array<const char*, 1> noAudioDrivers{};
        fluid_audio_driver_register(noAudioDrivers.data());
        // The temporary settings live until the end of the statement, so they outlast the
        // synthesiser made from them.
        delete_fluid_synth(new_fluid_synth(makeSettings().get()));
    });
}

// `frames` is the new total, not an amount to add: after 1024 frames, a call with 5000 renders
// 3976 more. It must not be less than what is already recorded.
void recordUpTo(std::size_t frames, fluid_synth_t* synth, Sound& sound) {
    const std::size_t start = sound.frames();
    for (Samples& channel : sound.channels) {
        channel.resize(frames);
    }
    fluid_synth_write_float(synth, static_cast<int>(frames - start), sound.channels.front().data() + start, 0, 1,
                            sound.channels.back().data() + start, 0, 1);
}

/// abc2midi ends its tracks a few ticks late, hence the rounding.
std::size_t writtenLength(fluid_player_t* player) {
    // For example, 7683 ticks are 16.006 quarter notes, rounded to 16; at 500000 microseconds each
    // they last 8 seconds, or 352800 frames.
    const double quarterNotes =
        std::round(static_cast<double>(fluid_player_get_total_ticks(player)) / kTicksPerQuarterNote);
    const double microsecondsEach = fluid_player_get_midi_tempo(player);
    return toFrames(quarterNotes * microsecondsEach / 1e6);
}

} // namespace

Sound performMidi(const std::string& midi, bool loops) {
    prepareLibrary();
    // The settings, synthesiser and player are destroyed in reverse order, so each goes before the
    // one it was made from.
    const Settings settings = makeSettings();
    const Synth synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    if (fluid_synth_sfload(synth.get(), kSoundFont, 1) == FLUID_FAILED) {
        throw std::runtime_error(std::string("cannot load ") + kSoundFont + " (package fluid-soundfont-gm)");
    }
    const Player player(new_fluid_player(synth.get()), delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    Sound sound{std::vector<Samples>(2)};
    recordUpTo(kOpening, synth.get(), sound);
    const std::size_t length = writtenLength(player.get());
    // wrapIntoLoop takes remainders by this length, so zero must not reach it.
    if (length == 0) {
        throw std::runtime_error("the tune has no notes");
    }
    recordUpTo(length + kTail, synth.get(), sound);
    if (loops) {
        wrapIntoLoop(sound, length);
    } else {
        trimTail(sound);
    }
    return sound;
}

} // namespace bake
