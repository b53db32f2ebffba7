/*
 * Reads the command line and runs one of three jobs: a capture is measured if given, else journals
 * are replayed if there are any, else the baked files are surveyed. The exit code carries the
 * verdict on clamped samples, so scripts can act on it.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <thread>

#include "listen/Replay.h"
#include "listen/Survey.h"

// The try block spans the whole body, so an exception from any of the jobs ends as one line on the
// error stream and a failing exit code.
int main(int argc, char** argv) try {
    std::filesystem::path baked = HEXPOT_CONTENT_DIR;
    std::filesystem::path sources = HEXPOT_AUDIO_SOURCES;
    std::optional<std::filesystem::path> spectrograms;
    std::vector<std::filesystem::path> journals;
    bool bare = false;
    std::optional<std::filesystem::path> capture;
    std::pair<double, double> span{0, 1e9};
    // hardware_concurrency may return 0 when it cannot tell. Half of 0 or 1 is 0, which the
    // maximum lifts to one job; 8 threads give 4.
    int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency() / 2));
    std::uint64_t mostClamped = 0;
    bool anyClampAllowed = true;
    CLI::App app(
        "Measures every baked effect and tune as the game decodes it: peak, momentary loudness against the tune it "
        "is heard over, the notes outside that tune's scale, and how alike the effects are. With --replay, mixes "
        "journals of the game's requests for sounds as the speakers do instead.");
    // Options copy these defaults when they are added, so this has to come before them.
    app.option_defaults()->always_capture_default();
    app.add_option("--baked", baked, "The baked content")->check(CLI::ExistingDirectory);
    app.add_option("--sources", sources, "The sound's sources")->check(CLI::ExistingDirectory);
    app.add_option("--spectrograms", spectrograms, "Draw a spectrogram of each file into this folder")
        ->check(CLI::ExistingDirectory);
    auto* replaying =
        app.add_option("--replay", journals, "Journals written by hexpot-autoplay --sounds")->check(CLI::ExistingFile);
    app.add_flag("--bare", bare, "Replay the bare sum of the voices, without the final mix")->needs(replaying);
    app.add_option("--jobs", jobs, "Journals mixed at once")->check(CLI::Range(1, 256))->needs(replaying);
    auto* clampLimit =
        app.add_option("--fail-above", mostClamped, "Fail when more samples than this are clamped")->needs(replaying);
    app.add_option("--capture", capture, "Measure what SDL's disk audio driver wrote while the game played")
        ->check(CLI::ExistingFile)
        ->excludes(replaying);
    app.add_option("--span", span, "Only from and to these seconds of the capture")->needs("--capture");
    CLI11_PARSE(app, argc, argv);
    if (capture) {
        const hearing::ReplayMeasures measures = hearing::measureCapture(*capture, span.first, span.second);
        print(measures, std::cout);
        // A capture tolerates no clamped sample. --fail-above cannot loosen this, as it needs
        // --replay, which --capture excludes.
        return measures.clamped == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (journals.empty()) {
        print(hearing::takeSurvey(baked, sources, spectrograms), std::cout);
        return EXIT_SUCCESS;
    }
    const hearing::ReplayMeasures measures = hearing::replay(journals, baked, !bare, jobs);
    print(measures, std::cout);
    // Counting the option tells "--fail-above 0", which forbids any clamping, from leaving it out,
    // which allows all of it; mostClamped is 0 in both cases.
    anyClampAllowed = clampLimit->count() == 0;
    return anyClampAllowed || measures.clamped <= mostClamped ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "hexpot-listen: " << error.what() << '\n';
    return EXIT_FAILURE;
}
