#pragma once

#include <string>
#include <string_view>

namespace bake {

/// Why the path data of a `d` attribute breaks the SVG grammar, or nothing when it is sound. The renderer draws such
/// a path up to its first fault and drops the rest without a word.
std::string faultInPathData(std::string_view data);

/// The same for the `points` of a polyline or polygon: pairs of numbers.
std::string faultInPoints(std::string_view points);

} // namespace bake
