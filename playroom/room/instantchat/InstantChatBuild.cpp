/*
 * Builds the instant chat's screen objects in code and wires them to their controllers.
 * BuildInstantChat is the way in: it registers the headphones, has the history, the advice pop-up
 * and the phone built, hands the parts the call needs to InstantChatAiController and links that
 * controller's events to ChatAiController. Components are added to inactive objects, so their
 * references can be set before they wake. The history and the pop-up are left inactive, while the
 * phone is active but placed below the screen's edge.
 */
#include "playroom/room/instantchat/InstantChatBuild.h"
#include "playroom/room/instantchat/HeadphoneTemplate.h"

#include "playroom/room/aichat/ChatAiBuild.h"
#include "playroom/room/aichat/ChatAiController.h"
#include "playroom/room/aichat/ChatAiInterface.h"
#include "playroom/room/instantchat/AdviseManager.h"
#include "playroom/room/instantchat/InstantChatAiController.h"
#include "playroom/room/instantchat/MessageBubble.h"
#include "playroom/room/instantchat/PlayroomInstantChat.h"
#include "speechscreens/buttons/PhoneButton.h"

#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace PlayRoom {
namespace {

// On the playroom's 1280 x 720 canvas: the speak button between the walk buttons and the bottom
// panel, where nothing covers it, the phone at the bottom (below the edge until it pops up), the
// history over the left half and the advice pop-up in the middle.
constexpr QuorUI::RectLayout kSpeak = QuorUI::At({-280.0f, -250.0f}, {90.0f, 90.0f});
// The y of -100 matches InstantChatAiController::kPhoneHiddenY, where the pop-up slide begins.
// Change both together, or the phone jumps when the slide starts.
constexpr QuorUI::RectLayout kPhone = {
    .anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .position = {0.0f, -100.0f}, .size = {120.0f, 120.0f}};
// The anchors alone give the size: half the width and the full height, 640 x 720 on this canvas.
constexpr QuorUI::RectLayout kHistory = {.anchorMin = {0.0f, 0.0f}, .anchorMax = {0.5f, 1.0f}};
// With stretched anchors the size is added to the parent's, so the list is 640 - 20 = 620 wide and
// 720 - 100 = 620 high. Moved down by 40, it leaves 90 free at the top for the buttons and 10 at
// the bottom.
constexpr QuorUI::RectLayout kList = {
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .position = {0.0f, -40.0f}, .size = {-20.0f, -100.0f}};
// Close, minimise and next are centred 40, 110 and 180 from the right edge. Being 60 wide, they
// have 10 between them.
constexpr QuorUI::RectLayout kClose = {
    .anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {-40.0f, -30.0f}, .size = {60.0f, 60.0f}};
constexpr QuorUI::RectLayout kMini = {
    .anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {-110.0f, -30.0f}, .size = {60.0f, 60.0f}};
constexpr QuorUI::RectLayout kNext = {
    .anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .position = {-180.0f, -30.0f}, .size = {60.0f, 60.0f}};
constexpr QuorUI::RectLayout kToggle = {
    .anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .position = {40.0f, -30.0f}, .size = {50.0f, 50.0f}};
// The width is the sum of a row's parts: avatar 70, bubble 400 and two buttons of 50 make 570, and
// three gaps of 10 bring it to 600. Widening a part or the spacing means widening this too, within
// the list's 620.
constexpr engine::Vector2 kRowSize{600.0f, 90.0f};
constexpr engine::Vector2 kAdviceSize{640.0f, 360.0f};
constexpr int kFont = 26;

constexpr float kRowSpacing = 10.0f;
constexpr int kHistoryOrder = 1;

using AiChat::IconButton;

// Makes a layout group place its children without resizing or stretching them, so the sizes given
// when they were built stay in force.
void KeepSizes(engine::HorizontalOrVerticalLayoutGroup& group) {
    group.childControlWidth(false);
    group.childControlHeight(false);
    group.childForceExpandWidth(false);
    group.childForceExpandHeight(false);
}

// A history row: avatar, bubble with the line's text, speaker and delete buttons side by side.
engine::GameObject* MessageRow() {
    // Made without a parent, because this function is the builder behind the history's row
    // template.
    engine::RectTransform* row = QuorUI::MakeRect("MessageRow", nullptr, kRowSize);
    // The row's parts keep their sizes, side by side.
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing(kRowSpacing);
    KeepSizes(*layout);
    auto* bubble = row->gameObject()->AddComponent<MessageBubble>();
    bubble->m_layoutGroup = layout;
    // The avatar, bubble and buttons are given no position of their own, since the layout group
    // sets it.
    bubble->avatarImg = QuorUI::MakeImage("Avatar", row, QuorUI::At({}, {70.0f, 70.0f}));
    bubble->avatarImg->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Round"));
    bubble->piraSpr = engine::Resources::Load<engine::Sprite>("Avatar/Pira");
    bubble->dovoSpr = engine::Resources::Load<engine::Sprite>("Avatar/Dovo");
    bubble->frilloSpr = engine::Resources::Load<engine::Sprite>("Avatar/Frillo");
    bubble->omblySpr = engine::Resources::Load<engine::Sprite>("Avatar/Ombly");
    engine::Image* balloon = QuorUI::MakeImage("Bubble", row, QuorUI::At({}, {400.0f, 80.0f}));
    balloon->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Card"));
    bubble->bubbleImg = balloon;
    bubble->messageText = QuorUI::MakeText("Text", balloon->transform(), QuorUI::Fill());
    bubble->messageText->fontSize(kFont);
    // The text lies over the balloon and would otherwise catch the presses meant for what is
    // beneath it.
    bubble->messageText->raycastTarget(false);
    bubble->skeakerBtn = IconButton("Speaker", row, QuorUI::At({}, {50.0f, 50.0f}),
                                    engine::Resources::Load<engine::Sprite>("UI/Icons/speaker"));
    bubble->binBtn = IconButton("Bin", row, QuorUI::At({}, {50.0f, 50.0f}),
                                engine::Resources::Load<engine::Sprite>("UI/Icons/close"));
    return row->gameObject();
}

// As wide as a message row but only 40 high, so date lines and messages line up in the same
// column.
engine::GameObject* DateRow() {
    engine::Text* line = QuorUI::MakeCentredLabel("DateLine", nullptr, QuorUI::At({}, {kRowSize.x, 40.0f}), kFont, {});
    return line->gameObject();
}

PlayroomInstantChat* BuildHistory(engine::Transform* canvas) {
    engine::Image* back = QuorUI::MakeImage("InstantChatPanel", canvas, kHistory);
    back->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Card"));
    engine::GameObject* object = back->gameObject();
    // Stays inactive after building; InstantChatAiController switches it on when a call is
    // received.
    object->SetActive(false);
    // Drawn, and reached by the finger, above the room's buttons and the display.
    auto* own = object->AddComponent<engine::Canvas>();
    own->overrideSorting(true);
    own->sortingOrder(kHistoryOrder);
    // A nested canvas is not covered by its parent's raycaster, so without this one the panel's
    // buttons would not react to presses.
    object->AddComponent<engine::GraphicRaycaster>();
    auto* chat = object->AddComponent<PlayroomInstantChat>();
    chat->panel = back->rectTransform();
    chat->closeButton =
        IconButton("Close", back->transform(), kClose, engine::Resources::Load<engine::Sprite>("UI/Icons/close"));
    chat->miniSizeBtn =
        IconButton("MiniSize", back->transform(), kMini, engine::Resources::Load<engine::Sprite>("UI/Icons/down"));
    chat->nextBtn =
        IconButton("Next", back->transform(), kNext, engine::Resources::Load<engine::Sprite>("UI/Icons/right"));
    engine::Image* box = QuorUI::MakeImage("AutoCorrection", back->transform(), kToggle);
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    engine::Image* tick = QuorUI::MakeImage("Tick", box->transform(), QuorUI::Fill());
    tick->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Yes"));
    // As the toggle's graphic, the tick is visible only while the toggle is on.
    toggle->graphic = tick;
    chat->toggle = toggle;
    auto* list = QuorUI::MakeWith<engine::ScrollRect>("Scroll", back->transform(), kList);
    engine::RectTransform* viewport = QuorUI::MakeRect("Viewport", list->transform(), QuorUI::Fill());
    list->viewport(viewport);
    // The rows keep their sizes, one under the other from the top; the content grows with them.
    engine::RectTransform* content = QuorUI::MakeRect(
        "Content", viewport, {.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}});
    // The content is anchored and pivoted at its top edge, so added rows extend it downwards and
    // the first row stays in place.
    auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->childAlignment(engine::TextAnchor::UpperCenter);
    KeepSizes(*column);
    // The fitter sets the content's height from its rows, three messages of 90 making 270. The
    // scroll view needs that height to know how far it can move.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    list->content(content);
    chat->scroll = list;
    // The templates are given the builder functions, not finished rows, so no row is built by the
    // calls in this function.
    chat->messagePf = engine::ObjectTemplate("MessageRow", MessageRow);
    chat->timePf = engine::ObjectTemplate("DateLine", DateRow);
    return chat;
}

PhoneButton* BuildPhone(engine::Transform* canvas) {
    engine::Button* button = QuorUI::MakeButton("PhoneButton", canvas, kPhone);
    // The cast relies on MakeButton using an Image as the button's target graphic.
    static_cast<engine::Image*>(button->targetGraphic())
        ->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Round"));
    engine::GameObject* object = button->gameObject();
    // Switched off while the component's fields are filled in and on again at the end, so the
    // phone does not wake without its button, sprites and clips.
    object->SetActive(false);
    auto* phone = object->AddComponent<PhoneButton>();
    phone->micButton = button;
    phone->_micImage = QuorUI::MakeImage("Picture", object->transform(), QuorUI::Fill());
    // The picture fills the button, so it must let presses through to it.
    phone->_micImage->raycastTarget(false);
    // The three entries hold the same picture, so the microphone looks alike whichever of them is
    // shown.
    for (int i = 0; i < 3; ++i)
        phone->_stateSprites.push_back(engine::Resources::Load<engine::Sprite>("UI/Icons/microphone"));
    phone->_audioSource = object->AddComponent<engine::AudioSource>();
    phone->_ringClip = engine::Resources::Load<engine::AudioClip>("Sounds/SFX/select");
    phone->_pickupClip = engine::Resources::Load<engine::AudioClip>("Sounds/SFX/ok");
    phone->_dropoffClip = engine::Resources::Load<engine::AudioClip>("Sounds/SFX/cancel");
    // Unlike the history and the pop-up, the phone can be active from the start, because its
    // position keeps it out of sight until the slide.
    object->SetActive(true);
    return phone;
}

AdviseManager* BuildAdvice(engine::Transform* canvas) {
    engine::Image* back = QuorUI::MakeImage("AdvisePanel", canvas, QuorUI::At({}, kAdviceSize));
    back->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Card"));
    engine::GameObject* object = back->gameObject();
    // Left inactive, so building it shows nothing; the advice functions set in BuildInstantChat
    // drive it later.
    object->SetActive(false);
    auto* advise = object->AddComponent<AdviseManager>();
    // The three lines are 70 high and their centres, at 110, 20 and -70, are 90 apart, which
    // leaves 20 between them.
    const auto label = [&](const std::string& name, float y) {
        return QuorUI::MakeCentredLabel(name, back->transform(), QuorUI::At({0.0f, y}, {560.0f, 70.0f}), kFont, {});
    };
    advise->originalText = label("Original", 110.0f);
    advise->adviseText = label("Advise", 20.0f);
    advise->explianText = label("Explain", -70.0f);
    // Each speak button has the same y as the sentence it belongs to, 110 for the child's and 20
    // for the corrected one. Move a line and its button together.
    advise->originalSpeakButton =
        IconButton("OriginalSpeak", back->transform(), QuorUI::At({-290.0f, 110.0f}, {50.0f, 50.0f}),
                   engine::Resources::Load<engine::Sprite>("UI/Icons/speaker"));
    advise->adviseSpeakButton =
        IconButton("AdviseSpeak", back->transform(), QuorUI::At({-290.0f, 20.0f}, {50.0f, 50.0f}),
                   engine::Resources::Load<engine::Sprite>("UI/Icons/speaker"));
    advise->closeButton = IconButton("Close", back->transform(), QuorUI::At({290.0f, 150.0f}, {50.0f, 50.0f}),
                                     engine::Resources::Load<engine::Sprite>("UI/Icons/close"));
    return advise;
}

} // namespace

InstantChatAiController* BuildInstantChat(engine::Transform* canvas, AiChat::ChatAiController& chat) {
    // Done before any call can start, since EquipHeadPhone only looks the template up and goes
    // without headphones when it finds none.
    HeadphoneTemplate::Register();
    PlayroomInstantChat* history = BuildHistory(canvas);
    AdviseManager* advice = BuildAdvice(canvas);
    // The rect fills the canvas because PhonePoint takes a quarter of its width to place the
    // phone.
    engine::GameObject* object = QuorUI::MakeRect("InstantChatAiController", canvas, QuorUI::Fill())->gameObject();
    // The controller's Awake connects the speak button, the phone and the history, and skips
    // whichever is unset. The object therefore stays inactive until all three are assigned, and is
    // switched on at the end.
    object->SetActive(false);
    auto* instant = object->AddComponent<InstantChatAiController>();
    instant->speakButton =
        IconButton("SpeakButton", canvas, kSpeak, engine::Resources::Load<engine::Sprite>("UI/Icons/microphone"));
    instant->phoneButton = BuildPhone(canvas);
    instant->instantChat = history;
    chat.instantChatAi = instant;
    // The event's listener holds a Ref to the chat controller, so events raised after that one is
    // destroyed are dropped.
    instant->OnInstantChatEvent.Add([self = engine::Ref<AiChat::ChatAiController>(&chat)](const std::string& text) {
        if (self) self->OnInstantChatEvent(text);
    });
    // The interface's grammar advice is this pop-up.
    const engine::Ref<AdviseManager> popup(advice);
    // These functions belong to the interface and not to the pop-up, so they can be called after
    // it is destroyed; the Ref check then makes them do nothing. Building the chat again replaces
    // them with ones for the new pop-up.
    AiChat::ChatAiInterface::showAdvisePanel = [popup](std::function<void()> onClose, const std::string& message,
                                                       const std::string& advise, const std::string& explain,
                                                       const std::string& voiceId) {
        if (popup) popup->Init(std::move(onClose), message, advise, explain, voiceId);
    };
    AiChat::ChatAiInterface::hideAdvisePanel = [popup] {
        if (popup) popup->Hide();
    };
    object->SetActive(true);
    return instant;
}

} // namespace PlayRoom
