/*
 * Packs rectangles onto one page and checks the result pixel by pixel, then tries the exact limit
 * of what a page can hold.
 */
#include "bake/pictures/Packer.h"

#include <gtest/gtest.h>

#include <random>

namespace bake {
namespace {

TEST(Packer, FillsAPageTightlyWithoutOverlap) {
    std::mt19937 random(1);
    // The random sides run from 5 to 124, so these two put a much wider and a much taller piece
    // among them.
    std::vector<PixelSize> sizes{{720, 120}, {30, 500}};
    while (sizes.size() < 400) {
        sizes.push_back({static_cast<int>(random() % 120 + 5), static_cast<int>(random() % 120 + 5)});
    }

    const Packing packing = pack(sizes, 4096).value();
    std::vector<bool> covered(packing.page.width * packing.page.height);
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        const PixelRect& place = packing.places[index];
        ASSERT_TRUE(place.width == sizes[index].width && place.height == sizes[index].height);
        ASSERT_TRUE(place.right() <= packing.page.width && place.bottom() <= packing.page.height);
        for (int y = place.top; y < place.bottom(); ++y) {
            for (int x = place.left; x < place.right(); ++x) {
                // A pixel is checked before it is marked, so a second piece on it fails here.
                ASSERT_FALSE(covered[y * packing.page.width + x]);
                covered[y * packing.page.width + x] = true;
            }
        }
    }
    EXPECT_GT(std::count(covered.begin(), covered.end(), true), 0.9 * covered.size());
}

TEST(Packer, UsesTheWholePageAndNoMore) {
    // Four squares of 2500 pixels fill 100 by 100 exactly, leaving no room for a margin.
    EXPECT_TRUE(pack(std::vector<PixelSize>(4, {50, 50}), 100));
    EXPECT_FALSE(pack(std::vector<PixelSize>(5, {50, 50}), 100));
    EXPECT_FALSE(pack({{101, 1}}, 100));
}

} // namespace
} // namespace bake
