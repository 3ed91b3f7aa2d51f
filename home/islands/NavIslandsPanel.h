#pragma once
#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
}

// The slide-in panel holding the island route map.
class NavIslandsPanel : public UIPanelBehaviour {
public:
    engine::Ref<engine::Button> closeBtn;  // set in the scene

    // Plays "Click", keeps the callback for the close button and slides in.
    void Show(std::function<void()> callback);
    using UIPanelBehaviour::Show;

protected:
    void Start() override;

private:
    std::function<void()> _callback;
};
