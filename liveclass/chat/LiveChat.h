#pragma once
#include "seams/liveclass/LiveChatRecords.h"

#include "engine/core/Coroutine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Font;
class GameObject;
class InputField;
class ScrollRect;
} // namespace engine

namespace LiveClass {

// The classroom's chat: a send box with its button, two quick buttons that send fixed texts, and
// the list of chat rows drawn with the inbox's rows. Own lines sit on the right in yellow, the
// others on the left; the box switches to the Thai font while its text holds Thai letters.
class LiveChat : public engine::UIBehaviour {
public:
    static constexpr const char* kOwnColour = "#ffe066";

    // Set in the scene.
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Button> sendBtn;
    engine::Ref<engine::Button> mFAQ_Btn;
    engine::Ref<engine::Button> scheduleBtn;
    engine::ObjectTemplate messageHandleTemp; // one row, a KMInbox::MessageHandle
    engine::Ref<engine::ScrollRect> scroll;

    std::shared_ptr<engine::Font> defaultInputFont;
    bool isThaiFont = false;
    std::vector<engine::Ref<engine::GameObject>> msgItem;

    // One row for one line. Its markup is drawn only when `withMarkup`; otherwise the line shows
    // as the text it is.
    void CreateBubbleMessage(const LiveMessageEvent& info, bool withMarkup);
    void Dispose();
    // Destroys the oldest rows beyond the last `count`.
    void KeepLast(std::size_t count);
    void SendMessage();

protected:
    void Start() override;
    void OnRectTransformDimensionsChange() override;

private:
    void OnInputChanged(const std::string& value);
    engine::IEnumerator ScrollToBottom();
};

// The chat the classroom shows in chat mode and after the class.
class LiveChatExpand : public LiveChat {
public:
    void Show();
    void Hide();
};

} // namespace LiveClass
