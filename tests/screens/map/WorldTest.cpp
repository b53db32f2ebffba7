/*
 * Tests the map itself: its level buttons, the avatar's walk, scrolling, page decorations, and how
 * it copes with bad saves and tables. Progress is written through standAt or winUpTo before the
 * map is shown, since the map is built from it. Most tests then use visitMap; those about the
 * first moments call SceneFlow::showMap and step the frames themselves, because buttons are built
 * over several frames and the avatar takes time to arrive. Positions are read from the nodes
 * inside the scroll view.
 */
#include <algorithm>
#include <set>

#include "data/BubbleSaveMgr.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "screens/map/MapTest.h"

namespace hexpot {
namespace {

class WorldTest : public MapTest {
protected:
    std::string buttonPicture(int level) const {
        // The cast to a reference throws if the button is no Image. The button has to exist
        // already, as levelButton returns null for one that is not built.
        return dynamic_cast<Image&>(*levelButton(driver, level)).picture()->name;
    }
    std::string icon(int level) const {
        return dynamic_cast<Sprite&>(*levelButton(driver, level)->children().front()).picture()->name;
    }

    std::set<int> decoratedPages() const {
        constexpr int kFirstTag = 330000;
        std::set<int> pages;
        for (const Node* child : view()->inner()->children()) {
            if (child->tag() >= kFirstTag) {
                // Each page has a block of 100 tags: 330215 gives 215 / 100 = 2, so page 2. The
                // set folds the many decorations of a page into one entry.
                pages.insert((child->tag() - kFirstTag) / 100);
            }
        }
        return pages;
    }
};

TEST_F(WorldTest, AFreshMapOffersLevelOneAlone) {
    visitMap(driver);
    EXPECT_EQ(buttonPicture(1), "Map/level_play.png");
    EXPECT_EQ(levelButton(driver, 2), nullptr);
    EXPECT_TRUE(avatarIsAt(1));
    EXPECT_NE(view()->findNamed("armatureGuanKai"), nullptr);
    openLevel(driver, 1);
    EXPECT_EQ(driver.host().interstitials, 1);
}

TEST_F(WorldTest, ALevelShowsWhatItIntroducesUntilItIsWon) {
    standAt(2);
    visitMap(driver);
    EXPECT_EQ(icon(2), "Map/icon/ball/rainbow_icon.png");
    standAt(36);
    visitMap(driver);
    EXPECT_EQ(icon(2), "Map/classic.png");
    // Level 35 is won by now and still keeps its own icon, while level 2 has changed to the
    // classic one.
    EXPECT_EQ(icon(35), "Map/icon/magischool_icon.png");
    EXPECT_EQ(buttonPicture(35), "Map/level_win.png");
}

TEST_F(WorldTest, TheLastLevelShowsItsStarsThoughNoneFollowsIt) {
    const auto threeStars = [this] {
        visitMap(driver);
        return std::ranges::count(driver.findAll<Sprite>(), "map_star3.png",
                                  [](Sprite* sprite) { return sprite->picture()->name; });
    };
    standAt(kLastLevel);
    // Lower levels may show three stars too, so only the difference between two counts is
    // compared. The map is visited anew for each count, which makes it draw the stars just saved.
    const auto before = threeStars();
    playerData().setLvStar(kLastLevel, 3);
    EXPECT_EQ(threeStars(), before + 1);
}

TEST_F(WorldTest, ButtonsNearTheFocusComeFirstAndEveryLevelGetsExactlyOne) {
    standAt(120);
    // The focus is the level played last, not the newest one. After one frame the buttons from 21
    // to 80 are expected, about 30 on either side of 50, and 120 as the newest level; 119 still
    // has to wait.
    playerData().m_lastPlayedLevel = 50;
    SceneFlow::showMap();
    driver.step();
    for (const int level : {21, 80, 120}) {
        EXPECT_NE(levelButton(driver, level), nullptr) << level;
    }
    for (const int level : {19, 82, 119}) {
        EXPECT_EQ(levelButton(driver, level), nullptr) << level;
    }
    EXPECT_NEAR(levelButton(driver, 50)->screenPosition().y, 365, 1);

    driver.wait(1);
    for (int level = 1; level <= 120; ++level) {
        const auto isItsButton = [level](const Node* node) {
            return node->tag() == SelectLevel::kLevelTagBase + level;
        };
        // Level 120 was built ahead of its turn, so this also catches a second button made for it
        // when the rest are filled in.
        EXPECT_EQ(std::ranges::count_if(view()->inner()->children(), isItsButton), 1) << level;
    }
}

TEST_F(WorldTest, TheAvatarSetsOutFromTheLastLevelEvenWhenItsButtonIsNotBuiltYet) {
    winUpTo(120);
    playerData().m_lastPlayedLevel = 5;
    SceneFlow::showMap();
    driver.step();
    // Kept for later: the avatar already stands at level 119, but that button, far from the focus
    // at 5, may not exist yet to compare with.
    const Vec2 start = avatar()->position();
    EXPECT_EQ(buttonPicture(120), "Map/n_level.png");
    driver.wait(2);
    // The avatar stands 10 right of and 56 above its button, a distance of about 57, which is
    // within the 90 that avatarIsAt allows.
    EXPECT_EQ(start, levelButton(driver, 119)->position() + Vec2(10, 56));
    EXPECT_TRUE(avatarIsAt(120));
    EXPECT_EQ(buttonPicture(120), "Map/level_play.png");
    EXPECT_EQ(playerData().getShowMapLv(), 120);
}

TEST_F(WorldTest, ANewLevelOpensOnlyOnceTheAvatarIsThere) {
    winUpTo(4);
    SceneFlow::showMap();
    driver.wait(0.5f);
    // The avatar is still on its way after half a second, so the tap is ignored. The same tap
    // works 1.2 seconds later.
    driver.tap(levelButton(driver, 4));
    EXPECT_EQ(count<StartDialog>(), 0U);
    driver.wait(1.2f);
    driver.tap(levelButton(driver, 4));
    EXPECT_EQ(count<StartDialog>(), 1U);
}

TEST_F(WorldTest, ScrollsByDragAndWheelAndADragFromAButtonOpensNothing) {
    standAt(60);
    visitMap(driver);
    const Vec2 button = levelButton(driver, 60)->screenPosition();
    const float before = view()->offset();
    driver.drag(button, button - Vec2{0, 200});
    EXPECT_GT(view()->offset(), before + 150);
    EXPECT_EQ(count<StartDialog>(), 0U);

    // Lets the movement left over from the drag die down, so that the next change in offset comes
    // from the wheel.
    driver.wait(3);
    const float dragged = view()->offset();
    driver.turnWheel({360, 640}, -2);
    driver.wait(1);
    EXPECT_LT(view()->offset(), dragged - 200);
}

TEST_F(WorldTest, OnlyTheTwoPagesInViewAreDecorated) {
    visitMap(driver);
    const std::vector<std::pair<float, std::set<int>>> stops{
        {1189, {0, 1}}, {1190, {1, 2}}, {6968, {5, 6}}, {0, {0, 1}}};
    for (const auto& [offset, pages] : stops) {
        view()->setOffset(offset);
        driver.step(3);
        EXPECT_EQ(decoratedPages(), pages) << offset;
    }
}

TEST_F(WorldTest, TheBackKeyLeavesOnlyOnceTheMapIsReady) {
    SceneFlow::showMap();
    driver.step();
    // One frame after the map appears the key does nothing; the same key works 0.2 seconds later.
    driver.pressBack();
    driver.wait(0.2f);
    ASSERT_EQ(count<SelectLevel>(), 1U);
    driver.pressBack();
    driver.step();
    EXPECT_EQ(count<SelectLevel>(), 0U);
}

TEST_F(WorldTest, SavedValuesOutOfRangeReadAsTheNearestValidOnes) {
    using enum BUBBLE_SAVE_ID;
    for (const int wild : {9999, -7}) {
        for (const BUBBLE_SAVE_ID slot : {Lives, UnlockedLevel, AvatarLevel, LoginDay}) {
            // Writes the raw slots, so the values are first checked when they are read back.
            BubbleSaveMgr::getInstance()->setIntSave(slot, wild);
        }
        // With the clock started now, no life is gained before the label is read, and -7 shows as
        // exactly 0.
        playerData().setLastTime(BubbleDataMgr::getCurrentTime());
        visitMap(driver);
        EXPECT_TRUE(avatarIsAt(wild > 0 ? kLastLevel : kFirstLevel));
        EXPECT_EQ(text("AtlasLabel_Life_num"), wild > 0 ? "10" : "0");
    }
}

TEST_F(WorldTest, MissingAndShortRecordsAreSkippedWithALogLine) {
    const TempFolder tables;
    // Row 2 and the owl's row are cut short, and level 4, the newest, has no row at all. The
    // avatar therefore stands at 3, the last level with a button.
    tables.write("CSV/LevelMapData.csv", "#\nlevel,x,y,page,end\n1,200,900,1,\n2,300\n3,400,900,1,\n");
    tables.write("env.csv", "#\nname,file,movement,x,y,kind,page,a,b,end\nowl,owl.json\n");
    Files::get().prependSearchPath(tables.path());
    // The tables have to be read again after the search path changes, or the lists would still
    // hold the real ones.
    playerData().ReadButtonList();
    playerData().ReadArmatureList();
    standAt(4);
    visitMap(driver);
    EXPECT_EQ(driver.takeBadContent().size(), 3U);
    EXPECT_EQ(levelButton(driver, 2), nullptr);
    EXPECT_TRUE(avatarIsAt(3));
    openLevel(driver, 3);
}

/// The box on the screen round a node and whatever of it is shown.
Rect shownBox(const Node& node) {
    // Starts from the node's own box and widens it by each visible child's, recursively. A hidden
    // child or one of zero width is left out together with its children.
    Rect box = node.toScreen().bounds({{}, node.contentSize()});
    for (const Node* child : node.children()) {
        if (child->isVisible() && child->contentSize().width > 0) {
            const Rect inner = shownBox(*child);
            const float left = std::min(box.left(), inner.left());
            const float bottom = std::min(box.bottom(), inner.bottom());
            box = {{left, bottom},
                   {std::max(box.right(), inner.right()) - left, std::max(box.top(), inner.top()) - bottom}};
        }
    }
    return box;
}

bool overlap(const Rect& some, const Rect& other) {
    // Boxes that merely share an edge do not overlap: 0 to 10 and 10 to 20 fail the strict
    // comparison.
    return some.left() < other.right() && other.left() < some.right() && some.bottom() < other.top() &&
           other.bottom() < some.top();
}

bool isWithin(const Node* node, const Node* ancestor) {
    // The walk starts at the node itself, so a node counts as within itself.
    for (; node; node = node->parent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

TEST_F(WorldTest, NoLevelButtonPassesUnderAButtonThatStaysPut) {
    standAt(kLastLevel);
    driver.host().videoReady = true;
    visitMap(driver);
    // Gives the map time to build the last buttons, since the loop below dereferences the button
    // of every level.
    driver.wait(5);
    const float barBottom = shownBox(*driver.widget<Widget>("Panel_Top")).bottom();
    std::vector<std::pair<std::string, Rect>> fixed;
    for (const Widget* widget : driver.findAll<Widget>()) {
        const Rect box = shownBox(*widget);
        // Collects touchable widgets outside the scroll view that reach below the top bar and are
        // not off the screen to the left.
        if (widget->isShown() && widget->isTouchEnabled() && !isWithin(widget, view()) && box.bottom() < barBottom &&
            box.right() > 0) {
            fixed.emplace_back(widget->name(), box);
        }
    }
    // Without this, an empty list would let the test pass with nothing compared.
    ASSERT_GE(fixed.size(), 4U);

    constexpr float kStep = 16;
    std::set<std::pair<int, std::string>> covered;
    for (float offset = 0; offset <= view()->inner()->contentSize().height - visibleSize().height; offset += kStep) {
        view()->setOffset(offset);
        driver.step();
        for (int level = kFirstLevel; level <= kLastLevel; ++level) {
            const Rect box = shownBox(*levelButton(driver, level));
            // Skips a button that is wholly behind the top bar or below the screen.
            if (box.bottom() >= barBottom || box.top() <= 0) {
                continue;
            }
            for (const auto& [name, place] : fixed) {
                if (overlap(box, place)) {
                    // A button may cross the same widget at many offsets; the set reports each
                    // pair once.
                    covered.emplace(level, name);
                }
            }
        }
    }
    for (const auto& [level, name] : covered) {
        ADD_FAILURE() << "level " << level << " passes under " << name;
    }
}

} // namespace
} // namespace hexpot
