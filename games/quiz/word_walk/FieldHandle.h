#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace WordWalk {

// The track's pieces of the chosen field theme under their holder, at most
// three, the oldest moved ahead as the player walks on, and the theme's sky.
class FieldHandle : public engine::MonoBehaviour {
public:
    static constexpr std::size_t kMaxPieces = 3;

    engine::Ref<engine::SpriteRenderer> skyRender;        // set in the scene
    std::vector<std::shared_ptr<engine::Sprite>> skysSpr; // set in the scene, one per theme
    engine::Ref<engine::Transform> field;                 // set in the scene
    std::vector<engine::ObjectTemplate> FieldPrefabs;     // set in the scene, one per theme
    float fieldClonePosX = 0.0f;
    // Told the length of a piece once the first one is made (the next monster's place).
    std::function<void(float fieldDistance)> onFieldDistance;

    float FieldDistance() const { return fieldDistance_; }
    // Stores the theme, shows its sky and lays the first two pieces.
    void SetField(std::int32_t index);
    // Adds a piece ahead: the oldest one moved when three are laid.
    void CloneField();

protected:
    void Start() override;

private:
    engine::Transform* MakePiece(float x);

    std::int32_t theme_ = 0;
    float fieldDistance_ = 0.0f;
};

} // namespace WordWalk
