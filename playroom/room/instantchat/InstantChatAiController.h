#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class PhoneButton;

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace PlayRoom {
class PlayroomInstantChat;
struct MessageData;
} // namespace PlayRoom

// The instant voice chat, a phone call with the selected character: the phone rings or
// connects, the character greets the child, every sentence the child says is written into the
// history (and checked for grammar when automatic correction is on), "next" sends the last one
// to the AI and the character's reply is spoken and written too; every exchange earns a coin.
class InstantChatAiController : public engine::MonoBehaviour {
public:
    enum class State : std::int32_t { Speak = 0, Listen = 1, Think = 2, PlayerAnswer = 3, AiAnswer = 4 };
    using Diff = std::vector<std::vector<engine::JsonValue>>;
    using Correction = std::function<void(std::string corrected, std::optional<Diff> diff)>;

    static constexpr float kPopupTime = 0.5f;
    static constexpr float kPhoneHiddenY = -100.0f;
    static constexpr float kPhoneShownY = 88.0f;
    static constexpr const char* kCorrectGrammar = "CorrectGrammar";
    static constexpr const char* kHeadphone = "Zerezore3V/Headphone/EarHeadphone";

    // Set in the scene.
    engine::Ref<engine::Button> speakButton;
    engine::Ref<PhoneButton> phoneButton;
    engine::Ref<PlayRoom::PlayroomInstantChat> instantChat;

    bool isActivated = false;
    bool isReplaySound = false;
    bool isAutoCorrection = false;
    std::string playerMessage;
    engine::Ref<engine::GameObject> phoneObjet;
    engine::Event<const std::string&> OnInstantChatEvent;

    State ChatState() const { return state; }
    void ChatState(State value);

    void AiTtsChat(const std::string& message, std::function<void()> startCallback, std::function<void()> endCallback);
    void OnPlaySpeakerSound(bool isActive);
    void ProcessFreeflow(const std::string& message);
    // The grammar route's correction: empty when it equals the sentence or the check was given up.
    void ProcessCorrectGrammar(const std::string& message, Correction done);
    void StartPhonePopup();
    void EndPhonePopup(std::function<void()> callback);
    void EquipHeadPhone();
    void UnEquipPhone();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartCall();
    void PhonePopup(float moveTime);
    // The phone's upper (shown) or lower (hidden) place for the screen's orientation.
    engine::Vector2 PhonePoint(bool shown) const;
    void PrepareRecognition();
    void OnStartCall();
    void OnReceivedCall(bool isEquip);
    void OnRecognition(const std::string& text);
    void OnStopRecord();
    void OnClickNext();
    void OnSelectMessage(const PlayRoom::MessageData& data);
    void OnTimeout();
    void OnEndCall();
    void ListenAgain();

    State state = State::Speak;
    bool prepared_ = false;
};
