#include "playroom/games/soccer/Net.h"

#include "playroom/games/trampoline/SceneSwitches.h"

#include "learning/WaitExtention.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collision.h"

// A ball that sounded is renamed, so that it sounds no more.
void Net::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* ball = collision.gameObject();
    if (!ball || isTouch || (ball->name() != "Ball(Clone)" && ball->name() != "FireBall(Clone)")) return;
    ball->name("Ball");
    isTouch = true;
    SceneSwitches::PlayOnce(sfxNet);
    WaitExtention::Wait(this, kQuietFor, [this] { isTouch = false; });
}
