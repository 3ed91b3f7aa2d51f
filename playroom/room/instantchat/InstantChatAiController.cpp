/*
 * Runs the call as a small state machine driven by the phone button's callbacks, the history
 * panel's events and network replies. A call goes from the greeting in Speak to Listen, then to
 * PlayerAnswer once a sentence is recorded; "next" takes it through AiAnswer and Think to the
 * spoken reply and back to Listen. Each change goes through the ChatState setter, which also
 * updates the next button, raises an event and starts listening. The isActivated flag makes
 * recognised text, recording stops and timeouts count only during a call. Work that finishes later
 * holds a Ref and checks it, because its target may be destroyed by then.
 */
#include "playroom/room/instantchat/InstantChatAiController.h"

#include "playroom/characters/CharacterNames.h"
#include "playroom/room/AnimationItem3D.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"
#include "playroom/room/PlayRoomSoundManager.h"
#include "playroom/room/aichat/ChatAiController.h"
#include "playroom/room/aichat/ChatAiInterface.h"
#include "playroom/room/aichat/ChatAiText.h"
#include "playroom/room/aichat/PlayRoomNetworkServices.h"
#include "playroom/room/instantchat/PlayroomInstantChat.h"
#include "playroom/world/InterfaceControl.h"
#include "speechscreens/buttons/PhoneButton.h"

#include "backend/localization/StringExtension.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/DeviceChange.h"
#include "foundation/utility/EasingType.h"
#include "foundation/utility/HelperExtension.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/CoinService.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <utility>

namespace {

using AiChat::ChatAiController;
using PlayRoom::MessageData;

// The name becomes the tail of the event text, so Listen goes out as "new_chat_listen". Changing a
// spelling here changes what the event's listeners receive.
const char* StateName(InstantChatAiController::State state) {
    switch (state) {
    case InstantChatAiController::State::Speak: return "speak";
    case InstantChatAiController::State::Listen: return "listen";
    case InstantChatAiController::State::Think: return "think";
    case InstantChatAiController::State::PlayerAnswer: return "playeranswer";
    case InstantChatAiController::State::AiAnswer: return "aianswer";
    }
    return "";
}

Zerezore3V::CharacterBehaviour* Selected() { return Zerezore3V::GameController::LiveSelected(); }

// Falls back to Pira when nobody is selected, so a request or a history line still has a character
// to name.
CharacterType SelectedType() {
    const Zerezore3V::CharacterBehaviour* selected = Selected();
    return selected ? selected->CharType() : CharacterType::Pira;
}

// Gives an empty string when the configuration is not live or has no ai_message section.
// ProcessFreeflow hands the result to CleanCallReply together with the reply.
std::string ResponseEmpty() {
    if (!GameConfig::IsLive()) return {};
    const auto& message = GameConfig::Instance()->Config().ai_message;
    return message ? message->response_empty : std::string();
}

// The greeting: one of the configured chat questions outside the school edition, the child
// (or "Student" in play mode) named in it; else the translated "wexa_call_greeting".
std::string Greeting() {
    // Translated first, so each early return below has a greeting to give.
    std::string greeting = StringExtension::Translate("wexa_call_greeting");
    if (LocalDataPlayer::ActiveWexa() || !GameConfig::IsLive()) return greeting;
    const auto& message = GameConfig::Instance()->Config().ai_message;
    if (!message || message->chat_questions.empty()) return greeting;
    const auto& questions = message->chat_questions;
    // The list cannot be empty here, as that case returned above.
    greeting = questions[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(questions.size())))];
    // With a question such as "Hi (name)!", play mode gives "Hi " plus the translated "Student"
    // plus "!", and otherwise the child's first name is used. Without a child profile the marker
    // is replaced by nothing, so it is not read aloud.
    const auto child = LocalDataPlayer::ChildrenProfile();
    const std::string name = LocalDataPlayer::ChangeMode() ? StringExtension::Translate("Student")
                             : child                       ? child->firstname
                                                           : std::string();
    return engine::Replace(greeting, "(name)", name);
}

} // namespace

// The state is stored before the event goes out, so a listener that asks for ChatState() already
// gets the new value. The next button can be pressed only in PlayerAnswer, when there is a
// sentence to send. Entering Listen also starts the recording, so callers need not do it
// themselves.
void InstantChatAiController::ChatState(State value) {
    state = value;
    if (instantChat && instantChat->NextButton()) instantChat->NextButton()->interactable(value == State::PlayerAnswer);
    OnInstantChatEvent.Invoke(std::string("new_chat_") + StateName(value));
    if (value == State::Listen && phoneButton) phoneButton->StartListen();
}

void InstantChatAiController::Awake() {
    if (speakButton) {
        const GameConfig* config = GameConfig::Instance();
        const bool enabled = config && config->Config().playroom && config->Config().playroom->enable_ai_chat;
        // The button shows only when the configuration enables the chat and neither ActiveWexa nor
        // ChangeMode is on. A missing configuration or playroom section counts as disabled.
        speakButton->gameObject()->SetActive(!LocalDataPlayer::ActiveWexa() && !LocalDataPlayer::ChangeMode() &&
                                             enabled);
        speakButton->onClick().AddListener(this, [this] { StartCall(); });
    }
    if (phoneButton) {
        // The phone button is a separate object that keeps these callbacks, so they hold a Ref
        // instead of a bare pointer and do nothing once the controller is gone.
        const engine::Ref<InstantChatAiController> self(this);
        phoneButton->OnStartCall = [self] {
            if (self) self->OnStartCall();
        };
        phoneButton->OnReceivedCall = [self](bool rang) {
            if (self) self->OnReceivedCall(rang);
        };
        phoneButton->OnTimeout = [self] {
            if (self) self->OnTimeout();
        };
        phoneButton->OnEndCall = [self] {
            if (self) self->OnEndCall();
        };
        phoneButton->OnRecognitionSuccess = [self](std::string text) {
            if (self) self->OnRecognition(text);
        };
        phoneButton->OnStopRecord = [self] {
            if (self) self->OnStopRecord();
        };
    }
    // A preference that was not saved yet reads as 0, so automatic correction starts switched off.
    isAutoCorrection = engine::PlayerPrefs::GetInt(kCorrectGrammar, 0) == 1;
    if (!instantChat) return;
    instantChat->OnClickCancel.Add(this, [this] {
        // Cancelling goes through the phone's own callback set above, so closing the history and
        // hanging up both finish in OnEndCall.
        if (phoneButton && phoneButton->OnEndCall) phoneButton->OnEndCall();
    });
    instantChat->OnClickNext.Add(this, [this] { OnClickNext(); });
    instantChat->OnSpeakerActive.Add(this, [this](bool active) { OnPlaySpeakerSound(active); });
    instantChat->OnSelectMessage.Add(this, [this](const MessageData& data) { OnSelectMessage(data); });
    if (engine::Toggle* toggle = instantChat->AutoToggle()) {
        // Shows the stored choice without raising the change event; the listener is added
        // afterwards and sees only later changes.
        toggle->SetIsOnWithoutNotify(isAutoCorrection);
        toggle->onValueChanged.AddListener(this, [this](bool on) { isAutoCorrection = on; });
    }
}

// The toggle changes just the field, and the choice is written to the preferences here, when the
// controller is destroyed.
void InstantChatAiController::OnDestroy() { engine::PlayerPrefs::SetInt(kCorrectGrammar, isAutoCorrection ? 1 : 0); }

void InstantChatAiController::StartCall() {
    const ChatAiController* chat = ChatAiController::Instance();
    // No call starts unless SelectChatableCharacter succeeds, and up to this point nothing has
    // been changed that would need undoing.
    if (!chat || !chat->SelectChatableCharacter()) return;
    isActivated = true;
    isReplaySound = false;
    // Cleared for each call, so recognition is prepared again by whichever comes first,
    // OnStartCall or OnReceivedCall.
    prepared_ = false;
    ChatState(State::Speak);
    if (AiChat::ChatAiInterface::showHideUIOrStatus)
        AiChat::ChatAiInterface::showHideUIOrStatus(false, nullptr, nullptr,
                                                    static_cast<int>(Zerezore3V::VirtualCamType::ZoomRight));
    if (auto* sound = PlayRoom::PlayRoomSoundManager::Instance()) sound->PlaySound("SFX_ClickSelect");
    PhonePopup(kPopupTime);
}

void InstantChatAiController::StartPhonePopup() { PhonePopup(kPopupTime); }

// In portrait, or when the controller has no rect, the phone stands at x 0. Otherwise it moves
// right by a quarter of the width: 1280 / 4 = 320, the middle of the right half, which keeps it
// clear of the history on the left half. Only y depends on whether it is shown, 88 or -100.
engine::Vector2 InstantChatAiController::PhonePoint(bool shown) const {
    const auto* device = DeviceChange::IsLive() ? DeviceChange::Instance() : nullptr;
    const bool portrait = device && (device->orientation == engine::DeviceOrientation::Portrait ||
                                     device->orientation == engine::DeviceOrientation::PortraitUpsideDown);
    const auto* own = dynamic_cast<const engine::RectTransform*>(transform());
    const float x = portrait || !own ? 0.0f : own->rect().width / 4.0f;
    return {x, shown ? kPhoneShownY : kPhoneHiddenY};
}

void InstantChatAiController::PhonePopup(float moveTime) {
    if (!phoneButton) return;
    auto* rect = static_cast<engine::RectTransform*>(phoneButton->transform());
    // The slide ends after moveTime, so its end callback keeps a Ref and checks that the phone
    // still exists. The phone goes to Idle only once it has arrived.
    const engine::Ref<PhoneButton> phone = phoneButton;
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseOutQuart,
                                        PhonePoint(false), PhonePoint(true), moveTime, 0.0f, [phone] {
                                            if (phone) phone->ProcessState(PhoneButton::State::Idle);
                                        });
}

void InstantChatAiController::EndPhonePopup(std::function<void()> callback) {
    // Without a phone there is nothing to slide, but the callback still runs, so a caller waiting
    // for the end is not left hanging.
    if (!phoneButton) return QuorSafetyAction::SafeInvoke(callback);
    auto* rect = static_cast<engine::RectTransform*>(phoneButton->transform());
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseOutQuart, PhonePoint(true),
                                        PhonePoint(false), kPopupTime, 0.0f,
                                        [callback] { QuorSafetyAction::SafeInvoke(callback); });
}

// Setting prepared_ here keeps OnReceivedCall from initialising the phone a second time when
// OnStartCall has already run for this call.
void InstantChatAiController::PrepareRecognition() {
    prepared_ = true;
    if (phoneButton) phoneButton->Init(SttButtonEvent::Mode::Recognition, std::nullopt);
    if (auto* chat = ChatAiController::Instance()) chat->SetupBottomPanel(false);
}

void InstantChatAiController::OnStartCall() { PrepareRecognition(); }

void InstantChatAiController::OnReceivedCall(bool isEquip) {
    // A call that connects without ringing is made ready for the child's voice here.
    if (!prepared_) PrepareRecognition();
    engine::Debug::Log(std::string("[InstantChatAiController] the call is received ") +
                       (isEquip ? "after ringing" : "at once"));
    if (isEquip) EquipHeadPhone();
    const std::string greeting = Greeting();
    // The history is switched on before the greeting, because AiTtsChat writes the spoken line
    // into it.
    if (instantChat) instantChat->gameObject()->SetActive(true);
    AiTtsChat(greeting, {}, [self = engine::Ref<InstantChatAiController>(this)] {
        if (!self) return;
        // The recording starts only when the greeting has ended. Listeners get "new_chat_listen"
        // from the state change first and "new_chat_start" after it.
        self->ChatState(State::Listen);
        self->OnInstantChatEvent.Invoke("new_chat_start");
    });
}

void InstantChatAiController::EquipHeadPhone() {
    // An existing pair is kept, so a repeated call does not stack a second one on the head.
    if (phoneObjet) return;
    Zerezore3V::CharacterBehaviour* selected = Selected();
    if (!selected) return;
    // A character without a "HeadPhone" child, or a template that is not registered, means no
    // headphones; the call itself goes on.
    engine::Transform* point = HelperExtension::FindChild(selected->transform(), "HeadPhone");
    const engine::ObjectTemplate headphone = engine::ObjectTemplate::Find(kHeadphone);
    if (!point || !headphone) return;
    engine::GameObject* made = engine::Object::Instantiate(headphone, point);
    phoneObjet = made;
    // The template knows only the name of its target point, so the item is told here which
    // character it belongs to.
    if (auto* item = made->GetComponent<Zerezore3V::AnimationItemCharacter3D>()) item->Pick(*selected);
    engine::Debug::Log("[InstantChatAiController] headphones on " + Zerezore3V::CharacterName(selected->characterType));
}

// May be called when nothing is worn. Clearing the reference lets EquipHeadPhone make a new pair
// in the next call.
void InstantChatAiController::UnEquipPhone() {
    if (phoneObjet) engine::Object::Destroy(phoneObjet.get());
    phoneObjet = nullptr;
}

// Speaks a line as the selected character and writes it into the history. The row is written from
// the start callback handed to PlayTts, before the caller's own startCallback.
void InstantChatAiController::AiTtsChat(const std::string& message, std::function<void()> startCallback,
                                        std::function<void()> endCallback) {
    ChatAiController* chat = ChatAiController::Instance();
    // With no chat controller the line is neither spoken nor recorded, yet endCallback still runs.
    // Callers move on to Listen from that callback, so dropping it would leave the call stuck.
    if (!chat) return QuorSafetyAction::SafeInvoke(endCallback);
    const engine::Ref<InstantChatAiController> self(this);
    chat->PlayTts(
        message,
        [self, message, startCallback] {
            if (self && self->instantChat)
                self->instantChat->RecordChat(engine::Trim(message), Zerezore3V::CharacterName(SelectedType()), "",
                                              nullptr, std::nullopt);
            QuorSafetyAction::SafeInvoke(startCallback);
        },
        std::move(endCallback), "", std::nullopt, false);
}

void InstantChatAiController::OnPlaySpeakerSound(bool isActive) {
    // The flag is set before StopRecord, because OnStopRecord starts listening again unless it
    // sees a replay in progress. When the replay ends, listening resumes only in Listen or
    // PlayerAnswer, the states in which it is the child's turn.
    isReplaySound = isActive;
    if (!phoneButton) return;
    if (isActive) phoneButton->StopRecord();
    else if (state == State::Listen || state == State::PlayerAnswer) phoneButton->StartListen();
}

void InstantChatAiController::OnRecognition(const std::string& text) {
    // PlayerAnswer is accepted as well as Listen, so the child can say more before pressing next.
    // Two sentences give two history rows, but playerMessage keeps only the later one, and that is
    // what gets sent.
    if (!isActivated || text.empty() || (state != State::Listen && state != State::PlayerAnswer)) return;
    const engine::Ref<InstantChatAiController> self(this);
    auto record = [self, text](std::string corrected, std::optional<Diff> diff) {
        if (!self) return;
        if (self->instantChat)
            self->instantChat->RecordChat(engine::Trim(text), "", corrected,
                                          self->phoneButton ? self->phoneButton->LastestAudioRecord : nullptr,
                                          std::move(diff));
        // The child's row, written just above with an empty character name, is in place before
        // this enables the next button.
        self->ChatState(State::PlayerAnswer);
        self->playerMessage = text;
    };
    // With automatic correction on, the row and the state change wait for the grammar answer.
    // ProcessCorrectGrammar reports failures too, so the sentence is still recorded, just without
    // a correction.
    if (isAutoCorrection) ProcessCorrectGrammar(text, record);
    else record("", std::nullopt);
}

void InstantChatAiController::OnStopRecord() {
    // A recording that stops during the child's turn is started again, so listening carries on
    // until next is pressed. In the other states, or while a recording is being replayed, it stays
    // stopped.
    if (isActivated && (state == State::Listen || state == State::PlayerAnswer) && !isReplaySound) ListenAgain();
}

void InstantChatAiController::ListenAgain() {
    if (phoneButton) phoneButton->StartListen();
}

void InstantChatAiController::OnClickNext() {
    // The state leaves PlayerAnswer before StopRecord, otherwise a stop reported through
    // OnStopRecord would start listening again. AiAnswer is brief, as ProcessFreeflow sets Think
    // within the same call.
    ChatState(State::AiAnswer);
    if (phoneButton) phoneButton->StopRecord();
    ProcessFreeflow(playerMessage);
}

void InstantChatAiController::ProcessFreeflow(const std::string& message) {
    ChatState(State::Think);
    // The ticket is taken before the request and checked in both callbacks. An answer whose ticket
    // is turned down changes neither the state nor the history.
    const std::int32_t ticket = HelperExtension::RandFunctionId();
    const engine::Ref<InstantChatAiController> self(this);
    AiChat::PlayRoomNetworkServices::Instance()->ChatAi(
        message,
        [self, ticket](std::string reply, std::optional<AiChat::ActionData>, bool) {
            if (!self || !HelperExtension::RandFunctinActivate(ticket)) return;
            self->ChatState(State::Speak);
            // The reply is spoken in Speak, and the turn goes back to the child only when the
            // speech ends.
            self->AiTtsChat(AiChat::ChatAiText::CleanCallReply(reply, ResponseEmpty()), {}, [self] {
                if (!self) return;
                self->ChatState(State::Listen);
                // The coin is created after the spoken reply, so a failed request, which takes the
                // other callback, earns none.
                if (CoinService::Instance())
                    PlayRoom::InterfaceControl::CreateReward(CoinService::Instance()->GetGameCoin(1, "PlayroomChatAi"));
                self->OnInstantChatEvent.Invoke("new_chat_start");
            });
        },
        SelectedType(), std::nullopt,
        // A failed request gives the child the turn again instead of holding the call in Think.
        [self, ticket](std::string) {
            if (!self || !HelperExtension::RandFunctinActivate(ticket)) return;
            self->ChatState(State::Listen);
            self->OnInstantChatEvent.Invoke("new_chat_start");
        });
}

// Calls done with the correction and its diff pairs, or with an empty text and no diff when the
// request fails or its ticket is turned down. Callers can therefore rely on a callback in each of
// these outcomes, and they treat an empty text as "nothing to correct".
void InstantChatAiController::ProcessCorrectGrammar(const std::string& message, Correction done) {
    const std::int32_t ticket = HelperExtension::RandFunctionId();
    // The success and failure callbacks both need done, so they share one copy of it.
    auto given = std::make_shared<Correction>(std::move(done));
    AiChat::PlayRoomNetworkServices::Instance()->GrammarCorrection(
        message,
        [ticket, message, given](std::string corrected, std::vector<engine::JsonValue> diff,
                                 std::optional<AiChat::ActionData>) {
            if (!HelperExtension::RandFunctinActivate(ticket)) return (*given)("", std::nullopt);
            std::string text = engine::Trim(corrected);
            if (text == message) text.clear();
            Diff pairs;
            // Entries that are not arrays are skipped, because converting them to a vector would
            // throw.
            for (const engine::JsonValue& pair : diff)
                if (pair.is_array()) pairs.push_back(pair.get<std::vector<engine::JsonValue>>());
            (*given)(text, std::move(pairs));
        },
        "a", [given](std::string) { (*given)("", std::nullopt); });
}

void InstantChatAiController::OnSelectMessage(const MessageData& data) {
    // The text and voice id are copied out, since the grammar answer may come long after this
    // message reference has ended.
    const std::string text = data.text.value_or("");
    const std::string voice = data.voiceID.value_or("");
    const auto open = [self = engine::Ref<InstantChatAiController>(this), text, voice](std::string correction,
                                                                                       std::optional<Diff>) {
        if (!self || correction.empty()) return;
        if (AiChat::ChatAiInterface::showAdvisePanel)
            AiChat::ChatAiInterface::showAdvisePanel(
                {}, text, correction, StringExtension::Translate("grammar_suggest") + " " + correction, voice);
    };
    // A row that already carries a correction opens the pop-up at once, without a request.
    // Otherwise the sentence is checked now, unless automatic correction is on, and the pop-up
    // opens only if the answer holds a correction.
    if (data.compareText && !data.compareText->empty()) return open(*data.compareText, std::nullopt);
    if (isAutoCorrection) return;
    ProcessCorrectGrammar(text, open);
}

void InstantChatAiController::OnTimeout() {
    if (!isActivated) return;
    // The time-up line is spoken to its end before the phone is moved to Received. The callback
    // holds the phone itself, so it does not depend on this controller still existing.
    AiTtsChat(StringExtension::Translate("wexa_call_timeup"), {}, [phone = phoneButton] {
        if (phone) phone->ProcessState(PhoneButton::State::Received);
    });
}

void InstantChatAiController::OnEndCall() {
    // Nothing waits for the slide, so the steps below run while the phone is still moving away.
    EndPhonePopup({});
    UnEquipPhone();
    OnInstantChatEvent.Invoke("new_chat_end");
    // From here on, late recognitions, recording stops and timeouts are ignored. The end event
    // above goes out while the flag is still set.
    isActivated = false;
    if (instantChat) instantChat->Hide();
    QuorSafetyAction::SafeInvoke(AiChat::ChatAiInterface::hideAdvisePanel);
}
