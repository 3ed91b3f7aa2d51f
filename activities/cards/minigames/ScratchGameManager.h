#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <utility>

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace engine

// What a scratch game shows behind the mask (not read yet).
struct ScratchGameData {
    std::string background_uri;
};

// The scratch game: while the child holds a finger on the screen, every new
// spot under it gets a mask piece; a spot that has one gets no second.
class ScratchGameManager : public engine::MonoBehaviour {
public:
    ScratchGameData scratchGameData;
    engine::ObjectTemplate maskPiece;
    engine::Ref<engine::Transform> piecesParent;
    // The pieces by their local (x, y) under the parent.
    std::map<std::pair<float, float>, engine::Ref<engine::GameObject>> pieces;
    engine::Ref<engine::SpriteRenderer> background;

protected:
    void Update() override;
};
