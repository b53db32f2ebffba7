/*
 * Turns SVG text into a tree of Elements, and such a tree back into markup. parseSvg copies the
 * parsed XML, writes out the data-each templates and only then looks for leftover placeholders and
 * broken geometry, because those checks must see the final values. Each Element keeps the place of
 * its node, which the copies of a template share, so that errors point to the source line.
 */
#include "bake/svg/Element.h"

#include "bake/core/Text.h"
#include "bake/svg/FontFamilies.h"
#include "bake/svg/PathData.h"

#include <pugixml.hpp>

namespace bake {
namespace {

using Row = std::map<std::string, std::string>;

bool holdsText(std::string_view tag) {
    return tag == "text" || tag == "tspan" || tag == "textPath" || tag == "style";
}

Element convert(const pugi::xml_node& node, const LineIndex& lines, const std::string& file) {
    // A text node has no name in pugixml, so its tag stays empty, which is what marks a run of
    // text.
    Element element{node.name(), node.value(), {}, {}, {file, lines.lineAt(node.offset_debug())}};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // The XML parser accepts a repeated attribute, but the map can hold just one, so the
        // second is refused here.
        if (!element.attributes.emplace(attribute.name(), attribute.value()).second) {
            throw SourceError(element.place, "attribute " + inQuotes(attribute.name()) + " is given twice");
        }
    }
    for (const pugi::xml_node& child : node.children()) {
        // Text is kept only where it is drawn or is a style sheet. Elsewhere it is mostly the
        // indentation between elements, and is dropped.
        if (child.type() == pugi::node_element || holdsText(element.tag)) {
            element.children.push_back(convert(child, lines, file));
        }
    }
    return element;
}

/// "a=1|2; b=x|y" gives {a: 1, b: x} and {a: 2, b: y}.
std::vector<Row> parseEach(const std::string& each, const Place& place) {
    std::vector<Row> rows;
    for (const std::string& list : split(each, ';')) {
        if (list.empty()) {
            continue;
        }
        const std::size_t equals = list.find('=');
        if (equals == list.npos) {
            throw SourceError(place, "data-each needs key=value|value, not " + inQuotes(list));
        }
        const std::string key(trimmed(list.substr(0, equals)));
        const std::vector<std::string> values = split(list.substr(equals + 1), '|');
        // The first key sets the number of rows and each later one must match it: "a=1|2; b=x"
        // fails with 1 value against 2.
        if (!rows.empty() && values.size() != rows.size()) {
            throw SourceError(place, "data-each has " + std::to_string(values.size()) + " values for " + inQuotes(key) +
                                         " but " + std::to_string(rows.size()) + " for the key before it");
        }
        rows.resize(values.size());
        for (std::size_t index = 0; index < values.size(); ++index) {
            // The key is stored with its braces, as {a}, ready for substitute to search for.
            rows[index]['{' + key + '}'] = values[index];
        }
    }
    return rows;
}

// Fills the placeholders in text and attribute values, but not in tags or attribute names. It goes
// down through all children and so also reaches an inner data-each, which may use the outer one's
// values: under a=1|2, an inner "b={a}|9" is read as "b=1|9" and then as "b=2|9".
void substitute(Element& element, const Row& row) {
    for (const auto& [placeholder, value] : row) {
        element.text = replaceAll(std::move(element.text), placeholder, value);
        for (auto& [name, text] : element.attributes) {
            text = replaceAll(std::move(text), placeholder, value);
        }
    }
    for (Element& child : element.children) {
        substitute(child, row);
    }
}

void writeOutEach(Element& parent) {
    std::vector<Element> children;
    for (Element& child : parent.children) {
        // Taking the attribute out before copying keeps it from appearing in the copies.
        const auto each = child.attributes.extract("data-each");
        if (!each) {
            children.push_back(std::move(child));
            continue;
        }
        // One copy is made for each row. A data-each that yields no rows removes the element.
        for (const Row& row : parseEach(each.mapped(), child.place)) {
            substitute(children.emplace_back(child), row);
        }
    }
    parent.children = std::move(children);
    // The children come after the copying, when the outer values are already in their own
    // data-each.
    for (Element& child : parent.children) {
        writeOutEach(child);
    }
}

/// The renderer would skip such an attribute without a word.
void refusePlaceholders(const Element& element) {
    // Text is left alone, as the braces in a style sheet belong to its rules.
    for (const auto& [name, value] : element.attributes) {
        if (value.find('{') != value.npos) {
            throw SourceError(element.place, "no data-each gives a value for " + name + '=' + inQuotes(value));
        }
    }
}

/// The renderer would draw a path up to its first fault and drop the rest without a word.
void refuseBadGeometry(const Element& element) {
    std::string fault;
    if (const auto data = element.attributes.find("d"); data != element.attributes.end()) {
        fault = faultInPathData(data->second);
    }
    if (const auto points = element.attributes.find("points"); fault.empty() && points != element.attributes.end()) {
        fault = faultInPoints(points->second);
    }
    if (!fault.empty()) {
        throw SourceError(element.place, '<' + element.tag + ">: " + fault);
    }
}

} // namespace

std::string Element::attributeOr(const std::string& name, const std::string& fallback) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
}

// Writes the element as XML again. Attributes come in the order of their names, whatever their
// order in the source, so two sources that differ only in that give the same markup.
std::string Element::markup() const {
    if (tag.empty()) {
        return escapeXml(text);
    }
    std::string result = '<' + tag;
    for (const auto& [name, value] : attributes) {
        result += ' ' + name + '=' + inQuotes(escapeXml(value));
    }
    result += '>';
    // The zeros of a style sheet must stay, or a colour such as #000 would break. For other
    // elements, this one's own class decides.
    const bool holdsDosis = tag != "style" && attributeOr("class").find("heading") == std::string::npos;
    for (const Element& child : children) {
        // Only direct runs of text are changed here, as a child element decides for itself. The
        // swap can follow the escaping because no entity that escapeXml writes contains a zero.
        result += child.tag.empty() && holdsDosis ? withPlainZeros(child.markup()) : child.markup();
    }
    return result + "</" + tag + '>';
}

Element parseSvg(const std::string& text, const std::string& file) {
    const LineIndex lines(text);
    pugi::xml_document document;
    // Text of white space alone is kept, since a space between two tspans is part of the drawing.
    // convert drops it where it means nothing.
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        throw SourceError({file, lines.lineAt(result.offset)}, result.description());
    }
    Element root = convert(document.document_element(), lines, file);
    if (root.tag != "svg") {
        throw SourceError(root.place, "the root element must be <svg>");
    }
    writeOutEach(root);
    root.walk(refusePlaceholders);
    root.walk(refuseBadGeometry);
    return root;
}

std::string escapeXml(std::string text) {
    // The ampersand must come first. Were it last, "<" would become "&lt;" and then "&amp;lt;".
    for (const auto& [character, entity] : {std::pair{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}}) {
        text = replaceAll(std::move(text), character, entity);
    }
    return text;
}

} // namespace bake
