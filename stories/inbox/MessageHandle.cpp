/*
 * Fills one row of the chat with a bubble per non-empty message, built either from a single text
 * part or from one part per markup element. A row is prepared in a fixed order: BubbleColor, then
 * Setup, then SetAlignment, because bubbles take their colour from the scene's bubble at creation
 * and the pivot can be set only on a bubble that exists.
 */
#include "stories/inbox/MessageHandle.h"

#include "foundation/utility/ColorExtensions.h"
#include "stories/inbox/Parts.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/DateTime.h"
#include "engine/text/Strings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace KMInbox {

void Avatar::Calculate() {
    if (!gameObject()->activeInHierarchy()) return;
    // A right-aligned row shows no avatar. Nothing here switches the object on again, and the
    // check above then makes later calls return at once.
    if (m_alignment == AlignmentType::Right) {
        gameObject()->SetActive(false);
        return;
    }
    auto* rect = static_cast<engine::RectTransform*>(transform());
    // Both anchors sit at the parent's top left corner, so alignLeftPosition is an offset from
    // there.
    rect->anchorMin({0.0f, 1.0f});
    rect->anchorMax({0.0f, 1.0f});
    rect->anchoredPosition(alignLeftPosition);
}

void MessageHandle::Start() {
    // The scene's bubble is only hidden, not destroyed: it still supplies the parent and the
    // colour for new bubbles.
    if (m_bubbleTemp) m_bubbleTemp->SetActive(false);
}

void MessageHandle::BubbleColor(const std::string& hex) {
    if (!m_bubbleTemp) return;
    if (auto* graphic = m_bubbleTemp->GetComponent<engine::Graphic>()) graphic->color(ColorExtensions::HexToColor(hex));
}

void MessageHandle::Setup(const std::vector<MsgInfo>& msgList) {
    bool first = true;
    for (const MsgInfo& message : msgList) {
        // Skipping leaves first untouched, so the next message with text can carry the row's date.
        if (message.text.empty()) continue;
        engine::GameObject* bubble = nullptr;
        try {
            const std::vector<KMXML::Element> elements = KMXML::SplitElement(message.text);
            bubble = elements.empty() ? CreateNonCommandMessage(message.text) : CreateCommandMessage(elements);
        } catch (const MarkupError& error) {
            engine::Debug::LogWarning(std::string("MessageHandle: shown as plain text: ") + error.what());
            if (m_bubbleTempClone) engine::Object::DestroyImmediate(m_bubbleTempClone.get());
            bubble = CreateNonCommandMessage(message.text);
        }
        if (bubble && bubble->transform()->childCount() > 0) {
            // The date label is taken to be the bubble's first child, so the template must keep it
            // in that place. Later bubbles of the row have theirs hidden.
            engine::GameObject* date = bubble->transform()->GetChild(0)->gameObject();
            const bool shown = first && !message.send_date.empty();
            date->SetActive(shown);
            if (shown)
                if (auto* label = date->GetComponent<engine::Text>()) label->text(FormatSendDate(message.send_date));
        }
        first = false;
    }
}

void MessageHandle::SetAlignment(TextAlignment value) {
    // Center is treated like Right here; only Left puts the row on the left.
    const bool left = value == TextAlignment::Left;
    if (avatar) avatar->Alignment(left ? Avatar::AlignmentType::Left : Avatar::AlignmentType::Right);
    if (auto* group = m_layoutGroup())
        group->childAlignment(left ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);
    // A pivot on the row's own side makes the bubble widen towards the middle, and the 1 for y
    // makes it grow downwards.
    if (m_bubbleTempClone)
        static_cast<engine::RectTransform*>(m_bubbleTempClone->transform())->pivot({left ? 0.0f : 1.0f, 1.0f});
}

engine::GameObject* MessageHandle::CreateBubbleMessage() {
    engine::Transform* parent = m_bubbleTemp ? m_bubbleTemp->transform()->parent() : transform();
    engine::GameObject* bubble = engine::Object::Instantiate(bubbleTemplate, parent);
    auto* look = m_bubbleTemp ? m_bubbleTemp->GetComponent<engine::Graphic>() : nullptr;
    // BubbleColor paints the scene's bubble and not the template that is cloned, so the colour has
    // to be carried over.
    if (auto* graphic = bubble->GetComponent<engine::Graphic>(); graphic && look) graphic->color(look->color());
    bubble->SetActive(true);
    m_bubbleTempClone = bubble;
    return bubble;
}

engine::GameObject* MessageHandle::CreateNonCommandMessage(const std::string& str) {
    engine::GameObject* bubble = CreateBubbleMessage();
    bubble->name(str);
    if (TextPart* part = TextPart::Create(bubble->transform())) part->SetMessage(str);
    return bubble;
}

engine::GameObject* MessageHandle::CreateCommandMessage(const std::vector<KMXML::Element>& command) {
    engine::GameObject* bubble = CreateBubbleMessage();
    for (const KMXML::Element& element : command) {
        // Tags are matched in lower case, so "IMG" and "img" ask for the same part. An unknown tag
        // loses only its own part.
        const std::string tag = engine::ToLowerInvariant(element.tag);
        PartElement* part = PartElement::Create(tag, bubble->transform());
        if (!part) {
            engine::Debug::LogWarning("Command Type missing :" + element.tag);
            continue;
        }
        try {
            // A part that is not implemented is logged and the rest still follow, whereas a
            // MarkupError passes through to Setup, which falls back to plain text.
            part->SetCommand(element.arguments, element.content);
        } catch (const NotImplementedError& error) {
            engine::Debug::LogError(error.what());
        }
    }
    return bubble;
}

std::string MessageHandle::FormatSendDate(const std::string& send_date) {
    const auto date = engine::DateTime::TryParse(send_date);
    // The pattern pads nothing: 5 March 2024, 09:07 becomes "5/3/24 9:7". An unreadable date gives
    // an empty label.
    return date ? date->ToString("d/M/yy H:m") : std::string();
}

} // namespace KMInbox
