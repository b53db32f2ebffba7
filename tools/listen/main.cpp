#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

#include "listen/Survey.h"

int main(int argc, char** argv) try {
    std::filesystem::path baked = HEXPOT_CONTENT_DIR;
    std::filesystem::path sources = HEXPOT_AUDIO_SOURCES;
    std::optional<std::filesystem::path> spectrograms;
    CLI::App app(
        "Measures every baked effect and tune as the game decodes it: peak, momentary loudness against the tune it "
        "is heard over, the notes outside that tune's scale, and how alike the effects are.");
    app.option_defaults()->always_capture_default();
    app.add_option("--baked", baked, "The baked content")->check(CLI::ExistingDirectory);
    app.add_option("--sources", sources, "The sound's sources")->check(CLI::ExistingDirectory);
    app.add_option("--spectrograms", spectrograms, "Draw a spectrogram of each file into this folder")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);
    print(hearing::takeSurvey(baked, sources, spectrograms), std::cout);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "hexpot-listen: " << error.what() << '\n';
    return EXIT_FAILURE;
}
