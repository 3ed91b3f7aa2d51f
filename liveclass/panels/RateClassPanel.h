#pragma once
#include "liveclass/control/SubmitPanel.h"

#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Button;
class InputField;
class Transform;
} // namespace engine

namespace LiveClass {

// The rating at the end of a class: one to five stars and a comment, sent with the submit button
// (no star pressed sends 0 points).
class RateClassPanel : public SubmitPanel {
public:
    static constexpr float kFadeSeconds = 0.2f;

    // Set in the scene: the star buttons in order, each with the lit star as its first child.
    engine::Ref<engine::Transform> starGroup;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Button> button;
    std::int32_t starPoint = 0;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnStar(std::int32_t index);
    void OnSubmitRating();
};

} // namespace LiveClass
