/*
 * Turns pictures, rectangles and polygons into the triangles of one frame. A shape is mapped to
 * the screen, cut by the open clips one after another, and what is left goes as a triangle fan
 * into the last batch or a new one. The cutting and the fan both rely on convex polygons, and
 * cutting along a straight line keeps them convex. A clip acts on shapes added between its
 * pushClip and popClip, so the order of calls matters.
 */
#include "engine/scene/DrawList.h"

#include <algorithm>
#include <array>

#include "engine/scene/Picture.h"

namespace engine {
namespace {

Vec2 between(Vec2 from, Vec2 to, float fraction) {
    return from + (to - from) * fraction;
}

// In the order bottom left, bottom right, top right, top left. addQuad pairs its texture
// coordinates with the corners by this order.
std::array<Vec2, 4> cornersOf(const Rect& area, const Transform& transform) {
    return {transform.apply(area.origin), transform.apply({area.right(), area.bottom()}),
            transform.apply({area.right(), area.top()}), transform.apply({area.left(), area.top()})};
}

/// The part of a convex polygon that lies to the left of the line from `from` to `to`.
std::vector<Vertex> leftOf(std::span<const Vertex> polygon, Vec2 from, Vec2 to) {
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& here = polygon[i];
        const Vertex& next = polygon[(i + 1) % polygon.size()];
        const float hereSide = (to - from).cross(here.position - from);
        const float nextSide = (to - from).cross(next.position - from);
        // A point on the line counts as kept, while the crossing test below is strict, so an edge
        // that merely touches the line adds no second vertex there.
        if (hereSide >= 0) {
            kept.push_back(here);
        }
        if (hereSide * nextSide < 0) {
            // The sides are proportional to the distance from the line. With 3 here and -1 at the
            // next corner the cut lies at 3 / 4 of the edge.
            const float fraction = hereSide / (hereSide - nextSide);
            Vec2 cut = between(here.position, next.position, fraction);
            // Exactly on a level line, so that the pieces above and below it leave no crack.
            cut.y = from.y == to.y ? from.y : cut.y;
            // The colour is copied, not blended, as each shape built here has one colour
            // throughout.
            kept.push_back({cut, here.color, between(here.uv, next.uv, fraction)});
        }
    }
    return kept;
}

// The line runs towards greater x, so its left is the side of greater y. `below` runs the same
// line backwards.
std::vector<Vertex> above(std::span<const Vertex> polygon, float y) {
    return leftOf(polygon, {0, y}, {1, y});
}

std::vector<Vertex> below(std::span<const Vertex> polygon, float y) {
    return leftOf(polygon, {1, y}, {0, y});
}

/// Where the three bands of a stretched side begin and end. Borders too wide for the side shrink together.
std::array<float, 4> bands(float length, float startBorder, float endBorder) {
    // Borders of 40 and 80 on a side of 60 give a fit of 0.5 and the bands 0, 20, 20, 60. The
    // middle band is then empty, and addQuad drops it.
    const float fit = startBorder + endBorder > length ? length / (startBorder + endBorder) : 1;
    return {0, startBorder * fit, length - endBorder * fit, length};
}

} // namespace

void DrawList::reset(Size screen) {
    m_screen = screen;
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_clips.clear();
}

void DrawList::addPicture(const Picture& picture, const Rect& area, const Paint& paint) {
    addQuad(picture.texture, area, picture.uvTopLeft, picture.uvBottomRight, paint);
}

void DrawList::addStretched(const Picture& picture, Size size, const Paint& paint) {
    const Insets& slice = picture.slice;
    // Without borders, or at the picture's own size, one quad shows the same as nine patches
    // would.
    if (slice == Insets{} || size == picture.size) {
        addPicture(picture, {{}, size}, paint);
        return;
    }
    const auto xs = bands(size.width, slice.left, slice.right);
    const auto ys = bands(size.height, slice.bottom, slice.top);
    // The same borders measured on the unstretched picture. With borders of 10, a picture 30 wide
    // drawn 100 wide has xs 0, 10, 90, 100 and sourceXs 0, 10, 20, 30, so just the middle
    // stretches.
    const auto sourceXs = bands(picture.size.width, slice.left, slice.right);
    const auto sourceYs = bands(picture.size.height, slice.bottom, slice.top);
    // Rows count upwards from the bottom, so row 0 takes the v of uvBottomRight and the last row
    // that of uvTopLeft.
    const auto uv = [&](std::size_t column, std::size_t row) -> Vec2 {
        return {std::lerp(picture.uvTopLeft.x, picture.uvBottomRight.x, sourceXs[column] / picture.size.width),
                std::lerp(picture.uvBottomRight.y, picture.uvTopLeft.y, sourceYs[row] / picture.size.height)};
    };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect patch{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
            addQuad(picture.texture, patch, uv(column, row + 1), uv(column + 1, row), paint);
        }
    }
}

void DrawList::addRect(const Rect& area, const Paint& paint) {
    addQuad(nullptr, area, {}, {}, paint);
}

void DrawList::addPolygon(std::span<const Vec2> corners, const Paint& paint) {
    std::vector<Vertex> polygon;
    for (const Vec2 corner : corners) {
        polygon.push_back({paint.toScreen.apply(corner), paint.color, {}});
    }
    addClipped(polygon, nullptr, paint.blend, 0);
}

void DrawList::pushClip(std::vector<Vec2> screenCorners, bool inverted) {
    // A negative cross product means clockwise corners. They are reversed because leftOf keeps the
    // left of each edge, which is the inside only when going counter-clockwise. For (0,0), (0,1),
    // (1,1) it is -1.
    if (screenCorners.size() >= 3 &&
        (screenCorners[1] - screenCorners[0]).cross(screenCorners[2] - screenCorners[0]) < 0) {
        std::ranges::reverse(screenCorners);
    }
    m_clips.push_back({std::move(screenCorners), inverted});
}

void DrawList::pushClip(const Rect& area, const Transform& toScreen) {
    const auto corners = cornersOf(area, toScreen);
    // A mirroring transform turns the corners clockwise, which the other pushClip puts right.
    pushClip({corners.begin(), corners.end()}, false);
}

void DrawList::addQuad(const Texture* texture, const Rect& area, Vec2 uvTopLeft, Vec2 uvBottomRight,
                       const Paint& paint) {
    // The upright box of the area on screen. A box that merely touches the screen's edge counts as
    // outside.
    const Rect box = paint.toScreen.bounds(area);
    const bool onScreen =
        box.right() > 0 && box.left() < m_screen.width && box.top() > 0 && box.bottom() < m_screen.height;
    if (paint.color.a == 0 || !onScreen || box.size.width == 0 || box.size.height == 0) {
        return;
    }
    const auto corners = cornersOf(area, paint.toScreen);
    const std::array<Vertex, 4> quad{{{corners[0], paint.color, {uvTopLeft.x, uvBottomRight.y}},
                                      {corners[1], paint.color, uvBottomRight},
                                      {corners[2], paint.color, {uvBottomRight.x, uvTopLeft.y}},
                                      {corners[3], paint.color, uvTopLeft}}};
    addClipped(quad, texture, paint.blend, 0);
}

// Applies the clip at `firstClip` and hands each remaining piece to itself for the next one. Once
// the clips are used up, the piece is appended.
void DrawList::addClipped(std::span<const Vertex> polygon, const Texture* texture, Blend blend, std::size_t firstClip) {
    // Pieces that a clip cut away entirely arrive here empty.
    if (polygon.size() < 3) {
        return;
    }
    if (firstClip == m_clips.size()) {
        append(polygon, texture, blend);
        return;
    }
    const Clip& clip = m_clips[firstClip];
    const auto add = [&](const std::vector<Vertex>& piece) { addClipped(piece, texture, blend, firstClip + 1); };
    const auto endOfEdge = [&](std::size_t i) { return clip.corners[(i + 1) % clip.corners.size()]; };
    if (!clip.inverted) {
        std::vector<Vertex> inside(polygon.begin(), polygon.end());
        for (std::size_t i = 0; i < clip.corners.size(); ++i) {
            inside = leftOf(inside, clip.corners[i], endOfEdge(i));
        }
        add(inside);
        return;
    }
    // The outside is cut into level strips, one beside each edge: slanted seams would let single pixels through.
    const auto [lowest, highest] = std::ranges::minmax(clip.corners, {}, &Vec2::y);
    // With clip corners between y 10 and 40, all that lies below 10 or above 40 is outside
    // whatever its x. The loop then covers the heights between.
    add(below(polygon, lowest.y));
    add(above(polygon, highest.y));
    for (std::size_t i = 0; i < clip.corners.size(); ++i) {
        const Vec2 start = clip.corners[i];
        const Vec2 end = endOfEdge(i);
        if (start.y != end.y) {
            // The strip between the heights of the edge's two ends, cut along the edge. Passing
            // `end` before `start` turns the line round, so the outside is kept. Level edges need
            // no strip, as the two cuts above cover what lies beyond them.
            add(leftOf(below(above(polygon, std::min(start.y, end.y)), std::max(start.y, end.y)), end, start));
        }
    }
}

void DrawList::append(std::span<const Vertex> polygon, const Texture* texture, Blend blend) {
    // Only the last batch may grow: joining an earlier one would change the drawing order.
    if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().blend != blend) {
        m_batches.push_back({texture, blend, static_cast<int>(m_indices.size()), 0});
    }
    const int first = static_cast<int>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), polygon.begin(), polygon.end());
    // A fan round the first vertex: five corners give 0 1 2, 0 2 3 and 0 3 4, each offset by
    // `first`, as indices count over the whole frame's vertices.
    for (int corner = 2; corner < static_cast<int>(polygon.size()); ++corner) {
        m_indices.insert(m_indices.end(), {first, first + corner - 1, first + corner});
        m_batches.back().indexCount += 3;
    }
}

} // namespace engine
