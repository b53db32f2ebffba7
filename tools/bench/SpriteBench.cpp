// hexpot-bench: what the scene graph adds to the cost of drawing. It draws 300 sprites over a background through
// the engine, and the same quads straight through SDL, and fails when the engine takes too much longer.

#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>

#include "driver/Driver.h"
#include "engine/backend/Canvas.h"
#include "engine/backend/Renderer.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

// With 15 columns the 300 sprites fill 20 rows, the last one centred at 38 + 14 * 46 = 682 across
// and 200 + 19 * 52 = 1188 up.
constexpr int kSprites = 300;
constexpr int kColumns = 15;
constexpr Vec2 kFirstSprite{38, 200};
constexpr Vec2 kSpacing{46, 52};
constexpr const char* kBackgroundPicture = "bg_xiaochujiemian_01.jpg";
constexpr const char* kSpritePicture = "08_rainbowBubble.png";
constexpr double kMostRatio = 1.3;

/// Sprites as a program without a scene graph would keep them: as vertices, ready to be sent.
class Quads {
public:
    Quads(SDL_Renderer* renderer, const std::vector<const Sprite*>& sprites) : m_renderer(renderer) {
        // One texture serves the whole set, so the sprites must share a picture file, and the list
        // may not be empty.
        const Bitmap pixels = decodeTexture(sprites.front()->picture()->texture->path);
        m_texture.reset(SDL_CreateTextureFromSurface(renderer, surfaceOf(pixels).get()));
        SDL_SetTextureBlendMode(m_texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(m_texture.get(), SDL_ScaleModeLinear);
        for (const Sprite* sprite : sprites) {
            add(sprite->boundingBox(), *sprite->picture());
        }
    }

    void send() const {
        SDL_RenderGeometry(m_renderer, m_texture.get(), m_vertices.data(), static_cast<int>(m_vertices.size()),
                           m_indices.data(), static_cast<int>(m_indices.size()));
    }

private:
    void add(const Rect& box, const Picture& picture) {
        // The indices go in before the corners, while the vertex count is still the number of this
        // quad's first corner. The second quad thus gets 4, 5, 6, 4, 6, 7; pushed after the
        // corners, they would point past its own vertices.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            m_indices.push_back(static_cast<int>(m_vertices.size()) + corner);
        }
        const auto addCorner = [this](float x, float y, float u, float v) {
            // The scene counts y upwards and SDL counts it downwards, hence the subtraction from
            // the height.
            m_vertices.push_back({{x, visibleSize().height - y}, {kOpaque, kOpaque, kOpaque, kOpaque}, {u, v}});
        };
        // Corners run bottom left, bottom right, top right, top left, which the index pattern
        // above splits into two triangles along one diagonal. The bottom corners take the lower
        // edge of the picture in the texture, so that it stands upright after the flip of y.
        addCorner(box.left(), box.bottom(), picture.uvTopLeft.x, picture.uvBottomRight.y);
        addCorner(box.right(), box.bottom(), picture.uvBottomRight.x, picture.uvBottomRight.y);
        addCorner(box.right(), box.top(), picture.uvBottomRight.x, picture.uvTopLeft.y);
        addCorner(box.left(), box.top(), picture.uvTopLeft.x, picture.uvTopLeft.y);
    }

    SDL_Renderer* m_renderer;
    SdlPtr<SDL_Texture> m_texture;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

const Sprite* showSprite(hexpot::Driver& driver, const char* picture, Vec2 position) {
    Sprite* sprite = driver.show(Sprite::create(picture));
    // Quads dereferences the picture of each sprite it is given, so a missing one has to end the
    // run here.
    if (!sprite->picture()) {
        throw std::runtime_error(std::string("the baked content has no picture ") + picture);
    }
    sprite->setPosition(position);
    return sprite;
}

/// Until the pixels are there: reading one back makes the renderer finish its work.
template <class Draw>
double millisecondsToDraw(SDL_Renderer* renderer, const Draw& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    const SDL_Rect corner{0, 0, 1, 1};
    Color pixel;
    // Both ways of drawing pay for this one-pixel read, so it stands in both times.
    SDL_RenderReadPixels(renderer, &corner, kBitmapFormat, &pixel, sizeof(pixel));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Returns the ratio of the two times. The two ways take turns, so that a busy machine slows both alike.
double compareDrawing(benchmark::State& state, Canvas::Method method) {
    hexpot::Driver driver;
    const Sprite* background = showSprite(driver, kBackgroundPicture, visibleSize().centre());
    std::vector<const Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        // Whole-number division gives the row: sprite 17 is in column 2 of row 1, at 38 + 2 * 46 =
        // 130 and 200 + 52 = 252.
        const Vec2 cell(i % kColumns, i / kColumns);
        sprites.push_back(
            showSprite(driver, kSpritePicture, kFirstSprite + Vec2(cell.x * kSpacing.x, cell.y * kSpacing.y)));
    }

    Canvas canvas(method);
    Renderer& renderer = canvas.renderer();
    DrawList list;
    Engine::get().draw(list);
    // Draws the engine's frame once before any timing, and gives the size in pixels of the area
    // that the timed frames fill.
    const Bitmap first = canvas.render(list, visibleSize());
    // Background and sprites come from different textures, so each needs a Quads of its own. Both
    // are declared after the canvas and so are destroyed, with their textures, before it.
    const Quads backgroundQuad(renderer.sdl(), {background});
    const Quads spriteQuads(renderer.sdl(), sprites);

    const auto throughEngine = [&] {
        // The draw list is built anew within the timed part, so walking the scene counts towards
        // the engine's time.
        Engine::get().draw(list);
        renderer.draw(list, visibleSize(), {0, 0, first.width, first.height}, kBlack);
    };
    const auto straight = [&] {
        SDL_RenderClear(renderer.sdl());
        // The background has to go first, or it would cover the sprites.
        backgroundQuad.send();
        spriteQuads.send();
    };
    // An untimed turn, its result dropped, keeps the first use of the new SDL textures out of the
    // sums. The engine had its own first turn in canvas.render above.
    millisecondsToDraw(renderer.sdl(), straight);

    double engineTime = 0;
    double straightTime = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        engineTime += millisecondsToDraw(renderer.sdl(), throughEngine);
        straightTime += millisecondsToDraw(renderer.sdl(), straight);
    }
    // The sums are divided by the number of iterations for the report: 500 ms over 200 frames
    // shows as 2.5.
    state.counters["engine_ms"] = {engineTime, benchmark::Counter::kAvgIterations};
    state.counters["sdl_ms"] = {straightTime, benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = renderer.drawCalls();
    // Both sums cover the same number of frames, so their ratio is also that of the means.
    return state.counters["ratio"] = engineTime / straightTime;
}

} // namespace

int main(int argc, char** argv) try {
    // A fixed count spares the library its trial runs, which would otherwise repeat the whole
    // function to find one.
    constexpr int kFrames = 200;
    double worstRatio = 0;
    const auto add = [&](const char* name, Canvas::Method method) {
        benchmark::RegisterBenchmark(name,
                                     [&worstRatio, method](benchmark::State& state) {
                                         // Runs only within RunSpecifiedBenchmarks, long after add
                                         // has returned. The method is therefore captured by
                                         // value, while worstRatio can be a reference because it
                                         // lives in main. Ratios of 1.1 and 1.25 leave 1.25.
                                         worstRatio = std::max(worstRatio, compareDrawing(state, method));
                                     })
            ->Iterations(kFrames)
            ->Unit(benchmark::kMillisecond);
    };
    add("Sprites/BestRenderer", Canvas::Method::Best);
    add("Sprites/Software", Canvas::Method::Software);

    // Takes the library's own flags out of argv; whatever is left after that is reported as
    // unrecognized and ends the run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    std::cout << "The scene graph takes at worst " << worstRatio << " times as long; the limit is " << kMostRatio
              << ".\n";
    return worstRatio <= kMostRatio ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "hexpot-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
