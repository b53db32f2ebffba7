/*
 * Cuts an SVG source into pictures whose markup can be drawn without the rest of the source. The
 * constructor of Kit gathers the shared ids and styles, and picturesOf gathers those of one
 * source. For each picture, describe then reads its measures, and standaloneMarkup joins its
 * content with the style sheets and the parts that a PartCollector finds by following references.
 * Definitions only point into Element trees, so a tree must outlive them and must not move.
 */
#include "bake/svg/Kit.h"

#include "bake/core/Text.h"
#include "bake/svg/FontFamilies.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace bake {
namespace {

constexpr int kMaxPictureSide = 4096;

// A symbol without data-name is an ordinary part, which pictures can refer to.
bool isPicture(const Element& element) {
    return element.tag == "symbol" && element.attributes.contains("data-name");
}

/// Each piece of the text that follows `opening`, up to one of the `closers`, without quotation marks.
std::vector<std::string> piecesAfter(const std::string& text, std::string_view opening, std::string_view closers) {
    std::vector<std::string> pieces;
    for (std::size_t at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
        at += opening.size();
        // Without a closer the piece runs to the end of the text, as the length then exceeds what
        // is left.
        std::string piece = text.substr(at, text.find_first_of(closers, at) - at);
        std::erase_if(piece, [](char character) { return character == '"' || character == '\''; });
        pieces.emplace_back(trimmed(piece));
    }
    return pieces;
}

/// The element's attributes as "name:value", which is how a style sheet writes them, and the text of a style sheet.
std::vector<std::string> declarationsOf(const Element& element) {
    std::vector<std::string> declarations;
    for (const auto& [name, value] : element.attributes) {
        // A link is written as url(...), so that one search in PartCollector finds both href="#a"
        // and fill="url(#a)".
        declarations.push_back(name == "href" || name == "xlink:href" ? "url(" + value + ')' : name + ':' + value);
    }
    if (element.tag == "style") {
        for (const Element& text : element.children) {
            declarations.push_back(text.text);
        }
    }
    return declarations;
}

void checkFontFamilies(const Element& element) {
    for (const std::string& declaration : declarationsOf(element)) {
        // The comma ends a piece, so only the first choice of a list is required: "font-family:
        // Dosis, serif" asks for Dosis alone.
        for (const std::string& family : piecesAfter(declaration, "font-family:", ",;}")) {
            requireFontFamily(family, element.place);
        }
    }
}

// An id must be unique within one Definitions, and all files of the kit share one. Different
// scopes may repeat an id.
void define(const Element& element, Definitions& definitions) {
    if (element.tag == "style") {
        definitions.styles.push_back(&element);
    }
    if (const std::string id = element.attributeOr("id"); !id.empty()) {
        if (const auto [earlier, isNew] = definitions.parts.emplace(id, &element); !isNew) {
            throw SourceError(element.place,
                              "id " + inQuotes(id) + " is also defined at " + earlier->second->place.text());
        }
    }
}

/// Adds what a source defines outside its pictures; what is inside a picture is that picture's own.
void defineShared(const Element& root, Definitions& definitions) {
    for (const Element& child : root.children) {
        if (isPicture(child)) {
            // The symbol's own id is shared, so another picture can use it as a whole, but the ids
            // inside it are not entered.
            define(child, definitions);
        } else {
            child.walk([&](const Element& element) { define(element, definitions); });
        }
    }
}

/// Gathers the parts that one picture needs from its scopes, of which the first that knows an id wins.
class PartCollector {
public:
    explicit PartCollector(std::vector<const Definitions*> scopes)
        : m_scopes(std::move(scopes)), m_markup(m_scopes.size()) {}

    // Goes through all references in the tree. It and require call each other, so the parts of a
    // part are found too.
    void follow(const Element& root) {
        root.walk([this](const Element& element) {
            for (const std::string& declaration : declarationsOf(element)) {
                for (const std::string& target : piecesAfter(declaration, "url(", ")")) {
                    require(target, element.place);
                }
            }
        });
    }

    /// The innermost scope is the picture itself. The others follow in order, as the renderer takes an id's first
    /// owner.
    std::string markup() const {
        std::string joined;
        // Scope 0 is left out because its parts are already in the picture's body; adding them
        // would write them twice.
        for (std::size_t scope = 1; scope < m_markup.size(); ++scope) {
            joined += m_markup[scope];
        }
        return joined;
    }

private:
    void require(const std::string& target, const Place& place) {
        if (!target.starts_with('#')) {
            throw SourceError(place, "only #id can be referred to, not " + inQuotes(target));
        }
        // The id is noted before its part is followed. This writes a part once however often it is
        // used, and ends the recursion when two parts refer to each other.
        if (!m_seen.insert(target).second) {
            return;
        }
        for (std::size_t scope = 0; scope < m_scopes.size(); ++scope) {
            if (const auto part = m_scopes[scope]->parts.find(target.substr(1)); part != m_scopes[scope]->parts.end()) {
                // The markup is kept by scope, not in the order of discovery, so that markup() can
                // put a nearer scope's parts first.
                m_markup[scope] += part->second->markup();
                follow(*part->second);
                return;
            }
        }
        throw SourceError(place, "unknown id " + inQuotes(target));
    }

    // Must be declared before m_markup, which is sized from it in the constructor after the
    // parameter has been moved away.
    std::vector<const Definitions*> m_scopes;
    std::vector<std::string> m_markup;
    std::set<std::string> m_seen;
};

/// A group that passes on what a root or a symbol sets for its content to inherit.
Element groupLike(const Element& container, std::vector<Element> children) {
    static const std::set<std::string> kNotInherited{"id", "viewBox", "x", "y", "width", "height", "xmlns"};
    Element group{"g", {}, container.attributes, std::move(children), container.place};
    std::erase_if(group.attributes, [](const auto& attribute) {
        return kNotInherited.contains(attribute.first) || attribute.first.starts_with("data-");
    });
    return group;
}

std::string standaloneMarkup(const Element& root, const Element& symbol, const Definitions& source,
                             const Definitions& kit) {
    // The root's group encloses the symbol's, so what the symbol sets overrides what it would
    // inherit from the root.
    const Element body = groupLike(root, {groupLike(symbol, symbol.children)});
    Definitions own;
    // `own` points into `body`, which therefore has to stay alive and unchanged until the markup
    // is joined.
    body.walk([&](const Element& element) { define(element, own); });

    PartCollector parts({&own, &source, &kit});
    parts.follow(body);
    std::string styles;
    // The kit's styles come before the source's, so that among equally specific rules those of the
    // source win. Style sheets inside the picture are already part of the body.
    for (const Definitions* scope : {&kit, &source}) {
        for (const Element* style : scope->styles) {
            styles += style->markup();
            // A rule may itself refer to a part, so the styles must be followed before
            // parts.markup() is called.
            parts.follow(*style);
        }
    }
    return styles + body.markup() + "<defs>" + parts.markup() + "</defs>";
}

template <std::size_t Count>
std::array<double, Count> numbersOf(const Element& element, const std::string& attribute) {
    // Commas count as spaces, so "0,0,10,20" and "0 0 10 20" read alike.
    std::istringstream stream(replaceAll(element.attributeOr(attribute), ",", " "));
    std::array<double, Count> numbers{};
    for (double& number : numbers) {
        stream >> number;
    }
    // Refuses too few numbers, which leave the stream failed, and anything after the last one. A
    // missing attribute fails like one with too few.
    if (std::string rest; !stream || stream >> rest) {
        throw SourceError(element.place, attribute + " needs " + std::to_string(Count) + " number(s)");
    }
    return numbers;
}

void checkGeometry(const Picture& picture) {
    const Box& box = picture.viewBox;
    if (box.width <= 0 || box.height <= 0 || picture.scale <= 0) {
        throw SourceError(picture.place, "size and scale must be above 0");
    }
    // The limit applies to the scaled size: a side of 1024 at scale 4 is 4096 and passes, while
    // 1000 at scale 5 is refused.
    if (std::max(box.width, box.height) * picture.scale > kMaxPictureSide) {
        throw SourceError(picture.place, "a side is longer than " + std::to_string(kMaxPictureSide) + " pixels");
    }
    // Slices are measured in units of the view box, before scaling. A picture without them counts
    // as having four zeros, and slices that just meet are allowed.
    const auto [left, top, right, bottom] = picture.slice.value_or(std::array<double, 4>{});
    if (left + right > box.width || top + bottom > box.height) {
        throw SourceError(picture.place, "the slices overlap");
    }
}

Picture describe(const Element& root, const Element& symbol) {
    Picture picture;
    picture.name = symbol.attributeOr("data-name");
    picture.place = symbol.place;
    // The symbol's sheet wins over the one that the root gives to all its pictures.
    picture.sheet = symbol.attributeOr("data-sheet", root.attributeOr("data-sheet"));
    const auto [left, top, width, height] = numbersOf<4>(symbol, "viewBox");
    picture.viewBox = {left, top, width, height};
    // The symbol comes second so that its scale replaces the root's. A picture outside any sheet
    // keeps the default, and its data-scale is not even read.
    for (const Element* owner : {&root, &symbol}) {
        if (owner->attributes.contains("data-scale") && !picture.sheet.empty()) {
            picture.scale = numbersOf<1>(*owner, "data-scale").front();
        }
    }
    if (symbol.attributes.contains("data-slice")) {
        picture.slice = numbersOf<4>(symbol, "data-slice");
    }
    checkGeometry(picture);
    return picture;
}

} // namespace

Kit::Kit(const fs::path& contentDir) {
    for (const fs::path& path : listFiles(contentDir / "art/kit", ".svg")) {
        // A list leaves its elements where they are as it grows. A vector would move them and
        // break the pointers in m_definitions.
        defineShared(m_files.emplace_back(parseSvg(readFile(path), path)), m_definitions);
    }
}

std::vector<Picture> Kit::picturesOf(const std::string& svgText, const std::string& file) const {
    // The parsed tree lasts until the inner call returns, which is enough because pictures carry
    // their markup as text.
    return picturesOf(parseSvg(svgText, file));
}

std::vector<Picture> Kit::picturesOf(const Element& root) const {
    // Covers the whole source, including parts that no picture uses.
    root.walk(checkFontFamilies);
    Definitions source;
    defineShared(root, source);

    std::vector<Picture> pictures;
    for (const Element& child : root.children) {
        // Only direct children of the root become pictures.
        if (isPicture(child)) {
            pictures.push_back(describe(root, child));
            pictures.back().markup = standaloneMarkup(root, child, source, m_definitions);
        }
    }
    return pictures;
}

} // namespace bake
