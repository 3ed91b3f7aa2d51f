#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
}

// The playroom's two-mode drop-down: the arrow opens a list of the call and
// the free-flow option; choosing one shows that mode's button in the bar.
class FreeFlowDropDown : public engine::MonoBehaviour {
public:
    // Whether the client-organisation edition or its mode is on. The stored
    // preferences live above the foundation and fill this in; while it is
    // empty the arrow stays as it is.
    static inline std::function<bool()> isClientEdition;

    engine::Ref<engine::Button> callButtonTemp;
    engine::Ref<engine::Button> freeFlowButtonTemp;
    engine::Ref<engine::Button> dropDownButton;
    engine::Ref<engine::GameObject> callButton;
    engine::Ref<engine::GameObject> freeFlowButton;
    engine::Ref<engine::GameObject> dropDownObj;
    bool isDropDown = false;

    // Closes the list, turning the arrow back when it was open.
    void ResetButton();

protected:
    void Start() override;

private:
    void TurnArrow();
    void ShowOptions(bool show);
    // Closes the list on a choice: shows `chosen`, hides `other` and moves
    // the chosen option to the top of the list.
    void Choose(engine::Button* option, engine::GameObject* chosen, engine::GameObject* other);
};
