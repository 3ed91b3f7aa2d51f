#pragma once
#include "stories/inbox/MsgInfo.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class InputField;
class ScrollRect;
} // namespace engine

namespace KMInbox {

// The parent's chat screen over the home scene: the event centre's messages
// ordered by date and gathered into rows of one sender each (the parent's
// own on the right in yellow, everyone else's on the left), and below them
// the box and buttons to write to support, ask for the FAQ and for the class
// schedule. Portrait while it is open.
class InboxPanel : public engine::UIBehaviour {
public:
    // The widest part inside a bubble; 0 until the screen's rectangle is first sized.
    static inline float LIMITSIZE_WIDTH = 0;
    // The longest gap, in minutes, between two messages of one row.
    static constexpr double SPLIT_TIME_LENGTH = 60;
    // The layout width the limit is taken from, and what a bubble keeps around a part.
    static constexpr float kLayoutWidth = 768;
    static constexpr float kBubbleMargin = 50;
    static constexpr float kRowMargin = 100;
    static constexpr const char* kOwnColour = "#ffe066";
    // The time UpdateScroll waits before it scrolls to the bottom.
    static constexpr float kScrollDelay = 0.5f;

    // Set in the scene.
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Button> sendBtn;
    engine::Ref<engine::Button> mFAQ_Btn;
    engine::Ref<engine::Button> scheduleBtn;
    engine::ObjectTemplate messageHandleTemp; // one row, carrying a MessageHandle
    engine::Ref<engine::ScrollRect> scroll;

    std::vector<MsgInfo> messageList;
    std::vector<engine::Ref<engine::GameObject>> objList;

    void Init() { RefreshPrivateMessage(); }
    void RefreshPrivateMessage();
    // By their dates read as dates, oldest first; equal or unreadable dates keep their order
    // (an unreadable date counts as the earliest).
    static std::vector<MsgInfo> SortOderMessage(std::vector<MsgInfo> aMsg);
    static std::vector<std::vector<MsgInfo>> SortSender(const std::vector<MsgInfo>& message);
    // Both read as dates and current follows last by less than SPLIT_TIME_LENGTH minutes.
    static bool LessTimeSplit(const std::string& lastDate, const std::string& currentDate);
    void CreateBubbleMessage(const std::vector<std::vector<MsgInfo>>& msgBySender);
    static void ResetMessage(std::vector<engine::Ref<engine::GameObject>>& list);
    engine::IEnumerator UpdateScroll();
    // Sets the width limit from the horizontal padding of the layout of the scroll view's content;
    // every chat list shares it.
    static void LimitWidthFor(engine::ScrollRect* view);
    // The send button: a text of white space sends nothing; rich text goes wrapped in a text element.
    void SendMessage();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    // Puts the text into the list as an automatic answer, then refreshes.
    void SendAsAdmin(const std::string& text);

    engine::ListenerId newMessageListener_ = 0;
    engine::ListenerId orientationListener_ = 0;
};

} // namespace KMInbox
