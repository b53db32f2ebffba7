#pragma once

#include <memory>

namespace bake {

/// Owns an object of a C library, together with the function that frees it.
template <typename T, typename Release>
std::unique_ptr<T, Release> owned(T* object, Release release) {
    return {object, release};
}

} // namespace bake
