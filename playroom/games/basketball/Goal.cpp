/*
 * Turns the ball's entry into the hoop's trigger into points, sounds and a popup at once, and 1.5
 * s later lets the board and the ball boy react. The running count links the two steps: the entry
 * raises it and the delayed step passes it to the board. Apart from that, Update keeps the labels
 * at the hoop's place on the screen.
 */
#include "playroom/games/basketball/Goal.h"
#include "playroom/games/basketball/BallBoyController.h"
#include "playroom/games/basketball/Basketball.h"
#include "playroom/games/basketball/BasketballBoard.h"
#include "playroom/games/basketball/BasketballGameManager.h"
#include "playroom/games/basketball/BasketballSkills.h"

#include "playroom/games/trampoline/SceneSwitches.h"

#include "foundation/utility/HelperExtension.h"
#include "learning/WaitExtention.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/physics3d/Collider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Basketball {

void Goal::ResetScore() { goalCount = 0; }

void Goal::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    isGoal = true;
    SceneSwitches::PlayOnce(hitNetSFX);
    SceneSwitches::PlayOnce(goalSFX);
    SceneSwitches::PlayOnce(goodJobSFX);
    // Read once, so the popup and the count agree: at 4 points a bonus goal shows +2 and makes 6.
    const bool bonus = bonusTime && bonusTime->IsBonusTime();
    if (textPopup) {
        textPopup->text(bonus ? "+2" : "+1");
        textPopup->gameObject()->SetActive(true);
    }
    goalCount += bonus ? 2 : 1;
    if (ballBoy) ballBoy->HappyAnimation();
    if (auto* manager = BasketballGameManager::Instance(); manager && manager->Score())
        manager->Score()->text(std::to_string(goalCount));
    SceneSwitches::PlayFx(effect);
    WaitExtention::Wait(this, kAfterGoal, [this] {
        // The count is read when the wait ends, so a second goal within the 1.5 s is already in
        // it.
        if (basketballBoard) basketballBoard->RandomPosition(goalCount);
        if (textPopup) textPopup->gameObject()->SetActive(false);
        if (ballBoy && basketball) {
            // The ball's place after the wait, not at the goal; its height is replaced, so a ball
            // at (2, 5, 7) sends the boy to (2, 0.69, 7).
            const engine::Vector3 ball = basketball->transform()->position();
            ballBoy->MoveToGetTheBall({ball.x, kFetchY, ball.z});
        }
    });
}

// The two labels over the hoop follow it on the screen.
void Goal::Update() {
    if (!cam || !parentRectTransform || !rectTransform) return;
    const engine::Vector3 at =
        transform()->position() + engine::Vector3{OffsetCharacterWidth, OffsetCharacterHeight, 0.0f};
    rectTransform->anchoredPosition(HelperExtension::WorldToAnchorPosition(at, cam.get(), parentRectTransform.get()));
    if (!rectTransform2) return;
    // Added to the first offset: with the defaults the second label is placed 6 units along x and
    // y from the hoop.
    const engine::Vector3 second = at + engine::Vector3{OffsetCharacterWidth2, OffsetCharacterHeight2, 0.0f};
    rectTransform2->anchoredPosition(
        HelperExtension::WorldToAnchorPosition(second, cam.get(), parentRectTransform.get()));
}

} // namespace Basketball
