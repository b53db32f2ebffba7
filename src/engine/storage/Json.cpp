/*
 * Parses a content file once into a RapidJSON document and hands out light views into it, each
 * holding shared ownership of the document, a pointer to one value and the path of steps that led
 * there. Navigation makes further views, and the typed readers turn a value into a plain type or
 * the caller's fallback. The readers lean on one check that stays silent for an absent value and
 * logs a present one of the wrong type, so optional members cost no log lines while mistakes are
 * named by file and place.
 */
#include "engine/storage/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Value = rapidjson::Value;

constexpr double kLargestNumber = 1e9;

// The pointer must not be null: callers test `m_value` first, either directly or through `holds`.
const Value& valueOf(const void* value) {
    return *static_cast<const Value*>(value);
}

auto listOf(rapidjson::SizeType count) {
    return [count](const Value& value) { return value.IsArray() && value.Size() == count; };
}

} // namespace

// Lives as long as any view made from it, since the views point straight into the document's
// memory.
struct Json::Source {
    std::string file;
    rapidjson::Document document;
};

Json Json::load(const std::string& file) {
    const std::optional<std::string> content = Files::get().read(file);
    if (!content) {
        // A damaged file has already been named in a line when it was refused.
        if (!Files::get().isDamaged(file)) {
            logBadContent("%s: no such file", file.c_str());
        }
        return {};
    }
    const auto source = std::make_shared<Source>();
    source->file = file;
    rapidjson::Document& document = source->document;
    // The iterative parser keeps its stack on the heap, so deeply nested input cannot exhaust the
    // call stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(content->c_str()).HasParseError()) {
        logBadContent("%s: byte %zu: %s", file.c_str(), document.GetErrorOffset(),
                      rapidjson::GetParseError_En(document.GetParseError()));
        return {};
    }
    if (!document.IsObject()) {
        logBadContent("%s: expected an object", file.c_str());
        return {};
    }
    Json root;
    root.m_source = source;
    // Cast to the base class before the type is lost in `const void*`, because `valueOf` casts
    // back to exactly `Value`.
    root.m_value = static_cast<const Value*>(&document);
    return root;
}

Json Json::child(const void* value, const std::string& step) const {
    Json result;
    result.m_source = m_source;
    result.m_value = value;
    result.m_place = m_place + '/' + step;
    return result;
}

template <class Test>
bool Json::holds(Test test, const char* expected) const {
    if (!m_value) {
        return false;
    }
    if (!test(valueOf(m_value))) {
        complain(std::string("expected ") + expected);
        return false;
    }
    return true;
}

// A view that came from a failed load has no source, so neither it nor its children log anything
// more.
void Json::complain(const std::string& problem) const {
    if (m_source) {
        logBadContent("%s: %s: %s", m_source->file.c_str(), m_place.empty() ? "/" : m_place.c_str(), problem.c_str());
    }
}

bool Json::isList() const {
    return m_value && valueOf(m_value).IsArray();
}

bool Json::isString() const {
    return m_value && valueOf(m_value).IsString();
}

Json Json::operator[](const char* member) const {
    if (holds([](const Value& value) { return value.IsObject(); }, "an object")) {
        if (const auto found = valueOf(m_value).FindMember(member); found != valueOf(m_value).MemberEnd()) {
            return child(&found->value, member);
        }
    }
    // The absent child still carries its source and place, so lookups can be chained without
    // checks and a caller can complain about the missing member by its full path.
    return child(nullptr, member);
}

std::vector<Json> Json::items() const {
    std::vector<Json> list;
    if (holds([](const Value& value) { return value.IsArray(); }, "a list")) {
        for (const Value& item : valueOf(m_value).GetArray()) {
            // The size before the push is the item's index, so the third item of `/waves` has the
            // place `/waves/2`.
            list.push_back(child(&item, std::to_string(list.size())));
        }
    }
    return list;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    std::vector<std::pair<std::string, Json>> list;
    if (holds([](const Value& value) { return value.IsObject(); }, "an object")) {
        for (const auto& member : valueOf(m_value).GetObject()) {
            const std::string name = member.name.GetString();
            list.emplace_back(name, child(&member.value, name));
        }
    }
    return list;
}

bool Json::flag(bool fallback) const {
    return holds([](const Value& value) { return value.IsBool(); }, "true or false") ? valueOf(m_value).GetBool()
                                                                                     : fallback;
}

float Json::number(float fallback) const {
    if (!holds([](const Value& value) { return value.IsNumber() && !std::isnan(value.GetDouble()); }, "a number")) {
        return fallback;
    }
    // A number out of range is clamped without a log line: 5e9 reads as 1e9.
    return static_cast<float>(std::clamp(valueOf(m_value).GetDouble(), -kLargestNumber, kLargestNumber));
}

int Json::integer(int fallback) const {
    // `IsInt` goes by how the number was parsed, so 3.0 is refused, and so is 3000000000, which
    // does not fit 32 bits.
    return holds([](const Value& value) { return value.IsInt(); }, "a whole number") ? valueOf(m_value).GetInt()
                                                                                     : fallback;
}

std::string Json::text(const std::string& fallback) const {
    return holds([](const Value& value) { return value.IsString(); }, "a string") ? valueOf(m_value).GetString()
                                                                                  : fallback;
}

Vec2 Json::pair(Vec2 fallback) const {
    if (m_value && valueOf(m_value).IsNumber()) {
        return {number(), number()};
    }
    if (!holds(listOf(2), "two numbers")) {
        return fallback;
    }
    const std::vector<Json> list = items();
    // Only the count has been checked so far; each side falls back by itself. With a fallback of
    // {1, 2}, [3, "x"] gives {3, 2} and a complaint about item 1.
    return {list[0].number(fallback.x), list[1].number(fallback.y)};
}

Size Json::size(Size fallback) const {
    const Vec2 sides = pair({fallback.width, fallback.height});
    return {sides.x, sides.y};
}

Insets Json::insets() const {
    if (!holds(listOf(4), "four numbers")) {
        return {};
    }
    const std::vector<Json> list = items();
    return {list[0].number(), list[1].number(), list[2].number(), list[3].number()};
}

Color Json::color(Color fallback) const {
    if (!m_value) {
        return fallback;
    }
    std::string code = text();
    // Seven characters mean that alpha was left out, and it becomes opaque: "#ff8000" turns into
    // "#ff8000ff", which reads as 255, 128, 0, 255.
    if (code.size() == std::string_view("#rrggbb").size()) {
        code += "ff";
    }
    std::uint32_t rgba = 0;
    const char* end = code.data() + code.size();
    // The length is tested first, so `code[0]` exists and the eight digits fit 32 bits; parsing
    // that stops before the end means a character that is not a hex digit.
    if (code.size() != std::string_view("#rrggbbaa").size() || code[0] != '#' ||
        std::from_chars(code.data() + 1, end, rgba, 16).ptr != end) {
        complain("expected #rrggbb or #rrggbbaa");
        return fallback;
    }
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

} // namespace engine
