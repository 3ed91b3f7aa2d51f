#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ICollisionHandler2D.h"

namespace engine {
class Transform;
}

namespace JetPack {

class Spanwer;

// The laser beam ahead of the character: a wall it touches bursts and vanishes, and one time in
// three drops a word at each of the wall's places named "Position".
class LaserDectection : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    static constexpr float kBeamX = 5.5f;
    static constexpr int kDropOdds = 3;

    engine::Ref<engine::Transform> playerForword;
    engine::Ref<Spanwer> spanwer;

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

} // namespace JetPack
