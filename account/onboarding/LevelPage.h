#pragma once
#include "account/onboarding/PageBehaviour.h"

#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Button;
}

namespace Onboarding {

// The first child's English level: each of the three buttons stores its
// level (0, 1 or 2) and moves on to the name page.
class LevelPage : public PageBehaviour {
public:
    void Show() override;
    void SetChoice(int32_t i);
    int32_t GetValue() const { return Choice; }

    engine::Ref<engine::Button> choiceI, choiceII, choiceIII;
    int32_t Choice = 0;

protected:
    void Start() override;
};

} // namespace Onboarding
