#include "data/LvlHeaders.h"

#include <rapidjson/document.h>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/storage/Files.h"

namespace hexpot {
namespace {

using rapidjson::Value;

constexpr std::array<std::pair<std::string_view, LevelMode>, 4> kModeNames{{
    {"classic", LevelMode::Classic},
    {"wheel", LevelMode::Wheel},
    {"hit", LevelMode::Hit},
    {"save", LevelMode::Save},
}};

/// Null unless the value is an object with that member, and the member passes the type test.
const Value* member(const Value& object, const char* name, bool (Value::*hasType)() const) {
    if (!object.IsObject()) {
        return nullptr;
    }
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() && (found->value.*hasType)() ? &found->value : nullptr;
}

std::optional<LevelMode> modeOf(const Value& header) {
    if (const Value* word = member(header, "gameData", &Value::IsString)) {
        for (const auto& [name, mode] : kModeNames) {
            if (name == word->GetString()) {
                return mode;
            }
        }
    }
    return std::nullopt;
}

} // namespace

void LvlHeaders::readJson() {
    rapidjson::Document document;
    // Iteratively, so that no depth of nesting can overflow the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(Files::get().read("levelHeaders.json").value_or("").c_str());
    const Value* headers = document.HasParseError() ? nullptr : member(document, "levelHeaders", &Value::IsArray);
    if (!headers) {
        return;
    }

    // A header that names no known mode keeps that of the one before it.
    LevelMode mode = LevelMode::Classic;
    for (const Value& element : headers->GetArray()) {
        const Value* id = member(element, "id", &Value::IsInt);
        const Value* header = member(element, "levelHeader", &Value::IsObject);
        if (id && header) {
            mode = modeOf(*header).value_or(mode);
            m_levels.push_back({id->GetInt(), mode});
        }
    }
}

} // namespace hexpot
