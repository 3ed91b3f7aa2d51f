#pragma once
#include "liveclass/control/PanelBehaviour.h"

#include "foundation/utility/QuorSafetyAction.h"

#include <functional>

namespace LiveClass {

// An end-of-class panel (the star conversion, the rating) whose submit runs the action the
// classroom gives it.
class SubmitPanel : public PanelBehaviour {
public:
    std::function<void()> submitAction;

    void Show(std::function<void()> onSubmit) {
        submitAction = std::move(onSubmit);
        Show();
    }
    using PanelBehaviour::Show;
    void Submit() {
        Hide();
        QuorSafetyAction::SafeInvoke(submitAction);
    }
};

} // namespace LiveClass
