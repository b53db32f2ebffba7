#include "board/AlgorithmFunc.h"
#include "engine/animation/Armature.h"
#include "screens/play_ui/NBGuideLayer.h"
#include "screens/play_ui/OverPlayTest.h"

namespace hexpot {
namespace {

class TutorialTest : public OverPlayTest {
protected:
    // The tip is handed no board, so it has to find this node by its name.
    TutorialTest() { board->setName("m_bubble_parent"); }

    void showTip(LeadType tip) {
        open(NBGuideLayer::create())->setLeadType(tip);
        driver.wait(0.5f);
    }
    // Subtracts the height of the cell within the board, so that the cell itself lands at y on the
    // screen.
    void scrollCellTo(Vec2 cell, float y) { board->setPositionY(y - AlgorithmFunc::Enter_pos_Back_pos(cell).y); }

    Node* board = open(Node::create());
};

TEST_F(TutorialTest, AShotTipLetsThroughOnlyATouchOnItsCell) {
    struct Case {
        LeadType tip;
        Vec2 cell;
    };
    for (const Case& c : {Case{LeadType::FirstShot, {6, 4}}, Case{LeadType::RainbowBall, {9, 5}},
                          Case{LeadType::FireBall, {3, 20}}, Case{LeadType::MagicBall, {0, 16}}}) {
        host->touches = host->releases = 0;
        scrollCellTo(c.cell, 800);
        const Vec2 centre = AlgorithmFunc::Enter_pos_Back_pos_with_this(c.cell, board);
        showTip(c.tip);
        EXPECT_EQ(driver.find<Armature>()->screenPosition(), centre);

        tapAllRound();
        // 52 to the side is outside, yet 46 both ways, about 65 from the centre, is inside. The
        // open area is therefore a square and not a circle.
        driver.tapAt(centre + Vec2{52, 0});
        EXPECT_EQ(host->touches, 0);
        ASSERT_TRUE(driver.find<NBGuideLayer>());

        driver.tapAt(centre + Vec2{46, 46});
        EXPECT_EQ(host->releases, 1);
        EXPECT_FALSE(driver.find<NBGuideLayer>());
    }
}

TEST_F(TutorialTest, OnlyTheSpotlightIsLeftBright) {
    open(ColorLayer::create({255, 255, 255}, 255));
    scrollCellTo({6, 4}, 800);
    showTip(LeadType::FirstShot);
    const Vec2 centre = driver.find<Armature>()->screenPosition();
    EXPECT_EQ(driver.pixelAt(centre + Vec2{-20, 20}).b, 255);
    // 102 is 40 percent of 255, which is what the shade leaves of the white layer.
    EXPECT_NEAR(driver.pixelAt(centre + Vec2{-120, 20}).b, 102, 2);
}

TEST_F(TutorialTest, ATipWithoutASpotlightOnTheScreenGoesAtAnyTouch) {
    // Puts the cell of the fire ball tip below the screen, so that this tip has no spotlight to
    // show either.
    scrollCellTo({3, 20}, -200);
    for (const LeadType tip : {LeadType::Save, LeadType::Wheel, LeadType::Boss, LeadType::FireBall}) {
        host->touches = 0;
        showTip(tip);
        EXPECT_FALSE(driver.find<Armature>()->isShown());
        driver.tapAt(driver.widget("change_world")->screenPosition());
        EXPECT_FALSE(driver.find<NBGuideLayer>());
        EXPECT_EQ(host->touches, 1);
    }
}

} // namespace
} // namespace hexpot
