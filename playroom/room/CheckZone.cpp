/*
 * Checks a point against collider zones one by one, skipping empty references before the
 * intersection test; the static form asks the shared instance and answers false without one.
 */
#include "playroom/room/CheckZone.h"

#include "foundation/utility/HelperExtension.h"

#include <algorithm>

bool CheckZone::IsOnZone(engine::Vector3 position, const std::vector<engine::Ref<engine::Collider>>& zones) const {
    return std::ranges::any_of(
        zones, [&position](const auto& zone) { return zone && HelperExtension::Intersect(zone.get(), position); });
}

bool CheckZone::OnAnyZone(engine::Vector3 position, const std::vector<engine::Ref<engine::Collider>>& zones) {
    const CheckZone* check = Instance();
    return check && check->IsOnZone(position, zones);
}
