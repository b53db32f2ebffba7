// What a steady frame costs, and how much of that the scene graph adds.

#include <algorithm>

#include "Figures.h"
#include "StraightSdl.h"
#include "TimedGame.h"
#include "autoplay/Player.h"
#include "board/Grid.h"
#include "play/dropzone/gamePhysicalNode.h"
#include "services/Effects.h"

namespace hexpot::bench {
namespace {

// In milliseconds, for the mean over all frames and not for a single one.
constexpr double kLongestUpdate = 1;
constexpr int kMostDrawCalls = 40;
constexpr double kMostRatio = 1.3;

constexpr int kRows = 24;
constexpr int kWideRow = 11;
constexpr std::string_view kColours = "BGRYV";
constexpr std::size_t kFallingBalls = 60;
constexpr int kFrames = 300;
constexpr int kMostShotsToFrenzy = 20;

/// Pairs, so that a ball of the colour that it hits always pops something, and never much.
std::string boardOfPairs() {
    std::string picture = "level 20: colours 5, shots 99, stars 1000000 2000000 3000000\n";
    for (int row = 0; row < kRows; ++row) {
        // A ball takes two characters, so one space shifts each odd row by half a ball; such a row
        // also holds 10 balls instead of 11.
        picture += std::string(row % 2, ' ');
        for (int column = 0; column < kWideRow - row % 2; ++column) {
            // Row 0 reads B B G G R R Y Y V V V: the minimum puts column 10 with the pair before
            // it, where it would otherwise stand alone as a B. Each further row starts two colours
            // on, so row 1 reads R R Y Y V V B B G G.
            picture += {kColours[(std::min(column, kWideRow - 2) / 2 + 2 * row) % kColours.size()], ' '};
        }
        picture += '\n';
    }
    return picture;
}

void playIntoFrenzy(LevelDriver& game) {
    game.startLevel(boardOfPairs());
    game.settle();
    for (int shot = 0; !game.layer().isFrenzy(); ++shot) {
        if (shot == kMostShotsToFrenzy) {
            throw DriverError("no frenzy begins");
        }
        // The widest aim leaves the most room around its angle. The launcher is then loaded to
        // match the ball that this aim hits, which has to happen before the shot.
        const Aim aim = std::ranges::max(possibleAims(game.layer()), {}, &Aim::width);
        game.loadLauncher(aim.landing.hit->m_type);
        game.shoot(aim.angle);
    }
}

void topUpFallingBalls(LevelDriver& game, autoplay::Dice& dice) {
    constexpr Vec2 kSpread{300, 200};
    constexpr Vec2 kMiddle{360, 800};
    // Only tops up: with 57 balls falling it adds three. The loop ends because each ball handed to
    // the gamePhysicalNode is expected to show up in fallingBalls.
    while (game.layer().fallingBalls().size() < kFallingBalls) {
        Bubble* ball = Bubble::create(BallProperty(dice.percent(50) ? BallType::Red : BallType::Blue));
        ball->setPosition(kMiddle + Vec2{dice.within(kSpread.x), dice.within(kSpread.y)});
        game.layer().addChild(ball);
        game.find<gamePhysicalNode>()->ball_simple_dowm(ball);
    }
}

struct Comparison {
    Cost update;
    Cost whole;
    Cost straight;
    int mostDrawCalls = 0;
};

/// The two ways of drawing take turns, so that a busy machine slows both alike. The costs are sums.
Comparison compareWithSdl(TimedGame& game, const std::function<void()>& beforeEachFrame) {
    game.drawFullSize();
    StraightSdl straight(game.sdl());
    // A first turn fills the texture cache of StraightSdl outside the sums. Taking the frames
    // right after it drops that turn's frame, along with those from before.
    game.stepAgainst(straight);
    game.takeFrames();
    Comparison sums;
    for (int i = 0; i < kFrames; ++i) {
        // Whatever this changes in the scene is in both drawings, since the straight one is
        // prepared from the draw list of the step that follows.
        beforeEachFrame();
        sums.straight += game.stepAgainst(straight);
    }
    // The engine's costs come from the recorded frames, the straight ones from the return values
    // above. The means divide by kFrames, so a step has to leave exactly one frame.
    for (const Frame& frame : game.takeFrames()) {
        sums.update += frame.update;
        sums.whole += frame.whole;
        sums.mostDrawCalls = std::max(sums.mostDrawCalls, frame.drawCalls);
    }
    return sums;
}

void reportRatio(const std::string& scene, const Comparison& sums) {
    // Sums of 900 ms and 750 ms give 1.2, which is within the limit.
    report(scene + ": whole frame, against its quads sent straight to SDL", sums.whole.wall / sums.straight.wall, "x",
           kMostRatio);
    report("  the whole frame, mean", sums.whole.wall / kFrames, "ms");
}

/// A full board in a frenzy, with sixty balls falling at all times.
const Measurement kHeaviestScene("HeaviestScene", [] {
    TimedGame game;
    playIntoFrenzy(game);
    autoplay::Dice dice(1);
    const Comparison sums = compareWithSdl(game, [&] { topUpFallingBalls(game, dice); });
    // Checked before anything is reported, so that no figures come out for a scene that had grown
    // lighter on the way.
    if (!game.layer().isFrenzy()) {
        throw DriverError("the frenzy has not lasted");
    }
    // A sum of 240 ms over the 300 frames is a mean of 0.8 ms.
    report("Heaviest scene: update and draw list, mean", sums.update.wall / kFrames, "ms", kLongestUpdate);
    report("  of which the thread's own time", sums.update.thread / kFrames, "ms");
    report("Heaviest scene: most draw calls", sums.mostDrawCalls, "", kMostDrawCalls);
    reportRatio("Heaviest scene", sums);
});

void showSprites(TimedGame& game) {
    constexpr int kSprites = 300;
    constexpr int kColumns = 15;
    constexpr Vec2 kFirstSprite{38, 200};
    constexpr Vec2 kSpacing{46, 52};
    Director::get().replaceScene(Scene::create());
    // The step lets the new scene take over before game.scene() is asked for, so that the sprites
    // are added to it and not to the title.
    game.step();
    addSprite(game.scene(), "bg_xiaochujiemian_01.jpg", visibleSize().centre());
    for (int i = 0; i < kSprites; ++i) {
        const Vec2 cell(i % kColumns, i / kColumns);
        addSprite(game.scene(), "08_rainbowBubble.png", kFirstSprite + Vec2(cell.x * kSpacing.x, cell.y * kSpacing.y));
    }
}

const Measurement kSprites("Sprites", [] {
    for (const auto& [name, method] :
         {std::pair{"300 sprites", Canvas::Method::Best}, {"300 sprites, no GL", Canvas::Method::Software}}) {
        // Each method gets a game of its own, gone before the next begins, because a TimedGame
        // registers its renderer with the shared Textures for as long as it lives.
        TimedGame game(method);
        showSprites(game);
        reportRatio(name, compareWithSdl(game, [] {}));
    }
});

} // namespace
} // namespace hexpot::bench
