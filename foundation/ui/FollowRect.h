#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class RectTransform;
}

// Copies the placement of another rectangle onto its own, when enabled and in
// both layout passes.
class FollowRect : public engine::UIBehaviour, public engine::ILayoutController {
public:
    engine::Ref<engine::RectTransform> target;
    engine::Ref<engine::RectTransform> m_rect;

    void SetLayoutHorizontal() override { Follow(); }
    void SetLayoutVertical() override { Follow(); }

protected:
    void OnEnable() override { Follow(); }

private:
    void Follow();
};
