#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/media/AnimatorController.h"

#include <memory>
#include <vector>

// Gives the object's animator a random controller of the list each time it is
// enabled; an empty list raises the empty-list error and changes nothing.
class RandomAnimator : public engine::MonoBehaviour {
public:
    std::vector<std::shared_ptr<const engine::AnimatorController>> animators;  // set on the template

protected:
    void OnEnable() override;
};
