/*
 * Checks what a bubble shows against what it counts as, through creation, changes of type, wounds
 * and falling. The type and life change at once, while pictures and decorations may follow later,
 * so many tests look right after a call and again after a wait. Decorations are found as armatures
 * among the bubble's children, or by name. Where a colour would be drawn at random, the number of
 * colours is set to 1, which makes it Blue.
 */
#include "board/BubbleFixture.h"
#include "board/Decorations.h"
#include "board/Grid.h"
#include "data/BubbleDataMgr.h"
#include "engine/scene/Picture.h"

namespace hexpot {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using enum BallType;
using BubbleLookTest = BubbleFixture;

TEST_F(BubbleLookTest, EveryTypeFillsItsCellAndWearsItsDecoration) {
    const struct {
        BallType type;
        int life;
        std::vector<std::string> armatures;
    } cases[] = {
        {Violet, 1, {}},
        {Lava, 1, {}},
        {Rainbow, 1, {}},
        {Fire, 2, {"HYQ_DJ_Effect"}},
        {Magic, 1, {"MFQ_Effect"}},
        {Lightning, 1, {"shandianqiu_daiji"}},
        {BlackHole, 3, {"heidong"}},
        {Black, 1, {}},
        {ThreeEyes, 1, {"sanyanguai"}},
        {Bomb, 1, {}},
        {AddThree, 1, {"BuChongQiu_DaiJi_Effect"}},
        {Zombie, 1, {"binduqiu"}},
        {Gear, 1, {"chilun"}},
        {static_cast<BallType>(59), 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const RefPtr<Bubble> cell = addCell(c.type);
        EXPECT_TRUE(cell->isVisible());
        // Pictures may differ in size, but each must come out as wide as a cell to within about
        // two pixels.
        EXPECT_NEAR(cell->boundingBox().size.width, cellSize(), 2.1f);
        EXPECT_EQ(cell->m_life, c.life);
        EXPECT_EQ(armaturesOn(cell), c.armatures);
    }
    for (const BallType unseen : {CeilingAnchor, Boss, Anchor, Animal}) {
        EXPECT_FALSE(addCell(unseen)->isVisible());
    }
}

TEST_F(BubbleLookTest, UnderABatOrASeaHorseOnlyTheBlackHoleAndTheAddThreeKeepTheirLooks) {
    // With a single colour to choose from, the colour that replaces the recorded type is sure to
    // be Blue.
    playerData().m_colorCount = 1;
    const struct {
        BallType record;
        BallAttribute attribute;
        std::string_view kept;
        int life;
    } cases[] = {
        {BlackHole, BallAttribute::Bat, "heidong", 3},
        {AddThree, BallAttribute::SeaHorse, "BuChongQiu_DaiJi_Effect", 1},
        {ThreeEyes, BallAttribute::Bat, "", 1},
        {Gear, BallAttribute::SeaHorse, "", 1},
        {Lightning, BallAttribute::Bat, "", 1},
        {Zombie, BallAttribute::SeaHorse, "", 1},
    };
    const std::vector<std::string> lost{"sanyanguai", "chilun", "shandianqiu_daiji", "binduqiu"};
    // The type becomes a colour in every case, yet the black hole keeps its 3 lives along with its
    // armature.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.record));
        const RefPtr<Bubble> cell = addCell(c.record, c.attribute);
        EXPECT_EQ(cell->m_type, Blue);
        EXPECT_EQ(cell->m_life, c.life);
        const std::vector<std::string> worn = armaturesOn(cell);
        // Names are counted instead of comparing the whole list, so an armature not named in this
        // test does not fail it.
        EXPECT_EQ(std::ranges::count(worn, c.kept), c.kept.empty() ? 0 : 1);
        for (const std::string& decoration : lost) {
            EXPECT_EQ(std::ranges::count(worn, decoration), 0) << decoration;
        }
    }
}

TEST_F(BubbleLookTest, ACloudHidesAColourUntilItIsBlownAway) {
    playerData().m_colorCount = 1;
    const RefPtr<Bubble> cell = addCell(CloudedColour);
    EXPECT_EQ(cell->m_type, Blue);
    EXPECT_TRUE(cell->isClouded());
    cell->remove_cloud();
    EXPECT_FALSE(cell->isClouded());
    EXPECT_NE(cell->childNamed(decoration::kCloudFlash), nullptr);
    driver.wait(0.6f);
    // The first flash has ended by now, and a second call on a cell without a cloud must not start
    // another.
    cell->remove_cloud();
    EXPECT_EQ(cell->childNamed(decoration::kCloudFlash), nullptr);
}

TEST_F(BubbleLookTest, AChangeOfTypeSwapsTheDecorations) {
    const RefPtr<Bubble> cell = addCell(Red, BallAttribute::Bat);
    // A new type also takes away the bat, so the fire decoration is the one armature left.
    cell->change_type(Fire);
    EXPECT_EQ(cell->m_attr, BallAttribute::Plain);
    EXPECT_THAT(armaturesOn(cell), ElementsAre("HYQ_DJ_Effect"));
    // The two changes follow without a frame between them. The zombie's decoration must go at
    // once, and nothing it started may replace the green picture during the second that follows.
    cell->change_type(Zombie);
    cell->change_type(Green);
    EXPECT_THAT(armaturesOn(cell), ElementsAre());
    driver.wait(1);
    EXPECT_EQ(cell->picture()->name, "UI_Layout/UI/bubble/win_green.png");
}

TEST_F(BubbleLookTest, ASeaHorseChangesToAnotherColourOnlyAndFallsInIt) {
    playerData().m_colorCount = 1;
    const RefPtr<Bubble> cell = addCell(Blue, BallAttribute::SeaHorse);
    // The sea horse is the first child, and its picture's name tells both the colour and the stage
    // of the animation.
    const auto shown = [&] { return dynamic_cast<Sprite&>(*cell->children().front().get()).picture()->name; };
    // The one colour offered is its own, so nothing changes.
    cell->StepDiscolor({Blue});
    driver.wait(1);
    EXPECT_THAT(shown(), StartsWith("blue_haima_start"));

    // Red is the one entry that differs from the present colour, which makes the choice certain
    // however often Blue is listed.
    cell->StepDiscolor({Blue, Red, Blue});
    EXPECT_EQ(cell->m_type, Red);
    // The type is Red already, but the old colour first plays its ending; the red pictures come
    // after it.
    driver.wait(0.2f);
    EXPECT_THAT(shown(), StartsWith("blue_haima_end"));
    driver.wait(1);
    EXPECT_THAT(shown(), StartsWith("red_haima_start"));

    // The fall begins while the change to Green is still under way. A second later the falling
    // picture must be in place and the animated child hidden, so the unfinished change may not
    // bring it back.
    cell->StepDiscolor({Green});
    cell->ball_dropdown();
    driver.wait(1);
    EXPECT_EQ(cell->picture()->name, "xiaohaima_lv.png");
    EXPECT_FALSE(cell->children().front()->isVisible());
}

TEST_F(BubbleLookTest, LavaAndZombiesCountAtOnceAndShowLater) {
    const RefPtr<Bubble> melting = addCell(Red);
    const RefPtr<Bubble> infected = addCell(Red);
    melting->Deley_change_type(Lava, 0.3f);
    infected->change_to_Zombie();
    driver.wait(0.2f);
    // At 0.2 seconds the delay of 0.3 has not run out, yet the new types count already and the
    // melting cell has no life left.
    EXPECT_EQ(std::tuple(melting->m_type, melting->m_life, infected->m_type), std::tuple(Lava, 0, Zombie));
    // Both cells were Red, so sharing one picture shows that neither has changed its look yet.
    EXPECT_EQ(melting->picture(), infected->picture());
    driver.wait(1.5f);
    EXPECT_EQ(melting->picture()->name, "RYQ_1.png");
    EXPECT_THAT(armaturesOn(melting), ElementsAre());
    EXPECT_EQ(infected->picture()->name, "Balllighting.png");
    EXPECT_THAT(armaturesOn(infected), ElementsAre("binduqiu"));
}

TEST_F(BubbleLookTest, CreaturesFlinchAndThenIdle) {
    const RefPtr<Bubble> monster = addCell(ThreeEyes);
    // Stages 1 and 2 have idle movements of their own, and stage 3 returns to that of stage 0.
    for (const auto& [stage, idle] :
         {std::pair{0, "daiji"}, {1, "diyiqiu_shouji_daiji"}, {2, "dierqiu_shouji_daiji"}, {3, "daiji"}}) {
        monster->m_hit_stage = stage;
        monster->Three_eye_action();
        // Three seconds let the flinch play out, so that the movement read next is the idle one.
        driver.wait(3);
        EXPECT_EQ(movementOf(monster, decoration::kThreeEyes), idle);
    }
    const RefPtr<Bubble> carried = addCell(Red, BallAttribute::Bat);
    carried->hit_by_fire();
    EXPECT_EQ(carried->bat()->movement(), "shouji");
    driver.wait(3);
    EXPECT_EQ(carried->bat()->movement(), "daiji");
}

TEST_F(BubbleLookTest, ABlackHoleShowsItsFirstWound) {
    const RefPtr<Bubble> hole = addCell(BlackHole);
    const std::string intact = movementOf(hole, decoration::kBlackHole);
    // The hole starts with 3 lives. The fourth wound finds it at 0 and must leave it there, not
    // take it to -1.
    for (const int lifeLeft : {2, 1, 0, 0}) {
        hole->swim_hurt();
        EXPECT_EQ(hole->m_life, lifeLeft);
        EXPECT_THAT(armaturesOn(hole), ElementsAre("heidong"));
        // Each wound is compared with the unhurt movement, so the hole may not fall back to it,
        // even at 0 lives.
        EXPECT_NE(movementOf(hole, decoration::kBlackHole), intact);
    }
}

} // namespace
} // namespace hexpot
