/*
 * Plays the finish line's clips when a tagged collider enters a trigger, and spawns the end effect
 * when the manager's playParticle flag is raised. The flag is polled in Update; without an
 * Animator the triggers do nothing.
 */
#include "games/quiz/quiz_to_goal/FinishLine.h"
#include "games/quiz/quiz_to_goal/QTGGameManager.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/Collider2D.h"

namespace {

bool Tagged(const engine::Collider2D* other, const char* tag) { return other && other->gameObject()->tag() == tag; }

} // namespace

void FinishLine::Awake() { anim = GetComponent<engine::Animator>(); }

void FinishLine::OnTriggerEnter2D(engine::Collider2D* other) {
    if ((Tagged(other, "Player") || Tagged(other, "Monster")) && anim) anim->Play("Finishline_Anim");
}

void FinishLineBot::Awake() { anim = GetComponent<engine::Animator>(); }

void FinishLineBot::OnTriggerEnter2D(engine::Collider2D* other) {
    if (Tagged(other, "Player") && anim) anim->Play("Finishline_Anim_Bottom");
}

void ParticleFX::Update() {
    if (!manager || !manager->playParticle) return;
    // Lowered before the spawn, so one raised flag gives one effect and one sound instead of one
    // every frame.
    manager->playParticle = false;
    if (particleFx) engine::Object::Instantiate(particleFx, particleClone.get(), false)->SetActive(true);
    SoundManager::Current().PlaySound(std::string("Victory"));
}
