/*
 * Expands JSON sources that use templates, parameters and repetition into plain objects. The files
 * are all read first and their templates collected; then each source is walked recursively, with
 * the parameters in force passed down. At an object the template is merged in, the parameters are
 * bound and the strings filled in; an element of a list may be repeated before that. Templates are
 * stored unexpanded, so one body can give different results at each use. Placeholders still open
 * at the end are an error.
 */
#include "bake/json/Shorthand.h"

#include "bake/core/Text.h"

#include <algorithm>
#include <cctype>

namespace bake {
namespace {

// Depth grows by one with each nested object and each template that builds on another, so plain
// nesting counts too.
constexpr int kMaxDepth = 64;

std::string placeholder(const std::string& key) {
    return '{' + key + '}';
}

// Values other than strings go in as JSON text: with n = 12, "{n}px" becomes "12px". Keys are
// taken in sorted order, so a placeholder inside an inserted value is filled in the same pass if
// its key sorts later.
std::string substituteText(std::string text, const std::map<std::string, Json>& parameters) {
    if (text.find('{') == text.npos) {
        return text;
    }
    for (const auto& [key, value] : parameters) {
        if (text.find(placeholder(key)) != text.npos) {
            const std::string replacement = value.isString() ? value.string() : std::string(trimmed(value.serialize()));
            text = replaceAll(std::move(text), placeholder(key), replacement);
        }
    }
    return text;
}

Json substitute(const Json& text, const std::map<std::string, Json>& parameters) {
    const std::string& written = text.string();
    // A string that is nothing but one placeholder takes the parameter itself, with its type and
    // place: with n = 12, "{n}" becomes the number 12. For "{a}{b}" the lookup of "a}{b" normally
    // finds nothing, and the text is filled in piece by piece.
    if (written.starts_with('{') && written.ends_with('}')) {
        if (const auto whole = parameters.find(written.substr(1, written.size() - 2)); whole != parameters.end()) {
            return whole->second;
        }
    }
    return {substituteText(written, parameters), text.place()};
}

// Members of `object` win over those of `base`, the template. Nested objects merge member by
// member, so a template's `with` supplies defaults for its user's. Lists under "children" and
// "bones" are joined, the template's entries first; other lists are replaced.
Json merged(const Json& base, const Json& object) {
    Json result(base.members(), object.place());
    for (const auto& [name, member] : object.members()) {
        const Json* old = base.find(name);
        if (old && old->isObject() && member.isObject()) {
            result.set(name, merged(*old, member));
        } else if (old && old->isList() && member.isList() && (name == "children" || name == "bones")) {
            Json::List joined = old->list();
            joined.insert(joined.end(), member.list().begin(), member.list().end());
            result.set(name, {std::move(joined), member.place()});
        } else {
            result.set(name, member);
        }
    }
    return result;
}

// Braces count as a placeholder if they enclose just letters, digits and underscores, and at least
// one of them; "{}" and "{a b}" pass as ordinary text.
void refusePlaceholderIn(const std::string& text, const Json& owner) {
    const auto isKeyCharacter = [](unsigned char character) { return std::isalnum(character) || character == '_'; };
    for (auto open = std::ranges::find(text, '{'); open != text.end(); open = std::find(open + 1, text.end(), '{')) {
        const auto close = std::find_if_not(open + 1, text.end(), isKeyCharacter);
        if (close != open + 1 && close != text.end() && *close == '}') {
            owner.fail("no value is given for " + std::string(open, close + 1));
        }
    }
}

void refusePlaceholders(const Json& value) {
    if (value.isString()) {
        refusePlaceholderIn(value.string(), value);
    } else if (value.isList()) {
        std::ranges::for_each(value.list(), refusePlaceholders);
    } else if (value.isObject()) {
        for (const auto& [name, member] : value.members()) {
            // A name has no place of its own, so the line of its member is reported.
            refusePlaceholderIn(name, member);
            refusePlaceholders(member);
        }
    }
}

bool holdsTemplates(const fs::path& path) {
    return path.filename() == "templates.json" || path.string().ends_with(".templates.json");
}

} // namespace

void Shorthand::addTemplates(const Json& templates) {
    for (const auto& [name, body] : templates.members()) {
        if (const auto [earlier, isNew] = m_templates.emplace(name, body); !isNew) {
            body.fail("template " + inQuotes(name) + " is also defined at " + earlier->second.place().text());
        }
    }
}

Json::List Shorthand::expandSource(const Json& source) const {
    // A lone object becomes a list of one, because `each` is carried out on list elements and may
    // yield several objects.
    const Json objects = expand(source.isList() ? source : Json(Json::List{source}), {}, 0);
    refusePlaceholders(objects);
    return objects.list();
}

Json Shorthand::expand(const Json& value, const Parameters& parameters, int depth) const {
    if (value.isString()) {
        return substitute(value, parameters);
    }
    if (value.isObject()) {
        return expandObject(value, parameters, {}, depth + 1);
    }
    if (value.isList()) {
        Json::List results;
        for (const Json& element : value.list()) {
            expandElement(element, parameters, depth, results);
        }
        return {std::move(results), value.place()};
    }
    return value;
}

void Shorthand::expandElement(const Json& element, const Parameters& parameters, int depth, Json::List& results) const {
    if (!element.isObject()) {
        results.push_back(expand(element, parameters, depth));
        return;
    }
    // An element's own `each` comes first, since an entry may choose the template.
    const Json object = element.find("each") ? element : withTemplateMerged(element, parameters, depth);
    // The `each` may also have come from the template merged in above.
    if (!object.find("each")) {
        results.push_back(expand(object, parameters, depth));
        return;
    }
    // The element's own `with` is in view here, and the entries may be written as one placeholder
    // that stands for a list.
    const Json entries = expand(object["each"], bind(object, parameters, {}, depth), depth);
    // A `use` still in the body is resolved anew for each entry, with that entry's values. Entries
    // {"n": 1} and {"n": 2} over "id": "b{n}" give b1 and b2; an empty list gives nothing.
    const Json body = object.without("each");
    for (const Json& entry : entries.list()) {
        results.push_back(expandObject(body, parameters, {entry.members().begin(), entry.members().end()}, depth + 1));
    }
}

Json Shorthand::expandObject(const Json& object, const Parameters& outer, const Parameters& entry, int depth) const {
    if (depth > kMaxDepth) {
        object.fail("a template contains itself");
    }
    const Json whole =
        object.find("use") ? withTemplateMerged(object, bind(object, outer, entry, depth), depth) : object;
    // Bound after the merge, because the template may have brought further `with` values.
    const Parameters parameters = bind(whole, outer, entry, depth);
    Json result(Json::Members(), whole.place());
    for (const auto& [name, member] : whole.members()) {
        if (name == "each") {
            member.fail("\"each\" can repeat only an element of a list or a whole file");
        }
        if (name != "with") {
            // Names are filled in too; if two become equal, the later member replaces the earlier.
            result.set(substituteText(name, parameters), expand(member, parameters, depth));
        }
    }
    return result;
}

Json Shorthand::withTemplateMerged(const Json& object, const Parameters& parameters, int depth) const {
    const Json* use = object.find("use");
    if (!use) {
        return object;
    }
    if (depth > kMaxDepth) {
        use->fail("a template uses itself");
    }
    const Parameters visible = bind(object, parameters, {}, depth);
    const std::string name = substituteText(use->string(), visible);
    const auto found = m_templates.find(name);
    if (found == m_templates.end()) {
        use->fail("unknown template " + inQuotes(name));
    }
    // The template's own `use` is resolved first, with this object's parameters in view. The
    // result holds no `use` and is still unexpanded.
    return merged(withTemplateMerged(found->second, visible, depth + 1), object.without("use"));
}

// On equal names, entry values win over the object's `with`, and that wins over the surroundings.
// The `with` values are filled from entry and surroundings first, then once from each other. Given
// {"size": 10, "width": "{size}"}, width becomes 10; but if the surroundings have a size of 20,
// the first pass already makes it 20.
Shorthand::Parameters Shorthand::bind(const Json& object, const Parameters& outer, const Parameters& entry,
                                      int depth) const {
    Parameters given = entry;
    given.insert(outer.begin(), outer.end());

    Parameters own;
    for (const auto& [key, value] : object.membersOrEmpty("with")) {
        own.emplace(key, expand(value, given, depth));
    }
    // What the surroundings left open may name a sibling, as when a template derives one value from another.
    Parameters bound = entry;
    for (const auto& [key, value] : own) {
        bound.emplace(key, expand(value, own, depth));
    }
    bound.insert(outer.begin(), outer.end());
    return bound;
}

Json::List loadJsonSources(const fs::path& folder, const Json& givenTemplates) {
    Shorthand shorthand;
    shorthand.addTemplates(givenTemplates);
    Json::List sources;
    for (const fs::path& path : listFiles(folder, ".json")) {
        Json parsed = Json::parse(readFile(path), path);
        if (!holdsTemplates(path)) {
            sources.push_back(std::move(parsed));
            continue;
        }
        for (const Json& templates : parsed.isList() ? parsed.list() : Json::List{parsed}) {
            shorthand.addTemplates(templates);
        }
    }

    // Expansion waits until the whole folder is read, so a source can use a template from a file
    // that is listed after it.
    Json::List objects;
    for (const Json& source : sources) {
        std::ranges::move(shorthand.expandSource(source), std::back_inserter(objects));
    }
    return objects;
}

} // namespace bake
