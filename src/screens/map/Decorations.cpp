/*
 * Keeps decorations alive near the view alone, so that the long world holds few animated nodes at
 * a time. groupDecorations sorts the records into pages, and must run before the first scroll.
 * InitAnimation then turns the scroll offset into a page, drops what lies outside that page and
 * the next, and has addDecorations build what is missing. m_liveDecorations lists what exists, and
 * its tags lead back to the nodes.
 */
#include <algorithm>
#include <utility>

#include "data/BubbleDataMgr.h"
#include "engine/animation/Particles.h"
#include "engine/core/Log.h"
#include "screens/map/SelectLevel.h"
#include "screens/map/World.h"
#include "services/Effects.h"

namespace hexpot {
namespace {

namespace Column {
enum : std::size_t { Name, File, Movement, X, YFromPageBottom, Kind, Page };
}
enum class DecorationKind { Armature = 1, Particles = 2 };

constexpr int kTagBase = 330000;
// Also the most records a page can hold before its tags run into those of the next page.
constexpr int kTagsPerPage = 100;
/// The pages of decorations begin this far below those of the world.
constexpr int kPageDrop = 245;
/// The next page takes over this far before the view's lower edge reaches it.
constexpr int kPageLead = 90;

/// Null for a kind that the map does not know.
Node* addDecoration(Node* world, const CsvRecord& record, Vec2 position) {
    switch (static_cast<DecorationKind>(intAt(record, Column::Kind))) {
    case DecorationKind::Armature:
        return addArmature(world, ArmatureFile{textAt(record, Column::Name), textAt(record, Column::File)},
                           textAt(record, Column::Movement), position, WorldZ::kDecoration);
    case DecorationKind::Particles: {
        ParticleSystem* particles = ParticleSystem::create(textAt(record, Column::File));
        particles->setPosition(position);
        world->addChild(particles, WorldZ::kDecoration);
        return particles;
    }
    }
    return nullptr;
}

} // namespace

void SelectLevel::groupDecorations() {
    for (const CsvRecord& record : playerData().getArmatureList()) {
        const int page = intAt(record, Column::Page);
        // The table counts pages from 1 and the array from 0. A record outside the range is logged
        // and left out.
        if (page >= 1 && page <= std::ssize(m_decorationPages)) {
            m_decorationPages[page - 1].push_back(record);
        } else {
            logBadContent("env.csv: the decoration \"%s\" is on no page", textAt(record, Column::Name).c_str());
        }
    }
}

void SelectLevel::InitAnimation(float offset) {
    // With the lead of 90, page 1 begins at an offset of kMapPageHeight - 90.
    const int page = (static_cast<int>(offset) + kPageLead) / kMapPageHeight;
    if (std::exchange(m_decorationPage, page) == page) {
        return;
    }
    const auto isOutOfView = [page](const LiveDecoration& live) { return live.page != page && live.page != page + 1; };
    // The nodes go first, while the list still holds the tags needed to find them.
    for (const LiveDecoration& live : m_liveDecorations) {
        if (isOutOfView(live)) {
            m_world->childTagged(live.tag)->removeFromParent();
        }
    }
    std::erase_if(m_liveDecorations, isOutOfView);
    addDecorations(page + 1);
    addDecorations(page);
}

void SelectLevel::addDecorations(int page) {
    if (page >= std::ssize(m_decorationPages) ||
        std::ranges::count(m_liveDecorations, page, &LiveDecoration::page) > 0) {
        return;
    }
    // Page 2 starts at 330200.
    int tag = kTagBase + page * kTagsPerPage;
    for (const CsvRecord& record : m_decorationPages[page]) {
        const Vec2 position{intAt(record, Column::X),
                            page * kMapPageHeight + intAt(record, Column::YFromPageBottom) - kPageDrop};
        if (Node* decoration = addDecoration(m_world, record, position)) {
            decoration->setTag(tag);
            m_liveDecorations.push_back({tag, page});
        }
        // Counted even for a record that gave no node, so a tag follows the record's place in its
        // page.
        ++tag;
    }
}

} // namespace hexpot
