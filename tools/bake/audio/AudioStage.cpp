/*
 * Turns each JSON source under "audio" into a job that yields one MP3 file, then hands the jobs to
 * the context together. A source with a score is performed by the orchestra; another is
 * synthesised from its recipe. Recipes are read and scores looked up while the jobs are built, but
 * the sound is made when a job runs.
 */
#include "bake/audio/AudioStage.h"

#include "bake/audio/Abc.h"
#include "bake/audio/Mp3.h"
#include "bake/audio/Orchestra.h"
#include "bake/audio/RecipeReader.h"
#include "bake/audio/Synthesiser.h"
#include "bake/core/Text.h"
#include "bake/json/Shorthand.h"

#include <algorithm>

namespace bake {
namespace {

bool isTune(const Json& source) {
    return source.find("score") != nullptr;
}

Digest digestOf(const Json& source) {
    return Digest::ofCode("audio").add(source.serialize());
}

Job effectJob(const Json& effect) {
    return {effect.place().text(), digestOf(effect), [file = effect["file"].string(), recipe = readRecipe(effect)] {
                return Files{{file, encodeMp3(synthesise(recipe))}};
            }};
}

Job tuneJob(const Json& tune, const fs::path& folder) {
    const fs::path score = folder / tune["score"].string();
    if (!fs::is_regular_file(score)) {
        tune["score"].fail("there is no score " + inQuotes(score.string()));
    }
    const bool loops = tune.find("loop") != nullptr && tune["loop"].boolean();
    // The score's text is part of the digest, so an edit to the score changes it even when the
    // JSON stays the same.
    return {score, digestOf(tune).add(readFile(score)),
            [score, loops, file = tune["file"].string(), level = tune["level"].number()] {
                Sound sound = performMidi(abcToMidi(score), loops);
                // performMidi leaves the loudness as it comes, unlike synthesise, which ends with
                // setLevel itself.
                setLevel(sound, level);
                return Files{{file, encodeMp3(sound)}};
            }};
}

} // namespace

void bakeAudio(Context& context) {
    const fs::path folder = context.contentDir() / "audio";
    Json::List sources = loadJsonSources(folder);
    // Tunes take longest, so they start first.
    std::ranges::stable_partition(sources, isTune);

    std::vector<Job> jobs;
    for (const Json& source : sources) {
        jobs.push_back(isTune(source) ? tuneJob(source, folder) : effectJob(source));
    }
    context.makeAndPublish(jobs);
}

} // namespace bake
