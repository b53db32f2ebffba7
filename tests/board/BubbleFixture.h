/*
 * Gives the bubble tests a minimal host and a board to put cells on. The host stands in for the
 * play layer: it records what a bubble asks of it and answers from fields that a test may set
 * beforehand. Tests add cells to the board, advance the driver and read back the armatures.
 */
#pragma once

#include <gmock/gmock.h>

#include "board/Bubble.h"
#include "board/BubbleHost.h"
#include "engine/animation/ArmatureData.h"
#include "support/GameTest.h"

namespace hexpot {

/// Bubbles over the least that they need of a play layer.
class BubbleFixture : public GameTest {
protected:
    struct TinyHost : Layer, BubbleHost {
        void play_wall_sound(WallKind /*kind*/) override { ++wallContacts; }
        std::vector<RefPtr<Armature>>& comboEffectPool() override { return pool; }
        // While no ceiling is set, the interface's own default applies.
        float flightCeiling() const override { return ceiling.value_or(BubbleHost::flightCeiling()); }
        // The point is recorded whatever the answer, so the list holds the whole trail of
        // questions.
        bool stopsFlight(const Bubble& ball) override {
            testPoints.push_back(ball.position());
            return ball.position().y >= cellsFrom;
        }

        int wallContacts = 0;
        std::optional<float> ceiling;
        /// A ball is stopped from this height on.
        float cellsFrom = std::numeric_limits<float>::max();
        std::vector<Vec2> testPoints;
        std::vector<RefPtr<Armature>> pool;
    };

    BubbleFixture() { host->addChild(board); }

    // The caller gets a counted reference, so it can still inspect a cell that has left the board.
    RefPtr<Bubble> addCell(BallType type, BallAttribute attribute = BallAttribute::Plain) {
        Bubble* cell = Bubble::create(BallProperty(type, attribute, 5, 3));
        board->addChild(cell);
        return cell;
    }

    /// The armatures that are children of the node.
    static std::vector<std::string> armaturesOn(const Node* node) {
        std::vector<std::string> names;
        for (const Node* child : node->children()) {
            if (const auto* armature = dynamic_cast<const Armature*>(child)) {
                names.push_back(armature->data().name);
            }
        }
        return names;
    }

    static std::string movementOf(const Node* bubble, std::string_view decorationName) {
        // The cast is to a reference, so a child that is no armature throws instead of giving
        // null.
        return dynamic_cast<Armature&>(*bubble->childNamed(decorationName)).movement();
    }

    TinyHost* host = driver.show(make<TinyHost>());
    Node* board = Node::create();
};

} // namespace hexpot
