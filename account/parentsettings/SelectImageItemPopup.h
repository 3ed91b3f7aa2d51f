#pragma once
#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Sprite;
class Transform;
} // namespace engine

class ToggleImageItem;

// A slide-up picker of pictures with captions in one scrolling row. Picking
// an item reports its position through OnSelection and closes the picker.
class SelectImageItemPopup : public UIPanelBehaviour {
public:
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    // The picker's layout under parent (inactive): a close button and a
    // horizontal row of items in a scroll area. Sizes suit a landscape phone
    // screen.
    static SelectImageItemPopup* Build(engine::Transform* parent);

    // Replaces the items with one per picture, captioned by texts (none for
    // an empty list). The row's toggle group, when it has one, holds them.
    virtual void Create(const Sprites& sprites, const std::vector<std::string>& texts);
    // Switches the item on without reporting it and scrolls the row so that
    // the item sits near the viewport's right edge. A negative index
    // preselects nothing; one at or beyond the number of items throws
    // std::out_of_range.
    virtual void SetDefaultIndex(int32_t index);

    // Builds one item; copies are made under content.
    engine::ObjectTemplate item;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::RectTransform> viewport;
    // The row of items, laid out by a horizontal or vertical layout group.
    engine::Ref<engine::RectTransform> content;
    // Raised with the chosen item's index.
    engine::Event<int32_t> OnSelection;
    std::vector<engine::Ref<ToggleImageItem>> list;

protected:
    // Lays the picker out on the popup already on root.
    static void Layout(SelectImageItemPopup& popup, engine::RectTransform* root);
    void Start() override;
};
