#pragma once

#include <memory>
#include <utility>

// Reference counting for everything in the scene graph. Main thread only.
namespace engine {

class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

protected:
    RefCounted() = default;
    virtual ~RefCounted();

private:
    template <class T>
    friend class RefPtr;
    template <class T>
    friend class WeakPtr;
    friend class FramePool;

    void retain() { ++m_references; }
    void release();
    const std::shared_ptr<bool>& lifeSign();

    int m_references = 1;
    std::shared_ptr<bool> m_lifeSign;
};

/// Holds references until the end of the frame: that of every new object, and of every node just removed.
class FramePool {
public:
    /// Takes over the reference that a new object is born with.
    static void adopt(RefCounted* object);
    static void keep(RefCounted* object);
    static void drain();
};

/// Makes an object that lives to the end of the frame, or for as long as a parent or a RefPtr holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    FramePool::adopt(object);
    return object;
}

/// Two-phase construction: makes a T and passes the arguments to its `init`; null when that returns false.
template <class T, class... Args>
T* makeAndInit(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

/// Keeps an object alive. Converts to and from a plain pointer.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : m_object(object) {
        if (m_object) {
            static_cast<RefCounted*>(m_object)->retain();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~RefPtr() {
        if (m_object) {
            static_cast<RefCounted*>(m_object)->release();
        }
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

/// Refers to an object without keeping it alive; reads as null once the object is gone.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : m_object(object), m_alive(object ? static_cast<RefCounted*>(object)->lifeSign() : nullptr) {}

    T* get() const { return m_alive && *m_alive ? m_object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_object = nullptr;
    std::shared_ptr<bool> m_alive;
};

} // namespace engine
