/*
 * Reads the command line, then either draws a contact sheet of one source's pictures or bakes the
 * whole content. Failures in both travel as exceptions to main, which prints them to standard
 * error and returns a failing exit code. On a terminal the bake's progress passes through a stream
 * buffer that redraws a single line; elsewhere it is written as plain lines.
 */
#include "bake/Bake.h"
#include "bake/Preview.h"
#include "bake/raster/Encoding.h"
#include "bake/svg/Kit.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <iostream>

namespace {

struct Options {
    // The default paths are relative to the directory the program is started in.
    bake::Folders folders{"content", "build/release/share/hexpot", "build/bake-cache"};
    std::pair<std::string, std::string> preview;
    std::string only;
    double zoom = 1;
};

void writePreview(const Options& options) {
    const auto& [source, target] = options.preview;
    std::vector<bake::Picture> pictures = bake::Kit(options.folders.content).picturesOf(bake::readFile(source), source);
    // Without --only the filter is empty and is found in each name, so all pictures stay.
    std::erase_if(pictures,
                  [&](const bake::Picture& picture) { return picture.name.find(options.only) == std::string::npos; });
    // Checked before the target is written, so a filter that matches nothing leaves an existing
    // file as it was.
    if (pictures.empty()) {
        throw bake::SourceError({source}, "no picture to show");
    }
    bake::writeFile(target, bake::encodeImage(bake::contactSheet(std::move(pictures), options.zoom), target));
}

/// On a terminal each line of progress takes the place of the one before, so that a whole bake shows as one line.
class OneLineProgress : public std::streambuf {
public:
    explicit OneLineProgress(std::ostream& terminal) : m_terminal(terminal) {}
    OneLineProgress(const OneLineProgress&) = delete;
    OneLineProgress& operator=(const OneLineProgress&) = delete;
    /// Leaves the last line standing, so that an error or the build's next line starts on a line of its own.
    ~OneLineProgress() override {
        if (m_shown) {
            m_terminal << '\n' << std::flush;
        }
    }

protected:
    // No buffer is set up, so the stream hands over its characters here one by one. Text is held
    // back until its newline and then drawn in one go; a last line without a newline is not shown.
    int overflow(int character) override {
        if (character == '\n') {
            // Back to the start of the line, and clear it.
            m_terminal << "\r\033[K" << m_line << std::flush;
            m_line.clear();
            m_shown = true;
        } else if (character != traits_type::eof()) {
            m_line += static_cast<char>(character);
        }
        // A value other than eof tells the stream that the write succeeded.
        return traits_type::not_eof(character);
    }

private:
    std::ostream& m_terminal;
    std::string m_line;
    bool m_shown = false;
};

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Bakes Hexpot's content sources into the files that the game loads.");
    app.add_option("--content", options.folders.content, "The sources")->capture_default_str();
    app.add_option("--output", options.folders.output, "Where the baked files go")->capture_default_str();
    app.add_option("--cache", options.folders.cache, "Where results are kept between bakes")->capture_default_str();
    CLI::Option* preview =
        app.add_option("--preview", options.preview, "Bake nothing; draw a contact sheet of one source's pictures")
            ->type_name("SVG PNG");
    // CLI11 refuses this option, like the next one, unless --preview is given too.
    app.add_option("--zoom", options.zoom, "Magnify the preview")->check(CLI::Range(0.05, 16.0))->needs(preview);
    app.add_option("--only", options.only, "Preview only the pictures whose names contain this")->needs(preview);
    // Returns from main at once on --help or on arguments that do not parse.
    CLI11_PARSE(app, argc, argv);

    try {
        if (!std::filesystem::is_directory(options.folders.content)) {
            throw bake::SourceError({options.folders.content}, "no such content folder");
        }
        if (*preview) {
            writePreview(options);
        } else if (isatty(STDERR_FILENO) != 0) {
            // Lives inside the try block, so that when baking throws, its destructor ends the
            // progress line before the handler prints the error. Declared before the stream that
            // writes to it, it is also destroyed after it.
            OneLineProgress lines(std::cerr);
            std::ostream progress(&lines);
            bake::bakeAll(options.folders, progress);
        } else {
            bake::bakeAll(options.folders, std::cerr);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
