#pragma once
#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class InputField;
} // namespace engine

// The parent area's slide-up panel that sets a new password for the signed-in
// parent. The fields are checked in order (both filled, at least four
// characters on a line, as the sign-in pages count them, equal); the first failing rule is shown in the Fail dialog.
class ChangePasswordPopup : public UIPanelBehaviour {
public:
    using UIPanelBehaviour::Hide;
    // Plays "Click", then slides out.
    void Hide() override;

    // The first failing rule's message key; empty when the fields pass.
    std::string FirstFailedRule() const;
    // Checks the fields and, when they pass, sends the new password.
    void Confirm();

    engine::Ref<engine::InputField> passwordField, confirmPassField;
    engine::Ref<engine::Button> confirmBtn, closeBtn;

protected:
    void Start() override;
};
