/*
 * Places rectangles on a page by tracking its largest empty rectangles. `pack` tries several page
 * widths and keeps the result with the smallest area; for each width, `packInto` places the sizes
 * from large to small, asking `FreeSpace` for a spot and failing at the first that finds none.
 * `FreeSpace` cuts each spot it hands out from its gaps, so later rectangles cannot overlap
 * earlier ones.
 */
#include "bake/pictures/Packer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace bake {
namespace {

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

// Strict comparisons: rectangles that merely share an edge do not overlap, so they can be packed
// side by side.
bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

/// The unused part of a page, as the list of its largest empty rectangles, which may overlap.
class FreeSpace {
public:
    explicit FreeSpace(PixelSize page) : m_gaps{{0, 0, page.width, page.height}} {}

    /// Takes the highest place with room, and of those the leftmost.
    std::optional<PixelRect> take(PixelSize size) {
        std::optional<PixelRect> best;
        for (const PixelRect& gap : m_gaps) {
            const bool fits = gap.width >= size.width && gap.height >= size.height;
            if (fits && (!best || std::pair(gap.top, gap.left) < std::pair(best->top, best->left))) {
                best = PixelRect{gap.left, gap.top, size.width, size.height};
            }
        }
        if (best) {
            cutOut(*best);
        }
        return best;
    }

private:
    // Replaces each gap that `used` touches by what is left of it on the four sides, at full
    // length, so the rests overlap at the corners. Taking 30 x 20 from the top left of a 100 x 100
    // gap leaves 70 x 100 at the right and 100 x 80 below; the other two have no width or height
    // and are dropped.
    void cutOut(const PixelRect& used) {
        std::vector<PixelRect> rests;
        for (const PixelRect& gap : m_gaps) {
            if (overlap(gap, used)) {
                rests.push_back({gap.left, gap.top, used.left - gap.left, gap.height});
                rests.push_back({gap.left, gap.top, gap.width, used.top - gap.top});
                rests.push_back({used.right(), gap.top, gap.right() - used.right(), gap.height});
                rests.push_back({gap.left, used.bottom(), gap.width, gap.bottom() - used.bottom()});
            }
        }
        std::erase_if(m_gaps, [&](const PixelRect& gap) { return overlap(gap, used); });
        std::erase_if(rests, [](const PixelRect& rest) { return rest.width <= 0 || rest.height <= 0; });
        // Largest first, so that none is added before one that contains it.
        std::ranges::sort(rests, std::greater(), [](const PixelRect& rest) { return rest.width * rest.height; });
        for (const PixelRect& rest : rests) {
            // Drops rests that lie inside a known gap, equal ones included; without this the list
            // would fill up with useless gaps.
            if (std::ranges::none_of(m_gaps, [&](const PixelRect& gap) { return contains(gap, rest); })) {
                m_gaps.push_back(rest);
            }
        }
    }

    std::vector<PixelRect> m_gaps;
};

std::optional<Packing> packInto(PixelSize limit, const std::vector<PixelSize>& sizes) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Longest side first, then height, because large pieces are hardest to place late. The stable
    // sort keeps equal sizes in their given order, so the same input gives the same page.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) {
        return std::pair(std::max(sizes[index].width, sizes[index].height), sizes[index].height);
    });

    FreeSpace space(limit);
    Packing packing{{}, std::vector<PixelRect>(sizes.size())};
    for (const std::size_t index : order) {
        const std::optional<PixelRect> place = space.take(sizes[index]);
        if (!place) {
            return std::nullopt;
        }
        packing.places[index] = *place;
        // The page grows just to the edges in use, so it can end up smaller than `limit`.
        packing.page = {std::max(packing.page.width, place->right()), std::max(packing.page.height, place->bottom())};
    }
    return packing;
}

int areaOf(PixelSize size) {
    return size.width * size.height;
}

} // namespace

std::optional<Packing> pack(const std::vector<PixelSize>& sizes, int maxSide) {
    constexpr std::array kWidthsOverSquareSide{0.8, 1.0, 1.1, 1.25, 1.5};
    // A double, so that the sum over many sizes does not overflow an int.
    double area = 0;
    int widest = 0;
    for (const PixelSize& size : sizes) {
        area += areaOf(size);
        widest = std::max(widest, size.width);
    }

    std::optional<Packing> best;
    for (const double factor : kWidthsOverSquareSide) {
        // An area of 10000 gives widths of 80, 100, 110, 125 and 150, raised to the widest
        // rectangle and capped at `maxSide`.
        const int width = std::min(maxSide, std::max(widest, static_cast<int>(std::sqrt(area) * factor)));
        std::optional<Packing> packing = packInto({width, maxSide}, sizes);
        if (packing && (!best || areaOf(packing->page) < areaOf(best->page))) {
            best = std::move(packing);
        }
    }
    // The last resort is the full square, for sizes that fit at none of the narrower widths.
    return best ? best : packInto({maxSide, maxSide}, sizes);
}

} // namespace bake
