#pragma once
#include "playroom/room/CharacterBubble.h"

#include "engine/core/Ref.h"
#include "engine/media/components/Animator.h"

namespace Zerezore3V {

// The thought bubble shared by the room's characters while one plays its "think" animation:
// its animator's "state" is 0 hidden, 1 shown (2 s after Show) and 2 closing (0.5 s before it
// hides).
class BubbleThink : public CharacterBubble {
public:
    static constexpr const char* kState = "state";
    static constexpr float kShowDelay = 2.0f;
    static constexpr float kCloseDelay = 0.5f;

    engine::Ref<engine::Animator> animator;

    void Show(CharacterBehaviour* character) override;
    void Hide() override;

private:
    engine::IEnumerator SetStateLater(float seconds, int state);
    engine::IEnumerator Close();
    void State(int value);

    engine::Coroutine pending_;
};

} // namespace Zerezore3V
