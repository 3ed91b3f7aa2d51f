#pragma once
#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
class Transform;
} // namespace engine

// The parent settings opened from the settings panel: change the password,
// change the child (which reloads the chosen child's progress and opens the
// home scene again), close.
class ParentSettingPopup : public UIPanelBehaviour {
public:
    // The key of the message shown when the chosen child's progress did not load.
    static constexpr const char* kLoadFailKey = "message_LoadChildFail";

    // The popup's layout under parent (inactive). Sizes suit a landscape phone screen.
    static ParentSettingPopup* Build(engine::Transform* parent);

    // Plays "Click", then slides out.
    void Hide() override;
    using UIPanelBehaviour::Hide;

    // The change-password popup (set in the scene).
    engine::Ref<UIPanelBehaviour> changePasswordPopup;
    engine::Ref<engine::Button> changePasswordBtn;
    engine::Ref<engine::Button> changeProfileBtn;
    engine::Ref<engine::Button> closeBtn;

protected:
    void Start() override;
};
