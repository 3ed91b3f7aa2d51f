#pragma once
#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The news panel of the home scene; its button leads to the live classes.
class NewsPopup : public UIPanelBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Button> close;

    void Hide() override;
    using UIPanelBehaviour::Hide;

protected:
    void Start() override;
};
