#pragma once

#include "bake/core/SourceError.h"

#include <map>
#include <string_view>
#include <vector>

namespace bake {

/// An element of an SVG source, or a run of text if it has no tag.
struct Element {
    std::string tag;
    std::string text;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;
    Place place;

    std::string attributeOr(const std::string& name, const std::string& fallback = {}) const;
    std::string markup() const;

    /// Calls `visit` for this element and all below it, in document order.
    template <typename Visit>
    void walk(const Visit& visit) const {
        visit(*this);
        for (const Element& child : children) {
            child.walk(visit);
        }
    }
};

/// The root of an SVG source, with every `data-each` written out.
Element parseSvg(const std::string& text, const std::string& file);

std::string escapeXml(std::string text);

} // namespace bake
