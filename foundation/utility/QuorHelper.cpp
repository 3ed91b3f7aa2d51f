/*
 * Counts active direct children by adding each activeSelf as 0 or 1; a transform without children
 * gives 0.
 */
#include "foundation/utility/QuorHelper.h"

namespace QuorHelper {

int ChildCountActive(const engine::Transform* transform) {
    if (!transform) throw std::invalid_argument("ChildCountActive: transform is null");
    int count = 0;
    for (int i = 0; i < transform->childCount(); ++i) count += transform->GetChild(i)->gameObject()->activeSelf();
    return count;
}

} // namespace QuorHelper
