#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace hearing {

/// The integrated loudness of what was heard while one tune played.
struct TuneLoudness {
    double seconds = 0;
    double integrated = 0; ///< LUFS, both speakers
};

struct ReplayMeasures {
    std::size_t games = 0;
    double seconds = 0;
    /// Samples beyond full scale, which the sound device clamps, and the moments of them: runs less than 100 ms apart.
    std::uint64_t clamped = 0;
    std::uint64_t clampedMoments = 0;
    double truePeak = -120; ///< dBTP
    /// Whether the final mix's limiter was watched: only a replay through the final mix can; a capture only hears it.
    bool limiterWatched = false;
    /// How long the final mix's limiter held the gain more than kLimitSteps dB down, and how far down it went at most,
    /// in dB.
    static constexpr std::array<double, 3> kLimitSteps{1, 3, 6};
    std::array<double, 3> limitedSeconds{};
    double deepestLimit = 0;
    /// The journal and the second in it of the highest true peak.
    std::string loudestAt;
    /// By the tune underneath; "" for none.
    std::map<std::string, TuneLoudness> loudness;
    /// Of all that was heard.
    double integrated = 0;
};

/// Replays journals of the game's requests for sounds (hexpot-autoplay --sounds) as the speakers mix them: each request
/// starts at the mixer's next 1,024-frame buffer, on one of 32 voices, mono effects at full level on both speakers
/// over the tune, and copies of one sound pass the same guard. With `finalMix` the sum goes through the game's final
/// mix; without, it is the bare sum of the voices, which the device clamps at full scale.
ReplayMeasures replay(const std::vector<std::filesystem::path>& journals, const std::filesystem::path& baked,
                      bool finalMix, int jobs);
/// Measures what a sound device wrote: 32-bit floats, two channels interleaved at 44.1 kHz, as SDL's disk driver writes
/// them for the game. Only the part from `from` to `to` seconds counts; "" holds its loudness.
ReplayMeasures measureCapture(const std::filesystem::path& raw, double from, double to);
void print(const ReplayMeasures& measures, std::ostream& out);

} // namespace hearing
