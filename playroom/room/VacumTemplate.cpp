/*
 * Creates the vacuum and its route from code: a route parent with a child for each point, the
 * vacuum's own object with the script, and a child of it that carries the picture and the
 * animator. The script's tween moves the outer object, while the scale and the mirroring touch
 * only the inner one.
 */
#include "playroom/room/VacumTemplate.h"

#include "playroom/room/VacumScript.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"

#include <memory>

namespace VacumTemplate {
namespace {

// Three points along the front of the floor, left to right, and where the vacuum starts: on
// the first of them.
const std::vector<engine::Vector3> kRoute{{-3.0f, 0.0f, -1.6f}, {0.5f, 0.0f, -1.6f}, {4.0f, 0.0f, -1.6f}};
constexpr engine::Vector3 kPictureScale{0.6f, 0.6f, 1.0f};

// The vacuum's own animation: its brush turning, a single looping state.
std::shared_ptr<const engine::AnimatorController> Brush() {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = "Vacum";
    made->animationClips = {{"Brush", 0.5f, true, {}}};
    made->layers = {{"Base Layer", "Brush", {{"Brush", "Brush", 1.0f, {}}}, {}}};
    return made;
}

} // namespace

void Build() {
    engine::GameObject* route = engine::GameObject::Create("VacumRoute");
    auto* vacuum = engine::GameObject::Create("Vacum")->AddComponent<VacumScript>();
    for (std::size_t i = 0; i < kRoute.size(); ++i) {
        engine::GameObject* point = engine::GameObject::Create("Point" + std::to_string(i));
        point->transform()->SetParent(route->transform(), false);
        // The position is set after parenting, so the point ends at the coordinates of kRoute
        // whatever the parent's transform is. The order of appending is the order of the route.
        point->transform()->position(kRoute[i]);
        vacuum->positionList.emplace_back(point);
    }
    // Standing on point 0 fits the script's initial positionIndex of 1: the first leg runs from x
    // = -3.0 to x = 0.5.
    vacuum->transform()->position(kRoute.front());
    engine::GameObject* drawn = engine::GameObject::Create("Sprite");
    drawn->transform()->SetParent(vacuum->transform(), false);
    drawn->transform()->localScale(kPictureScale);
    vacuum->vacumRen = drawn->AddComponent<engine::SpriteRenderer>();
    // This picture must be set before VacumScript::Start runs, since Start keeps the renderer's
    // current sprite as the default look.
    vacuum->vacumRen->sprite(engine::Resources::Load<engine::Sprite>("Playroom/Vacuum/front"));
    vacuum->moveBackSpr = engine::Resources::Load<engine::Sprite>("Playroom/Vacuum/back");
    vacuum->animator = drawn->AddComponent<engine::Animator>();
    vacuum->animator->runtimeAnimatorController(Brush());
    vacuum->vacumSfx = engine::Resources::Load<engine::AudioClip>("Sounds/SFX/slide");
}

} // namespace VacumTemplate
