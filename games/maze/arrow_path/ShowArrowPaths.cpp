/*
 * Keeps one marker object for each queued tile, in queue order, with numberOfPaths as the index of
 * the next marker to hide.
 */
#include "games/maze/arrow_path/ShowArrowPaths.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace ArrowPath {

void ShowArrowPaths::ShowPaths(float x, float y) {
    if (!arrowsClone) return;
    engine::GameObject* marker = engine::Object::Instantiate(arrowsClone, markerRoot.get());
    marker->SetActive(true);
    marker->transform()->position({x, y, 0.0f});
    arrowsCloneList.emplace_back(marker);
}

void ShowArrowPaths::DeleteArrowPaths() {
    // The index is used before it grows, so the first call hides marker 0. Hidden markers stay in
    // the list, which keeps later indices right.
    if (numberOfPaths < static_cast<int>(arrowsCloneList.size())) {
        if (auto& marker = arrowsCloneList[static_cast<std::size_t>(numberOfPaths)]) marker->SetActive(false);
    }
    ++numberOfPaths;
}

void ShowArrowPaths::DeleteArrowWhenOutground() {
    if (arrowsCloneList.empty()) return;
    if (auto& marker = arrowsCloneList.back()) engine::Object::Destroy(marker.get());
    arrowsCloneList.pop_back();
}

void ShowArrowPaths::ResetArrowPaths() {
    for (auto& marker : arrowsCloneList)
        if (marker) engine::Object::Destroy(marker.get());
    // List and counter restart together, or the next run would begin hiding partway along.
    arrowsCloneList.clear();
    numberOfPaths = 0;
}

} // namespace ArrowPath
