/*
 * Works out a need's amount from its stored amount, time and rate, and writes changes back as a
 * new amount with the current time. Add, Fullfill and Save all go through Record, so amount and
 * time change together.
 */
#include "playroom/characters/NeedValue.h"

#include "foundation/utility/HelperExtension.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace Zerezore3V::NeedValue {

namespace {

std::optional<std::int64_t> ReadTime(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: an empty text or "12a" is refused.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::int32_t GetAmount(const HealthProgress& need) {
    const std::optional<std::int64_t> time = ReadTime(need._timestamp);
    if (!time) return 0;
    const std::int64_t change =
        static_cast<std::int64_t>(need._fillSpeed) * (HelperExtension::CurrentTimestamp() - *time);
    // Times are in milliseconds: at −2 per second, 30000 ms give −60000, then −60, so 100 drops to
    // 40.
    const auto drained = static_cast<std::int64_t>(static_cast<float>(change) * 0.001f);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(need._value + drained, 0, std::max(need._valueMax, 0)));
}

void Record(HealthProgress& need, std::int32_t value) {
    need._timestamp = std::to_string(HelperExtension::CurrentTimestamp());
    need._value = value;
}

void Add(HealthProgress& need, std::int32_t value) {
    // GetAmount is evaluated before Record replaces the time it depends on.
    Record(need, std::clamp(GetAmount(need) + value, 0, std::max(need._valueMax, 0)));
}

float Percent(const HealthProgress& need) {
    return static_cast<float>(GetAmount(need)) / static_cast<float>(need._valueMax) * 100.0f;
}

void Fullfill(HealthProgress& need) { Record(need, need._valueMax); }

void Save(HealthProgress& need) { Record(need, GetAmount(need)); }

} // namespace Zerezore3V::NeedValue
