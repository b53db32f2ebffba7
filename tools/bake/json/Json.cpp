/*
 * Turns JSON text into a tree of values that know their source line, and writes such a tree back
 * as text. Parsing runs RapidJSON's event reader over a builder that keeps unfinished containers
 * and their contents on one stack and folds them together as each container closes. Writing visits
 * the tree recursively. The lookups by name rest on the typed readers, so asking a value that is
 * no object for a member throws an error at its line.
 */
#include "bake/json/Json.h"

#include "bake/core/Text.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// The reader works on a copy of its own string stream, whose position a handler cannot follow.
struct TrackedStream : rapidjson::StringStream {
    using rapidjson::StringStream::StringStream;
};

// The stream refers to the caller's characters, so the text must outlive the builder. A builder
// serves for one parse, since build moves the result off the stack.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    TreeBuilder(const std::string& text, std::string file)
        : m_stream(text.c_str()), m_lines(text), m_file(std::move(file)) {}

    Json build() {
        // Numbers arrive as raw text at RawNumber, and invalid UTF-8 is a parse error.
        constexpr unsigned kFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag |
                                    rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseValidateEncodingFlag;
        if (const rapidjson::ParseResult result = rapidjson::Reader().Parse<kFlags>(m_stream, *this); !result) {
            throw SourceError({m_file, m_lines.lineAt(result.Offset())}, rapidjson::GetParseError_En(result.Code()));
        }
        return std::move(m_stack.back());
    }

    bool Null() { return push(std::monostate()); }
    bool Bool(bool value) { return push(value); }
    bool RawNumber(const char* text, unsigned length, bool) { return push(std::stod(std::string(text, length))); }
    bool String(const char* text, unsigned length, bool) { return push(std::string(text, length)); }
    bool StartArray() { return push(Json::List()); }
    bool StartObject() { return push(Json::Members()); }

    // The elements lie above the empty list that StartArray pushed. The filled list takes over its
    // place, so errors point at the opening bracket.
    bool EndArray(unsigned count) {
        Json::List elements = pop(count);
        m_stack.back() = Json(std::move(elements), m_stack.back().place());
        return true;
    }

    // Names reach the stack through String, to which the base handler forwards keys. For {"a": 1,
    // "b": 2} the stack above the object holds a, 1, b, 2, so a count of 2 takes off four entries.
    bool EndObject(unsigned count) {
        Json::List namesAndValues = pop(2 * count);
        for (std::size_t index = 0; index < namesAndValues.size(); index += 2) {
            const Json& name = namesAndValues[index];
            // Since set would silently replace the earlier value, a repeat is refused first, at
            // the line of the second name.
            if (m_stack.back().find(name.string())) {
                name.fail(inQuotes(name.string()) + " is given twice");
            }
            m_stack.back().set(name.string(), std::move(namesAndValues[index + 1]));
        }
        return true;
    }

private:
    bool push(Json::Value value) {
        m_stack.emplace_back(std::move(value), Place{m_file, m_lines.lineAt(m_stream.Tell())});
        return true;
    }

    // Moves the top entries out in the order they were pushed, then cuts off the emptied slots. A
    // count of zero gives an empty list.
    Json::List pop(unsigned count) {
        Json::List top(std::make_move_iterator(m_stack.end() - count), std::make_move_iterator(m_stack.end()));
        m_stack.resize(m_stack.size() - count);
        return top;
    }

    // Parsed in place, so that Tell gives push the reader's current position.
    TrackedStream m_stream;
    LineIndex m_lines;
    std::string m_file;
    Json::List m_stack;
};

struct Serializer {
    rapidjson::Writer<rapidjson::StringBuffer>& writer;

    void operator()(std::monostate) const { writer.Null(); }
    void operator()(bool value) const { writer.Bool(value); }
    void operator()(const std::string& text) const { writer.String(text.data(), static_cast<unsigned>(text.size())); }

    // Whole numbers are written without a fraction: 3.0 comes out as 3, while 0.5 goes through
    // Double. The size limit also keeps the cast within the range of a 64-bit integer.
    void operator()(double number) const {
        constexpr double kLargestExactInteger = 0x1p53;
        if (number == std::trunc(number) && std::abs(number) <= kLargestExactInteger) {
            writer.Int64(static_cast<std::int64_t>(number));
        } else {
            writer.Double(number);
        }
    }

    void operator()(const Json::List& list) const {
        writer.StartArray();
        for (const Json& element : list) {
            std::visit(*this, element.value());
        }
        writer.EndArray();
    }

    void operator()(const Json::Members& members) const {
        writer.StartObject();
        for (const auto& [name, member] : members) {
            (*this)(name);
            std::visit(*this, member.value());
        }
        writer.EndObject();
    }
};

} // namespace

Json Json::parse(const std::string& text, const std::string& file) {
    return TreeBuilder(text, file).build();
}

Json Json::numbers(std::initializer_list<double> values) {
    List list;
    for (const double value : values) {
        list.emplace_back(value);
    }
    return {std::move(list)};
}

std::string Json::serialize() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    std::visit(Serializer{writer}, m_value);
    return std::string(buffer.GetString(), buffer.GetSize()) + '\n';
}

// Gives null for a missing name. The pointer leads into this object and may dangle once set adds a
// member.
const Json* Json::find(std::string_view name) const {
    const auto member = std::ranges::find(members(), name, &Members::value_type::first);
    return member == members().end() ? nullptr : &member->second;
}

const Json& Json::operator[](std::string_view name) const {
    if (const Json* member = find(name)) {
        return *member;
    }
    fail(inQuotes(name) + " is missing");
}

// The fallback stands in for a missing member alone; one that is present but null or of another
// type throws.
double Json::numberOr(std::string_view name, double fallback) const {
    const Json* member = find(name);
    return member ? member->number() : fallback;
}

std::string Json::stringOr(std::string_view name, const std::string& fallback) const {
    const Json* member = find(name);
    return member ? member->string() : fallback;
}

const Json::List& Json::listOrEmpty(std::string_view name) const {
    static const List kEmpty;
    const Json* member = find(name);
    return member ? member->list() : kEmpty;
}

const Json::Members& Json::membersOrEmpty(std::string_view name) const {
    static const Members kEmpty;
    const Json* member = find(name);
    return member ? member->members() : kEmpty;
}

// A replaced member keeps its position, a new one goes last. On a value that is no object,
// std::get throws std::bad_variant_access, which has no source line.
void Json::set(const std::string& name, Json member) {
    auto& all = std::get<Members>(m_value);
    if (const auto old = std::ranges::find(all, name, &Members::value_type::first); old != all.end()) {
        old->second = std::move(member);
    } else {
        all.emplace_back(name, std::move(member));
    }
}

Json Json::without(std::string_view name) const {
    Members rest = members();
    std::erase_if(rest, [&](const auto& member) { return member.first == name; });
    return {std::move(rest), m_place};
}

} // namespace bake
