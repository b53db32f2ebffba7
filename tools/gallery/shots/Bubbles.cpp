/*
 * Lines up bubbles of many kinds on the play screen's background, so that their looks and their
 * deaths can be compared in one picture. Each scene function builds a list of exhibits, a ball and
 * what to do to it, and hands it to `exhibit`, which places them in a grid, treats them and lets
 * some time pass. The functions draw no picture themselves; they leave the game at the moment to
 * be seen. The table at the end gives each scene its name.
 */
#include "Shot.h"
#include "board/Bubble.h"
#include "board/BubbleHost.h"
#include "board/Grid.h"
#include "data/BubbleDataMgr.h"

namespace hexpot {
namespace {

using enum BallType;

/// The bubbles' parent, in front of the play screen's background.
struct Showcase : Layer, BubbleHost {
    // There is no wall here to be heard, but a host has to answer.
    void play_wall_sound(WallKind /*kind*/) override {}
    std::vector<RefPtr<Armature>>& comboEffectPool() override { return pool; }

    std::vector<RefPtr<Armature>> pool;
};

/// A bubble, and what is done to it.
struct Exhibit {
    BallProperty ball;
    // Does nothing unless replaced, so an exhibit may be given as a ball alone, and `exhibit` can
    // call this without a test; an empty std::function would throw.
    std::function<void(Bubble&)> treat = [](Bubble&) {};
};

void exhibit(GameDriver& game, const std::vector<Exhibit>& exhibits, int columns, float seconds) {
    playerData().m_colorCount = kColourCount;
    game.show(Sprite::create("bg_xiaochujiemian_01.jpg"))->setPosition(visibleSize().centre());
    Showcase* showcase = game.show(make<Showcase>());
    const float pitch = visibleSize().width / static_cast<float>(columns);
    for (int i = 0; const Exhibit& shown : exhibits) {
        Bubble* bubble = Bubble::create(shown.ball);
        // Fills rows from the left and downwards, half a pitch in from the edge. With five
        // columns, number 7 falls in column 2 of row 1: 2.5 pitches across and one below the top.
        bubble->setPosition(Vec2{pitch / 2, playfieldTop()} + Vec2{i % columns, -(i / columns)} * pitch);
        showcase->addChild(bubble);
        // Comes after addChild, so the bubble already has its place and its host when something is
        // done to it.
        shown.treat(*bubble);
        ++i;
    }
    // All were treated without time passing between them, so one wait shows them all at the same
    // age.
    game.wait(seconds);
}

void showLooks(GameDriver& game) {
    const BallProperty carried(Red, BallAttribute::Bat);
    const BallProperty seaHorse(Red, BallAttribute::SeaHorse);
    std::vector<Exhibit> exhibits{{carried}, {seaHorse}};
    for (const BallType type : {Blue, Green, Red, Yellow, Violet, Lava, Rainbow, Fire, Magic, Lightning, BlackHole,
                                Black, CloudedColour, ThreeEyes, Bomb, AddThree, Zombie, Gear}) {
        exhibits.push_back({BallProperty(type)});
    }
    exhibits.insert(exhibits.end(), {{BallProperty(Red), [](Bubble& ball) { ball.Change_to_Lave_fireshoot(true); }},
                                     {BallProperty(Red), [](Bubble& cell) { cell.Deley_change_type(Lava, 0); }},
                                     {BallProperty(Red), [](Bubble& cell) { cell.Deley_change_type(Lava, 1); }},
                                     {BallProperty(Red), &Bubble::change_to_Zombie},
                                     {BallProperty(Red), &Bubble::magic_light},
                                     {BallProperty(BlackHole), &Bubble::swim_hurt},
                                     {BallProperty(ThreeEyes), &Bubble::ball_dropdown},
                                     {BallProperty(Gear), &Bubble::ball_dropdown},
                                     {seaHorse, &Bubble::ball_dropdown},
                                     {BallProperty(Fire), [](Bubble& ball) {
                                          ball.m_step_count = 0;
                                          // The direction has length 1: 0.36 + 0.64.
                                          ball.shootfire({0.6f, 0.8f});
                                          ball.scheduleUpdate();
                                      }}});
    // Thirty exhibits, so six full rows of five.
    exhibit(game, exhibits, 5, 1.2f);
}

void showDeaths(GameDriver& game) {
    std::vector<Exhibit> exhibits;
    for (const int matchSize : {3, 4, 5, 6}) {
        // Copies matchSize, as the loop is long over when `exhibit` calls this. The two fields are
        // set before Deley_death, so that it starts with them in place.
        exhibits.push_back({BallProperty(Red), [matchSize](Bubble& cell) {
                                cell.m_combo_count = matchSize;
                                cell.m_pop_delay = 0;
                                cell.Deley_death();
                            }});
    }
    exhibits.push_back({BallProperty(Red), [](Bubble& cell) {
                            cell.m_burnt = true;
                            cell.die();
                        }});
    for (const BallType type : {Rainbow, Fire, Magic, Lightning, BlackHole, Bomb, AddThree, Zombie}) {
        // A pointer to a member function will do as a treatment: std::function calls it on the
        // bubble it is given.
        exhibits.push_back({BallProperty(type), &Bubble::die});
    }
    // Thirteen exhibits in three columns: four full rows and one bubble over. The wait is much
    // shorter than for the looks, to catch the deaths under way.
    exhibit(game, exhibits, 3, 0.2f);
}

const Shots kShots{{"bubbles-looks", showLooks}, {"bubbles-deaths", showDeaths}};

} // namespace
} // namespace hexpot
