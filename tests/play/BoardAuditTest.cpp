/*
 * Checks that auditBoard finds nothing on a fresh level and names the fault after a deliberate
 * sabotage. Each table entry pairs part of the expected message with a lambda that breaks one
 * thing, and the level restarts for each entry so that no fault carries over.
 */
#include "driver/game/BoardAudit.h"
#include "support/LevelTest.h"

namespace hexpot {
namespace {

using BoardAuditTest = LevelTest;

TEST_F(BoardAuditTest, NamesWhatIsWrongWithABoard) {
    const std::pair<const char*, std::function<void()>> sabotages[] = {
        {"not drawn", [this] { driver.cell(1, 0)->removeFromParent(); }},
        {"dead", [this] { driver.cell(1, 0)->m_life = 0; }},
        {"stand at its place", [this] { driver.cell(1, 0)->setPositionY(30); }},
        {"flood", [this] { driver.cell(1, 0)->m_visited = true; }},
        {"hangs from nothing",
         [this] { const_cast<BoardMap&>(driver.layer().board()).EraseBubble(driver.cell(0, 1)); }},
        {"not on the map",
         [this] { driver.layer().boardNode()->addChild(Bubble::create(BallProperty(BallType::Red))); }},
        {"counter", [this] { driver.widget<Label>("AtlasLabel_ball_number")->setNumber(99); }},
    };
    for (const auto& [fault, sabotage] : sabotages) {
        driver.startLevel("R R G G B B R R G G B\n R\nG");
        EXPECT_THAT(auditBoard(driver.layer()), testing::IsEmpty());
        sabotage();
        // Contains allows further messages, since one sabotage may break several rules at once.
        EXPECT_THAT(auditBoard(driver.layer()), testing::Contains(testing::HasSubstr(fault)));
    }
}

} // namespace
} // namespace hexpot
