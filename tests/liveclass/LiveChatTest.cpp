// The classroom's chat in a joined class against a loopback server: what the send box sends, the
// font switch, the rows of own, teacher and classmate lines, and the last lines kept.
#include "tests/liveclass/LiveClassFixture.h"

#include "liveclass/chat/LiveChat.h"

#include "backend/localization/LocalizationService.h"
#include "stories/inbox/MessageHandle.h"
#include "stories/inbox/Parts.h"

#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using LiveClass::LiveChat;
using liveclass_testing::LiveClassFixture;

class LiveChatTest : public LiveClassFixture {
protected:
    LiveChat& Chat() { return *Room().liveChat; }
    // The chat lines the server received, as their texts.
    std::vector<std::string> Sent() const {
        std::vector<std::string> lines;
        for (const auto& request : On("/api/live/message")) {
            auto line = engine::JsonUtility::FromJson<LiveMessageEvent>(request.body);
            lines.push_back(line ? line->message_config.data.value_or("") : "unreadable");
        }
        return lines;
    }
    static LiveMessageEvent Line(const std::string& userId, const std::string& name, const std::string& text) {
        return LiveMessageEvent(text, "msg", userId, name, std::nullopt);
    }
};

// A line of spaces sends nothing; a line with a closing bold tag goes wrapped in a text element,
// a plain one as typed, and the box is cleared; the quick buttons send their texts.
TEST_F(LiveChatTest, TheSendBoxSendsWhatIsTyped) {
    OpenScene();
    JoinClass(ClassJson("[]"));
    engine::InputField& box = *Chat().input;
    for (const char* typed : {"   ", "<b>hi</b>", "hello there"}) {
        box.text(typed);
        Chat().sendBtn->onClick().Invoke();
        EXPECT_EQ(box.text(), std::string(typed) == "   " ? "   " : "");
    }
    Chat().mFAQ_Btn->onClick().Invoke();
    Chat().scheduleBtn->onClick().Invoke();
    ASSERT_TRUE(Await([this] { return On("/api/live/message").size() == 4u; }));
    // The requests travel side by side: their order at the server is not theirs.
    std::vector<std::string> sent = Sent();
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"<text><b>hi</b></text>", "FAQ", "Schedule", "hello there"}));
}

// Typing Thai switches the box to the Thai font once; Latin text brings back the font it had.
TEST_F(LiveChatTest, TypingThaiSwitchesTheBoxsFontAndBack) {
    OpenScene();
    JoinClass(ClassJson("[]"));
    auto* service = Localization::LocalizationService::Existing();
    ASSERT_TRUE(service);
    ASSERT_TRUE(Await([service] { return service->isAvalible(); }));
    engine::InputField& box = *Chat().input;
    const auto before = box.textComponent()->font();
    box.text("สวัสดี");
    EXPECT_TRUE(Chat().isThaiFont);
    EXPECT_EQ(box.textComponent()->font(), KMInbox::ThaiFont());
    box.text("สวัสดี hi");
    EXPECT_TRUE(Chat().isThaiFont);
    box.text("hi");
    EXPECT_FALSE(Chat().isThaiFont);
    EXPECT_EQ(box.textComponent()->font(), before);
}

// Own lines sit on the right in #ffe066, the others on the left in the template's colour; the
// teacher's markup is drawn, a classmate's shows as its text; only the last 20 lines stay.
TEST_F(LiveChatTest, LinesAreAlignedByTheirSenderAndOnlyTheTeachersMarkupIsDrawn) {
    OpenScene();
    JoinClass(ClassJson("[]"));
    Room().OnMemberEventAdded(MemberEvent{"student-bo", "Bo", "online"}, "student-bo");
    const std::string markup = "<text>Look</text><img>http://127.0.0.1:1/none.png</img>";
    Room().OnMessageEventAdded(Line("pid", "Me", "<text>mine</text>"), "1");
    Room().OnMessageEventAdded(Line("teacher", "Ms Vee", markup), "2");
    Room().OnMessageEventAdded(Line("student-bo", "Bo", markup), "3");
    ASSERT_EQ(Chat().msgItem.size(), 3u);
    struct Row {
        std::string name;
        engine::TextAnchor alignment;
        bool ownColour;
        bool markupDrawn;
    };
    const Row rows[] = {
        {"Me", engine::TextAnchor::MiddleRight, true, true},
        {"Ms Vee", engine::TextAnchor::MiddleLeft, false, true},
        {"Bo", engine::TextAnchor::MiddleLeft, false, false},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].name);
        auto* handle = Chat().msgItem[i]->GetComponent<KMInbox::MessageHandle>();
        EXPECT_EQ(handle->nameText->text(), rows[i].name);
        EXPECT_EQ(handle->m_layoutGroup()->childAlignment(), rows[i].alignment);
        engine::GameObject* bubble = handle->m_bubbleTempClone.get();
        ASSERT_TRUE(bubble);
        const engine::Color colour = bubble->GetComponent<engine::Graphic>()->color();
        EXPECT_EQ(colour == engine::Color(1.0f, 224.0f / 255.0f, 102.0f / 255.0f, 1.0f), rows[i].ownColour);
        EXPECT_EQ(bubble->GetComponentInChildren<KMInbox::ImagePart>(true) != nullptr, i == 1);
        if (!rows[i].markupDrawn) {
            auto* text = bubble->GetComponentInChildren<KMInbox::TextPart>(true);
            ASSERT_TRUE(text);
            EXPECT_EQ(static_cast<engine::Text*>(text->targetGraphic())->text(), markup);
        }
    }
    for (int i = 0; i < 25; ++i) Room().OnMessageEventAdded(Line("teacher", "Ms Vee", std::to_string(i)), "k");
    EXPECT_EQ(Room().messageHistory.size(), 20u);
    EXPECT_EQ(Room().messageHistory.front().message_config.data, "5");
    Step();
    EXPECT_EQ(Chat().msgItem.size(), 20u);
    Room().gameObject()->SetActive(false);
    EXPECT_TRUE(Chat().msgItem.empty());
}

} // namespace
