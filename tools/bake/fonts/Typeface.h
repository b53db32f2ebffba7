#pragma once

#include "bake/svg/Picture.h"

#include <memory>

namespace bake {

/// One character's shape, measured from its pen position on the baseline, y pointing down.
struct Outline {
    /// SVG path data; empty for a blank.
    std::string path;
    Box ink;
    double advance = 0;
};

/// An installed font family at one size, as a source of outlines.
class Typeface {
public:
    /// `family` may end in a weight, as in "Dosis ExtraBold".
    Typeface(const std::string& family, double size, const Place& place);
    ~Typeface();

    /// `character` is one code point in UTF-8. One that the family lacks is refused.
    Outline outline(const std::string& character) const;

private:
    struct Layout;

    std::unique_ptr<Layout> m_layout;
    double m_size;
    Place m_place;
    bool m_hasDottedZero;
};

} // namespace bake
