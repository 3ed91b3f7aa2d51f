#pragma once
#include "engine/math/Color.h"

#include <memory>

namespace Quor {

// Property setters that report whether the value really changed: each
// stores the new value and returns true, or leaves the field and returns
// false when the value equals the current one.
struct SetPropertyUtility {
    template <typename T>
    static bool SetStruct(T& currentValue, const T& newValue) {
        if (currentValue == newValue) return false;
        currentValue = newValue;
        return true;
    }
    // References compare by identity; two absent ones are equal.
    template <typename T>
    static bool SetClass(std::shared_ptr<T>& currentValue, std::shared_ptr<T> newValue) {
        if (currentValue == newValue) return false;
        currentValue = std::move(newValue);
        return true;
    }
    // Colours compare their four components exactly.
    static bool SetColor(engine::Color& currentValue, engine::Color newValue) {
        if (currentValue.r == newValue.r && currentValue.g == newValue.g && currentValue.b == newValue.b &&
            currentValue.a == newValue.a)
            return false;
        currentValue = newValue;
        return true;
    }
};

} // namespace Quor
