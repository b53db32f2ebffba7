#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// A forgiving view of a value in a content file. An absent value reads as the fallback; one of the wrong type does
/// too, and is logged with its file and place.
class Json {
public:
    /// Absent, with a log line, when the file is missing or is not a JSON object.
    static Json load(const std::string& file);

    explicit operator bool() const { return m_value != nullptr; }
    bool isList() const;
    bool isString() const;

    Json operator[](const char* member) const;
    std::vector<Json> items() const;
    std::vector<std::pair<std::string, Json>> members() const;

    bool flag(bool fallback) const;
    /// Held within a billion either way, so that arithmetic on it stays finite.
    float number(float fallback = 0) const;
    int integer(int fallback = 0) const;
    std::string text(const std::string& fallback = {}) const;
    /// A list of two numbers, or one number for both.
    Vec2 pair(Vec2 fallback = {}) const;
    Size size(Size fallback = {}) const;
    Insets insets() const;
    Color color(Color fallback = kWhite) const;

    /// Logs the problem as bad content at this place.
    void complain(const std::string& problem) const;

private:
    struct Source;

    Json child(const void* value, const std::string& step) const;
    /// Whether the value is there and passes the test; complains if it is there and does not.
    template <class Test>
    bool holds(Test test, const char* expected) const;

    std::shared_ptr<const Source> m_source;
    /// A value of the parser's, whose type this header keeps to itself.
    const void* m_value = nullptr;
    std::string m_place;
};

} // namespace engine
