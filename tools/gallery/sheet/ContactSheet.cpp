/*
 * Collects rows of nodes frozen at chosen moments and draws them all into one PNG file. Armatures
 * and emitters are made afresh for each moment and advanced to it, while boards arrive ready-made
 * through addRow. Nothing is measured until save, which lays out row after row, each below the
 * last, and then renders the page through a draw list of its own. The moments of a row share one
 * bounding box and one scale, so a movement can be followed from cell to cell. Heights on the page
 * run downwards from zero, as negative numbers, until save lifts the whole page into view.
 */
#include "gallery/sheet/ContactSheet.h"

#include <algorithm>

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureData.h"
#include "engine/animation/Particles.h"
#include "engine/core/Log.h"
#include "engine/scene/DrawList.h"
#include "engine/storage/Json.h"
#include "engine/ui/Label.h"

namespace hexpot {

using namespace engine;

namespace {

// How many cells a movement or an emitter gets; kParticleSteps has to offer as many.
constexpr int kMoments = 8;
/// The steps after which an emitter is shown: close at first, for bursts.
constexpr int kParticleSteps[kMoments] = {3, 8, 15, 24, 36, 60, 90, 150};

// Cells wrap to a new line at this width. Eight of the widest fitted cells still share a line:
// each is 230 + 8 wide with a gap of 8 after it, so the last ends at 8 + 7 * 246 + 238 = 1968.
constexpr float kMostWidth = 2000;
constexpr Size kLargestFittedCell{230, 420};
constexpr Size kSmallestCell{90, 40};
constexpr float kGap = 8;
constexpr float kTextHeight = 26;
constexpr float kTextScale = 0.45f;
constexpr const char* kFont = "Fonts/label.fnt";
constexpr Color kPageColor{0x0c, 0x0b, 0x22};
constexpr Color kBoxColor{255, 255, 255, 48};

/// The box round all that the nodes draw, and round their content.
Rect drawnBounds(const std::vector<const Node*>& nodes) {
    // A draw list drops what is off its screen, so the nodes go in the middle of a vast one.
    constexpr Size kVast{16384, 16384};
    // Nothing is rendered from this list. It only gathers vertices, since children and particles
    // may be drawn far outside a node's own box.
    DrawList list;
    list.reset(kVast);
    const Transform toMiddle = Transform::place(kVast.centre(), 0, {1, 1});
    for (const Node* node : nodes) {
        node->visit(list, toMiddle, 1);
        // Counts the content box too, so that a node which draws little or nothing still has its
        // outline inside the cell.
        list.addRect(node->boundingBox(), {toMiddle, kWhite});
    }
    // Both start at the nodes' origin, so that is always within the result: content from 10 to 50
    // gives a box from 0 to 50. With no vertices at all, the box is 1 by 1.
    Vec2 least = kVast.centre();
    Vec2 most = least;
    for (const Vertex& vertex : list.vertices()) {
        least = {std::min(least.x, vertex.position.x), std::min(least.y, vertex.position.y)};
        most = {std::max(most.x, vertex.position.x), std::max(most.y, vertex.position.y)};
    }
    // Moves the box back from the middle of the vast screen to the origin. A side is never less
    // than 1, because layOut divides by it.
    return {least - kVast.centre(), {std::max(most.x - least.x, 1.0f), std::max(most.y - least.y, 1.0f)}};
}

Node* addFill(Node& parent, const Rect& area, Color color) {
    Panel* fill = Panel::create();
    fill->setPosition(area.origin);
    fill->setContentSize(area.size);
    fill->setBackground(color);
    parent.addChild(fill);
    return fill;
}

// Four strips, each one unit thick. They are added to the cell and not to the scaled stage, so
// they stay that thin at any zoom.
void addOutline(Node& parent, const Rect& box) {
    addFill(parent, {box.origin, {box.size.width, 1}}, kBoxColor);
    addFill(parent, {box.origin, {1, box.size.height}}, kBoxColor);
    addFill(parent, {{box.left(), box.top()}, {box.size.width, 1}}, kBoxColor);
    addFill(parent, {{box.right(), box.bottom()}, {1, box.size.height}}, kBoxColor);
}

/// Returns where the text ends.
float addText(Node& parent, const std::string& text, Vec2 topLeft) {
    Label* label = Label::create(text, kFont);
    label->setScale(kTextScale);
    label->setAnchor({0, 1});
    label->setPosition(topLeft);
    parent.addChild(label);
    return label->boundingBox().right();
}

/// Shows the node, and its content's outline, so that `bounds` lies in the middle of the area.
void addCell(Node& page, const Rect& area, Node* node, const Rect& bounds, float scale) {
    Node* cell = addFill(page, area, kNightBlue);
    Node* stage = Node::create();
    stage->setScale(scale);
    // The stage scales about its origin, so the scaled centre of the bounds is taken from the
    // centre of the area. In an area 100 wide, with bounds from -20 to 60 and a scale of 0.5, the
    // stage goes to 50 - 10 = 40, and the content runs from 30 to 70.
    stage->setPosition(area.size.centre() - bounds.centre() * scale);
    // Needs the stage's scale and position to be set already, as they carry the node's box into
    // the cell. It is added before the stage, and so lies behind the node.
    addOutline(*cell, stage->toParent().bounds(node->boundingBox()));
    stage->addChild(node);
    cell->addChild(stage);
}

} // namespace

void ContactSheet::addArmature(const std::string& file, const std::string& onlyMovement) {
    Armatures::get().load(file);
    // Armatures are found by the name written inside the file, which need not be the file's own.
    // If none is found, the loop does not run and no row is added.
    const std::shared_ptr<const ArmatureData> data = Armatures::get().find(Json::load(file)["name"].text());
    for (int index = 0; data && index < std::ssize(data->movements); ++index) {
        const Movement& movement = data->movements[index];
        if (!onlyMovement.empty() && movement.name != onlyMovement) {
            continue;
        }
        Row& row = m_rows.emplace_back();
        row.title = formatted("%s: %d %s, %g s%s", data->name.c_str(), index, movement.name.c_str(), movement.duration,
                              movement.loops ? ", loops" : "");
        // A loop ends as it begins.
        const float spacing = movement.duration / static_cast<float>(movement.loops ? kMoments : kMoments - 1);
        for (int i = 0; i < kMoments; ++i) {
            const float seconds = spacing * static_cast<float>(i);
            // Each cell needs its own armature, as one node can hold only one pose. It is started
            // afresh and brought to its moment in a single update.
            auto* armature = make<Armature>(data);
            armature->play(index);
            armature->update(seconds);
            row.moments.push_back({formatted("%.2f", seconds), armature});
        }
    }
}

void ContactSheet::addParticles(const std::string& file) {
    const float interval = Director::get().animationInterval();
    Row& row = m_rows.emplace_back();
    row.title = file;
    for (const int steps : kParticleSteps) {
        ParticleSystem* particles = ParticleSystem::create(file);
        // Steps through the emitter's life at the game's own frame interval, not in one leap. At
        // 1/60 s, 36 steps give the cell captioned "0.60".
        for (int i = 0; i < steps; ++i) {
            particles->update(interval);
        }
        row.moments.push_back({formatted("%.2f", interval * static_cast<float>(steps)), particles});
    }
}

Size ContactSheet::layOut(const Row& row, Node& page, float top) const {
    std::vector<const Node*> nodes;
    std::ranges::transform(row.moments, std::back_inserter(nodes), &Moment::node);
    const Rect bounds = drawnBounds(nodes);
    // Fitting only ever shrinks: bounds of 460 by 300 give the least of 1, 0.5 and 1.4, so 0.5. A
    // zoom that was asked for is taken as it is, however large the cells become.
    const float scale = m_zoom.value_or(
        std::min({1.0f, kLargestFittedCell.width / bounds.size.width, kLargestFittedCell.height / bounds.size.height}));
    // The 460 by 300 of above become 230 by 150, and with the gap a cell of 238 by 158. Tiny
    // content still gets a cell of the smallest size.
    const Size cell{std::ceil(std::max(bounds.size.width * scale, kSmallestCell.width) + kGap),
                    std::ceil(std::max(bounds.size.height * scale, kSmallestCell.height) + kGap)};

    float right = addText(page,
                          formatted("%s (%.0f x %.0f, shown at %.0f%%)", row.title.c_str(), bounds.size.width,
                                    bounds.size.height, scale * 100),
                          {kGap, top});
    // The lower left corner of the first cell, below the title. Each caption hangs from its cell's
    // corner, in the kTextHeight left free beneath.
    Vec2 corner{kGap, top - kTextHeight - cell.height};
    for (const Moment& moment : row.moments) {
        // The first cell of a line is never wrapped; one wider than the page would otherwise leave
        // an empty line above itself.
        if (corner.x > kGap && corner.x + cell.width > kMostWidth) {
            corner = {kGap, corner.y - kTextHeight - cell.height};
        }
        addCell(page, {corner, cell}, moment.node, bounds, scale);
        addText(page, moment.caption, corner);
        corner.x += cell.width + kGap;
        right = std::max(right, corner.x);
    }
    // Reaches down past the last line's caption and a gap. A single line of cells 158 high takes
    // 26 + 158 + 26 + 8 = 218.
    return {right, top - corner.y + kTextHeight + kGap};
}

// Although const, this hangs the moments' nodes in a new page and so gives them a parent.
void ContactSheet::save(Driver& driver, const std::string& path) const {
    Node* page = Node::create();
    Size size{kGap, kGap};
    for (const Row& row : m_rows) {
        const Size taken = layOut(row, *page, -size.height);
        size = {std::ceil(std::max(size.width, taken.width)), size.height + taken.height};
    }
    // The height is known only now that every row has hung itself below zero; this brings the
    // lowest of them up to the bottom edge.
    page->setPosition({0, size.height});
    DrawList list;
    list.reset(size);
    page->visit(list, {}, 1);
    if (!savePng(driver.render(list, size, kPageColor), path)) {
        throw DriverError("cannot write " + path);
    }
}

} // namespace hexpot
