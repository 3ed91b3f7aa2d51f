/*
 * Reads the route points from a built-in resource and places checkpoint objects on them. Place
 * first clears the previous objects, then reads the points anew, maps each checkpoint to a point
 * through PointIndex and records the new object in the caller's list. That list is the only state,
 * so the same one must be passed each time.
 */
#include "home/islands/RouteCheckPoints.h"

#include "foundation/utility/Converters.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/files/Resources.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace RouteCheckPoints {

std::optional<std::vector<engine::Vector3>> ReadPoints() {
    const std::optional<std::string> text = engine::Resources::ReadText(kResource);
    if (!text) {
        engine::Debug::LogError(std::string("Missing route points: ") + kResource);
        return std::nullopt;
    }
    auto list = engine::JsonUtility::FromJson<std::vector<std::string>>(*text);
    if (!list) {
        engine::Debug::LogError(std::string("Route points are not a list of texts: ") + kResource);
        return std::nullopt;
    }
    std::vector<engine::Vector3> points;
    // One malformed point rejects the whole list, so a route is never partly read.
    try {
        for (const std::string& point : *list) points.push_back(Converters::ToVector3(point));
    } catch (const std::invalid_argument& error) {
        engine::Debug::LogError(std::string(kResource) + ": " + error.what());
        return std::nullopt;
    }
    return points;
}

std::int32_t PointIndex(std::int32_t i, std::int32_t amount, std::int32_t points) {
    if (points < 1) return 0;
    // Handled apart because amount - 1 would be a zero divisor below.
    if (amount == 1) return points - 1;
    // Three checkpoints on five points give 0, 2.5 and 5, so indexes 0, 2 and, after the cap, 4.
    // Five on three points give 0, 0, 1, 2 and 2.
    const float at = std::floor(static_cast<float>(i) * static_cast<float>(points) / static_cast<float>(amount - 1));
    if (!std::isfinite(at) || at < 0.0f) return 0;
    // Compared as floats before the cast, so an oversized value is capped and not converted.
    return at >= static_cast<float>(points - 1) ? points - 1 : static_cast<std::int32_t>(at);
}

const std::vector<engine::Ref<engine::GameObject>>& Place(const engine::ObjectTemplate& item,
                                                          engine::Transform* parent, std::int32_t amount,
                                                          engine::Vector3 scale,
                                                          std::vector<engine::Ref<engine::GameObject>>& active) {
    // Runs before the early returns, so the old checkpoints go even when no new ones can be made.
    for (auto& checkpoint : active)
        if (checkpoint) engine::Object::Destroy(checkpoint.get());
    active.clear();
    // An unset template also leaves the route empty.
    if (amount < 1 || !item) return active;
    const std::optional<std::vector<engine::Vector3>> points = ReadPoints();
    if (!points || points->empty()) return active;

    const auto count = static_cast<std::int32_t>(points->size());
    for (std::int32_t i = 0; i < amount; ++i) {
        const engine::Vector3 point = (*points)[static_cast<std::size_t>(PointIndex(i, amount, count))];
        engine::GameObject* checkpoint = engine::Object::Instantiate(item, parent);
        checkpoint->SetActive(true);
        active.emplace_back(checkpoint);
        // An item without a RectTransform keeps the position it was instantiated with.
        if (auto* rect = checkpoint->GetComponent<engine::RectTransform>()) rect->anchoredPosition({point.x, point.y});
        checkpoint->transform()->localScale(scale);
    }
    return active;
}

} // namespace RouteCheckPoints
