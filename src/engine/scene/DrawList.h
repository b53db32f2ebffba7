#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

struct Picture;
struct Texture;

enum class Blend : std::uint8_t { Normal, Additive };

struct Vertex {
    /// In design pixels, y up.
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// A run of triangles that share a texture (null for plain colour) and a blend mode.
struct Batch {
    const Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    int firstIndex = 0;
    int indexCount = 0;
};

/// How a picture is put on the screen.
struct Paint {
    Transform toScreen;
    Color color;
    Blend blend = Blend::Normal;
};

/// One frame's triangles, back to front. Clipping is done here, on the geometry, so it needs nothing of the
/// renderer and never splits a batch. An unclipped quad is four vertices (bottom left, bottom right, top right,
/// top left) and the indices 0 1 2 0 2 3.
class DrawList {
public:
    /// Starts a frame. What lies wholly outside the screen is left out.
    void reset(Size screen);

    void addPicture(const Picture& picture, const Rect& area, const Paint& paint);
    /// Like addPicture, but the picture's slice borders keep their size.
    void addStretched(const Picture& picture, Size size, const Paint& paint);
    void addRect(const Rect& area, const Paint& paint);
    /// The corners of a convex polygon, in order.
    void addPolygon(std::span<const Vec2> corners, const Paint& paint);

    /// Until the matching popClip, only what lies inside the convex polygon (outside, if inverted) is kept.
    void pushClip(std::vector<Vec2> screenCorners, bool inverted);
    void pushClip(const Rect& area, const Transform& toScreen);
    void popClip() { m_clips.pop_back(); }

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }
    const std::vector<Batch>& batches() const { return m_batches; }

private:
    struct Clip {
        /// Counter-clockwise.
        std::vector<Vec2> corners;
        bool inverted = false;
    };

    void addQuad(const Texture* texture, const Rect& area, Vec2 uvTopLeft, Vec2 uvBottomRight, const Paint& paint);
    void addClipped(std::span<const Vertex> polygon, const Texture* texture, Blend blend, std::size_t firstClip);
    void append(std::span<const Vertex> polygon, const Texture* texture, Blend blend);

    Size m_screen;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Batch> m_batches;
    std::vector<Clip> m_clips;
};

} // namespace engine
