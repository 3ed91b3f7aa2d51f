/*
 * Registers a ball entering the goal's trigger: it plays a voice line and the effect, and adds to
 * the score while time remains. The ball's own goal flag and its tag make sure that it is handled
 * once.
 */
#include "playroom/games/soccer/Goal.h"
#include "playroom/games/soccer/Ball.h"
#include "playroom/games/soccer/SoccerGameManager.h"
#include "playroom/games/soccer/SoccerTimer.h"

#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/games/trampoline/SceneSwitches.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"
#include "engine/physics3d/Collider.h"
#include "engine/ui/Text.h"

#include <string>

namespace SoccerGame {

void Goal::ResetScore() {
    score = 0;
    if (textScore) textScore->text(std::to_string(score));
}

void Goal::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    Ball* ball = Ball::Current();
    if (!object->CompareTag("Player") || !ball || ball->Goal()) return;
    if (auto* manager = SoccerGameManager::Instance())
        manager->RandomVoice(PlayroomGameFrame::ChinesePresentation() ? manager->goalVoiceListChinese
                                                                      : manager->goalVoiceList);
    // The flag also tells the keeper, through Ball::Current, that this ball is finished, so it is
    // set before the time check and even for a late goal.
    ball->Goal(true);
    object->tag("Untagged");
    SceneSwitches::PlayFx(goalFX);
    // A goal after time keeps its voice and effect but changes no score. Without a timer goals
    // always count.
    if (time && time->TimeUp()) return;
    ++score;
    if (anim) anim->Play("ScaleUp-Down");
    if (textScore) textScore->text(std::to_string(score));
    if (auto* manager = SoccerGameManager::Instance()) manager->PlayGoalSFX();
}

} // namespace SoccerGame
