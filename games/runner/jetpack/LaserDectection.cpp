/*
 * Keeps the beam level with the character and clears the walls it touches, sometimes leaving words
 * behind through the spawner. PlayerManager::FireLaser switches the object on and off, so the beam
 * works just during a shot.
 */
#include "games/runner/jetpack/LaserDectection.h"
#include "games/runner/jetpack/Spanwer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Random.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"

#include <vector>

namespace JetPack {

void LaserDectection::Update() {
    if (playerForword) transform()->position({kBeamX, playerForword->position().y, 0.0f});
}

void LaserDectection::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject& wall = *other->gameObject();
    if (wall.tag() != "Obstacle") return;
    // Child 0 is the LaserBurst that BuildWall adds first.
    if (wall.transform()->childCount() > 0)
        if (auto* burst = wall.transform()->GetChild(0)->GetComponent<engine::ParticleSystem>()) burst->Play();
    if (auto* picture = wall.GetComponent<engine::SpriteRenderer>()) picture->enabled(false);
    if (auto* box = wall.GetComponent<engine::BoxCollider2D>()) box->enabled(false);
    // For whole numbers Range leaves out its upper end, giving 0, 1 or 2, so one case in three
    // goes on.
    if (!spanwer || engine::Random::Range(0, kDropOdds) != 0) return;
    std::vector<engine::Vector3> places;
    for (int i = 0; i < wall.transform()->childCount(); ++i)
        if (engine::Transform* child = wall.transform()->GetChild(i); child->gameObject()->name() == "Position")
            places.push_back(child->position());
    // A wall at y = 1 gives places at y = 4 and y = -2.
    for (const engine::Vector3& at : places) spanwer->RandomItem(at);
}

} // namespace JetPack
