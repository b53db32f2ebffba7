#pragma once

#include <memory>

namespace hexpot {

/// The one instance of a manager. StartGame makes and deletes them in order, so a process can start the game afresh.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Keeps an instance that already exists.
    static void createInstance() { getInstance(); }
    static T* getInstance() {
        if (!s_instance) {
            s_instance = std::make_unique<T>();
        }
        return s_instance.get();
    }
    static void deleteInstance() { s_instance.reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<T> s_instance;
};

} // namespace hexpot
