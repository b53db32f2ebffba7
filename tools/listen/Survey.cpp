/*
 * Decodes the tunes and effects out of the baked folder, measures them, and prints tables that set
 * an effect against the tunes it is heard over. The survey is built in order: tunes first, then
 * the notes written in the recipes, then the effects by rising tag, and last the likeness of every
 * effect to every other. Printing joins these measures with the fixed list of what the game plays,
 * looked up by tag, so a tag missing there shows as unplayed. The result is a report: margins are
 * shown beside the rule they are meant to meet, but nothing here fails on them.
 */
#include "listen/Survey.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "bake/audio/Abc.h"
#include "bake/audio/RecipeReader.h"
#include "bake/core/Files.h"
#include "bake/json/Shorthand.h"
#include "services/Sounds.h"

namespace hearing {
namespace {

using enum Backdrop;
using enum MixRule;

// takeSurvey walks this map to fill Survey::tunes. A backdrop that a hearing names therefore needs
// an entry here, or clearance and outOfKey throw std::out_of_range from tunes.at.
const std::map<Backdrop, const char*> kTuneFiles{
    {InLevel, "music/Game_TongYong.mp3"}, {TitleAndMap, "music/Game_scene.mp3"}, {Win, "music/Game_Win_DRVK_DEF.mp3"}};

/// Tune 2 starts before the opening's first effect and plays until the level is won or lost; tune 3 plays on the
/// title and the map, tune 0 under the won level's fireworks and popup.
const std::vector<Hearing> kHearings{
    {0, "ball swap", {InLevel}},
    {1, "shot", {InLevel}},
    {2, "pot rim", {InLevel}, AboveTune},
    {3, "pot rim", {InLevel}, AboveTune},
    {4, "pot rim", {InLevel}, AboveTune},
    {5, "side wall", {InLevel}, AboveTune},
    {8, "bat hit", {InLevel}, AboveTune},
    {9, "bat hit", {InLevel}, AboveTune},
    {10, "bat hit", {InLevel}, AboveTune},
    {11, "bat hit", {InLevel}, AboveTune},
    {14, "splash", {InLevel}, AboveTune},
    {15, "splash", {InLevel}, AboveTune},
    {16, "splash", {InLevel}, AboveTune},
    {17, "landing without a match", {InLevel}},
    {18, "pop", {InLevel}, AboveTune},
    {19, "pop", {InLevel}},
    {20, "pop", {InLevel}},
    {21, "bats leave", {InLevel}},
    {22, "bat arrives or grows", {InLevel}},
    {23, "bat arrives or grows", {InLevel}},
    {25, "star", {InLevel}},
    {26, "star", {InLevel}},
    {27, "star", {InLevel}},
    {28, "five shots left", {InLevel}},
    {29, "lightning", {InLevel}},
    {30, "black hole", {InLevel}},
    {31, "black hole swallows", {InLevel}},
    {32, "line blast", {InLevel}},
    {33, "button", {InLevel, TitleAndMap}, AboveTune},
    {35, "frenzy", {InLevel}},
    {36, "frenzy loop", {InLevel}, LevelWithTune},
    {37, "launcher intro", {InLevel}},
    {39, "booster appears", {InLevel}},
    {40, "booster shot", {InLevel}},
    {41, "booster destroyed", {InLevel}},
    {42, "wheel", {InLevel}},
    {44, "bats flap", {InLevel}},
    {45, "zombie", {InLevel}},
    {46, "extra balls", {InLevel, TitleAndMap}},
    {47, "shield breaks", {InLevel}},
    {48, "shield changes colour", {InLevel}},
    {49, "gear", {InLevel}},
    {50, "fairy potion", {InLevel}},
    {51, "fairy potion transforms", {InLevel}},
    {52, "meteor falls", {InLevel}},
    {53, "meteor strikes", {InLevel}},
    {54, "potion appears", {InLevel}},
    {57, "won star", {Win}},
    {58, "explosion", {InLevel}},
    {59, "lava lands", {InLevel}},
    {60, "praise", {InLevel}},
    {61, "praise", {InLevel}},
    {62, "praise", {InLevel}},
    {63, "praise", {InLevel}},
    {64, "firework", {Win}},
    {65, "item collected", {InLevel}},
    {66, "level won", {InLevel}},
    {67, "lava spreads", {InLevel}},
    {69, "level lost", {InLevel}},
    {70, "boss laughs", {InLevel}},
    {71, "swipe in", {InLevel}},
};

// What the recipes of one baked file write. topNote stays 0 when no layer adds to it, as with a
// file made of noise alone.
struct Notes {
    PitchClasses written;
    double topNote = 0;
};

// Gathers the written notes by the baked file that a source names. Sources that name the same file
// add to one entry: their pitch classes are united and the higher top note wins.
std::map<std::string, Notes> notesByFile(const std::filesystem::path& sources) {
    std::map<std::string, Notes> notes;
    for (const bake::Json& source : bake::loadJsonSources(sources)) {
        // A source with a score gets no entry. The tunes' notes are read from their ABC files in
        // takeSurvey instead.
        if (source.find("score") != nullptr) {
            continue;
        }
        // The entry is made before any layer is looked at, so a file with nothing but noise still
        // has one, and takeSurvey's notes.at finds it.
        Notes& those = notes[source["file"].string()];
        for (const bake::Layer& layer : bake::readRecipe(source).layers) {
            if (layer.voice.wave == bake::Wave::Noise) {
                continue;
            }
            for (const bake::Chord& chord : layer.notes) {
                for (const int note : chord) {
                    const double pitch = note + layer.transpose;
                    // The transposition is added first and the sum rounded to a whole semitone
                    // before the octave is dropped: note 60 transposed by 7 is 67, and 67 % 12
                    // gives pitch class 7.
                    those.written.insert(static_cast<int>(std::lround(pitch)) % 12);
                    // A scattered layer still counts towards the pitch classes above, just not
                    // towards the top note.
                    if (layer.scatter == 0) {
                        those.topNote = std::max(those.topNote, pitch);
                    }
                }
            }
        }
    }
    return notes;
}

// Drops folder and extension: "music/Game_scene.mp3" gives "Game_scene". Spectrograms are named by
// it, so they land side by side in one folder, and the test for looping effects reads its ending.
std::string stemOf(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

// Formats in a stream of its own, so the report's stream keeps its flags and setw pads the
// finished text as a whole. For example, 12.34 becomes "12.3".
std::string fixed(double value, int decimals = 1) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

} // namespace

const std::vector<Hearing>& hearings() {
    return kHearings;
}

// The pointer leads into a constant list that lives as long as the program, so callers may keep
// it. Tags without an entry, such as 6 and 7, give null, which callers must test for.
const Hearing* hearingOf(int tag) {
    const auto found = std::ranges::find(kHearings, tag, &Hearing::tag);
    return found == kHearings.end() ? nullptr : &*found;
}

// The switch has no default, so a compiler can warn when a new backdrop lacks a name. The empty
// text is reached just for a value outside the enumeration.
const char* nameOf(Backdrop backdrop) {
    switch (backdrop) {
    case InLevel:
        return "in level";
    case TitleAndMap:
        return "title and map";
    case Win:
        return "won";
    }
    return "";
}

// The tag serves as the index. One that is out of range throws std::out_of_range, a negative one
// too, as the cast turns it into a huge number.
const EffectMeasures& Survey::effect(int tag) const {
    return effects.at(static_cast<std::size_t>(tag));
}

// The difference needs both sets in ascending order. Written classes 0, 4 and 6 against a scale of
// 0, 2, 4, 5, 7, 9 and 11 leave 6.
PitchClasses Survey::outOfKey(int tag, Backdrop backdrop) const {
    PitchClasses outside;
    std::ranges::set_difference(effect(tag).written, tunes.at(backdrop).scale, std::inserter(outside, outside.begin()));
    return outside;
}

// Positive when the effect's loudest moment lies above the tune's median: -20 against -24 gives 4.
double Survey::clearance(int tag, Backdrop backdrop) const {
    return effect(tag).loudest - tunes.at(backdrop).median;
}

Survey takeSurvey(const std::filesystem::path& baked, const std::filesystem::path& sources,
                  const std::optional<std::filesystem::path>& spectrograms) {
    const Decoder decoder;
    // Tunes and effects both pass through here, so they are decoded alike. The loop mark is set
    // before the sound is drawn or handed on to be measured.
    const auto hear = [&](const std::string& file, bool loops) {
        Heard heard = decoder.decode(bake::readFile(baked / file));
        heard.loops = loops;
        if (spectrograms) {
            saveSpectrogram(heard, *spectrograms / (stemOf(file) + ".png"));
        }
        return heard;
    };

    Survey survey;
    for (const auto& [backdrop, file] : kTuneFiles) {
        const Heard heard = hear(file, backdrop != Win);
        const std::vector<double> loudness = momentaryLoudness(heard);
        // The scale comes from the written score and not from the decoded sound. The last name is
        // the fallback, so a new backdrop would silently take the won level's score unless it gets
        // a case here.
        const std::string score = backdrop == InLevel       ? "stir_the_pot"
                                  : backdrop == TitleAndMap ? "moonlit_path"
                                                            : "well_brewed";
        const auto shares = pitchClassShares(bake::abcToMidi(sources / "scores" / (score + ".abc")));
        // The values follow the order of TuneMeasures' fields. Several neighbours are plain
        // doubles, so swapping two would still compile and mix up the columns.
        survey.tunes[backdrop] = {file,   peakDecibels(heard), loudest(loudness), median(loudness), presence(heard),
                                  shares, scaleOf(shares)};
    }

    const std::map<std::string, Notes> notes = notesByFile(sources);
    // Effects are appended by rising tag from 0 without gaps, which makes an effect's index equal
    // to its tag. Survey::effect and the rows of the likeness table rely on that.
    for (int tag = 0; tag < hexpot::kSoundCount; ++tag) {
        const std::string file = hexpot::soundFile(static_cast<hexpot::SoundTag>(tag));
        const Heard heard = hear(file, stemOf(file).ends_with("_loop"));
        // Throws std::out_of_range, and so ends the survey, when no recipe names the effect's
        // file.
        const Notes& written = notes.at(file);
        survey.effects.push_back({tag, file, heard.seconds(), peakDecibels(heard), loudest(momentaryLoudness(heard)),
                                  presence(heard), spectralShape(heard), written.written, written.topNote});
    }
    for (const EffectMeasures& first : survey.effects) {
        // The reference stays valid while the row fills, because the outer vector grows again only
        // in the next round.
        std::vector<double>& row = survey.likeness.emplace_back();
        for (const EffectMeasures& second : survey.effects) {
            row.push_back(likeness(first.shape, second.shape));
        }
    }
    return survey;
}

void print(const Survey& survey, std::ostream& out) {
    out << "Tunes: peak (dBFS), loudest and median momentary loudness (LUFS), share of power above 2 kHz, scale (pitch "
           "classes of at least 3 % of "
           "the note time)\n";
    for (const auto& [backdrop, tune] : survey.tunes) {
        out << "  " << std::left << std::setw(14) << nameOf(backdrop) << std::setw(30) << tune.file << std::right
            << std::setw(7) << fixed(tune.peak) << std::setw(7) << fixed(tune.loudest) << std::setw(7)
            << fixed(tune.median) << std::setw(6) << fixed(100 * tune.presence) << "%  " << nameOf(tune.scale) << "\n";
    }
    out << "\nEffects: peak (dBFS), loudest momentary loudness (LUFS; heard 3 LU louder through both speakers), its "
           "margin over the median of the tune it is heard over, its share of power above 2 kHz, the written pitch "
           "classes outside that tune's "
           "scale, and the most alike other effect (cosine of the long-term mel spectra)\n";
    // The widths must match those of the rows below. The share's heading takes 7 columns, where a
    // row uses 6 and a percent sign.
    out << std::left << std::setw(4) << "id" << std::setw(38) << "file" << std::setw(25) << "event" << std::right
        << std::setw(6) << "s" << std::setw(7) << "peak" << std::setw(7) << "max M" << std::setw(10) << "margin"
        << std::setw(7) << "> 2k"
        << "  " << std::left << std::setw(10) << "rule" << std::setw(10) << "off key"
        << "most alike\n";
    for (const EffectMeasures& effect : survey.effects) {
        const Hearing* hearing = hearingOf(effect.tag);
        std::string margins;
        std::string offKey;
        if (hearing) {
            for (const Backdrop backdrop : hearing->over) {
                // An effect with several backdrops gets its margins joined in the order of its
                // list: the button, heard in the level and on the title and map, could show
                // "4.0/6.5".
                margins += (margins.empty() ? "" : "/") + fixed(survey.clearance(effect.tag, backdrop));
                offKey += (offKey.empty() ? "" : "/") + nameOf(survey.outOfKey(effect.tag, backdrop));
            }
        }
        // The 3 is spelled out in this text, so a change to kClearOfTune has to be repeated here.
        const std::string rule = !hearing                         ? "unplayed"
                                 : hearing->rule == AboveTune     ? ">= +3"
                                 : hearing->rule == LevelWithTune ? ">= 0"
                                                                  : "";
        // The search must start from another effect: started from itself, its own likeness would
        // be the mark to beat. Effect 0 thus starts at 1 and the others at 0. Later tags that
        // share the file are passed over, and on a tie the lower tag stays.
        std::size_t alike = effect.tag == 0 ? 1 : 0;
        const std::vector<double>& row = survey.likeness[static_cast<std::size_t>(effect.tag)];
        for (std::size_t other = 0; other < row.size(); ++other) {
            if (survey.effects[other].file != effect.file && row[other] > row[alike]) {
                alike = other;
            }
        }
        out << std::left << std::setw(4) << effect.tag << std::setw(38) << effect.file << std::setw(25)
            << (hearing ? hearing->event : "-") << std::right << std::setw(6) << fixed(effect.seconds, 2)
            << std::setw(7) << fixed(effect.peak) << std::setw(7) << fixed(effect.loudest) << std::setw(10)
            << (margins.empty() ? "-" : margins) << std::setw(6) << fixed(100 * effect.presence) << "%  " << std::left
            << std::setw(10) << rule << std::setw(10) << (offKey.empty() ? "-" : offKey) << alike << " ("
            << fixed(row[alike], 3) << ")\n";
    }

    out << "\nPairs of effects that the game plays for different events, alike above 0.85:\n";
    bool any = false;
    for (const EffectMeasures& first : survey.effects) {
        for (const EffectMeasures& second : survey.effects) {
            const Hearing* one = hearingOf(first.tag);
            const Hearing* two = hearingOf(second.tag);
            const double value =
                survey.likeness[static_cast<std::size_t>(first.tag)][static_cast<std::size_t>(second.tag)];
            // Comparing tags leaves out an effect paired with itself and lists a pair once. Making
            // one side a std::string compares the events' text rather than their addresses, so
            // rims 2 and 3, both "pot rim", are not reported.
            if (one && two && first.tag < second.tag && std::string(one->event) != two->event && value > 0.85) {
                out << "  " << first.tag << " " << one->event << " ~ " << second.tag << " " << two->event << ": "
                    << fixed(value, 3) << "\n";
                any = true;
            }
        }
    }
    if (!any) {
        out << "  none\n";
    }
}

} // namespace hearing
