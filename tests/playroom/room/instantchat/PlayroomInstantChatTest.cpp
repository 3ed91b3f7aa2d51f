#include "playroom/room/instantchat/MessageBubble.h"
#include "playroom/room/instantchat/PlayroomInstantChat.h"

#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/RequestFixture.h"
#include "tests/speech/tts/LoopbackSynthesis.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "foundation/files/Services.h"
#include "foundation/ui/UiBuild.h"
#include "engine/files/Files.h"
#include "engine/media/AudioClip.h"
#include "engine/text/Base64.h"
#include "engine/text/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using PlayRoom::MessageData;
using PlayRoom::PlayroomInstantChat;
using HistoryJson = nlohmann::ordered_json;

constexpr engine::Vector2 kPanelSize{400.0f, 600.0f};

// A fixed local clock at noon of 30 December 2026 (UTC, no offset).
const engine::DateTime kNoon(2026, 12, 30, 12, 0, 0, engine::DateTimeKind::Utc);

// The history of the child "kid/7" (its folder "kid_7") in a temporary data folder, with a
// loopback speech service; rows are a text showing the line's text, date lines a text.
class PlayroomInstantChatTest : public backend_testing::RequestFixture {
protected:
    PlayroomInstantChatTest() {
        Net();
        SignInChild("kid/7");
        At(kNoon);
    }
    ~PlayroomInstantChatTest() override { engine::Clock::Reset(); }

    static void SignInChild(const std::string& id) {
        auto child = LocalDataPlayer::ChildrenProfile();
        child->_id = id;
        LocalDataPlayer::ChildrenProfile(child);
    }
    static void At(engine::DateTime instant) { engine::Clock::Set(instant, {}); }
    std::filesystem::path Folder(const std::string& name = "kid_7") const {
        return dataPath() / "Resources/Save/playroom" / name;
    }
    // Entries stored before the run: `count` lines of the given day, line i saying "line i".
    void Store(int count, const std::string& day = "2026-12-29") const {
        HistoryJson file = HistoryJson::array();
        for (int i = 0; i < count; ++i)
            file.push_back({{"id", "id" + std::to_string(i)},
                            {"text", "line " + std::to_string(i)},
                            {"compareText", ""},
                            {"sender", ""},
                            {"voiceID", nullptr},
                            {"createDate", day + " 10:00:00Z"},
                            {"diff", nullptr}});
        StoreJson(file);
    }
    void StoreJson(const HistoryJson& file) const {
        engine::Files::CreateFolder(Folder());
        engine::Files::WriteText(Folder() / "MessageHistory.json", file.dump());
    }
    HistoryJson Stored() const {
        const auto text = engine::Files::ReadText(Folder() / "MessageHistory.json");
        return text ? HistoryJson::parse(*text, nullptr, false) : HistoryJson();
    }
    // A history component not on the screen: loaded by hand, saved when destroyed.
    static PlayroomInstantChat* Bare() {
        engine::GameObject* object = engine::GameObject::Create("History");
        object->SetActive(false);
        return object->AddComponent<PlayroomInstantChat>();
    }
    static std::shared_ptr<engine::AudioClip> Clip() {
        return engine::AudioClip::Create("said", 1600, 1, 16000, false);
    }
    // A panel whose rows are plain texts under the scroll list's content.
    PlayroomInstantChat* Panel() {
        engine::Transform* canvas = QuorUI::MakeScreenCanvas("Canvas", 0)->transform();
        engine::GameObject* object = QuorUI::MakeRect("InstantChat", canvas, kPanelSize)->gameObject();
        object->SetActive(false);
        auto* chat = object->AddComponent<PlayroomInstantChat>();
        auto* view = QuorUI::MakeWith<engine::ScrollRect>("Scroll", object->transform(), QuorUI::Fill());
        engine::RectTransform* viewport = QuorUI::MakeRect("Viewport", view->transform(), QuorUI::Fill());
        view->viewport(viewport);
        view->content(QuorUI::MakeRect("Content", viewport, kPanelSize));
        chat->scroll = view;
        chat->messagePf = engine::ObjectTemplate("Row", [] {
            engine::RectTransform* row = QuorUI::MakeRect("Row", nullptr, QuorUI::Fill());
            row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
            auto* bubble = row->gameObject()->AddComponent<PlayRoom::MessageBubble>();
            bubble->avatarImg = QuorUI::MakeImage("Avatar", row, QuorUI::Fill());
            bubble->bubbleImg = QuorUI::MakeImage("Bubble", row, QuorUI::Fill());
            bubble->messageText = QuorUI::MakeText("Text", bubble->bubbleImg->transform(), QuorUI::Fill());
            return row->gameObject();
        });
        chat->timePf = engine::ObjectTemplate("Date", [] {
            engine::GameObject* row = engine::GameObject::Create("Date");
            row->AddComponent<engine::Text>();
            return row;
        });
        object->SetActive(true);
        Step();
        return chat;
    }
    // The texts of the rows top to bottom ("date" for a date line).
    static std::vector<std::string> Rows(const PlayroomInstantChat* chat) {
        std::vector<std::string> rows;
        engine::Transform* content = chat->scroll->content();
        for (int i = 0; i < content->childCount(); ++i) {
            engine::GameObject* row = content->GetChild(i)->gameObject();
            rows.push_back(row->name().starts_with("Date") ? "date"
                                                           : row->GetComponentInChildren<engine::Text>()->text());
        }
        return rows;
    }

    speech_testing::LoopbackSynthesis synthesis{0.3f};
};

// An entry is stored with its seven keys in order and null for what it lacks; its id is the
// Base64 of "_" and the Unix seconds; the file is written after each line, before the panel
// goes; the first line of a day adds a date line with an id.
TEST_F(PlayroomInstantChatTest, EachLineIsWrittenAtOnceWithItsKeysAndNulls) {
    PlayroomInstantChat* chat = Panel();
    chat->RecordChat("I like cats", "", "I like cats", Clip(), std::nullopt);
    Step();
    const HistoryJson file = Stored();
    ASSERT_TRUE(file.is_array()) << file.dump();
    ASSERT_EQ(file.size(), 2u) << file.dump();
    EXPECT_TRUE(file[0]["text"].is_null()) << "the date line";
    ASSERT_TRUE(file[0]["id"].is_string());
    const auto dateId = engine::Base64DecodeText(file[0]["id"].get<std::string>());
    ASSERT_TRUE(dateId);
    EXPECT_TRUE(dateId->starts_with("_1798632000")) << *dateId;
    const HistoryJson& line = file[1];
    std::vector<std::string> keys;
    for (const auto& [key, value] : line.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "text", "compareText", "sender", "voiceID", "createDate", "diff"}));
    EXPECT_EQ(line["text"], "I like cats");
    EXPECT_EQ(line["createDate"], "2026-12-30 12:00:00Z");
    EXPECT_TRUE(line["diff"].is_null());
    EXPECT_TRUE(engine::Base64DecodeText(line["id"].get<std::string>())->starts_with("_1798632000"));
    ASSERT_TRUE(line["voiceID"].is_string());
    EXPECT_TRUE(engine::Files::FileExists(Folder() / (line["voiceID"].get<std::string>() + ".wav")));
    EXPECT_NE(line["voiceID"], line["id"]) << "two ids of one instant differ";
    EXPECT_NE(PlayroomInstantChat::GetVoice(line["voiceID"].get<std::string>()), nullptr);
}

// 61 stored entries: loading drops the oldest with its recording and writes the file; a file
// that does not read as JSON counts as an empty history and is logged.
TEST_F(PlayroomInstantChatTest, LoadingTrimsToSixtyAndAnUnreadableFileCountsAsEmpty) {
    Store(61);
    HistoryJson file = Stored();
    file[0]["voiceID"] = "oldest";
    StoreJson(file);
    ASSERT_TRUE(Quor::Services::SaveAudioClipToFile(*Clip(), "Resources/Save/playroom/kid_7", "oldest"));
    PlayroomInstantChat* first = Bare();
    first->Init();
    Step();
    EXPECT_EQ(first->messageHistory.size(), 60u);
    EXPECT_EQ(first->messageHistory.front().text, "line 1");
    EXPECT_EQ(Stored().size(), 60u);
    EXPECT_FALSE(engine::Files::FileExists(Folder() / "oldest.wav"));

    engine::Files::WriteText(Folder() / "MessageHistory.json", "[{\"id\":");
    testing_support::LogCapture log;
    PlayroomInstantChat* second = Bare();
    second->Init();
    EXPECT_TRUE(second->messageHistory.empty());
    EXPECT_TRUE(log.Contains("MessageHistory.json does not read"));
}

// 45 stored entries show 25 to 44; pulls above the top load 5 to 24, then 0 to 4, then nothing;
// a pull counts again only after the list came back below the top.
TEST_F(PlayroomInstantChatTest, OlderPagesComeInTwentiesFromTheTop) {
    Store(45);
    PlayroomInstantChat* chat = Panel();
    auto rows = Rows(chat);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.front(), "line 25");
    EXPECT_EQ(rows.back(), "line 44");
    const auto pull = [&](float y) { chat->scroll->onValueChanged().Invoke({0.0f, y}); };
    pull(1.03f);
    pull(1.05f);
    rows = Rows(chat);
    ASSERT_EQ(rows.size(), 40u) << "one page for one pull";
    EXPECT_EQ(rows.front(), "line 5");
    EXPECT_EQ(rows[19], "line 24");
    pull(1.02f);
    pull(1.03f);
    rows = Rows(chat);
    ASSERT_EQ(rows.size(), 45u);
    EXPECT_EQ(rows.front(), "line 0");
    pull(0.5f);
    pull(1.1f);
    EXPECT_EQ(Rows(chat).size(), 45u);
    EXPECT_EQ(chat->round, 3);
}

// A first line of the run on a new day adds a date line with an id; a second day boundary in the
// run adds one without. Deleting the only line of a day followed by another day's line removes
// the day's date line (with an id and a row); the one without an id stays.
TEST_F(PlayroomInstantChatTest, DateLinesAtDayBoundariesAndTheEmptyDayRule) {
    Store(1, "2026-12-28");
    PlayroomInstantChat* chat = Panel();
    chat->RecordChat("first", "", "", nullptr, std::nullopt);
    At(kNoon.AddDays(1));
    chat->RecordChat("second", "", "", nullptr, std::nullopt);
    chat->RecordChat("third", "", "", nullptr, std::nullopt);
    auto all = chat->GetMessageList();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_TRUE(all[1].IsDateLine());
    EXPECT_TRUE(all[1].id) << "the run's first date line";
    EXPECT_TRUE(all[3].IsDateLine());
    EXPECT_FALSE(all[3].id);
    EXPECT_EQ(Rows(chat), (std::vector<std::string>{"line 0", "date", "first", "date", "second", "third"}));

    chat->DeleteMessage(all[2]);
    Step();
    EXPECT_EQ(Rows(chat), (std::vector<std::string>{"line 0", "date", "second", "third"}));
    HistoryJson file = Stored();
    ASSERT_EQ(file.size(), 4u) << file.dump();
    EXPECT_TRUE(file[1]["text"].is_null());
    EXPECT_FALSE(file[1]["id"].is_string()) << "the second day's date line stays";

    chat->DeleteMessage(chat->GetMessageList()[2]);
    chat->DeleteMessage(chat->GetMessageList()[2]);
    Step();
    EXPECT_EQ(Rows(chat), (std::vector<std::string>{"line 0", "date"}));
    EXPECT_EQ(Stored().size(), 2u);
}

// The history belongs to the child signed in: another child sees none of it, the first child
// finds it again, and the account's deletion removes the child's folder.
TEST_F(PlayroomInstantChatTest, EachChildHasItsOwnHistoryUntilTheAccountGoes) {
    Bare()->RecordChat("mine", "", "", Clip(), std::nullopt);
    Step();
    SignInChild("other");
    PlayroomInstantChat* other = Bare();
    other->Init();
    EXPECT_TRUE(other->GetMessageList().empty());
    SignInChild("kid/7");
    PlayroomInstantChat* again = Bare();
    again->Init();
    ASSERT_EQ(again->GetMessageList().size(), 2u);
    EXPECT_EQ(again->GetMessageList()[1].text, "mine");
    EXPECT_NE(PlayroomInstantChat::GetVoice(again->GetMessageList()[1].voiceID), nullptr);
    PlayroomInstantChat::DeleteHistory("kid/7");
    EXPECT_FALSE(engine::Files::FolderExists(Folder()));
}

// A line is replayed from its recording, else in its sender's voice (Robot's), else in the
// default voice; the speaker event frames each replay.
TEST_F(PlayroomInstantChatTest, ALineIsReplayedFromItsRecordingOrInTheRightVoice) {
    GameConfig::Instance()->configData.robot_voice = CharacterVoiceConfig{"zhCNYunyangNeural", -45};
    PlayroomInstantChat* chat = Panel();
    std::vector<bool> speaker;
    chat->OnSpeakerActive.Add([&](bool on) { speaker.push_back(on); });
    MessageData robot;
    robot.text = "Beep hello";
    robot.sender = "Robot";
    chat->OnActiveVoice(robot);
    ASSERT_TRUE(Await([&] { return speaker.size() == 2u; }));
    MessageData child;
    child.text = "I am five";
    child.sender = "";
    chat->OnActiveVoice(child);
    ASSERT_TRUE(Await([&] { return speaker.size() == 4u; }));
    const auto spoken = synthesis.Spoken();
    ASSERT_EQ(spoken.size(), 2u);
    EXPECT_EQ(spoken[0].voice, "zhCNYunyangNeural");
    EXPECT_EQ(spoken[1].voice, "enUSGuyNeural");

    chat->RecordChat("said", "", "", Clip(), std::nullopt);
    chat->OnActiveVoice(chat->GetMessageList().back());
    EXPECT_EQ(speaker.size(), 5u);
    Step(4);
    EXPECT_EQ(speaker.size(), 5u) << "the recording lasts 0.1 s";
    Step(3);
    EXPECT_EQ(speaker, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(synthesis.Spoken().size(), 2u);
}

// A character's row stands left in white with its avatar, the child's right in yellow with its
// delete button; a corrected line shows its stored diff.
TEST_F(PlayroomInstantChatTest, RowsAreLaidOutBySender) {
    engine::GameObject* object = engine::GameObject::Create("Row");
    object->AddComponent<engine::HorizontalLayoutGroup>();
    auto* bubble = object->AddComponent<PlayRoom::MessageBubble>();
    bubble->avatarImg = engine::GameObject::Create("Avatar")->AddComponent<engine::Image>();
    bubble->bubbleImg = engine::GameObject::Create("Bubble")->AddComponent<engine::Image>();
    bubble->messageText = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
    engine::GameObject* bin = engine::GameObject::Create("Bin");
    bubble->binBtn = bin->AddComponent<engine::Button>();
    bubble->piraSpr =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.5f});
    MessageData line;
    line.id = "a";
    line.text = "i likes cats";
    line.compareText = "I like cats";
    line.sender = "";
    line.diff = std::vector<std::vector<engine::JsonValue>>{{-1, "i likes"}, {1, "I like"}, {0, " cats"}};
    bubble->Setup(line, {});
    EXPECT_EQ(bubble->Alignment(), PlayRoom::MessageBubble::TextAlignment::Right);
    EXPECT_TRUE(bin->activeSelf());
    EXPECT_FALSE(bubble->avatarImg->gameObject()->activeSelf());
    EXPECT_EQ(bubble->bubbleImg->color(), (engine::Color{1.0f, 0xE0 / 255.0f, 0x66 / 255.0f, 1.0f}));
    EXPECT_EQ(bubble->messageText->text(), "<color=red>i likes</color><color=green>I like</color> cats");

    line.sender = "Pira";
    line.diff.reset();
    line.compareText = "";
    bubble->Setup(line, {});
    EXPECT_EQ(bubble->Alignment(), PlayRoom::MessageBubble::TextAlignment::Left);
    EXPECT_FALSE(bin->activeSelf());
    EXPECT_TRUE(bubble->avatarImg->gameObject()->activeSelf());
    EXPECT_EQ(bubble->avatarImg->sprite(), bubble->piraSpr);
    EXPECT_EQ(bubble->bubbleImg->color(), engine::Color::white());
    EXPECT_EQ(bubble->messageText->text(), "i likes cats");
}

} // namespace
