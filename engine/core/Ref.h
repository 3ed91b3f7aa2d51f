/*
 * Pairs a raw pointer with its object's shared life flag, so a handle can tell that the object is
 * gone without touching its memory. Access, conversion and comparison go through that flag.
 */
#pragma once
#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// The weak handle app code keeps across frames. It tests false once its
// object is destroyed, and then hands out nullptr.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        // If T is not an Object and the cast to one fails, the handle stays empty although the
        // pointer was not null.
        if (const Object* o = object ? AsObject(object) : nullptr) {
            life_ = o->lifeFlag();
            ptr_ = object;
        }
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    explicit operator bool() const { return life_ && *life_; }
    T* get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

private:
    static const Object* AsObject(const T* object) {
        if constexpr (std::is_base_of_v<Object, T>) return object;
        else return dynamic_cast<const Object*>(object);
    }

    std::shared_ptr<const bool> life_;
    T* ptr_ = nullptr;
};

// Two handles whose objects are both destroyed compare equal, since each get() gives nullptr.
template <typename T, typename U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
    return a.get() == b.get();
}
template <typename T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
    return !a;
}

} // namespace engine
