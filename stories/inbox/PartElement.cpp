/*
 * Builds the parts of a chat bubble from their markup type and fits them to the row. Create
 * instantiates the matching template, and ApplyArguments then parses the element's arguments and
 * passes them on to SetAlignment and SetSize.
 */
#include "stories/inbox/PartElement.h"

#include "stories/inbox/InboxPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/text/Format.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace KMInbox {

engine::HorizontalOrVerticalLayoutGroup* PartBehaviour::m_layoutGroup() const {
    return GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
}

std::string PartElement::TemplateOf(const std::string& type) {
    if (type == "text") return "Prefabs/Chat/Text_Part";
    if (type == "img") return "Prefabs/Chat/Image_Part";
    if (type == "video") return "Prefabs/Chat/Video_Part";
    if (type == "button" || type == "btn") return "Prefabs/Chat/Button_Part";
    if (type == "btn_dp") return "Prefabs/Chat/DPButton_Part";
    return {};
}

PartElement* PartElement::Create(const std::string& type, engine::Transform* parent) {
    const std::string path = TemplateOf(type);
    // Callers must expect null, both for an unknown type and for a template that cannot be found.
    if (path.empty()) return nullptr;
    const engine::ObjectTemplate part = engine::ObjectTemplate::Find(path);
    if (!part) return nullptr;
    return engine::Object::Instantiate(part, parent)->GetComponent<PartElement>();
}

void PartElement::SetAlignment(TextAlignment value) {
    engine::HorizontalOrVerticalLayoutGroup* group = m_layoutGroup();
    // A part without a layout group has nothing to align and is left as it is.
    if (!group) return;
    group->childAlignment(value == TextAlignment::Right    ? engine::TextAnchor::MiddleRight
                          : value == TextAlignment::Center ? engine::TextAnchor::MiddleCenter
                                                           : engine::TextAnchor::MiddleLeft);
}

void PartElement::SetSize(float width, float height) {
    if (!m_TargetGraphic) throw std::logic_error("PartElement: the part has no target graphic");
    const float limit = InboxPanel::LIMITSIZE_WIDTH;
    if (width > limit) {
        // Keeps the requested size readable in the object's name, so it must run before both
        // values are changed.
        gameObject()->name(gameObject()->name() + engine::Format("_ori[{0},{1}]", width, height));
        // Uses the old width, so it has to come before the width is capped. Were the limit 400, a
        // part of 800 by 600 would become 400 by 300.
        height = width > 0 ? limit / width * height : 0;
        width = limit;
    }
    m_TargetGraphic->rectTransform()->sizeDelta({width, height});
    auto* element = m_TargetGraphic->GetComponent<engine::LayoutElement>();
    if (!element) element = m_TargetGraphic->gameObject()->AddComponent<engine::LayoutElement>();
    // The size is set here as well as on the rectangle, because a parent layout group sizes its
    // children by their preferred values.
    element->preferredWidth(width);
    element->preferredHeight(height);
}

std::string PartElement::ApplyArguments(const std::vector<std::string>& args, float width, float height) {
    TextAlignment alignment = TextAlignment::Left;
    std::string link;
    // Must run first, since the alignment, the size and the returned link all depend on what it
    // reads.
    KMXML::ParseArgument(args, width, height, alignment, link);
    SetAlignment(alignment);
    SetSize(width, height);
    return link;
}

} // namespace KMInbox
