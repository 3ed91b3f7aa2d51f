#pragma once
#include "foundation/ui/UiBuild.h"

#include <string>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

// Layout pieces the speech lab's templates share.
namespace LabLayouts {

// Makes the rectangle's children stack top down `spacing` apart, each keeping its own size.
void StackRows(engine::RectTransform* rect, float spacing);
// A rectangle whose children stack top down `spacing` apart, each keeping its own size.
engine::RectTransform* Rows(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& at,
                            float spacing);
// A vertically scrolling view named `name` at `at`; its content, anchored to the view's top
// edge, which the caller lays out.
engine::RectTransform* ScrollContent(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& at);

} // namespace LabLayouts
