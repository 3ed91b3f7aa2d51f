/*
 * Hands placement to RouteCheckPoints, with activeItems recording what the next call must destroy.
 */
#include "home/islands/NavRoutePath.h"

#include "home/islands/RouteCheckPoints.h"

const std::vector<engine::Ref<engine::GameObject>>& NavRoutePath::CreateCheckPoint(std::int32_t amount) {
    return RouteCheckPoints::Place(itemPf, transform(), amount, engine::Vector3::zero(), activeItems);
}
