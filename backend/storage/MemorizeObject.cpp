/*
 * Stores object positions as text in one JSON map shared by all ids. Disabling a component writes
 * its entry and enabling reads it back, each time through a fresh read of the file, so no map is
 * held in memory between calls. PositionText and ParsePosition must stay inverse to each other, up
 * to the rounding to two decimals.
 */
#include "backend/storage/MemorizeObject.h"

#include "foundation/files/Services.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/json/OrderedMap.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Strings.h"

#include <cstdio>
#include <stdexcept>

namespace {

using Stamps = engine::OrderedMap<std::string, MemorizeObject::StampData>;

Stamps ReadStamps() {
    return Quor::Services::ReadJson<Stamps>(MemorizeObject::kFileName, MemorizeObject::kFolder).value_or(Stamps{});
}

std::string TwoDecimals(float value) {
    // Whatever the regional settings: "%.2f" of the classic locale, which this process keeps for numbers.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

} // namespace

std::string MemorizeObject::PositionText(const engine::Vector3& position) {
    return "(" + TwoDecimals(position.x) + ", " + TwoDecimals(position.y) + ", " + TwoDecimals(position.z) + ")";
}

engine::Vector3 MemorizeObject::ParsePosition(const std::string& text) {
    // "(1.00, 2.50, -3.00)" loses its brackets, splits at the commas into three parts, and Trim
    // takes off the space that PositionText puts after each comma.
    std::string inner = engine::Replace(engine::Replace(text, "(", ""), ")", "");
    const auto parts = engine::Split(inner, ',');
    if (parts.size() != 3) throw std::invalid_argument("position: three numbers are needed in " + text);
    float values[3];
    for (std::size_t i = 0; i < 3; ++i) {
        auto value = engine::TryParseDouble(engine::Trim(parts[i]));
        if (!value) throw std::invalid_argument("position: not a number in " + text);
        values[i] = static_cast<float>(*value);
    }
    return {values[0], values[1], values[2]};
}

void MemorizeObject::Save() {
    // The whole file is rewritten below, so the current map is read first to keep the entries of
    // other ids.
    Stamps stamps = ReadStamps();
    stamps.insert_or_assign(ID(), StampData{PositionText(transform()->position())});
    Quor::Services::WriteJson(engine::JsonUtility::ToJson(stamps), kFileName, kFolder);
}

void MemorizeObject::Load() {
    const Stamps stamps = ReadStamps();
    const auto found = stamps.find(ID());
    if (found == stamps.end()) return;
    // ParsePosition throws before the transform is touched, so an unreadable entry is logged and
    // the object stays where it is.
    try {
        transform()->position(ParsePosition(found->second.position));
    } catch (const std::invalid_argument& error) {
        engine::Debug::LogError(std::string("[MemorizeObject] ") + error.what());
    }
}

void MemorizeObject::OnEnable() { Load(); }

void MemorizeObject::OnDisable() { Save(); }
