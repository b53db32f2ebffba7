/*
 * Looks in m_methods first, so an entry there wins over m_lookup; without m_lookup, a miss gives a
 * default HostMethod.
 */
#include "engine/core/Host.h"

namespace engine {

HostMethod Host::findStaticMethod(const HostMethodId& id) const {
    if (const auto found = m_methods.find(id); found != m_methods.end()) {
        return found->second;
    }
    return m_lookup ? m_lookup(id) : HostMethod{};
}

} // namespace engine
