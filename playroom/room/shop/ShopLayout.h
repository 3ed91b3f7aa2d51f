#pragma once
#include "foundation/ui/UiBuild.h"

#include "engine/math/Color.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class ScrollRect;
class Text;
} // namespace engine

// The building blocks the shop's, the inventory's and the tab bar's builders share.
namespace ShopLayout {

// A horizontal scroll list: its cells are laid out in a row from the left, `spacing` apart.
engine::ScrollRect* MakeRow(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                            float spacing);
// A button in the colour with a centred white label.
engine::Button* LabelButton(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                            const std::string& label, engine::Color colour);
// The index of the target among the children of the parent; -1 when it is none of them.
std::int32_t ChildIndex(const engine::Transform* parent, const engine::GameObject* target);
} // namespace ShopLayout
