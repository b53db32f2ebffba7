// Pictures decoded from files: the sheets of every screen pass through here.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "driver/Driver.h"
#include "driver/TempFolder.h"
#include "engine/scene/Bitmap.h"

namespace hexpot {
namespace {

using namespace engine;

// The sizes include a single pixel and odd widths. Row 0 has alpha 0 but keeps colour, for
// instance a red of 14 in column 2, so a decoder that multiplied colour by alpha would fail.
// Larger products wrap in the cast: 63 * 7 = 441 becomes 185.
TEST(ImageFilesTest, APictureComesBackAsItWasSavedWithItsAlphaAndOddSizes) {
    const TempFolder folder;
    for (const auto& [width, height] : {std::pair{1, 1}, {3, 2}, {37, 5}, {64, 129}}) {
        Bitmap saved(width, height);
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                saved.at(column, row) = {static_cast<std::uint8_t>(column * 7), static_cast<std::uint8_t>(row * 3),
                                         static_cast<std::uint8_t>(column + row), static_cast<std::uint8_t>(row * 5)};
            }
        }
        ASSERT_TRUE(savePng(saved, folder / "picture.png"));
        const std::optional<Bitmap> read = decodeImage(folder / "picture.png");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->width, width);
        EXPECT_EQ(read->height, height);
        EXPECT_TRUE(read->pixels == saved.pixels) << width << " x " << height;
    }
}

// The size is obtained twice, from the decoded pixels and from measureImage, and the two must
// agree.
TEST(ImageFilesTest, EveryBakedPhotographDecodesWholeAndOpaqueAtTheSizeItsHeaderGives) {
    int photographs = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(bakedContentFolder())) {
        if (entry.path().extension() != ".jpg") {
            continue;
        }
        ++photographs;
        const std::optional<Bitmap> read = decodeImage(entry.path());
        const std::optional<Size> size = measureImage(entry.path());
        ASSERT_TRUE(read && size) << entry.path();
        EXPECT_EQ(Size(read->width, read->height), *size);
        EXPECT_TRUE(std::ranges::all_of(read->pixels, [](Color pixel) { return pixel.a == kOpaque; }));
    }
    // Without this count the test would pass on a folder that holds no photographs.
    EXPECT_GT(photographs, 0);
}

TEST(ImageFilesTest, AMissingTruncatedOrForeignFileGivesNoPicture) {
    const TempFolder folder;
    // Takes the first photograph that the folder walk meets; which one it is does not matter,
    // since only a truncated copy is used.
    const std::string photograph = [] {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(bakedContentFolder())) {
            if (entry.path().extension() == ".jpg") {
                return entry.path().string();
            }
        }
        return std::string();
    }();
    ASSERT_TRUE(savePng(Bitmap(40, 40, kWhite), folder / "whole.png"));
    // The first pair fixes the type as a name and a path, so the photograph's string is converted
    // to a path.
    for (const auto& [name, whole] : {std::pair{"cut.png", folder / "whole.png"}, {"cut.jpg", photograph}}) {
        std::ifstream in(whole, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // Keeps the first eighth of the bytes, so the file begins correctly and then breaks off.
        folder.write(name, bytes.substr(0, bytes.size() / 8));
    }
    // The extension promises a PNG but the content is plain text, so the decoder has to judge by
    // the bytes.
    folder.write("text.png", "not a picture");
    for (const char* name : {"nowhere.png", "cut.png", "cut.jpg", "text.png"}) {
        EXPECT_EQ(decodeImage(folder / name), std::nullopt) << name;
    }
}

} // namespace
} // namespace hexpot
