/*
 * Gathers pictures under unique names, from the sources in the art folder and from SVG trees
 * handed in later. Both ways end in `add`, which refuses a second picture of the same name and one
 * that has no file to go to.
 */
#include "bake/pictures/PictureSet.h"

#include "bake/core/Parallel.h"
#include "bake/core/Text.h"

namespace bake {

SheetFiles::SheetFiles(const std::string& sheet) : texture(sheet.ends_with(".jpg") ? sheet : sheet + ".png") {
    // Derived from the texture, whose extension is sure to be there: "icons.v2" becomes
    // "icons.v2.png" and "icons.v2.plist".
    plist = fs::path(texture).replace_extension(".plist");
}

PictureSet::PictureSet(const fs::path& contentDir) : m_kit(contentDir) {
    const std::vector<fs::path> paths = listFiles(contentDir / "art", ".svg");
    std::vector<std::vector<Picture>> sources(paths.size());
    forEachInParallel(paths.size(), [&](std::size_t index) {
        // Each task fills its own slot; adding waits until after the loop, in path order, so the
        // tasks do not touch the map.
        sources[index] = m_kit.picturesOf(readFile(paths[index]), paths[index]);
    });
    for (std::vector<Picture>& pictures : sources) {
        for (Picture& picture : pictures) {
            add(std::move(picture));
        }
    }
}

void PictureSet::addSvg(const Element& root) {
    for (Picture& picture : m_kit.picturesOf(root)) {
        add(std::move(picture));
    }
}

void PictureSet::add(Picture picture) {
    // A copy, since `picture` is moved from below.
    const std::string name = picture.name;
    if (const Picture* earlier = find(name)) {
        throw SourceError(picture.place, "picture " + inQuotes(name) + " is also defined at " + earlier->place.text());
    }
    if (picture.sheet.empty() && !name.ends_with(".png") && !name.ends_with(".jpg")) {
        throw SourceError(picture.place, inQuotes(name) + " needs a data-sheet, or a name that ends in .png or .jpg");
    }
    m_pictures.emplace(name, std::move(picture));
}

const Picture* PictureSet::find(const std::string& name) const {
    const auto found = m_pictures.find(name);
    return found == m_pictures.end() ? nullptr : &found->second;
}

} // namespace bake
