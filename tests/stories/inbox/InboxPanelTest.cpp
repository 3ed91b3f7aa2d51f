/*
 * Checks how the inbox turns a conversation into rows of bubbles. The first tests call the static
 * rules for grouping, sorting and dates on made-up messages. The others build the panel in an
 * inactive slot and either fill the conversation on the loopback server or hand a message straight
 * to a row, then read the parts that were made. Tests of the list run AddMessage, Refresh and Open
 * in this order, so the messages are there when the panel comes up.
 */
#include "stories/inbox/InboxBuild.h"
#include "stories/inbox/InboxPanel.h"
#include "stories/inbox/MessageHandle.h"
#include "stories/inbox/Parts.h"
#include "tests/stories/inbox/InboxFixture.h"

#include "foundation/ui/UiBuild.h"
#include "learning/video/VideoCanvasController.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonValue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KMInbox::InboxPanel;
using KMInbox::MessageHandle;

// The text has a filler as its default, for the rules that look at sender and date alone.
MsgInfo Message(const std::string& sender, const std::string& date, const std::string& text = "t") {
    MsgInfo message;
    message.text = text;
    message.sender_id = sender;
    message.send_date = date;
    return message;
}

TEST(InboxPanelRules, GroupsASendersMessagesLessThanAnHourApart) {
    EXPECT_TRUE(InboxPanel::LessTimeSplit("2026-01-01T10:00:00Z", "2026-01-01T10:59:00Z"));
    // The limit is strict: 59 minutes still belong together, 60 do not. A second date earlier than
    // the first counts as less than an hour, and a date that cannot be read gives false.
    EXPECT_FALSE(InboxPanel::LessTimeSplit("2026-01-01T10:00:00Z", "2026-01-01T11:00:00Z"));
    EXPECT_TRUE(InboxPanel::LessTimeSplit("2026-01-01T10:00:00Z", "2026-01-01T09:00:00Z"));
    EXPECT_FALSE(InboxPanel::LessTimeSplit("soon", "2026-01-01T10:00:00Z"));

    // Reduces the groups to their sizes, in order, which is enough to see where the list was cut.
    const auto sizes = [](const std::vector<MsgInfo>& list) {
        std::vector<std::size_t> out;
        for (const auto& group : InboxPanel::SortSender(list)) out.push_back(group.size());
        return out;
    };
    EXPECT_EQ(sizes({Message("pid", "2026-01-01T10:00:00Z"), Message("pid", "2026-01-01T10:59:00Z")}),
              std::vector<std::size_t>{2});
    EXPECT_EQ(sizes({Message("pid", "2026-01-01T10:00:00Z"), Message("pid", "2026-01-01T11:00:00Z")}),
              (std::vector<std::size_t>{1, 1}));
    // Only neighbours are grouped: the two messages from pid are two minutes apart, but the one
    // from staff lies between them, so they stay separate.
    EXPECT_EQ(sizes({Message("pid", "2026-01-01T10:00:00Z"), Message("staff", "2026-01-01T10:01:00Z"),
                     Message("pid", "2026-01-01T10:02:00Z")}),
              (std::vector<std::size_t>{1, 1, 1}));
}

TEST(InboxPanelRules, SortsByTheDatesReadAsDates) {
    // As text, "2026-01-01T9..." would follow "2026-01-01T10...".
    const auto sorted = InboxPanel::SortOderMessage({Message("a", "2026-01-01T10:00:00Z", "second"),
                                                     Message("a", "2026-01-01 9:00:00", "first"),
                                                     Message("a", "2026-01-01T10:00:00Z", "third")});
    // A date with a space and a one-digit hour is read as well as one with a T. Equal dates keep
    // the order they came in, so "second" stays before "third".
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].text, "first");
    EXPECT_EQ(sorted[1].text, "second");
    EXPECT_EQ(sorted[2].text, "third");
    // Day, month and two-digit year, then hour and minute, without leading zeros: 05:06 on 4 March
    // 2026 becomes "4/3/26 5:6". A date that cannot be read gives an empty text.
    EXPECT_EQ(MessageHandle::FormatSendDate("2026-03-04T05:06:00Z"), "4/3/26 5:6");
    EXPECT_EQ(MessageHandle::FormatSendDate("never"), "");
}

class InboxPanelTest : public inbox_testing::InboxFixture {
protected:
    InboxPanelTest() {
        engine::Screen::SetResolution(1920, 1080);
        KMInbox::RegisterInboxTemplates();
        canvas = QuorUI::MakeCanvas("CanvasUI", 10);
        slot = QuorUI::MakeRect("InboxPanel", canvas->transform(), QuorUI::Fill())->gameObject();
        // Switched off before the panel is built, so the panel first comes up in Open, after a
        // test has prepared its messages.
        slot->SetActive(false);
        KMInbox::BuildInboxPanel(*slot);
        panel = slot->GetComponent<InboxPanel>();
    }
    void Open() {
        slot->SetActive(true);
        Step(2);
    }
    std::vector<MessageHandle*> Rows() {
        // Empty entries of objList are passed over, so an index into the result is a row's place
        // among those that exist.
        std::vector<MessageHandle*> rows;
        for (auto& row : panel->objList)
            if (row) rows.push_back(row->GetComponent<MessageHandle>());
        return rows;
    }
    // The texts of a row's bubbles, in order.
    static std::vector<std::string> Bubbles(MessageHandle* row) {
        // Inactive parts are not asked for, and parts other than text, such as images, are left
        // out. The cast relies on a TextPart having a Text as its graphic.
        std::vector<std::string> texts;
        for (auto* part : row->GetComponentsInChildren<KMInbox::TextPart>())
            texts.push_back(static_cast<engine::Text*>(part->targetGraphic())->text());
        return texts;
    }

    engine::Canvas* canvas = nullptr;
    engine::GameObject* slot = nullptr;
    InboxPanel* panel = nullptr;
};

TEST_F(InboxPanelTest, RowsAlternateSidesAndAMalformedMessageIsPlainTextWithTheRowsAfterIt) {
    AddMessage("Hello", "pid");
    AddMessage("see </x", "staff");
    AddMessage("<text>fine</text><img w=wide>u</img>", "staff");
    AddMessage("<text>after</text>", "pid");
    Refresh();
    Centre().OnHaveNewMessage.Invoke();
    Open();
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    const std::vector<MessageHandle*> rows = Rows();
    // Four messages make three rows, as the two from staff are a minute apart and share one.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Bubbles(rows[0]), std::vector<std::string>{"Hello"});
    // The second message here begins with a well-formed text tag, but its image has a width that
    // is no number. The whole message is then shown as it was written, not just the faulty tag.
    EXPECT_EQ(Bubbles(rows[1]), (std::vector<std::string>{"see </x", "<text>fine</text><img w=wide>u</img>"}));
    EXPECT_EQ(Bubbles(rows[2]), std::vector<std::string>{"after"});
    // Messages from pid stand on the right without an avatar, those from others on the left with
    // one.
    const auto alignment = [](MessageHandle* row) { return row->m_layoutGroup()->childAlignment(); };
    EXPECT_EQ(alignment(rows[0]), engine::TextAnchor::MiddleRight);
    EXPECT_EQ(alignment(rows[1]), engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(alignment(rows[2]), engine::TextAnchor::MiddleRight);
    EXPECT_FALSE(rows[0]->avatar->gameObject()->activeSelf());
    EXPECT_TRUE(rows[1]->avatar->gameObject()->activeSelf());
    EXPECT_FALSE(Centre().IsNewMessage());

    // The portrait orientation lasts only while the panel is open; closing it turns the screen
    // back.
    slot->SetActive(false);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
}

TEST_F(InboxPanelTest, TheDateShowsOnTheFirstBubbleWithText) {
    // The empty message comes first in the row, so the date has to move on to "one".
    AddMessage("", "staff");
    AddMessage("one", "staff");
    AddMessage("two", "staff");
    Refresh();
    Open();
    const std::vector<MessageHandle*> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    std::vector<bool> dates;
    // Inactive texts are asked for too, since a hidden date is one of the expected results. Dates
    // whose parent is off are dropped, which takes out the empty message and leaves true for "one"
    // and false for "two".
    for (auto* text : rows[0]->GetComponentsInChildren<engine::Text>(true))
        if (text->gameObject()->name() == "Date" && text->transform()->parent()->gameObject()->activeSelf())
            dates.push_back(text->gameObject()->activeSelf());
    EXPECT_EQ(dates, (std::vector<bool>{true, false}));
}

TEST_F(InboxPanelTest, AWideImageIsScaledToTheWidthLimitAndKeepsItsSizeInItsName) {
    Open();
    // The limit is a static of the panel and has to be set before Setup, which sizes the image.
    InboxPanel::LIMITSIZE_WIDTH = 500;
    MessageHandle* row =
        engine::Object::Instantiate(panel->messageHandleTemp, panel->transform())->GetComponent<MessageHandle>();
    row->Setup({Message("staff", "", "<img w=1000 h=500>http://127.0.0.1:1/none.png</img><video>v.mp4</video>")});
    auto* image = row->GetComponentInChildren<KMInbox::ImagePart>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(engine::EndsWith(image->gameObject()->name(), "_ori[1000,500]")) << image->gameObject()->name();
    // A width of 1000 against the limit of 500 halves both sides, giving 500 by 250. No frame has
    // passed since Setup, so the size comes from the tag's w and h and not from a loaded picture.
    EXPECT_EQ(image->targetGraphic()->rectTransform()->sizeDelta(), (engine::Vector2{500, 250}));
    auto* video = row->GetComponentInChildren<KMInbox::VideoPart>();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->videoLink, "v.mp4");
    EXPECT_EQ(video->targetGraphic()->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    // A tap plays the link on the app's video screen.
    video->Play();
    auto* screen = engine::Object::FindObjectOfType<VideoCanvasController>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
}

TEST_F(InboxPanelTest, PartsReportWhatTheyDoNotHandleAndGoOn) {
    Open();
    InboxPanel::LIMITSIZE_WIDTH = 500;
    MessageHandle* row =
        engine::Object::Instantiate(panel->messageHandleTemp, panel->transform())->GetComponent<MessageHandle>();
    // The text drops its argument with an error but is still shown, the unknown quote is left out
    // with a warning, and the button after them is made all the same.
    row->Setup({Message("staff", "", "<text size=3>a</text><quote>q</quote><btn_dp link=Nowhere?x=1>Go</btn_dp>")});
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "a text takes no arguments"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Command Type missing :quote"));
    EXPECT_EQ(Bubbles(row), std::vector<std::string>{"a"});
    auto* link = row->GetComponentInChildren<KMInbox::DPButtonPart>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->link, "Nowhere?x=1");
    EXPECT_EQ(link->GetComponentInChildren<engine::Text>()->text(), "Go");
    // The link keeps its query, but the warning names only "Nowhere", the part before the question
    // mark, as the destination.
    link->OnClick();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Command Goto Type missing :Nowhere"));
}

TEST_F(InboxPanelTest, TheSendBoxSendsNothingForSpacesAndWrapsRichText) {
    Open();
    // Both calls to SendMessage are judged by the one count below: a single request in total means
    // that the spaces sent nothing.
    panel->input->text("   ");
    panel->SendMessage();
    panel->input->text("<b>Hi</b>");
    panel->SendMessage();
    EXPECT_EQ(panel->input->text(), "");
    ASSERT_TRUE(Await([&] { return panel->objList.size() == 1; }));
    const auto sent = backend_testing::RequestsOn(server, "/api/chat_system/private/user");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(engine::JsonValue::parse(sent[0].body).value("text", ""), "<text><b>Hi</b></text>");
}

} // namespace
