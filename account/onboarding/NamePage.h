#pragma once
#include "account/onboarding/PageBehaviour.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace Onboarding {

// The first child's name. Next creates the child and then moves on to the
// onboarding video.
class NamePage : public PageBehaviour {
public:
    void Show() override;
    // A name that is empty or only white space does nothing.
    void ValidateInput(const std::string& word);
    // The name as typed.
    std::string GetValue() const;

    engine::Ref<engine::InputField> nameField;
    engine::Ref<engine::Button> nextBtn;

protected:
    void Start() override;
};

} // namespace Onboarding
