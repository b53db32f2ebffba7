/*
 * Sends touches, drags and wheel turns through the driver and checks who hears them. Two records
 * are kept: plain listeners add their letter to a string, and a button adds its events to a list.
 * Comparing both shows whether a touch was taken, passed on or cancelled. Several tests change or
 * remove listeners from inside a handler, while the touch is still being handed round.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "support/DriverTest.h"

namespace hexpot {
namespace {

using namespace engine;
using enum TouchEventType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kOnButton{300, 600};

class Touches : public DriverTest {
protected:
    Node* addListener(char mark, int z) {
        Node* node = driver.show(Node::create());
        node->setZ(z);
        // Returning true accepts the touch. Whether listeners below hear it as well depends on the
        // node's `swallows` flag.
        node->listenToTouches().began = [this, mark](const Touch&) {
            heard += mark;
            return true;
        };
        return node;
    }

    Button* makeButton() {
        Button* button = Button::create();
        button->setContentSize({100, 100});
        button->setPosition(kOnButton);
        button->setTouchHandler([this](Widget*, TouchEventType type) {
            // Moved is left out because the number of moves depends on how a drag is cut into
            // steps.
            if (type != Moved) {
                events.push_back(type);
            }
        });
        return button;
    }

    ScrollView* showScrollView() {
        ScrollView* view = driver.show(ScrollView::create());
        // The order matters: the scrolled area keeps the height of 5000 when the view then shrinks
        // to 1280, which leaves 5000 - 1280 = 3720 to scroll.
        view->setContentSize({720, 5000});
        view->setContentSize({720, 1280});
        view->inner()->addChild(makeButton());
        return view;
    }

    std::string heard;
    std::vector<TouchEventType> events;
};

TEST_F(Touches, GoToTheTopmostFirstAndSwallowingIsReadAfterTheHandler) {
    Node* top = addListener('t', 3);
    addListener('b', 1);
    addListener('m', 2)->setVisible(false);
    driver.tapAt({10, 10});
    EXPECT_EQ(heard, "t");

    // The new handler adds no letter and clears the flag while it runs. The touch still passes on,
    // so the flag is read after the handler returns. "m" hears it although its node is invisible,
    // and swallows it before "b".
    top->listenToTouches().began = [top](const Touch&) {
        top->listenToTouches().swallows = false;
        return true;
    };
    driver.tapAt({10, 10});
    EXPECT_EQ(heard, "tm");
}

TEST_F(Touches, AHandlerMayRemoveItselfAndTheListenersBelowIt) {
    addListener('b', 0);
    Node* middle = addListener('m', 1);
    Node* top = addListener('t', 2);
    top->listenToTouches().swallows = false;
    top->listenToTouches().ended = [this](const Touch&) { heard += 'x'; };
    // The handler drops its own listener and then still uses the captured `middle`, so the closure
    // must outlive the removal. Neither 'm' nor the 'x' of the ended handler may appear.
    top->listenToTouches().began = [=](const Touch&) {
        top->stopListeningToTouches();
        middle->removeFromParent();
        return true;
    };
    driver.tapAt({10, 10});
    EXPECT_EQ(heard, "b");
}

// A tap that the button does not take reaches the listener below it. Three such taps give "bbb";
// the fourth goes to the button and adds no letter.
TEST_F(Touches, PassThroughHiddenAndDisabledWidgets) {
    addListener('b', -1);
    Node* holder = driver.show(Node::create());
    Button* button = makeButton();
    holder->addChild(button);

    holder->setVisible(false);
    driver.tapAt(kOnButton);
    holder->setVisible(true);
    button->setEnabled(false);
    driver.tapAt(kOnButton);
    button->setEnabled(true);
    button->setTouchEnabled(false);
    driver.tapAt(kOnButton);
    EXPECT_THAT(events, IsEmpty());

    button->setTouchEnabled(true);
    driver.tapAt(kOnButton);
    EXPECT_THAT(events, ElementsAre(Began, Ended));
    EXPECT_EQ(heard, "bbb");
}

// The second finger neither ends the first touch nor starts its own. The release at x = 500 is 200
// from the button, which is 100 wide.
TEST_F(Touches, AReleaseOutsideIsACancelAndASecondFingerDoesNothing) {
    driver.show(makeButton());
    driver.press(kOnButton);
    driver.press(kOnButton, 1);
    driver.release(kOnButton, 1);
    driver.release({500, 600});
    EXPECT_THAT(events, ElementsAre(Began, Cancelled));
}

// A drag of 5 is still a tap and scrolls nothing. One of 300 cancels the button, and the offset
// ends beyond 400, so the view coasted after the release; a further second then changes nothing.
TEST_F(Touches, ADragFromAButtonScrollsCoastsAndCancels) {
    const ScrollView* view = showScrollView();
    driver.drag(kOnButton, kOnButton + Vec2{0, -5});
    EXPECT_THAT(events, ElementsAre(Began, Ended));
    EXPECT_EQ(view->offset(), 0);

    driver.drag(kOnButton, kOnButton + Vec2{0, -300});
    EXPECT_THAT(events, ElementsAre(Began, Ended, Began, Cancelled));
    driver.wait(3);
    const float rest = view->offset();
    EXPECT_GT(rest, 400);
    driver.wait(1);
    EXPECT_EQ(view->offset(), rest);
}

TEST_F(Touches, TheWheelScrollsWithinBoundsUnlessAMaskLiesAbove) {
    ScrollView* view = showScrollView();
    driver.press(kOnButton);
    // The pressed button is removed before the finger lifts, so the release has to cope with a
    // target that is gone.
    view->inner()->removeAllChildren();
    driver.release(kOnButton);
    driver.turnWheel(kOnButton, 100);
    driver.wait(2);
    EXPECT_EQ(view->offset(), 5000 - 1280);

    // 100 percent is offset 0, the far end from where the wheel stopped. A turn would move the
    // view from there if the listener above did not block it.
    view->jumpToPercent(100);
    addListener('m', 1);
    driver.turnWheel(kOnButton, 1);
    driver.wait(1);
    EXPECT_EQ(view->offset(), 0);
}

} // namespace
} // namespace hexpot
