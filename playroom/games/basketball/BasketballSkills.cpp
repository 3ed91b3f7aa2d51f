// The three skills' effects; their end is the manager's, when the cool-down is over.
#include "playroom/games/basketball/BasketballSkills.h"
#include "playroom/games/basketball/BasketballBoard.h"
#include "playroom/games/basketball/BasketballGameManager.h"
#include "playroom/games/basketball/Tutorial.h"

#include "playroom/games/trampoline/SceneSwitches.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics3d/Cloth.h"

namespace Basketball {

// Switches the snow objects themselves on or off, without touching isFreeze or the animations.
void FreezeBoard::SetActiveSnowGroup(bool status) {
    for (const auto& snow : snows)
        if (snow) snow->gameObject()->SetActive(status);
}

void FreezeBoard::Effect() {
    // Stays set until the manager's FreezeReset clears it.
    isFreeze = true;
    SceneSwitches::PlayFx(particle);
    for (const auto& snow : snows)
        if (snow) snow->Play("SnowAnim");
    if (manager && manager->TutorialRunning() && manager->basketballTutorial) manager->basketballTutorial->Step4();
}

engine::ParticleSystem* BonusTime::ParticleFX() const { return particle.get(); }

engine::GameObject* BonusTime::TextX2() const { return textX2.get(); }

// The particles and the x2 sign come with the payment; Effect sets the flag later in the same Use,
// and the manager's reset relies on that flag to take them away again.
void BonusTime::Buy() {
    BasketballSkill::Buy();
    SceneSwitches::PlayFx(particle);
    SceneSwitches::Show(textX2, true);
}

void BonusTime::Effect() { isBonusTime = true; }

// Sets size and height in one step, where the way back is tweened. The values are absolute, 700 to
// 900 in scale and -10 to -17 in y, so a repeated call would not add up.
void ScaleUp::Effect() {
    isScaleUp = true;
    if (frameBoard) frameBoard->enabled(false);
    SceneSwitches::PlayFx(smoke);
    if (board) {
        engine::Transform* at = board->transform();
        at->localScale({kBigScale, kBigScale, kBigScale});
        const engine::Vector3 local = at->localPosition();
        at->localPosition({local.x, kBigY, local.z});
    }
    // On again only after the board has its new scale and place.
    if (frameBoard) frameBoard->enabled(true);
}

} // namespace Basketball
