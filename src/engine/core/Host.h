#pragma once

#include <compare>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

/// Names a static method of the program that hosts the game, in the notation of JNI.
struct HostMethodId {
    std::string classPath;
    std::string name;
    std::string signature;

    auto operator<=>(const HostMethodId&) const = default;
};

/// Arguments and result are integers: a boolean is 0 or 1, and a method without a result gives 0.
using HostMethod = std::function<int(const std::vector<int>& arguments)>;

/// The static-method lookup. A host in this process defines its methods; one in a JVM supplies a lookup of its own.
class Host : public Service<Host> {
public:
    using Lookup = std::function<HostMethod(const HostMethodId&)>;

    /// Empty when the host has no such method.
    HostMethod findStaticMethod(const HostMethodId& id) const;

    void define(const HostMethodId& id, HostMethod method) { m_methods[id] = std::move(method); }
    /// Asked for every method that has not been defined.
    void setLookup(Lookup lookup) { m_lookup = std::move(lookup); }

private:
    std::map<HostMethodId, HostMethod> m_methods;
    Lookup m_lookup;
};

} // namespace engine
