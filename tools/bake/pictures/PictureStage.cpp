/*
 * Turns the pictures of a `PictureSet` into published files in two rounds of jobs. The first draws
 * each picture and stores its raw pixels; the second packs the pictures that share a sheet into a
 * texture with a plist, and encodes those without a sheet as files of their own. The second round
 * needs the products of the first, both for the pixels and for its digests. Finally an index tells
 * which plist holds a picture.
 */
#include "bake/pictures/PictureStage.h"

#include "bake/core/Text.h"
#include "bake/json/Json.h"
#include "bake/pictures/Packer.h"
#include "bake/raster/Encoding.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kMaxSheetSide = 4096;
constexpr int kPngBorder = 2;
/// A whole compression block, so that no block holds two pictures.
constexpr int kJpegBorder = 8;
constexpr auto kPixelsFile = "pixels.rgba";

// Ties a picture to its stored pixels. The pointer leads into the `PictureSet`, which must outlive
// the jobs; the pixels are read anew at each call of `image`.
struct DrawnPicture {
    const Picture* picture;
    Product product;

    Image image() const { return {picture->pixelSize(), product.read(kPixelsFile)}; }
};

// The digest covers the picture's document, from which the pixels are drawn. The job keeps a
// reference to the picture, not a copy.
Job drawingJob(const Picture& picture) {
    return {picture.place.file, Digest::ofCode("raster").add(picture.document()), [&picture] {
                Image image = picture.render();
                // Done before the pixels are stored, so sheets and single files both get the
                // filled edges.
                image.bleed();
                return Files{{kPixelsFile, image.bytes()}};
            }};
}

/// All that a sheet says of a picture but its place.
Json frameOf(const Picture& picture) {
    const Box& box = picture.viewBox;
    Json frame;
    frame.set("size", Json::numbers({box.width, box.height}));
    // The drawing's origin, measured from the left and from the bottom edge. A view box with left
    // -20, top -30 and height 50 has its bottom at 20, so the pivot is (20, 20).
    frame.set("pivot", Json::numbers({-box.left, box.top + box.height}));
    if (picture.slice) {
        const auto [left, top, right, bottom] = *picture.slice;
        frame.set("slice", Json::numbers({left, top, right, bottom}));
    }
    return frame;
}

Json jsonOf(std::initializer_list<int> integers) {
    Json::List list;
    for (const int integer : integers) {
        list.emplace_back(static_cast<double>(integer));
    }
    return {std::move(list)};
}

// Reserves the border on both sides of a picture, so 100 x 50 with a border of 2 takes up 104 x
// 54. The places are in the order of `members` and still include the border.
Packing packWithBorders(const std::vector<DrawnPicture>& members, int border) {
    std::vector<PixelSize> sizes;
    for (const DrawnPicture& member : members) {
        const PixelSize size = member.picture->pixelSize();
        sizes.push_back({size.width + 2 * border, size.height + 2 * border});
    }
    std::optional<Packing> packing = pack(sizes, kMaxSheetSide);
    if (!packing) {
        const auto area = [](PixelSize size) { return size.width * size.height; };
        // `sizes` and `members` run in parallel, so the position of the largest size finds its
        // picture. Naming it shows where to start when a sheet is too full.
        const Picture& largest = *members[std::ranges::max_element(sizes, {}, area) - sizes.begin()].picture;
        throw SourceError(largest.place, "sheet " + inQuotes(largest.sheet) + " does not fit into " +
                                             std::to_string(kMaxSheetSide) + " pixels a side; its largest picture is " +
                                             inQuotes(largest.name));
    }
    return std::move(*packing);
}

Files makeSheet(const SheetFiles& files, const std::vector<DrawnPicture>& members) {
    const int border = files.texture.ends_with(".jpg") ? kJpegBorder : kPngBorder;
    const Packing packing = packWithBorders(members, border);

    Image page(packing.page);
    Json::Members frames;
    for (std::size_t index = 0; index < members.size(); ++index) {
        const Image image = members[index].image();
        // Steps over the border: a place that starts at 104 with a border of 2 puts the picture at
        // 106, and the border is painted back from 104. The "rect" below thus covers the picture
        // alone.
        const int left = packing.places[index].left + border;
        const int top = packing.places[index].top + border;
        page.pasteExtruded(image, left, top, border);

        Json frame = frameOf(*members[index].picture);
        frame.set("rect", jsonOf({left, top, image.width(), image.height()}));
        frames.emplace_back(members[index].picture->name, std::move(frame));
    }

    Json sheet;
    sheet.set("texture", {files.texture});
    sheet.set("size", jsonOf({page.width(), page.height()}));
    sheet.set("frames", {std::move(frames)});
    return {{files.plist, sheet.serialize()}, {files.texture, encodeImage(page, files.texture)}};
}

// Takes in what the output depends on: the file name, whose ending picks the format, and per
// picture its name, its frame data and the folder name of its drawn product, which stands in for
// the pixels.
Digest digestOf(const std::string& file, const std::vector<DrawnPicture>& members) {
    Digest digest = Digest::ofCode("pictures").add(file);
    for (const auto& [picture, product] : members) {
        digest.add(picture->name).add(frameOf(*picture).serialize()).add(product.folder.filename().string());
    }
    return digest;
}

Job sheetJob(const SheetFiles& files, const std::vector<DrawnPicture>& members) {
    // Captures copies, because the `SheetFiles` passed in is a temporary that is gone when the job
    // runs.
    return {files.plist, digestOf(files.texture, members), [=] { return makeSheet(files, members); }};
}

Job ownFileJob(const DrawnPicture& drawn) {
    const std::string& name = drawn.picture->name;
    // `name` is a reference, but the capture by value copies the string itself.
    return {name, digestOf(name, {drawn}), [=] { return Files{{name, encodeImage(drawn.image(), name)}}; }};
}

} // namespace

void bakePictures(Context& context, const PictureSet& pictures) {
    std::vector<Job> drawings;
    for (const auto& [name, picture] : pictures.all()) {
        drawings.push_back(drawingJob(picture));
    }
    const std::vector<Product> products = context.make(drawings);

    std::vector<Job> files;
    std::map<std::string, std::vector<DrawnPicture>> sheets;
    Json::Members index;
    // Walks along with the loop below, which visits the same map in the same order as the loop
    // that made the jobs. Skipping a picture in one loop alone would pair pictures with the wrong
    // pixels.
    auto product = products.begin();
    for (const auto& [name, picture] : pictures.all()) {
        const DrawnPicture drawn{&picture, *product++};
        if (picture.sheet.empty()) {
            files.push_back(ownFileJob(drawn));
        } else {
            sheets[picture.sheet].push_back(drawn);
            // Pictures that are files of their own stay out of the index, since their name is
            // already the file.
            index.emplace_back(name, Json(SheetFiles(picture.sheet).plist));
        }
    }
    for (const auto& [sheet, members] : sheets) {
        files.push_back(sheetJob(SheetFiles(sheet), members));
    }
    context.makeAndPublish(files);
    context.publish("pictures.json", Json(std::move(index)).serialize(), {context.contentDir() / "art"});
}

} // namespace bake
