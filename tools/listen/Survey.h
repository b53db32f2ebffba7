#pragma once

#include <iosfwd>
#include <map>
#include <optional>

#include "listen/Listening.h"

namespace hearing {

enum class Backdrop { InLevel, TitleAndMap, Win };

/// What the player must hear an effect against.
enum class MixRule {
    None,
    AboveTune,     ///< its loudest moment at least kClearOfTune above the tune's median
    LevelWithTune, ///< its loudest moment at least the tune's median
};
constexpr double kClearOfTune = 3;

/// Where the game plays an effect.
struct Hearing {
    int tag;
    /// Effects of the same event (the rims, the bat hits, the praise hints) may sound alike.
    const char* event;
    std::vector<Backdrop> over;
    MixRule rule = MixRule::None;
};

/// The effects that the game plays, by sound tag. Those it does not play are missing.
const std::vector<Hearing>& hearings();
const Hearing* hearingOf(int tag);
const char* nameOf(Backdrop backdrop);

struct TuneMeasures {
    std::string file;
    double peak;
    double loudest;
    double median;
    double presence;
    std::array<double, 12> shares;
    PitchClasses scale;
};

struct EffectMeasures {
    int tag;
    std::string file;
    double seconds;
    double peak;
    double loudest;
    double presence;
    std::vector<double> shape;
    /// Of the notes written for its pitched layers, noises and glides left out.
    PitchClasses written;
    /// The highest note of its runs and chords (clouds of random picks left out), as a MIDI number.
    double topNote;
};

struct Survey {
    std::map<Backdrop, TuneMeasures> tunes;
    std::vector<EffectMeasures> effects;       ///< by tag
    std::vector<std::vector<double>> likeness; ///< of effects, by index in `effects`

    const EffectMeasures& effect(int tag) const;
    /// The pitch classes of an effect outside the scale of a tune.
    PitchClasses outOfKey(int tag, Backdrop backdrop) const;
    double clearance(int tag, Backdrop backdrop) const;
};

/// Measures the baked files under `baked`, reading their notes from the sources under `sources` (content/audio).
Survey takeSurvey(const std::filesystem::path& baked, const std::filesystem::path& sources,
                  const std::optional<std::filesystem::path>& spectrograms = {});
void print(const Survey& survey, std::ostream& out);

} // namespace hearing
