/*
 * Asks fontconfig once for the installed font families and answers every check from that set; also
 * swaps zeros for the letter O in text.
 */
#include "bake/svg/FontFamilies.h"

#include "bake/core/Text.h"
#include "bake/raster/Owned.h"

#include <fontconfig/fontconfig.h>

#include <set>

namespace bake {
namespace {

std::set<std::string> installedFamilies() {
    const auto anyFont = owned(FcPatternCreate(), FcPatternDestroy);
    const auto properties = owned(FcObjectSetBuild(FC_FAMILY, nullptr), FcObjectSetDestroy);
    const auto fonts = owned(FcFontList(nullptr, anyFont.get(), properties.get()), FcFontSetDestroy);
    std::set<std::string> families;
    for (int font = 0; font < fonts->nfont; ++font) {
        FcChar8* name = nullptr;
        // A font can list several family names, for instance in different languages. Each is
        // accepted, and the index rises until fontconfig finds no more.
        for (int alias = 0; FcPatternGetString(fonts->fonts[font], FC_FAMILY, alias, &name) == FcResultMatch; ++alias) {
            // The name belongs to the font set, which is freed on return, so it is copied.
            families.emplace(reinterpret_cast<const char*>(name));
        }
    }
    return families;
}

} // namespace

void requireFontFamily(const std::string& family, const Place& place) {
    // Filled at the first call; a font installed later in the run is not seen.
    static const std::set<std::string> kInstalled = installedFamilies();
    if (!kInstalled.contains(family)) {
        throw SourceError(place, "font family " + inQuotes(family) + " is not installed");
    }
}

std::string withPlainZeros(std::string text) {
    return replaceAll(std::move(text), "0", "O");
}

} // namespace bake
