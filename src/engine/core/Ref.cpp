#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<RefCounted*>& pooled() {
    static std::vector<RefCounted*> objects;
    return objects;
}

} // namespace

RefCounted::~RefCounted() {
    if (m_lifeSign) {
        *m_lifeSign = false;
    }
}

void RefCounted::release() {
    if (--m_references > 0) {
        return;
    }
    // Weak pointers must already read as null while the destructors run.
    if (m_lifeSign) {
        *m_lifeSign = false;
    }
    delete this;
}

const std::shared_ptr<bool>& RefCounted::lifeSign() {
    if (!m_lifeSign) {
        m_lifeSign = std::make_shared<bool>(true);
    }
    return m_lifeSign;
}

void FramePool::adopt(RefCounted* object) {
    pooled().push_back(object);
}

void FramePool::keep(RefCounted* object) {
    object->retain();
    adopt(object);
}

void FramePool::drain() {
    // A destructor may pool further objects.
    while (!pooled().empty()) {
        for (RefCounted* object : std::exchange(pooled(), {})) {
            object->release();
        }
    }
}

} // namespace engine
