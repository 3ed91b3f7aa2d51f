/*
 * Fills one row of the chat history from a MessageData entry and lays it out for the side it
 * belongs to. Setup picks the side from the sender, runs Layout, then sets the text and hooks the
 * buttons up to the caller's action. Layout needs an active row, so the row has to be switched on
 * before Setup is called.
 */
#include "playroom/room/instantchat/MessageBubble.h"

#include "playroom/room/aichat/ChatAiController.h"

#include "foundation/utility/ColorExtensions.h"
#include "foundation/utility/HelperExtension.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace PlayRoom {
namespace {

constexpr const char* kChildBubble = "FFE066";

} // namespace

// Setup writes m_alignment directly instead of coming through here: a character's row already has
// the default Left, and the early return would skip its first layout.
void MessageBubble::Alignment(TextAlignment value) {
    if (value == m_alignment) return;
    m_alignment = value;
    Layout();
}

bool MessageBubble::IsActive() const { return isActiveAndEnabled(); }

void MessageBubble::Setup(const MessageData& data, Action action) {
    const std::string sender = data.sender.value_or("");
    if (!sender.empty()) {
        m_alignment = TextAlignment::Left;
        // A sender with none of these names keeps the sprite the template came with.
        const std::shared_ptr<engine::Sprite> avatar = sender == "Pira"     ? piraSpr
                                                       : sender == "Dovo"   ? dovoSpr
                                                       : sender == "Frillo" ? frilloSpr
                                                       : sender == "Ombly"  ? omblySpr
                                                                            : nullptr;
        if (avatar && avatarImg) avatarImg->sprite(avatar);
    } else {
        m_alignment = TextAlignment::Right;
    }
    Layout();
    // Has to follow Layout, which shows the delete button on every right-hand row; an entry
    // without an id cannot be found for deletion.
    if (!data.id && binBtn) binBtn->gameObject()->SetActive(false);
    const std::string text = data.text.value_or("");
    const std::string compare = data.compareText.value_or("");
    if (messageText) {
        // Without a compare text the line is shown plain. Otherwise the stored diff is preferred,
        // and one is worked out from the two texts only when none was stored.
        if (compare.empty()) messageText->text(text);
        else if (data.diff) messageText->text(HelperExtension::BuildDiffText(&*data.diff));
        else messageText->text(AiChat::ChatAiController::CreateDiffText(text, compare));
    }
    // Action and entry are captured by value, since the listeners run long after the caller's
    // references are gone.
    const auto send = [action, data](PlayroomInstantChat::ActionType type) {
        return [action, data, type] {
            if (action) action(type, data);
        };
    };
    if (binBtn)
        binBtn->onClick().AddListener(this, [this, data, action] {
            // A later Layout may have shown the button again, so the click checks the id once
            // more.
            if (!data.id) {
                binBtn->gameObject()->SetActive(false);
                return;
            }
            if (action) action(PlayroomInstantChat::ActionType::Delete, data);
        });
    if (skeakerBtn) skeakerBtn->onClick().AddListener(this, send(PlayroomInstantChat::ActionType::Speak));
    auto* own = GetComponent<engine::Button>();
    if (!own) own = gameObject()->AddComponent<engine::Button>();
    own->onClick().AddListener(this, send(PlayroomInstantChat::ActionType::Select));
    // Measured last, because the preferred width depends on the text set above.
    if (messageText) LimitSizeText(messageText.get());
}

bool MessageBubble::LimitSizeText(engine::Text* text) {
    // A text of exactly 400 stays as it is; one of 520 gets a layout element that holds it to 400.
    if (!text || text->preferredWidth() <= LIMITWIDTHTEXT) return false;
    auto* element = text->GetComponent<engine::LayoutElement>();
    if (!element) element = text->gameObject()->AddComponent<engine::LayoutElement>();
    element->preferredWidth(LIMITWIDTHTEXT);
    return true;
}

void MessageBubble::Layout() {
    if (!IsActive()) return;
    if (!m_layoutGroup) m_layoutGroup = GetComponent<engine::LayoutGroup>();
    if (!m_layoutGroup || !avatarImg || !bubbleImg) {
        // A row built without its parts shows nothing of its layout.
        engine::Debug::LogError("missing Reference");
        return;
    }
    // Center counts as not left: it gets the right-hand anchors and the yellow bubble, but no
    // avatar and no delete button.
    const bool left = m_alignment == TextAlignment::Left;
    m_layoutGroup->childAlignment(left ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);
    avatarImg->gameObject()->SetActive(left);
    if (binBtn) binBtn->gameObject()->SetActive(m_alignment == TextAlignment::Right);
    bubbleImg->color(left ? engine::Color::white() : ColorExtensions::HexToColor(kChildBubble));
    const engine::TextAnchor anchor = left ? engine::TextAnchor::UpperLeft : engine::TextAnchor::UpperRight;
    if (messageText) messageText->alignment(anchor);
    if (timeText) timeText->alignment(anchor);
}

} // namespace PlayRoom
