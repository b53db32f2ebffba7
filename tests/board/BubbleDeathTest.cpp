/*
 * Kills bubbles in several ways and follows them until they leave the board, checking how long
 * that takes, which effects they leave and that nothing stays behind. A burnt or plain death goes
 * through die(), a matched one through pop(), which sets the match size and delay before it starts
 * the death. The board is shared by the rounds of a test, so each round waits for its effects to
 * end before the next begins.
 */
#include "board/BubbleFixture.h"

namespace hexpot {
namespace {

using enum BallType;
using Names = std::vector<std::string>;

class DyingBubbleTest : public BubbleFixture {
protected:
    // The match size and delay are set first because the death that follows depends on them. The
    // returned reference keeps the cell readable after the board lets go of it.
    RefPtr<Bubble> pop(int matchSize, float popDelay) {
        RefPtr<Bubble> cell = addCell(Red);
        cell->m_combo_count = matchSize;
        cell->m_pop_delay = popDelay;
        cell->Deley_death();
        return cell;
    }

    // Time is counted in frames of a sixtieth of a second, so the tolerance of 0.02 used by the
    // callers is little more than one frame.
    float secondsUntilGone(const Bubble* cell) {
        const int start = driver.frameCount();
        driver.waitFor("the cell to go", [cell] { return cell->parent() == nullptr; });
        return static_cast<float>(driver.frameCount() - start) / 60;
    }
};

TEST_F(DyingBubbleTest, EachTypeDiesOnceWithItsEffectAndLeavesNothingBehind) {
    const struct {
        BallType type;
        bool burnt;
        float seconds;
        Names effects;
    } cases[] = {
        {Red, false, 0.18f, {}},
        {Lava, false, 0.18f, {}},
        {Red, true, 0, {"hyq_siwang"}},
        {Zombie, true, 0, {"hyq_siwang"}},
        {Zombie, false, 0, {"binduqiu"}},
        {BlackHole, true, 0, {"heidong_shouji"}},
        {Rainbow, true, 0, {"CHQ_Effect"}},
        {AddThree, true, 0, {"BuChongQiu_ShouJi_Effect"}},
        {Bomb, true, 0, {"TYH_SJ_Effect", "TY_SJ_Effect"}},
        {Fire, true, 0, {"huoyanqiu_baozha_"}},
        {Lightning, true, 0.42f, {"TY_SJ_Effect"}},
        {Magic, true, 0.06f, {"MFQ_Effect"}},
    };
    driver.step();
    const int nodesBefore = Node::liveCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        {
            // The reference ends with this block; held any longer, it would keep the cell alive
            // and spoil the node count below.
            const RefPtr<Bubble> cell = addCell(c.type);
            cell->m_burnt = c.burnt;
            cell->die();
            // The second death is made a burnt one so that a repeat would show: a plain Red
            // expects no effect, yet a burnt one leaves "hyq_siwang".
            cell->m_burnt = true;
            cell->die();
            EXPECT_EQ(cell->m_life, 0);
            EXPECT_NEAR(secondsUntilGone(cell), c.seconds, 0.02f);
        }
        EXPECT_EQ(armaturesOn(board), c.effects);
        driver.wait(3);
        EXPECT_EQ(Node::liveCount(), nodesBefore);
    }
    // These are totals over the whole table, with die() called twice on each cell.
    EXPECT_EQ(driver.timesPlayed("sfx_lightning.mp3"), 2);
    EXPECT_EQ(driver.timesPlayed("sfx_blocker_blackhole.mp3"), 1);
}

TEST_F(DyingBubbleTest, AnchorsAndPartsOfCreaturesStayInPlace) {
    for (const BallType type : {CeilingAnchor, Boss, Animal}) {
        const RefPtr<Bubble> cell = addCell(type);
        cell->die();
        driver.wait(1);
        // Life still drops to 0, so a cell on the board is not necessarily a living one.
        EXPECT_EQ(cell->m_life, 0);
        EXPECT_EQ(cell->parent(), board);
    }
}

TEST_F(DyingBubbleTest, ASmallMatchFlashesEachCellAfterItsDelay) {
    for (const float popDelay : {0.0f, 5.0f}) {
        // A delay of 5 means 0.08 * 5 + 0.1 = 0.5 seconds.
        EXPECT_NEAR(secondsUntilGone(pop(3, popDelay)), 0.08f * popDelay + 0.1f, 0.02f);
        EXPECT_EQ(board->children().size(), 1U);
        driver.wait(0.6f);
    }
    EXPECT_TRUE(host->pool.empty());
}

TEST_F(DyingBubbleTest, BiggerMatchesBurstBiggerWithEffectsFromThePool) {
    // The movement grows with the match up to the third: 6 and 20 both use index 2.
    for (const auto& [size, movement] : {std::pair{4, 0}, {5, 1}, {6, 2}, {20, 2}}) {
        pop(size, 1);
        secondsUntilGone(pop(size, 1));
        // Each round needs two effects and the pool stays at two, so later rounds must reuse those
        // of the first.
        ASSERT_EQ(host->pool.size(), 2U);
        EXPECT_EQ(armaturesOn(board), Names(2, "XC_lianxiao_Effect"));
        EXPECT_EQ(board->children().size(), 2U) << "no flash";
        EXPECT_EQ(host->pool[0]->movement(), host->pool[0]->data().movements.at(movement).name);
        driver.waitFor("the bursts to end", [this] { return board->children().empty(); });
    }
}

} // namespace
} // namespace hexpot
