#pragma once

#include <optional>
#include <vector>

#include "board/Grid.h"
#include "play/dropzone/TheBianfu.h"

namespace hexpot {

class gamePhysicalNode;

/// Sends bats into the drop zone as the player earns them, and away again when a combo breaks.
/// The bats become children of its parent, the play layer.
class TheBianfuControl : public Node {
public:
    static TheBianfuControl* create(gamePhysicalNode* dropZone) { return make<TheBianfuControl>(dropZone); }
    explicit TheBianfuControl(gamePhysicalNode* dropZone) : m_dropZone(dropZone) {}

    /// Makes one bat ahead of need.
    void init_bian_pool();
    void clear_bian_pool() { m_bat_pool.clear(); }

    /// Sends a bat from that point, or from beyond the screen's side for (0, 0). When there is no room for
    /// another, raises the level of one that is out.
    void init_bianfu(Vec2 from);
    /// The two oldest bats fly away.
    void comb_false();

    /// The bats that are out, oldest first.
    const std::vector<RefPtr<TheBianfu>>& bats() const { return m_bats; }

protected:
    void onExit() override { clear_bian_pool(); }

private:
    void promoteOne();
    void send(Vec2 from, Vec2 spot);
    std::optional<Vec2> findSpot() const;
    bool isFree(Vec2 spot) const;
    int& countOnSideOf(Vec2 spot);
    void add_box(TheBianfu* bat);
    void bianfu_fly();
    /// Frees a bat for its next use.
    static void delete_self(TheBianfu* bat) { bat->removeFromParent(); }

    gamePhysicalNode* m_dropZone;
    /// The bats hang below this height.
    float m_band_y = launcherHeight();
    // The bats out on each half of the screen.
    int m_left_count = 0;
    int m_right_count = 0;
    std::vector<RefPtr<TheBianfu>> m_bats;
    /// Every bat made for this level; one without a parent is free.
    std::vector<RefPtr<TheBianfu>> m_bat_pool;
};

} // namespace hexpot
