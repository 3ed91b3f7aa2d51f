#pragma once
#include "engine/core/MonoBehaviour.h"

namespace HideAndSeek {

// Keeps its object with the playroom's selected character, moving straight
// towards it at most kSpeed units a second.
class FollowScripts : public engine::MonoBehaviour {
public:
    static constexpr float kSpeed = 100.0f;

protected:
    void Update() override;
};

} // namespace HideAndSeek
