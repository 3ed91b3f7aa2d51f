/*
 * Maps the names "text" and "font" to fields; a write needs both a known name and the matching
 * variant type.
 */
#include "engine/media/components/TextMesh.h"

namespace engine {

bool RichTextComponent::SetProperty(std::string_view name, PropertyValue value) {
    if (name == "text" && std::holds_alternative<std::string>(value)) text_ = std::get<std::string>(std::move(value));
    else if (name == "font" && std::holds_alternative<std::shared_ptr<Font>>(value))
        font_ = std::get<std::shared_ptr<Font>>(std::move(value));
    else return false;
    return true;
}

std::optional<RichTextComponent::PropertyValue> RichTextComponent::GetProperty(std::string_view name) const {
    if (name == "text") return text_;
    // An unset font gives an optional holding a null pointer, not nullopt.
    if (name == "font") return font_;
    return std::nullopt;
}

} // namespace engine
