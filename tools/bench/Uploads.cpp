// What it costs the main thread to make a decoded sheet ready for drawing: handed to the driver and drawn once, the
// first time in the run and again. Whatever a screen gets ready while it shows costs its frame this much.

#include <algorithm>
#include <array>

#include "Cost.h"
#include "Figures.h"
#include "driver/game/GameDriver.h"
#include "engine/backend/Canvas.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Log.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Texture.h"

namespace hexpot::bench {
namespace {

using namespace engine;

/// The board's sheets, largest first, and a background of the map for comparison.
constexpr std::array kSheets{"Bubble/GameBubble.png", "Bubble/Witch.png", "Bubble/Cages.png", "Bubble/SeaHorse.png",
                             "Bubble/Shields.png",    "Bubble/Bolts.png", "Map/map1.jpg"};
constexpr int kWarmRuns = 3;
constexpr auto kFirstTexture = "Sheets/title.png";
/// In pixels: the work of drawing the sheet once does not depend on it.
constexpr Size kFrame{36, 64};

/// Until the pixels are there.
Cost uploadAndDraw(Canvas& canvas, const Texture& texture, const Bitmap& pixels) {
    Renderer& renderer = canvas.renderer();
    Picture whole;
    whole.texture = &texture;
    whole.size = texture.size;
    DrawList list;
    list.reset(kFrame);
    list.addPicture(whole, {{0, 0}, kFrame}, {});
    return costOf([&] {
        renderer.upload(texture, pixels);
        renderer.drawWhenReady(list, kFrame, {0, 0, static_cast<int>(kFrame.width), static_cast<int>(kFrame.height)},
                               kBlack);
        Color pixel;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer.sdl(), &corner, kBitmapFormat, &pixel, sizeof(pixel));
    });
}

const Measurement kUploads("Uploads", [] {
    const GameDriver game(StartAt::EmptyScene);
    Canvas canvas;
    // The first texture of a run pays for setting the driver up.
    if (const Texture* first = Textures::get().find(kFirstTexture)) {
        uploadAndDraw(canvas, *first, decodeTexture(*first, canvas.renderer().alpha()));
    }
    for (const char* file : kSheets) {
        const Texture* texture = Textures::get().find(file);
        if (!texture) {
            throw DriverError(std::string("no picture ") + file);
        }
        const double megabytes = static_cast<double>(texture->size.width * texture->size.height) * 4 / (1 << 20);
        Bitmap pixels;
        const Cost decode = costOf([&] { pixels = decodeTexture(*texture, canvas.renderer().alpha()); });
        const Cost cold = uploadAndDraw(canvas, *texture, pixels);
        Cost warm = cold;
        for (int run = 0; run < kWarmRuns; ++run) {
            const Cost again = uploadAndDraw(canvas, *texture, pixels);
            warm.thread = std::min(warm.thread, again.thread);
            warm.wall = std::min(warm.wall, again.wall);
        }
        report(formatted("Making %s ready (%.2f MB), the first time, by the thread's time", file, megabytes),
               cold.thread, "ms");
        report("  again", warm.thread, "ms");
        report("  per MB, the first time and again", cold.thread / megabytes, "ms");
        report("  ", warm.thread / megabytes, "ms");
        report("  its decoding on the loader thread, by that thread's time", decode.thread, "ms");
    }
});

} // namespace
} // namespace hexpot::bench
