#include "engine/backend/SoftwareMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>

namespace engine {
namespace {

using Triangle = std::array<SDL_Vertex, 3>;

/// Pixels from the viewport's corner. Only damaged content reaches further.
constexpr float kFurthest = 32768;
/// SDL multiplies four times a triangle's box by a texel's coordinate, in 32 bits, and reads wherever that leads.
constexpr float kMostBoxTimesTexel = 1 << 28;
/// Keeps the pieces of a small texture small too.
constexpr float kLeastTextureSide = 512;

SDL_Vertex onWholePixel(SDL_Vertex vertex) {
    vertex.position = {std::round(vertex.position.x), std::round(vertex.position.y)};
    return vertex;
}

/// SDL may draw an upright pair of triangles as a copy of a rectangle, and gets two things wrong.
void suitCopying(std::span<SDL_Vertex> vertices) {
    constexpr float kSkew = 0.01f;
    const SDL_Vertex* previous = nullptr;
    for (SDL_Vertex& vertex : vertices) {
        // It cuts off the fractions of the place and of the size separately, which opens gaps between neighbours.
        vertex = onWholePixel(vertex);
        // It mirrors a picture that is turned by a right angle; a slight skew keeps that one a pair of triangles.
        if (previous && previous->position.x == vertex.position.x && previous->tex_coord.x != vertex.tex_coord.x) {
            vertex.position.x += kSkew;
        }
        previous = &vertex;
    }
}

bool isSound(const SDL_Vertex& vertex) {
    return std::abs(vertex.position.x) < kFurthest && std::abs(vertex.position.y) < kFurthest &&
           std::isfinite(vertex.tex_coord.x + vertex.tex_coord.y);
}

Rect boxOf(const Triangle& triangle) {
    const auto& [a, b, c] = triangle;
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x});
    const auto [low, high] = std::minmax({a.position.y, b.position.y, c.position.y});
    return {{left, low}, {right - left, high - low}};
}

/// Whether the two are the halves of an upright quad of a DrawList.
bool formRectangle(const Triangle& first, const Triangle& second) {
    const auto same = [](SDL_FPoint point, float x, float y) { return point.x == x && point.y == y; };
    const SDL_FPoint from = first[0].position;
    const SDL_FPoint to = first[2].position;
    return same(first[1].position, to.x, from.y) && same(second[0].position, from.x, from.y) &&
           same(second[1].position, to.x, to.y) && same(second[2].position, from.x, to.y);
}

SDL_Vertex midway(const SDL_Vertex& from, const SDL_Vertex& to) {
    const auto mean = [](SDL_FPoint a, SDL_FPoint b) { return SDL_FPoint{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
    return {mean(from.position, to.position), from.color, mean(from.tex_coord, to.tex_coord)};
}

/// Cuts what is too large for SDL into pieces, and leaves out those that cannot be seen.
class Cutter {
public:
    Cutter(Size texture, Size viewport) : m_viewport(viewport) {
        if (texture.width > 0) {
            m_mostBoxArea /= std::max({texture.width, texture.height, kLeastTextureSide});
        }
    }

    /// Into equal quarters, so that the two halves of a quad are cut alike and leave no crack between them.
    void cutTriangle(const Triangle& triangle) {
        if (isUnseen(triangle)) {
            return;
        }
        if (isSmall(triangle)) {
            keep(triangle);
            return;
        }
        const auto& [a, b, c] = triangle;
        const SDL_Vertex ab = midway(a, b);
        const SDL_Vertex bc = midway(b, c);
        const SDL_Vertex ca = midway(c, a);
        for (const Triangle& quarter : std::array<Triangle, 4>{{{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}}}) {
            cutTriangle(quarter);
        }
    }

    /// Into rectangles on whole pixels, which SDL can still copy.
    void cutRectangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d) {
        if (isUnseen({a, b, c})) {
            return;
        }
        if (isSmall({a, b, c})) {
            keep({a, b, c});
            keep({a, c, d});
            return;
        }
        if (const Size size = boxOf({a, b, c}).size; size.width > size.height) {
            const SDL_Vertex ab = onWholePixel(midway(a, b));
            const SDL_Vertex dc = onWholePixel(midway(d, c));
            cutRectangle(a, ab, dc, d);
            cutRectangle(ab, b, c, dc);
        } else {
            const SDL_Vertex ad = onWholePixel(midway(a, d));
            const SDL_Vertex bc = onWholePixel(midway(b, c));
            cutRectangle(a, b, bc, ad);
            cutRectangle(ad, bc, c, d);
        }
    }

    std::vector<SDL_Vertex> takePieces() { return std::move(m_pieces); }

private:
    bool isUnseen(const Triangle& triangle) const {
        const Rect box = boxOf(triangle);
        return box.right() < 0 || box.top() < 0 || box.left() > m_viewport.width || box.bottom() > m_viewport.height;
    }

    bool isSmall(const Triangle& triangle) const {
        const Size size = boxOf(triangle).size;
        return size.width * size.height <= m_mostBoxArea;
    }

    void keep(const Triangle& triangle) {
        const auto allOnFarEdge = [&](float SDL_FPoint::*axis) {
            return std::ranges::all_of(triangle,
                                       [axis](const SDL_Vertex& corner) { return corner.tex_coord.*axis == 1; });
        };
        // SDL would read such a one from beyond the texture.
        if (!allOnFarEdge(&SDL_FPoint::x) && !allOnFarEdge(&SDL_FPoint::y)) {
            m_pieces.insert(m_pieces.end(), triangle.begin(), triangle.end());
        }
    }

    Size m_viewport;
    float m_mostBoxArea = kMostBoxTimesTexel;
    std::vector<SDL_Vertex> m_pieces;
};

} // namespace

void suitSoftware(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, Size texture, Size viewport) {
    suitCopying(vertices);
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Triangle triangle{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        if (std::ranges::all_of(triangle, isSound)) {
            triangles.push_back(triangle);
        }
    }

    Cutter cutter(texture, viewport);
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const Triangle& triangle = triangles[i];
        if (i + 1 < triangles.size() && formRectangle(triangle, triangles[i + 1])) {
            cutter.cutRectangle(triangle[0], triangle[1], triangle[2], triangles[++i][2]);
        } else {
            cutter.cutTriangle(triangle);
        }
    }
    vertices = cutter.takePieces();
    indices.resize(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
}

} // namespace engine
