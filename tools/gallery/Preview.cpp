// hexpot-preview: pictures of baked armatures, layouts and particles, for whoever is making them.

#include <CLI/CLI.hpp>
#include <iostream>
#include <set>
#include <span>

#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "gallery/sheet/ContactSheet.h"
#include "services/Widgets.h"

namespace {

using namespace engine;
using namespace hexpot;

// What the command line asks for, for all three commands together. The parser writes into these
// fields by reference, so the request has to outlive the parsing; options that were not given, or
// that belong to another command, keep the defaults here.
struct Request {
    DriverOptions driver;
    /// The last is the picture to write.
    std::vector<std::string> files;
    // Empty means that each row of the sheet is fitted by itself.
    std::optional<float> zoom;
    std::string movement;
    // Starts as 0, 0, which leaves the layouts where they are.
    std::pair<float, float> position;
    std::string backdrop;
    std::string animation;
    float seconds = 0;

    // Needs at least one file, or the end would lie before the beginning; the parser insists on
    // two. From "Cat", "Dog" and "out.png" it gives "Cat" and "Dog". The span looks into `files`
    // and copies nothing.
    std::span<const std::string> sources() const { return {files.begin(), files.end() - 1}; }
};

void previewArmatures(Driver& driver, const Request& request) {
    ContactSheet sheet(request.zoom);
    for (const std::string& source : request.sources()) {
        // A dot anywhere marks a file name, which is used as it stands. Without one, "Cat" becomes
        // "Cat/Cat.ExportJson".
        const bool isFile = source.find('.') != std::string::npos;
        sheet.addArmature(isFile ? source : formatted("%s/%s.ExportJson", source.c_str(), source.c_str()),
                          request.movement);
    }
    sheet.save(driver, request.files.back());
}

void previewParticles(Driver& driver, const Request& request) {
    ContactSheet sheet(request.zoom);
    for (const std::string& source : request.sources()) {
        sheet.addParticles(source);
    }
    sheet.save(driver, request.files.back());
}

// Unlike the other two, this uses no sheet but the driver's own scene, at screen size. Things are
// put up from back to front: the night sky, the picture if there is one, then the layouts in the
// order they were named.
void previewLayouts(Driver& driver, const Request& request) {
    driver.show(ColorLayer::create(kNightBlue, kOpaque));
    if (!request.backdrop.empty()) {
        driver.show(Image::create(request.backdrop))->setPosition(visibleSize().centre());
    }
    for (const std::string& source : request.sources()) {
        Layout* layout = addLayout(driver.scene(), source, 0);
        // Added to the layout's own position, not put in its place, so several layouts keep their
        // distances from one another.
        layout->setPosition(layout->position() + Vec2(request.position.first, request.position.second));
        if (!request.animation.empty()) {
            layout->playAnimation(request.animation);
        }
    }
    // One wait after all have been added, so every animation has run for the same time in the
    // picture.
    driver.wait(request.seconds);
    driver.savePng(request.files.back());
}

/// Bad content fails the run, but the picture is written all the same.
int run(void (*preview)(Driver&, const Request&), const Request& request) {
    Driver driver(request.driver);
    preview(driver, request);
    // Asked for only after the preview has saved its picture, so that complaints raised while
    // drawing are included.
    const std::vector<std::string> faults = driver.takeBadContent();
    for (const std::string& line : std::set(faults.begin(), faults.end())) {
        std::cerr << "bad content: " << line << '\n';
    }
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) try {
    Request request;
    CLI::App app("Draws baked content into a PNG file.");
    // Exactly one command has to be given. The choice at the end of main relies on it when it
    // takes "neither armature nor particles" to mean layout.
    app.require_subcommand(1);
    // Every command writes to the same `files`, which works because only one of them can be given.
    const auto addCommand = [&](const char* name, const char* description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("files", request.files, "Baked names, then the PNG file to write")
            ->required()
            ->expected(2, -1);
        command->add_option("--assets", request.driver.contentFolder, "The baked content")
            ->check(CLI::ExistingDirectory);
        return command;
    };
    CLI::App* armature =
        addCommand("armature", "A row of moments for each movement; NAME stands for NAME/NAME.ExportJson");
    armature->add_option("--movement", request.movement, "Only this movement");
    CLI::App* particles = addCommand("particles", "A row of moments for each emitter");
    for (CLI::App* command : {armature, particles}) {
        command->add_option("--zoom", request.zoom, "A fixed scale, in place of fitting")->check(CLI::Range(0.05, 8.0));
    }
    CLI::App* layout = addCommand("layout", "The screen with these layouts on it");
    layout->add_option("--at", request.position, "Moves them by x,y")->delimiter(',');
    layout->add_option("--over", request.backdrop, "A picture to show behind them");
    layout->add_option("--play", request.animation, "An animation to start");
    layout->add_option("--time", request.seconds, "Seconds to let pass");
    CLI11_PARSE(app, argc, argv);

    // Catches a forgotten output name: "armature Cat Dog" would otherwise take "Dog" for the
    // picture to write. The test minds case, so "out.PNG" is refused.
    if (!request.files.back().ends_with(".png")) {
        throw std::invalid_argument("the last name must be that of the PNG file to write");
    }
    // A command converts to true if it was the one on the command line.
    return run(*armature ? previewArmatures : *particles ? previewParticles : previewLayouts, request);
} catch (const std::exception& error) {
    std::cerr << "hexpot-preview: " << error.what() << '\n';
    return EXIT_FAILURE;
}
