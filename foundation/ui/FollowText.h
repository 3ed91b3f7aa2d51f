#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class RectTransform;
}

// Sits on a text and sizes the background behind it: the text's size plus
// the margins, at least `min`.
class FollowText : public engine::UIBehaviour, public engine::ILayoutController {
public:
    // Margins around the text.
    engine::RectOffset offset;
    // The least size of the background; (0, 0) means none.
    engine::Vector2 min;
    // The background that is resized.
    engine::Ref<engine::RectTransform> target;
    engine::Ref<engine::RectTransform> myRect;

    void SetLayoutHorizontal() override { Follow(); }
    void SetLayoutVertical() override { Follow(); }

protected:
    void OnRectTransformDimensionsChange() override { Follow(); }

private:
    void Follow();
    // Pinning the text to its top-left corner may change its size, which
    // calls back into Follow.
    bool following_ = false;
};
