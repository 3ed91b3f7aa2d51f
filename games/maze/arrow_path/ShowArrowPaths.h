#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace ArrowPath {

// The markers on the queued tiles: one an arrow, hidden one by one as the run drives over them.
class ShowArrowPaths : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> tempPlayerMove; // set in the scene: the ghost
    engine::ObjectTemplate arrowsClone;
    engine::Ref<engine::Transform> markerRoot;
    std::vector<engine::Ref<engine::GameObject>> arrowsCloneList;
    int numberOfPaths = 0;

    // A marker on the tile (x, y).
    void ShowPaths(float x, float y);
    // Hides the marker of the step just driven.
    void DeleteArrowPaths();
    // Takes the last marker away (its arrow was refused).
    void DeleteArrowWhenOutground();
    void ResetArrowPaths();
};

} // namespace ArrowPath
