#pragma once
#include "foundation/ui/UiBuild.h"

#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class Button;
class InputField;
class RectTransform;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
class Transform;
} // namespace engine

// The composite controls the account panels' object templates are laid out
// from, each of the given size at the given position in its parent (plain
// rectangles, texts and images come from the foundation's builder helpers).
namespace PanelLayout {

// An image that is a button.
using QuorUI::MakeButton;
// A button drawn by its own label.
engine::Button* MakeTextButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                               engine::Vector2 position);
// A box with a check mark, in the group when one is given; off at first.
engine::Toggle* MakeToggle(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                           engine::ToggleGroup* group);
// A horizontal slider over 0..1 with its fill and handle.
engine::Slider* MakeSlider(const std::string& name, engine::Transform* parent, engine::Vector2 position);
// A one-line text field with its text and placeholder labels.
engine::InputField* MakeInput(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                              engine::Vector2 position);

} // namespace PanelLayout
