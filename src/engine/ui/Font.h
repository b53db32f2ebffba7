#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Service.h"
#include "engine/scene/Picture.h"

namespace engine {

struct Glyph {
    /// Its pivot is the pen, on the bottom of the line. A blank has none.
    std::optional<Picture> picture;
    float advance = 0;
};

/// A picture for each ASCII character that it covers.
struct Font {
    std::string name;
    float lineHeight = 0;
    std::map<char, Glyph> glyphs;
};

/// The bitmap fonts read so far.
class Fonts : public Service<Fonts> {
public:
    /// Null, with a log line, when the file is missing or malformed.
    std::shared_ptr<const Font> find(const std::string& file);

private:
    std::map<std::string, std::shared_ptr<const Font>> m_fonts;
};

/// Cuts a picture into equal cells for the characters from `first` on. Null when the picture is missing.
std::shared_ptr<const Font> fontFromStrip(const std::string& picture, int cells, char first);

} // namespace engine
