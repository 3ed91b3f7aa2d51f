/*
 * Builds the chat's widgets under the given canvas and hands them to one ChatAiController. Its
 * object stays inactive until the buttons, text, bubble and microphone are assigned and the
 * listeners attached, and is then switched on. The listeners look up the selected character at
 * each event, so a change of selection needs no rewiring.
 */
#include "playroom/room/aichat/ChatAiBuild.h"
#include "playroom/room/aichat/ChatAiController.h"

#include "playroom/room/BubbleChat.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"
#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace AiChat {
namespace {

// On the playroom's 1280 x 720 canvas: the chat's buttons on the right, under the quest entries
// and the zoom button, the bubble above the room's middle, the speak-text panel below it and the
// microphone button at the bottom's centre, hidden below the edge until it pops up.
constexpr QuorUI::RectLayout kFreeFlow = QuorUI::At({440.0f, -40.0f}, {90.0f, 90.0f});
constexpr QuorUI::RectLayout kCancel = QuorUI::At({440.0f, -150.0f}, {90.0f, 90.0f});
// Offsets count from the canvas centre: 560 plus half the width of 90 reaches 605, inside the half
// width of 640. The two buttons at x = 440 are 110 apart, which leaves a gap of 20 between them.
constexpr QuorUI::RectLayout kGrammar = QuorUI::At({560.0f, -40.0f}, {90.0f, 90.0f});
constexpr QuorUI::RectLayout kPanel = QuorUI::At({0.0f, -130.0f}, {760.0f, 70.0f});
// The anchors span the parent's bottom edge, so a width of 0 means exactly as wide as the parent:
// a strip of 760 by 6 in the speak-text panel.
constexpr QuorUI::RectLayout kHighlight = {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .size = {0.0f, 6.0f}};
constexpr QuorUI::RectLayout kBubble = QuorUI::At({0.0f, 170.0f}, {560.0f, 110.0f});
// With stretched anchors the size is added to the parent's: 560 - 30 = 530 wide and 110 - 20 = 90
// high, a margin of 15 at the sides and 10 above and below.
constexpr QuorUI::RectLayout kBubbleText = {
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .size = {-30.0f, -20.0f}};
constexpr int kPanelFont = 28;
const engine::Color kText{0.15f, 0.15f, 0.2f, 1.0f};

// The selected character acts out what the chat asks of it.
void Connect(ChatAiController& chat) {
    // These listeners capture nothing, so they hold no pointer to a character that may be gone
    // later. An event that comes while none is selected is dropped.
    chat.OnAiActivity.Add([](ChatAiActivityType activity, bool on, const std::optional<ActionData>& action) {
        if (auto* selected = Zerezore3V::GameController::LiveSelected()) selected->OnAiActivity(activity, on, action);
    });
    chat.OnCoversationEnd.Add([](ChatAiActivityType outcome) {
        if (auto* selected = Zerezore3V::GameController::LiveSelected()) selected->OnConversationEnd(outcome);
    });
    chat.OnNoAnswer.Add([] {
        if (auto* selected = Zerezore3V::GameController::LiveSelected()) selected->OnNoAnswer();
    });
}

} // namespace

engine::Button* IconButton(const std::string& name, engine::Transform* canvas, const QuorUI::RectLayout& layout,
                           std::shared_ptr<engine::Sprite> icon) {
    engine::Button* button = QuorUI::MakeButton(name, canvas, layout);
    // The cast is unchecked and relies on MakeButton using an Image as the button's target
    // graphic; another kind of graphic here would be undefined behaviour.
    static_cast<engine::Image*>(button->targetGraphic())
        ->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Round"));
    engine::Image* picture = QuorUI::MakeImage("Icon", button->transform(), QuorUI::Fill());
    picture->sprite(std::move(icon));
    // The icon covers the whole button, so it must not catch the pointer; presses reach the round
    // image beneath it.
    picture->raycastTarget(false);
    return button;
}

ChatAiController* BuildChatAi(engine::Transform* canvas) {
    engine::GameObject* object = QuorUI::MakeRect("ChatAiController", canvas, engine::Vector2{})->gameObject();
    // Switched off before the component is added, so that the controller does not start up while
    // its fields are still empty.
    object->SetActive(false);
    auto* chat = object->AddComponent<ChatAiController>();
    // The widgets are children of the canvas, not of the controller's object, so switching that
    // object off or on does not hide or show them.
    chat->freeFlowButton =
        IconButton("FreeFlowButton", canvas, kFreeFlow, engine::Resources::Load<engine::Sprite>("UI/Icons/chat"));
    chat->cancelAiButton =
        IconButton("CancelAiButton", canvas, kCancel, engine::Resources::Load<engine::Sprite>("UI/Icons/close"));
    chat->grammarAlertButton =
        IconButton("GrammarAlertButton", canvas, kGrammar, engine::Resources::Load<engine::Sprite>("UI/Icons/help"));

    engine::Image* panel = QuorUI::MakeImage("SpeakTextPanel", canvas, kPanel);
    panel->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Card"));
    panel->raycastTarget(false);
    engine::Text* line = QuorUI::MakeCentredLabel("Text", panel->transform(), QuorUI::Fill(), kPanelFont, {});
    line->color(kText);
    // The panel, its text and its strip all let the pointer through, so the panel never blocks a
    // tap on the room behind it.
    line->raycastTarget(false);
    QuorUI::MakeImage("Highlight", panel->transform(), kHighlight)->raycastTarget(false);
    chat->speakUiText = line;

    engine::Image* balloon = QuorUI::MakeImage("BubbleChat", canvas, kBubble);
    balloon->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Card"));
    balloon->raycastTarget(false);
    auto* bubble = balloon->gameObject()->AddComponent<Zerezore3V::BubbleChat>();
    bubble->bubbleRect = balloon->rectTransform();
    bubble->text = QuorUI::MakeText("Text", balloon->transform(), kBubbleText);
    bubble->text->color(kText);
    bubble->text->raycastTarget(false);
    // The bubble starts hidden, with its rectangle and text already assigned.
    balloon->gameObject()->SetActive(false);
    chat->bubbleChat = bubble;

    SttButtonV2* mic =
        SpeakButtonTemplates::MakeSttButtonV2("SttButtonPhone", canvas, {0.0f, ChatAiController::kMicHiddenY});
    auto* micRect = static_cast<engine::RectTransform*>(mic->transform());
    // Equal anchors at the bottom centre keep the button's size fixed and tie it to the lower edge
    // whatever the canvas height. anchoredPosition is measured from the anchors, so it is set
    // again once they have moved.
    micRect->anchorMin({0.5f, 0.0f});
    micRect->anchorMax({0.5f, 0.0f});
    micRect->anchoredPosition({0.0f, ChatAiController::kMicHiddenY});
    chat->sttButtonPhone = mic;

    // Attached before activation, so that an event raised during the controller's startup already
    // reaches the character.
    Connect(*chat);
    object->SetActive(true);
    return chat;
}

} // namespace AiChat
