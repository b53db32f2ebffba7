/*
 * Turns an effect's JSON into a Recipe by looking up each member's name in a table of readers.
 * Each reader checks its value and stores it in the field it was bound to. Members that are absent
 * leave the defaults of the recipe structs in place, and an unknown name or a value out of range
 * fails at the JSON element concerned. The tables hold references to the object being filled, so
 * that object must outlive them.
 */
#include "bake/audio/RecipeReader.h"

#include "bake/core/Text.h"

#include <array>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

namespace bake {
namespace {

// Both ends are allowed values.
struct Range {
    double least;
    double most;
};

constexpr Range kTime{0, 30};
constexpr Range kDuration{0.001, 30};
constexpr Range kCount{1, 1000};
constexpr Range kFraction{0, 1};
constexpr Range kFactor{0, 100};
constexpr Range kSemitones{-48, 48};
constexpr Range kHertz{20, 16000};
constexpr Range kResonance{0.1, 50};
constexpr Range kDecibels{-60, 0};

using MemberReaders = std::map<std::string, std::function<void(const Json&)>>;

double numberIn(const Json& value, Range range) {
    if (value.number() < range.least || value.number() > range.most) {
        value.fail("expected a number from " + numberText(range.least) + " to " + numberText(range.most));
    }
    return value.number();
}

// Serves both for words such as "saw" and for member names. The failure lists the known names in
// the map's alphabetical order: "noise, partials, saw". The result refers into `choices`, which
// must outlive it, and the code relies on fail not returning, since `found` would then be the end.
template <typename Choice>
const Choice& choose(const std::map<std::string, Choice>& choices, const std::string& name, const Json& owner) {
    const auto found = choices.find(name);
    if (found == choices.end()) {
        std::string known;
        for (const auto& choice : choices) {
            known += (known.empty() ? "" : ", ") + choice.first;
        }
        owner.fail(inQuotes(name) + " is not one of " + known);
    }
    return found->second;
}

void readMembers(const Json& object, const MemberReaders& readers) {
    for (const auto& [name, member] : object.members()) {
        choose(readers, name, member)(member);
    }
}

// The element type follows from what `read` returns. Because an empty list is refused, a curve or
// list of layers read here has at least one element.
template <typename Read>
auto readList(const Json& list, Read read) {
    if (list.list().empty()) {
        list.fail("the list is empty");
    }
    std::vector<std::invoke_result_t<Read, Json>> elements;
    for (const Json& element : list.list()) {
        elements.push_back(read(element));
    }
    return elements;
}

// Fills a struct of two doubles in the order of its fields: [2, 0.5] makes a Partial of ratio 2
// and gain 0.5, or a Modulation of rate 2 and depth 0.5.
template <typename Pair>
Pair readPair(const Json& pair) {
    if (pair.list().size() != 2) {
        pair.fail("expected two numbers");
    }
    return {numberIn(pair.list().front(), kFactor), numberIn(pair.list().back(), kFactor)};
}

// A bare number stands for a curve of one point, so 1000 reads the same as [1000].
std::vector<double> readCurve(const Json& curve, Range range) {
    const auto readPoint = [range](const Json& point) { return numberIn(point, range); };
    return curve.isList() ? readList(curve, readPoint) : std::vector{readPoint(curve)};
}

int readPitch(const std::string& name, const Json& owner) {
    static const std::regex kNote("([A-G])([#b]?)([0-8])");
    // Indexed by letter from A, so A is 9, B is 11 and C is 0.
    constexpr std::array kSemitonesAboveC{9, 11, 0, 2, 4, 5, 7};
    std::smatch parts;
    if (!std::regex_match(name, parts, kNote)) {
        owner.fail(inQuotes(name) + " is not a note such as C4, F#5 or Bb3");
    }
    const int accidental = (parts[2] == "#" ? 1 : 0) - (parts[2] == "b" ? 1 : 0);
    // MIDI numbers C4 as 60, hence the octave plus one. Bb3 is 12 * 4 + 11 - 1 = 58, and F#5 is 12
    // * 6 + 5 + 1 = 78.
    return 12 * (std::stoi(parts[3]) + 1) + kSemitonesAboveC[static_cast<std::size_t>(name.front() - 'A')] + accidental;
}

std::vector<Chord> readNotes(const Json& notes) {
    std::vector<Chord> chords;
    std::istringstream words(notes.string());
    for (std::string word; words >> word;) {
        // Added before the word is examined, so that "-" leaves an empty chord, which still takes
        // up a step. "C4+E4 - G4" gives {60, 64}, {} and {67}.
        Chord& chord = chords.emplace_back();
        if (word != "-") {
            for (const std::string& name : split(word, '+')) {
                chord.push_back(readPitch(name, notes));
            }
        }
    }
    if (chords.empty()) {
        notes.fail("there are no notes");
    }
    return chords;
}

// The reader keeps a reference to the field. The cast lets one template serve doubles, ints, where
// a fraction is cut off, and optionals, which become set.
template <typename Field>
auto numberInto(Field& field, Range range) {
    return [&field, range](const Json& value) { field = static_cast<Field>(numberIn(value, range)); };
}

MemberReaders voiceReaders(Voice& voice) {
    // Both maps are static because the readers use them after this function has returned.
    static const std::map<std::string, Wave> kWaves{
        {"partials", Wave::Partials}, {"saw", Wave::Saw}, {"noise", Wave::Noise}};
    static const std::map<std::string, FilterKind> kFilters{
        {"none", FilterKind::None}, {"low", FilterKind::Low}, {"band", FilterKind::Band}, {"high", FilterKind::High}};
    return {{"wave", [&](const Json& value) { voice.wave = choose(kWaves, value.string(), value); }},
            {"partials", [&](const Json& value) { voice.partials = readList(value, readPair<Partial>); }},
            {"fm", [&](const Json& value) { voice.fm = readPair<Modulation>(value); }},
            {"vibrato", [&](const Json& value) { voice.vibrato = readPair<Modulation>(value); }},
            {"tremolo", [&](const Json& value) { voice.tremolo = readPair<Modulation>(value); }},
            {"attack", numberInto(voice.attack, kDuration)},
            {"hold", numberInto(voice.hold, kTime)},
            {"decay", numberInto(voice.decay, kDuration)},
            {"glide", [&](const Json& value) { voice.glide = readCurve(value, kSemitones); }},
            {"glideTime", numberInto(voice.glideTime, kDuration)},
            {"filter", [&](const Json& value) { voice.filter = choose(kFilters, value.string(), value); }},
            {"cutoff", [&](const Json& value) { voice.cutoff = readCurve(value, kHertz); }},
            {"resonance", numberInto(voice.resonance, kResonance)}};
}

Layer readLayer(const Json& source) {
    Layer layer;
    MemberReaders readers{{"notes", [&](const Json& value) { layer.notes = readNotes(value); }},
                          {"transpose", numberInto(layer.transpose, kSemitones)},
                          {"at", numberInto(layer.at, kTime)},
                          {"step", numberInto(layer.step, kTime)},
                          {"repeat", numberInto(layer.repeat, kCount)},
                          {"scatter", numberInto(layer.scatter, kCount)},
                          {"gain", numberInto(layer.gain, kFactor)},
                          {"fade", numberInto(layer.fade, kFactor)}};
    // A voice's members stand beside the layer's own in the same JSON object, so both sets go into
    // one table before reading. Otherwise readMembers would refuse "wave" or "decay" as unknown.
    readers.merge(voiceReaders(layer.voice));
    readMembers(source, readers);
    return layer;
}

} // namespace

Recipe readRecipe(const Json& effect) {
    Recipe recipe;
    // "file" names the output and has no reader here, so it would be refused if left in.
    readMembers(effect.without("file"),
                {{"layers", [&](const Json& value) { recipe.layers = readList(value, readLayer); }},
                 {"level", numberInto(recipe.level, kDecibels)},
                 {"reverb", numberInto(recipe.reverb, kFraction)},
                 {"loop", numberInto(recipe.loop, kDuration)}});
    // Catches a missing "layers" member; an empty list has already failed in readList. The message
    // mentions a score because a source without one is read as an effect.
    if (recipe.layers.empty()) {
        effect.fail("a sound needs \"layers\" or a \"score\"");
    }
    return recipe;
}

} // namespace bake
