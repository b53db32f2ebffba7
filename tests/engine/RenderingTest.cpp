/*
 * Draws small scenes into a bitmap and compares single pixels with colours worked out by hand,
 * with the best canvas the machine offers and again in software. The fixture writes its pictures
 * into a temporary content folder that the driver reads, and a draw list carries the scene from
 * the engine to the canvas. Later tests look past the pixels at the renderer's draw calls and
 * texture memory, and at the threads that load and decode. Tests that connect the renderer to the
 * textures as their sink must disconnect it before they end.
 */
#include <gmock/gmock.h>

#include <thread>

#include "driver/Driver.h"
#include "driver/TempFolder.h"
#include "engine/backend/Canvas.h"
#include "engine/backend/Renderer.h"
#include "engine/scene/Clipping.h"
#include "engine/scene/DecodePool.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace engine {

// Stands outside the unnamed namespace so that the test library finds it by the type of its
// argument. The plus signs turn the bytes into ints, which would otherwise print as characters.
void PrintTo(Color color, std::ostream* out) {
    *out << +color.r << ' ' << +color.g << ' ' << +color.b;
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kClear{0, 0, 0, 0};

// Compares the three colour channels with a tolerance of 3 for blending that rounds differently,
// and ignores alpha.
MATCHER_P(Looks, expected, "") {
    constexpr int kRounding = 3;
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <=
           kRounding;
}

/// Runs with GL, where there is one, and in software. "quarters.png" is 40 x 40: red and green above blue and clear.
class RenderingTest : public testing::TestWithParam<Canvas::Method> {
protected:
    RenderingTest() {
        Bitmap quarters(40, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                // Row 0 of a bitmap is the top, so red and green are the upper half on the screen,
                // where y grows upwards.
                quarters.at(x, y) = y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kClear);
            }
        }
        savePng(quarters, content / "quarters.png");
    }
    // A test that provokes a complaint on purpose has to take it from the driver before it ends,
    // or this check fails.
    ~RenderingTest() override { EXPECT_THAT(driver.takeBadContent(), IsEmpty()); }

    Sprite* showSprite(Vec2 position, const std::string& picture = "quarters.png") {
        Sprite* sprite = driver.show(Sprite::create(picture));
        sprite->setPosition(position);
        return sprite;
    }

    Bitmap draw(Color background = kBlack) {
        DrawList list;
        Engine::get().draw(list);
        return canvas.render(list, visibleSize(), background);
    }

    // The order of these members counts: the driver's initialiser reads the folder's path, and the
    // canvas, declared last, is destroyed before the driver and the folder.
    hexpot::TempFolder content;
    hexpot::Driver driver{{.contentFolder = content.path()}};
    Canvas canvas{GetParam()};
};

TEST_P(RenderingTest, PicturesStandUprightTurnClockwiseAndMirror) {
    showSprite({100, 100});
    showSprite({200, 100})->setRotation(90);
    showSprite({300, 100})->setScaleX(-1);
    const Bitmap screen = draw(kWhite);
    // Samples the middle of each quarter, in the order upper left, upper right, lower left, lower
    // right. A clockwise quarter turn brings blue to the upper left and red to the upper right.
    // The clear quarter shows the white background.
    const auto quartersAt = [&](Vec2 centre) {
        return std::vector{screen.under(centre + Vec2(-10, 10)), screen.under(centre + Vec2(10, 10)),
                           screen.under(centre + Vec2(-10, -10)), screen.under(centre + Vec2(10, -10))};
    };
    EXPECT_THAT(quartersAt({100, 100}), ElementsAre(Looks(kRed), Looks(kGreen), Looks(kBlue), Looks(kWhite)));
    EXPECT_THAT(quartersAt({200, 100}), ElementsAre(Looks(kBlue), Looks(kRed), Looks(kWhite), Looks(kGreen)));
    EXPECT_THAT(quartersAt({300, 100}), ElementsAre(Looks(kGreen), Looks(kRed), Looks(kWhite), Looks(kBlue)));
}

TEST_P(RenderingTest, ALargePictureIsDrawnWholeAndAnAbsurdOneDoesNoHarm) {
    savePng(Bitmap(2048, 2048, kGreen), content / "wide.png");
    // An infinite and an enormous scale must neither crash the drawing nor spoil what is drawn
    // after them.
    showSprite({-50, 0})->setScaleX(std::numeric_limits<float>::infinity());
    showSprite({0, 0})->setScale(1e9f);
    // The corners of a 720 x 1280 screen are about 734 from its centre, and the sides of the
    // picture 1024, so it covers the screen at any angle and every pixel must be exactly green.
    Sprite* wide = showSprite(visibleSize().centre(), "wide.png");
    for (const float degrees : {0.0f, 30.0f}) {
        wide->setRotation(degrees);
        EXPECT_TRUE(std::ranges::all_of(draw().pixels, [](Color pixel) { return pixel == kGreen; })) << degrees;
    }
}

// Over a grey of 100, red 200 at half alpha gives 150. Opacity 128 halves the share again: 100 +
// 100 / 4 = 125. The green tint removes the picture's red, leaving 50, and addition gives 100 +
// 200 / 2 = 200. White at 51 of 255 is a fifth: 100 + 155 / 5 = 131.
TEST_P(RenderingTest, BlendsByOpacityTintAndAddition) {
    savePng(Bitmap(20, 20, {200, 100, 0, 128}), content / "glass.png");
    showSprite({100, 100}, "glass.png");
    showSprite({200, 100}, "glass.png")->setOpacity(128);
    showSprite({300, 100}, "glass.png")->setColor(kGreen);
    showSprite({400, 100}, "glass.png")->setAdditive(true);
    driver.show(ColorLayer::create(kWhite, 51))->setPosition({500, 0});

    const Bitmap screen = draw({100, 100, 100});
    EXPECT_THAT(screen.under({100, 100}), Looks(Color{150, 100, 50}));
    EXPECT_THAT(screen.under({200, 100}), Looks(Color{125, 100, 75}));
    EXPECT_THAT(screen.under({300, 100}), Looks(Color{50, 100, 50}));
    EXPECT_THAT(screen.under({400, 100}), Looks(Color{200, 150, 100}));
    EXPECT_THAT(screen.under({600, 100}), Looks(Color{131, 131, 131}));
    EXPECT_EQ(screen.under({400, 100}).a, kOpaque);
}

TEST_P(RenderingTest, AnInvertedClipCutsRoundHolesAndLeavesNoSeams) {
    InvertedClip* clip = driver.show(InvertedClip::create());
    clip->addChild(ColorLayer::create(kBlack, 128));
    // The centres are about 82 apart, so the circles of radius 100 overlap, and their fractions
    // keep the edges off whole pixels. An edge of one circle inside the other must leave no trace.
    const Vec2 centres[] = {{300.3, 600.5}, {380, 620.7}};
    for (const Vec2 centre : centres) {
        CircleNode* hole = CircleNode::create(100);
        hole->setPosition(centre);
        clip->stencil()->addChild(hole);
    }

    const Bitmap screen = draw(kWhite);
    int wrongPixels = 0;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            const float distance = std::min(centres[0].distance({x, y}), centres[1].distance({x, y}));
            // Half-opaque black over white leaves 127, and a hole leaves 255. Pixels within 3 of
            // the rim are not judged, as they may be smoothed.
            const int expected = distance < 100 ? 255 : 127;
            wrongPixels += std::abs(distance - 100) > 3 && std::abs(screen.under({x, y}).r - expected) > 3 ? 1 : 0;
        }
    }
    EXPECT_EQ(wrongPixels, 0);
}

TEST_P(RenderingTest, AScrollViewCutsPicturesWithoutSquashingThem) {
    ScrollView* view = driver.show(ScrollView::create());
    view->setPosition({100, 100});
    view->setContentSize({100, 100});
    Sprite* sprite = Sprite::create("quarters.png");
    // The sprite's centre is at y = 192 on the screen and the view ends at 200, so the picture is
    // cut at 200 with its colour border still at 192. Squashed into the 28 that remain, it would
    // have the border at 186, and the sample at 189 would be red.
    sprite->setPosition({50, 92});
    view->inner()->addChild(sprite);

    const Bitmap screen = draw();
    EXPECT_THAT(screen.under({140, 189}), Looks(kBlue));
    EXPECT_THAT(screen.under({140, 196}), Looks(kRed));
    EXPECT_THAT(screen.under({140, 202}), Looks(kBlack));
}

TEST_P(RenderingTest, TextIsSetGlyphByGlyphAndLineByLine) {
    // Maps the picture names to their sheet, so the glyphs are found without adding the sheet by
    // hand.
    content.write("pictures.json", R"({"r": "font.plist", "g": "font.plist"})");
    content.write("font.plist", R"({"texture": "quarters.png", "frames": {
        "r": {"rect": [0, 0, 20, 20], "pivot": [0, 0]}, "g": {"rect": [20, 0, 20, 20], "pivot": [0, 0]}}})");
    content.write("font.fnt", R"({"lineHeight": 30, "glyphs": {
        "R": {"picture": "r", "advance": 20}, "G": {"picture": "g", "advance": 20}, " ": {"advance": 20}}})");
    // Lines are centred on x = 100. "R G" is 60 wide, which puts R at 70 to 90, the space in the
    // middle and G at 110 to 130; the lone G below takes 90 to 110. The samples at y 110 and 80
    // are one line height of 30 apart.
    driver.show(Label::create("R G\nG", "font.fnt"))->setPosition({100, 100});

    const Bitmap screen = draw();
    const auto lineAt = [&](int y) {
        return std::vector{screen.under({80, y}), screen.under({100, y}), screen.under({120, y})};
    };
    EXPECT_THAT(lineAt(110), ElementsAre(Looks(kRed), Looks(kBlack), Looks(kGreen)));
    EXPECT_THAT(lineAt(80), ElementsAre(Looks(kBlack), Looks(kGreen), Looks(kBlack)));
}

TEST_P(RenderingTest, SpritesThatShareATextureShareADrawCall) {
    for (int i = 0; i < 300; ++i) {
        // Opacities differ from sprite to sprite, which must not split the batch.
        showSprite({i, i})->setOpacity(100 + i % 100);
    }
    draw();
    EXPECT_EQ(canvas.renderer().drawCalls(), 1);

    showSprite({50, 50})->setAdditive(true);
    showSprite({60, 60});
    draw();
    // In software the change to additive and back makes three runs, while GL manages with one
    // call. The renderer is asked which it is because the best method can turn out to be software
    // too.
    EXPECT_EQ(canvas.renderer().drawCalls(), canvas.renderer().drawsInSoftware() ? 3 : 1);
}

TEST_P(RenderingTest, TexturesStayWithinTheirBudgetAndComeBackWhenNeeded) {
    constexpr int kSide = 2048;
    savePng(Bitmap(kSide, kSide, kGreen), content / "large.png");
    Sprite* sprite = showSprite({100, 100});
    draw();
    // Shows one large green texture after another until their sizes together exceed the budget, so
    // some must be let go on the way. Naming the files by the running byte count makes each a
    // separate texture.
    for (std::size_t bytes = 0; bytes <= Renderer::kTextureBudget; bytes += sizeof(Color) * kSide * kSide) {
        const std::string name = std::to_string(bytes) + ".png";
        std::filesystem::copy(content / "large.png", content / name);
        sprite->setPicture(name);
        EXPECT_THAT(draw().under({90, 110}), Looks(kGreen));
        EXPECT_LE(canvas.renderer().textureBytes(), Renderer::kTextureBudget);
    }
    // The first picture may have lost its texture by now and must then be loaded again.
    sprite->setPicture("quarters.png");
    EXPECT_THAT(draw().under({90, 110}), Looks(kRed));
}

TEST_P(RenderingTest, WhatCanBeReachedNextIsLoadedAheadWithinTheBudgetAndTheRestIsLetGo) {
    constexpr int kHugeSide = 3000;
    for (const char* name : {"old.png", "shown.png", "next.png"}) {
        std::filesystem::copy(content / "quarters.png", content / name);
    }
    // Each is more than half of the budget.
    savePng(Bitmap(kHugeSide, kHugeSide, kGreen), content / "huge1.png");
    std::filesystem::copy(content / "huge1.png", content / "huge2.png");
    Textures& textures = Textures::get();
    textures.setSink(&canvas.renderer());
    // Loading finishes on another thread, so this names the files and then lets the driver run
    // until nothing is pending, sleeping briefly between looks.
    const auto loadAhead = [&](const std::vector<std::string>& files) {
        textures.expect(files);
        driver.waitFor("the loads", [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return !textures.isLoading();
        });
    };
    const auto isThere = [&](const char* name) { return canvas.renderer().keep(*textures.find(name)); };

    Sprite* sprite = showSprite({100, 100}, "old.png");
    draw();
    sprite->setPicture("shown.png");
    draw();
    loadAhead({"next.png"});
    // "old.png" was not in the last frame and is not named, so it goes. "shown.png" was drawn last
    // and "next.png" is named, so both stay.
    EXPECT_FALSE(isThere("old.png"));
    EXPECT_TRUE(isThere("shown.png"));
    EXPECT_TRUE(isThere("next.png"));

    // The second huge picture does not fit beside the first and is skipped, but that does not end
    // the list: the small one after it is still loaded.
    loadAhead({"huge1.png", "huge2.png", "next.png"});
    EXPECT_TRUE(isThere("huge1.png"));
    EXPECT_FALSE(isThere("huge2.png"));
    EXPECT_TRUE(isThere("next.png"));
    EXPECT_TRUE(isThere("shown.png"));
    EXPECT_LE(canvas.renderer().textureBytes(), Renderer::kTextureBudget);

    // What was shown then and is not named stays only as long as frames draw it.
    draw();
    EXPECT_TRUE(isThere("shown.png"));
    sprite->setPicture("next.png");
    draw();
    EXPECT_FALSE(isThere("shown.png"));
    EXPECT_TRUE(isThere("next.png"));

    // So does one that a frame had to fetch since, unnamed, as a dialog's that nothing loads ahead; what is named
    // stays, drawn or not.
    std::filesystem::copy(content / "quarters.png", content / "popup.png");
    Sprite* popup = showSprite({300, 100}, "popup.png");
    draw();
    EXPECT_TRUE(isThere("popup.png"));
    popup->removeFromParent();
    draw();
    EXPECT_FALSE(isThere("popup.png"));
    EXPECT_TRUE(isThere("next.png"));
    EXPECT_TRUE(isThere("huge1.png"));
    // The renderer dies with the fixture, so the textures must not go on pointing to it.
    textures.setSink(nullptr);
}

TEST_P(RenderingTest, TheLoaderThreadReportsInOrderAndSurvivesADamagedImage) {
    std::filesystem::copy(content / "quarters.png", content / "cut.png");
    // A PNG's signature and header chunk take 33 bytes, so at 40 the size can still be read but
    // the pixels are gone.
    std::filesystem::resize_file(content / "cut.png", 40);
    Textures& textures = Textures::get();
    textures.setSink(&canvas.renderer());
    std::string finished;
    textures.preloadAsync(textures.find("quarters.png"), [&] { finished += 'a'; });
    // Without a texture there is nothing to load, yet the callback waits its turn behind the
    // first.
    textures.preloadAsync(nullptr, [&] { finished += 'b'; });
    textures.preloadAsync(textures.find("cut.png"), [&] { finished += 'c'; });
    // The callbacks have not run inside the calls that gave them, even the one without a texture.
    EXPECT_EQ(finished, "");

    driver.waitFor("the loads", [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return finished.size() == 3;
    });
    textures.setSink(nullptr);
    EXPECT_EQ(finished, "abc");
    EXPECT_TRUE(canvas.renderer().keep(*textures.find("quarters.png")));
    showSprite({100, 100}, "cut.png");
    EXPECT_THAT(draw(kWhite).under({100, 100}), Looks(kWhite));
    // The damaged file was both preloaded and drawn, but is reported once. Taking the report here
    // also satisfies the fixture's destructor.
    EXPECT_THAT(driver.takeBadContent(), ElementsAre(HasSubstr("cut.png")));
}

TEST_P(RenderingTest, TheDecodePoolDropsWhatIsCancelledAndBeginsNothingOnceStopped) {
    DecodePool& pool = DecodePool::get();
    const Texture& texture = *Textures::get().find("quarters.png");
    std::vector<int> delivered;
    const auto submit = [&](int number) {
        return pool.submit(texture, Alpha::Straight, [&delivered, number](const Bitmap& pixels) {
            EXPECT_EQ(pixels.width, 40);
            delivered.push_back(number);
        });
    };
    const DecodePool::Ticket first = submit(1);
    pool.cancel(submit(2));
    const DecodePool::Ticket third = submit(3);
    // The second job was cancelled, so waiting for the first and third is enough. They may finish
    // in either order, which is why the check ignores it.
    while (pool.isPending(first) || pool.isPending(third)) {
        pool.awaitDelivery();
    }
    EXPECT_THAT(delivered, UnorderedElementsAre(1, 3));

    // After the stop a job still gets a ticket but stays pending, and waiting for a delivery has
    // to return instead of blocking for good.
    pool.stop();
    const DecodePool::Ticket late = submit(4);
    pool.awaitDelivery();
    EXPECT_TRUE(pool.isPending(late));
    EXPECT_THAT(delivered, UnorderedElementsAre(1, 3));
}

// Runs each test above once per method and names the runs after it, so a failure tells which way
// of drawing went wrong.
INSTANTIATE_TEST_SUITE_P(, RenderingTest, testing::Values(Canvas::Method::Best, Canvas::Method::Software),
                         [](const auto& test) { return test.param == Canvas::Method::Best ? "Best" : "Software"; });

} // namespace
} // namespace engine
