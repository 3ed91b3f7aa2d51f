#pragma once
#include "playroom/room/instantchat/MessageData.h"

#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/json/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Toggle;
enum class DeviceOrientation;
} // namespace engine

namespace PlayRoom {

// The history of the instant voice chat, kept between runs, and the panel that shows it: rows
// under date lines, loaded 20 at a time from the newest, each row able to replay its line and
// the child's rows to be deleted. The history and the child's recordings live in a folder of
// the signed-in child, so another child on the device never sees or hears them.
class PlayroomInstantChat : public UIPanelBehaviour {
public:
    enum class ActionType : std::int32_t { Select = 0, Speak = 1, Delete = 2 };

    static constexpr const char* savePath = "Resources/Save/playroom";
    static constexpr const char* fileName = "MessageHistory";
    static constexpr int LimitMessage = 60;
    static constexpr int rang = 20;
    static constexpr float kMiniHeight = 165.0f;
    static constexpr float kResizeTime = 0.2f;
    static constexpr float kScrollDelay = 0.5f;
    // A pull of the list beyond this position asks for an older page.
    static constexpr float kPullTop = 1.02f;

    // Set in the scene.
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> miniSizeBtn;
    engine::Ref<engine::Toggle> toggle;
    engine::ObjectTemplate messagePf;
    engine::ObjectTemplate timePf;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::RectTransform> panel;

    engine::Button* NextButton() const { return nextBtn.get(); }
    engine::Toggle* AutoToggle() const { return toggle.get(); }

    engine::Event<> OnClickCancel;
    engine::Event<> OnClickNext;
    engine::Event<bool> OnSpeakerActive;
    engine::Event<const MessageData&> OnSelectMessage;
    engine::Event<> OnDeleteMessage;

    std::vector<MessageData> messageHistory;
    std::vector<MessageData> messageList;
    int round = 0;
    bool triggerRequest = false;
    engine::OrderedMap<std::string, engine::Ref<engine::GameObject>> activeItemMsgById;
    bool isMiniSize = false;
    bool isInit = false;
    bool isSetup = false;

    // The signed-in child's history folder under savePath, named by the child's id reduced to
    // letters, digits, "-" and "_".
    static std::string SavePath();
    // Deletes the child's history folder with its recordings.
    static void DeleteHistory(const std::string& childId);

    void Init();
    void RecordChat(const std::string& text, const std::string& sender, const std::string& compareText,
                    std::shared_ptr<engine::AudioClip> clip,
                    std::optional<std::vector<std::vector<engine::JsonValue>>> diff);
    std::vector<MessageData> GetMessageList() const;
    // The child's recording of that id; none for an empty id or a file that does not read.
    static std::shared_ptr<engine::AudioClip> GetVoice(const std::optional<std::string>& voiceID);
    void SaveMessageList();
    void DeleteMessage(const MessageData& data);
    void OnActiveVoice(const MessageData& data);
    void OnClickMessage(const MessageData& data);
    void OnActionClick(ActionType type, const MessageData& data);
    void PanelResize();
    void UpdateScroll();
    // "Today", the weekday within a week, else "MMM dd, yyyy".
    static std::string DateFormat(engine::DateTime date);
    // The ids of the lines: Base64 of "_" and the Unix seconds.
    static std::string NewId();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static std::optional<engine::DateTime> ParseDate(const std::optional<std::string>& text);
    void CheckDateLine();
    bool ShowsRows() const;
    void CreateRow(const MessageData& entry, bool atTop);
    void RemoveRow(const std::string& id);
    void OnScroll(engine::Vector2 position);
    void LoadPage();
    void SetHeight(bool mini, bool animate);
    void OnOrientation(engine::DeviceOrientation orientation);
    void Write() const;

    std::string folder_;
    engine::ListenerId orientationListener_ = 0;
};

} // namespace PlayRoom
