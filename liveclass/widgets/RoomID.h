#pragma once
#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <functional>
#include <string>

namespace LiveClass {

// The class-code entry panel: a slide panel whose field, buttons and entry callback the class
// cards use; it has no behaviour beyond the panel's own.
class RoomID : public UIPanelBehaviour {
public:
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Button> closeButton;
    std::function<void(std::string)> OnEnter;
};

} // namespace LiveClass
