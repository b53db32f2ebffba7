/*
 * Holds a JSON value of any kind together with the place it was read from. The typed readers share
 * one checked accessor that throws an error at that place, and the lookups by name build on them.
 * A copy takes the whole subtree along, so changing it with set leaves the original untouched.
 * Objects keep their members in the order they were added.
 */
#pragma once

#include "bake/core/SourceError.h"

#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace bake {

/// A JSON value that remembers where it was written, so that a fault is reported at its line even after
/// templates have moved it. Reading it as the wrong type throws such a report.
class Json {
public:
    using List = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;
    using Value = std::variant<std::monostate, bool, double, std::string, List, Members>;

    Json() = default;
    // Implicit, so that a bare list, string or number in braces can be given where a Json is
    // expected. Without a place, errors carry an empty one.
    Json(Value value, Place place = {}) : m_value(std::move(value)), m_place(std::move(place)) {}

    /// Accepts comments and trailing commas.
    static Json parse(const std::string& text, const std::string& file);
    static Json numbers(std::initializer_list<double> values);
    std::string serialize() const;

    const Value& value() const { return m_value; }
    const Place& place() const { return m_place; }
    [[noreturn]] void fail(const std::string& reason) const { throw SourceError(m_place, reason); }

    bool isString() const { return std::holds_alternative<std::string>(m_value); }
    bool isList() const { return std::holds_alternative<List>(m_value); }
    bool isObject() const { return std::holds_alternative<Members>(m_value); }

    bool boolean() const { return as<bool>("true or false"); }
    double number() const { return as<double>("a number"); }
    // Like the two readers below, this returns a reference into the value, which must not outlive
    // it.
    const std::string& string() const { return as<std::string>("a string"); }
    const List& list() const { return as<List>("a list"); }
    const Members& members() const { return as<Members>("an object"); }

    const Json* find(std::string_view name) const;
    const Json& operator[](std::string_view name) const;
    double numberOr(std::string_view name, double fallback) const;
    std::string stringOr(std::string_view name, const std::string& fallback) const;
    const List& listOrEmpty(std::string_view name) const;
    const Members& membersOrEmpty(std::string_view name) const;

    void set(const std::string& name, Json member);
    Json without(std::string_view name) const;

private:
    template <typename T>
    const T& as(const char* description) const {
        if (const T* held = std::get_if<T>(&m_value)) {
            return *held;
        }
        fail(std::string("expected ") + description);
    }

    // A default value is an empty object rather than null, so set works on it at once.
    Value m_value = Members();
    Place m_place;
};

} // namespace bake
