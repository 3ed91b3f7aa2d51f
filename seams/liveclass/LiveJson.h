#pragma once
#include "engine/json/JsonUtility.h"

#include <optional>
#include <string>

namespace LiveClass {

// Writes a live-class record whole, as the live-class service expects it: every key in order, an
// absent text or record as null (the platform's writer would write an empty text instead).
template <typename T>
void WriteWithNulls(const T& value, engine::JsonValue& out) {
    namespace detail = engine::json_detail;
    if constexpr (detail::IsOptional<T>::value) {
        if (value) WriteWithNulls(*value, out);
        else out = nullptr;
    } else if constexpr (detail::IsVector<T>::value) {
        out = engine::JsonValue::array();
        for (const auto& element : value) WriteWithNulls(element, out.emplace_back());
    } else if constexpr (detail::IsStringMap<T>::value) {
        out = engine::JsonValue::object();
        for (const auto& [key, element] : value) WriteWithNulls(element, out[key]);
    } else if constexpr (detail::Record<T> && !std::is_same_v<T, engine::JsonValue>) {
        out = engine::JsonValue::object();
        EngineJsonVisit(value, [&out](const char* name, const auto& field) { WriteWithNulls(field, out[name]); });
    } else {
        detail::Write(value, out);
    }
}

template <typename T>
engine::JsonValue ToJsonValue(const T& value) {
    engine::JsonValue out;
    WriteWithNulls(value, out);
    return out;
}

template <typename T>
std::string ToJson(const T& value) {
    return engine::JsonUtility::Dump(ToJsonValue(value));
}

// A payload held as parsed JSON read as T: nothing for an absent or null payload (a record type
// reads as null, a value record cannot be read from it) and nothing for one that is no T.
template <typename T>
std::optional<T> MapPayload(const engine::JsonValue& data) {
    if (data.is_null()) return std::nullopt;
    auto read = engine::JsonUtility::FromJsonValue<T>(data);
    if (!read) return std::nullopt;
    return std::move(*read);
}

} // namespace LiveClass
