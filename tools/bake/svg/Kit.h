#pragma once

#include "bake/core/Files.h"
#include "bake/svg/Element.h"
#include "bake/svg/Picture.h"

#include <list>

namespace bake {

/// The parts with an id, and the style sheets, of some SVG elements. It points into them.
struct Definitions {
    std::map<std::string, const Element*> parts;
    std::vector<const Element*> styles;
};

/// The palette, styles and parts that all SVG sources share. It cuts a source into its pictures, giving each
/// just the parts that it refers to, so that a change to one part redraws only the pictures that show it.
class Kit {
public:
    /// Reads `art/kit/` of the content folder.
    explicit Kit(const fs::path& contentDir);
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    /// `file` names the source in error messages; a generated source need not exist on disk.
    std::vector<Picture> picturesOf(const std::string& svgText, const std::string& file) const;
    std::vector<Picture> picturesOf(const Element& root) const;

private:
    std::list<Element> m_files;
    Definitions m_definitions;
};

} // namespace bake
