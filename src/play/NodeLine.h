#pragma once

#include <vector>

#include "data/Prelude.h"
#include "engine/scene/Sprite.h"
#include "play/AimPath.h"

namespace hexpot {

class WyxGameScene;

/// One dot of the aiming guide.
class line : public Sprite {
public:
    static line* create() { return make<line>(); }
    line();

    /// 0 to 4 for the colours and 5 for white; 6 more for the glowing dots of the blue potion.
    void change_type(int index);
};

/// The dotted aiming guide. It also has the play layer light the row that a magic ball will clear.
class NodeLine : public Node {
public:
    static NodeLine* create() { return make<NodeLine>(); }
    NodeLine();

    /// Draws the guide for the play layer's present aim.
    void initLine(WyxGameScene& scene);
    void delete_line() { setVisible(false); }
    /// The way that the last march found, hidden dots included.
    const AimPath& path() const { return m_path; }

private:
    void showDots(const std::vector<Vec2>& points, int look);

    /// Its children; those beyond the present path are hidden.
    std::vector<line*> m_line_vt;
    AimPath m_path;
};

} // namespace hexpot
