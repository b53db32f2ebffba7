/*
 * Checks the helpers that screens share: dialogs and their hold on touches and on the popup flag,
 * panel layout, armature effects, gold and random numbers. Most of it runs in a launched game with
 * nodes added to its scene, but the random test needs no game and uses a plain TEST.
 */
#include <cstdlib>
#include <set>

#include "services/Dialog.h"
#include "services/Effects.h"
#include "services/Gold.h"
#include "services/Random.h"
#include "services/Widgets.h"
#include "support/GameTest.h"

namespace hexpot {
namespace {

class HelpersTest : public GameTest {
protected:
    // The button's callback keeps a reference to the counter, so the counter must outlive the last
    // tap.
    static Button* addButton(Node* parent, Vec2 position, int& taps) {
        Button* button = Button::create("ui/close");
        button->setPosition(position);
        parent->addChild(button, 1);
        bindButton(button, [&taps] { ++taps; });
        return button;
    }
};

// Makes content() public, so that a test can put widgets inside the dialog.
struct PlainDialog : Dialog {
    using Dialog::content;
    using Dialog::Dialog;
};

TEST_F(HelpersTest, ADialogKeepsTouchesFromWhatLiesBeneathUntilItGoes) {
    int beneath = 0;
    int inside = 0;
    addButton(driver.show(Node::create()), {50, 50}, beneath);
    auto* dialog = driver.show(make<PlainDialog>());
    Button* own = addButton(dialog->content(), {360, 640}, inside);

    EXPECT_LT(dialog->scaleX(), 1);
    // This tap comes while the dialog is still growing, so touches must be held back from its
    // first moment. The single click sound counted below belongs to the inner button: a blocked
    // tap is silent too.
    driver.tapAt({50, 50});
    driver.wait(0.3f);
    EXPECT_EQ(dialog->scaleX(), 1);
    driver.tap(own);
    EXPECT_EQ(beneath, 0);
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(driver.timesPlayed("sfx_click_generic.mp3"), 1);

    dialog->removeFromParent();
    driver.tapAt({50, 50});
    EXPECT_EQ(beneath, 1);
}

TEST_F(HelpersTest, AFingerThatWasDownDoesNotActThroughANewDialog) {
    int beneath = 0;
    addButton(driver.show(Node::create()), {50, 50}, beneath);
    driver.press({50, 50});
    driver.show(make<Dialog>());
    driver.release({50, 50});
    EXPECT_EQ(beneath, 0);
}

TEST_F(HelpersTest, ThePopupFlagIsHeldUntilTheLastDialogHasGone) {
    Dialog* lower = driver.show(make<PlainDialog>());
    driver.show(make<Dialog>())->removeFromParent();
    // This dialog stays open to the end but does not count as a holder, so the flag falls as soon
    // as the lower one goes.
    driver.show(make<Dialog>(DialogStyle{.holdsPopupFlag = false}));
    EXPECT_TRUE(playerData().getShow_WinLayer());
    lower->removeFromParent();
    EXPECT_FALSE(playerData().getShow_WinLayer());
}

TEST_F(HelpersTest, OnlyPanelsShiftTheirChildren) {
    const auto nest = [](Node* parent, Node* child, Size size) {
        child->setAnchor({0.5f, 0.5f});
        child->setContentSize(size);
        parent->addChild(child);
        return child;
    };
    Node* outer = nest(driver.scene(), Panel::create(), {600, 400});
    Node* inner = nest(outer, Panel::create(), {100, 60});
    Node* button = nest(inner, Button::create(), {40, 40});
    Node* caption = nest(button, Node::create(), {});

    // One call reaches nested panels, moving each child by half its panel's size: 600 by 400 gives
    // (300, 200), and 100 by 60 gives (50, 30). The caption stays at zero because its parent is a
    // button. For widgetPoint, the inner panel's corner lies at (250, 170), and adding (50, 30)
    // gives (300, 200).
    adjustLayoutPostion1(outer);
    EXPECT_EQ(inner->position(), Vec2(300, 200));
    EXPECT_EQ(button->position(), Vec2(50, 30));
    EXPECT_EQ(caption->position(), Vec2());
    EXPECT_EQ(widgetPoint(button, outer), Vec2(300, 200));
}

TEST_F(HelpersTest, AnEffectRemovesItselfAfterOneRoundAndAFigureStays) {
    // Weak pointers let the test see a node go without keeping it alive.
    const WeakPtr effect = playEffect(driver.scene(), "TitleWitch", 0, {});
    const WeakPtr figure = addArmature(driver.scene(), "TitleWitch", "brew", {});
    driver.wait(1);
    EXPECT_TRUE(effect);
    driver.wait(10);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(figure);
}

TEST_F(HelpersTest, GoldNeverGoesBelowZeroOrWrapsRound) {
    EXPECT_FALSE(payGold(1001));
    // The exact sum still being there shows that the refused payment took nothing.
    EXPECT_TRUE(payGold(1000));
    EXPECT_EQ(playerData().getGold(), 0);
    earnGold(INT_MAX - 1);
    // Plain int addition would overflow here, so the total has to stop at kMostCount.
    earnGold(1000);
    EXPECT_EQ(playerData().getGold(), BubbleDataMgr::kMostCount);
}

TEST(RandomTest, DrawsAreThoseOfTheCLibraryAndRangesIncludeBothEnds) {
    seedRandom(0xDEADBEEF);
    // Both generators get the same seed but must keep separate states, or the draws would take
    // turns on one sequence and differ. A raw draw of 7 gives -1 + 7 % 5 = 1.
    srand48(0xDEADBEEF);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int drawn = BubbleRandInt(-1, 3);
        ASSERT_EQ(drawn, -1 + lrand48() % 5);
        seen.insert(drawn);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2, 3}));
}

} // namespace
} // namespace hexpot
