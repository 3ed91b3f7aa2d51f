/*
 * Chooses one animator flag for the guide finger; the first match wins, so a cell open both left
 * and up gives "isLeft".
 */
#include "games/maze/labyrinth/LRAddFinger.h"
#include "games/maze/labyrinth/LRMoveObject.h"

#include "engine/media/components/Animator.h"

void LRAddFinger::SetFingerDirection() {
    if (!fingerAnimator || !moveObj) return;
    const char* direction = "isDown";
    if (moveObj->isMoveLeft) direction = "isLeft";
    else if (moveObj->isMoveRight) direction = "isRight";
    else if (moveObj->isMoveUp) direction = "isUp";
    fingerAnimator->SetBool(direction, true);
}
