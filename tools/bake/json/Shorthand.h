#pragma once

#include "bake/core/Files.h"
#include "bake/json/Json.h"

namespace bake {

/// Writes out the `use`, `with` and `each` shorthand of JSON sources.
class Shorthand {
public:
    /// Each member of the object becomes a template.
    void addTemplates(const Json& templates);

    /// The objects that one source stands for.
    Json::List expandSource(const Json& source) const;

private:
    using Parameters = std::map<std::string, Json>;

    Json expand(const Json& value, const Parameters& parameters, int depth) const;
    Json expandObject(const Json& object, const Parameters& outer, const Parameters& entry, int depth) const;
    void expandElement(const Json& element, const Parameters& parameters, int depth, Json::List& results) const;
    Json withTemplateMerged(const Json& object, const Parameters& parameters, int depth) const;
    Parameters bind(const Json& object, const Parameters& outer, const Parameters& entry, int depth) const;

    std::map<std::string, Json> m_templates;
};

/// The objects of all JSON sources under a folder, written out with that folder's templates and any given here.
Json::List loadJsonSources(const fs::path& folder, const Json& givenTemplates = {});

} // namespace bake
