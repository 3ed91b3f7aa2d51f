// The lobby against a loopback server: its tabs, the week label, the filters of the schedule, the
// deep-linked class, and the class cards against a stepped local clock.
#include "tests/liveclass/LiveClassFixture.h"

#include "liveclass/cards/LiveRoom.h"
#include "liveclass/cards/OnDemandRoomController.h"
#include "liveclass/cards/ScheduleRoomController.h"
#include "liveclass/lobby/LiveLobby.h"
#include "liveclass/widgets/OnDemandSubController.h"

#include "backend/localization/StringExtension.h"
#include "backend/notifications/ProcessDeepLinkNotification.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/InputSpinner.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using LiveClass::LiveLobby;
using LiveClass::ScheduleRoomController;
using liveclass_testing::LiveClassFixture;
using Stage = ScheduleRoomController::BUTTONSTAGE;

// A class of the lobby's lists.
std::string Listed(const std::string& id, const std::string& start, int duration, const std::string& extra = "") {
    return R"({"class_id":")" + id + R"(","class_code":"CODE-)" + id + R"(","title":"Class )" + id +
           R"(","teacher_name":"Ms Ann","start_time":")" + start + R"(","duration":)" + std::to_string(duration) +
           extra + "}";
}

class LiveLobbyTest : public LiveClassFixture {
protected:
    LiveLobbyTest() {
        // Wednesday 30 December 2026, 10:00 local time.
        engine::Clock::Set(engine::DateTime(2026, 12, 30, 10, 0, 0), engine::TimeSpan());
    }
    ~LiveLobbyTest() override { ProcessDeepLinkNotification::code_LiveClass.clear(); }

    LiveLobby& Lobby() { return static_cast<LiveLobby&>(*Control().lobby); }
    // The cards of a list that are still there.
    static std::vector<ScheduleRoomController*> Cards(const std::vector<engine::Ref<engine::GameObject>>& list) {
        std::vector<ScheduleRoomController*> cards;
        for (const auto& card : list)
            if (card) cards.push_back(card->GetComponent<ScheduleRoomController>());
        return cards;
    }
    // Waits for the week's answer (kept by the class data before the lobby builds its cards).
    void AwaitSchedule() {
        ASSERT_TRUE(Await([this] {
            auto& weeks = Data().weekTimeToClassRoom;
            return weeks.find(Lobby().nextWeek) != weeks.end();
        }));
        Step();
    }
    // Asks for the week again and waits for its cards.
    void ReloadSchedule() {
        Data().weekTimeToClassRoom.clear();
        Lobby().LoadScheduleDate();
        AwaitSchedule();
    }
    static void SetCountry(const std::string& country) {
        auto user = std::make_shared<UserData>();
        user->country = country;
        LocalDataPlayer::UserData(user);
    }
};

// The lobby opens on the on-demand tab, asks for this week's schedule once all the same, and makes
// its groups once however often the tab is opened; a group not published is left out, and a
// group without classes too.
TEST_F(LiveLobbyTest, TheLobbyOpensOnDemandAndMakesItsGroupsOnce) {
    groups = R"([{"name":"Pets","is_publish":true,"classes":[)" + Listed("a", "2026-12-01T09:00:00", 20) + "," +
             Listed("b", "2026-12-01T09:00:00", 20, R"(,"rate_point_total":9,"rate_amount":2)") +
             R"(]},{"name":"Soon","is_publish":false,"classes":[)" + Listed("c", "2026-12-01T09:00:00", 20) +
             R"(]},{"name":"Empty","is_publish":true,"classes":[]}])";
    OpenScene();
    AwaitSchedule();
    ASSERT_TRUE(Await([this] { return !On("/api/live/groups").empty(); }));
    Step(5);
    LiveLobby& lobby = Lobby();
    EXPECT_EQ(lobby.currentTap, LiveLobby::Tap::Ondemand);
    EXPECT_TRUE(lobby.ondemandPanel->activeSelf());
    EXPECT_FALSE(lobby.schedulePanel->activeSelf());
    EXPECT_EQ(On("/api/live/bytime").size(), 1u);
    const auto shown = [&lobby] {
        std::vector<std::string> titles;
        for (auto* card : lobby.ondemand.content->GetComponentsInChildren<LiveClass::OnDemandRoomController>())
            titles.push_back(card->titleText->text());
        return titles;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"Class a", "Class b"}));
    lobby.ChangeTab(LiveLobby::Tap::Schedule);
    lobby.ChangeTab(LiveLobby::Tap::Ondemand);
    Step(5);
    EXPECT_EQ(On("/api/live/groups").size(), 1u);
    EXPECT_EQ(shown().size(), 2u);
    EXPECT_THROW(lobby.ChangeTab(static_cast<LiveLobby::Tap>(3)), std::out_of_range);

    // In developer mode the group not published is shown.
    engine::PlayerPrefs::SetInt(LiveClass::LiveDataControl::kDevModeKey, 1);
    lobby.isOnDemandLoaded = false;
    lobby.ChangeTab(LiveLobby::Tap::Ondemand);
    ASSERT_TRUE(Await([this] { return On("/api/live/groups").size() == 2u; }));
    Step(5);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Class a", "Class b", "Class a", "Class b", "Class c"}));
}

// A group of four classes makes four cards in order, and the group's height follows its cards
// after 0.1 s.
TEST_F(LiveLobbyTest, AGroupOfFourMakesFourCardsAndTakesTheirHeight) {
    OpenScene();
    LiveLobby& lobby = Lobby();
    engine::GameObject* made = engine::Object::Instantiate(lobby.ondemand.sub, lobby.ondemand.content.get());
    made->SetActive(true);
    auto* group = made->GetComponent<LiveClass::OnDemandSubController>();
    group->content->sizeDelta({group->content->sizeDelta().x, 1.0f});
    std::vector<LiveClass::RoomData> rooms(4);
    for (int i = 0; i < 4; ++i) rooms[static_cast<std::size_t>(i)].title = "Room " + std::to_string(i + 1);
    group->CreateRooms(rooms);
    ASSERT_EQ(group->roomParent->childCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(group->roomParent->GetChild(i)->GetComponent<LiveClass::OnDemandRoomController>()->titleText->text(),
                  "Room " + std::to_string(i + 1));
    Step(3); // 0.06 s
    EXPECT_EQ(group->content->sizeDelta().y, 1.0f);
    Step(4); // 0.14 s
    EXPECT_GT(group->roomParent->rect().height, 1.0f);
    EXPECT_EQ(group->content->sizeDelta().y, group->roomParent->rect().height);
}

// The week label: within one month "dd - dd mmm", across two "ddmmm-ddmmm".
TEST_F(LiveLobbyTest, TheWeekLabelTakesItsFormFromTheMonthsOfTheWeek) {
    OpenScene();
    struct Case {
        engine::DateTime today;
        int week;
        std::string label;
    };
    const Case cases[] = {
        {engine::DateTime(2024, 2, 28), 0, "25feb-02mar"},  // Sunday 25 February to Saturday 2 March
        {engine::DateTime(2024, 2, 28), 1, "03 - 09 mar"},  // the week of Sunday 3 March
        {engine::DateTime(2024, 3, 3), 0, "03 - 09 mar"},   // on the Sunday itself
        {engine::DateTime(2024, 11, 27), 0, "24nov-30nov"}, // its end, 1 December, is in the next month
        {engine::DateTime(2024, 11, 16), 0, "10 - 16 nov"}, // ends on the Sunday 17th, same month
    };
    const auto word = [](const char* key) { return StringExtension::Translate(key); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string expected = c.label;
        for (const char* month : {"feb", "mar", "nov"})
            for (std::size_t at = expected.find(month); at != std::string::npos; at = expected.find(month, at + 1))
                expected.replace(at, 3, word(month));
        EXPECT_EQ(LiveLobby::WeekLabel(c.today, c.week), expected);
    }
    // The spinner's week change writes it.
    Lobby().schedule.spinner->Value(1);
    EXPECT_EQ(Lobby().schedule.timeText->text(), LiveLobby::WeekLabel(engine::Clock::Today(), 1));
    EXPECT_EQ(Lobby().nextWeek, 1);
}

// A class of TH,VN is listed for a parent in VN, not for one in JP, and for everyone when either
// side is empty; a class that started 50 minutes ago is gone with 45 minutes and listed with 60
// (developer mode lists it either way).
TEST_F(LiveLobbyTest, TheScheduleFiltersByCountryAndByClassesOver) {
    EXPECT_TRUE(LiveLobby::ListedFor("VN", "TH,VN"));
    EXPECT_FALSE(LiveLobby::ListedFor("JP", "TH,VN"));
    EXPECT_TRUE(LiveLobby::ListedFor("", "TH,VN"));
    EXPECT_TRUE(LiveLobby::ListedFor("JP", ""));

    week = "[" + Listed("th", "2026-12-30T12:00:00", 45, R"(,"countries":"TH,VN")") + "," +
           Listed("all", "2026-12-30T12:00:00", 45, R"(,"countries":"")") + "," +
           Listed("over", "2026-12-30T09:10:00", 45) + "," + Listed("running", "2026-12-30T09:10:00", 60) + "]";
    struct Case {
        std::string country;
        bool dev;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"VN", false, {"Class th", "Class all", "Class running"}},
        {"JP", false, {"Class all", "Class running"}},
        {"", false, {"Class th", "Class all", "Class running"}},
        {"JP", true, {"Class all", "Class over", "Class running"}},
    };
    OpenScene();
    AwaitSchedule();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country + (c.dev ? " dev" : ""));
        SetCountry(c.country);
        engine::PlayerPrefs::SetInt(LiveClass::LiveDataControl::kDevModeKey, c.dev ? 1 : 0);
        ReloadSchedule();
        std::vector<std::string> titles;
        for (auto* card : Cards(Lobby().classList)) titles.push_back(card->titleText->text());
        EXPECT_EQ(titles, c.titles);
        EXPECT_FALSE(Lobby().schedule.emptyObj->activeSelf());
    }
    week = "[]";
    ReloadSchedule();
    EXPECT_TRUE(Lobby().classList.empty());
    EXPECT_TRUE(Lobby().schedule.emptyObj->activeSelf());
}

// A class code of a push message is read once the schedule is in and consumed either way; a code
// not among the week's classes shows the dialog.
TEST_F(LiveLobbyTest, TheDeepLinkedClassIsLookedForInTheWeeksSchedule) {
    week = "[" + Listed("k", "2026-12-30T12:00:00", 45) + "]";
    const std::string message = StringExtension::Translate("message_CannotFindThisClass");
    const auto dialogShown = [&message] {
        auto* dialog = VorlexDialog::Instance() ? VorlexDialog::Dialog() : nullptr;
        return dialog && dialog->gameObject()->activeInHierarchy() && dialog->contentText->text() == message;
    };
    ProcessDeepLinkNotification::code_LiveClass = "CODE-k";
    OpenScene();
    AwaitSchedule();
    EXPECT_TRUE(ProcessDeepLinkNotification::code_LiveClass.empty());
    EXPECT_FALSE(dialogShown());
    // A class id names it too; one of neither is reported.
    for (const auto& [code, shown] : {std::pair{"k", false}, std::pair{"CODE-x", true}}) {
        SCOPED_TRACE(code);
        ProcessDeepLinkNotification::code_LiveClass = code;
        ReloadSchedule();
        EXPECT_TRUE(ProcessDeepLinkNotification::code_LiveClass.empty());
        EXPECT_EQ(dialogShown(), shown);
    }
    VorlexDialog::Dialog()->positiveBtn->onClick().Invoke();
}

// A class at 10:00 of 45 minutes: BOOKING (or BOOKED when booked) until 09:55, JOIN from then,
// still there at 10:45 and gone after it; pressing BOOKING shows BOOKED at once and sends the
// booking, pressing again shows BOOKING and sends the cancellation.
TEST_F(LiveLobbyTest, TheScheduleCardsStagesFollowTheLocalClock) {
    history = R"([{"class_id":"booked","status":"booked"}])";
    week = "[" + Listed("free", "2026-12-30T10:00:00", 45) + "," + Listed("booked", "2026-12-30T10:00:00", 45) + "]";
    engine::Clock::Set(engine::DateTime(2026, 12, 30, 9, 54, 0), engine::TimeSpan());
    OpenScene();
    AwaitSchedule();
    Lobby().scheduleToggle->isOn(true);
    Step();
    auto cards = Cards(Lobby().classList);
    ASSERT_EQ(cards.size(), 2u);
    ScheduleRoomController& free = *cards[0];
    EXPECT_EQ(free.buttonStage, Stage::BOOKING);
    EXPECT_EQ(cards[1]->buttonStage, Stage::BOOKED);
    EXPECT_EQ(free.buttonTxt->text(), StringExtension::Translate("booking_btn"));
    EXPECT_EQ(free.timeText->text(), "10:00");

    free.joinButton->onClick().Invoke();
    EXPECT_EQ(free.buttonStage, Stage::BOOKED);
    EXPECT_EQ(free.buttonTxt->text(), StringExtension::Translate("booked_btn"));
    ASSERT_TRUE(Await([this] { return On("/api/live/history/booking").size() == 1u; }));
    free.joinButton->onClick().Invoke();
    EXPECT_EQ(free.buttonStage, Stage::BOOKING);
    ASSERT_TRUE(Await([this] { return On("/api/live/history/booking/cancel").size() == 1u; }));

    engine::Clock::Set(engine::DateTime(2026, 12, 30, 9, 55, 0), engine::TimeSpan());
    Step();
    EXPECT_EQ(free.buttonStage, Stage::JOIN);
    EXPECT_EQ(cards[1]->buttonStage, Stage::JOIN);
    EXPECT_EQ(free.buttonTxt->text(), StringExtension::Translate("join_btn"));
    engine::Clock::Set(engine::DateTime(2026, 12, 30, 10, 45, 0), engine::TimeSpan());
    Step(2);
    EXPECT_EQ(Cards(Lobby().classList).size(), 2u);
    engine::Clock::Set(engine::DateTime(2026, 12, 30, 10, 46, 0), engine::TimeSpan());
    Step(2);
    EXPECT_TRUE(Cards(Lobby().classList).empty());
    EXPECT_TRUE(Lobby().schedule.emptyObj->activeSelf());
}

// Outside developer mode an over class's card goes; in it the card stays.
TEST_F(LiveLobbyTest, DeveloperModeKeepsTheCardOfAClassOver) {
    engine::PlayerPrefs::SetInt(LiveClass::LiveDataControl::kDevModeKey, 1);
    week = "[" + Listed("old", "2026-12-30T08:00:00", 45) + "]";
    OpenScene();
    AwaitSchedule();
    Lobby().ChangeTab(LiveLobby::Tap::Schedule);
    Step(3);
    EXPECT_EQ(Cards(Lobby().classList).size(), 1u);
}

// The average rating in whole stars, halves to the even one; no rating lights none.
TEST_F(LiveLobbyTest, TheOnDemandCardLightsItsRoundedRating) {
    using LiveClass::OnDemandRoomController;
    EXPECT_EQ(OnDemandRoomController::AverageStars(9, 2), 4);
    EXPECT_EQ(OnDemandRoomController::AverageStars(7, 2), 4);
    EXPECT_EQ(OnDemandRoomController::AverageStars(11, 2), 6);
    EXPECT_EQ(OnDemandRoomController::AverageStars(10, 3), 3);
    EXPECT_EQ(OnDemandRoomController::AverageStars(5, 0), 0);

    OpenScene();
    engine::GameObject* made = engine::Object::Instantiate(engine::ObjectTemplate::Find("LiveClass/OnDemandCard"),
                                                           Lobby().ondemand.content.get());
    made->SetActive(true);
    auto* card = made->GetComponent<OnDemandRoomController>();
    LiveClass::RoomData room;
    room.rate_point_total = 9;
    room.rate_amount = 2;
    room.tags = "Animals,Colors";
    room.image = server.BaseUrl() + "/missing.png";
    for (auto* sprite : {&card->yStarSprite, &card->gStarSprite})
        *sprite =
            engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
    card->Setup(room);
    Step(2);
    std::vector<bool> lit;
    for (const auto& star : card->stars) lit.push_back(star->sprite() == card->yStarSprite);
    EXPECT_EQ(lit, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_FALSE(card->cameraIcon->activeSelf());
    std::vector<std::string> tags;
    for (int i = 0; i < card->tagParent->childCount(); ++i)
        tags.push_back(card->tagParent->GetChild(i)->GetComponentInChildren<engine::Text>()->text());
    EXPECT_EQ(tags, (std::vector<std::string>{"Animals", "Colors"}));
    // The cover that does not arrive stays transparent.
    ASSERT_TRUE(Await([this] { return !On("/missing.png").empty(); }));
    Step(5);
    EXPECT_EQ(card->coverImage->color().a, 0.0f);
    card->ClearTag();
    Step();
    EXPECT_EQ(card->tagParent->childCount(), 0);
}

// A stream-class card takes its start from the class's start time: pending before it, open for
// its duration, then over.
TEST_F(LiveLobbyTest, AStreamCardIsOpenFromItsStartForItsDuration) {
    OpenScene();
    engine::GameObject* made = engine::Object::Instantiate(engine::ObjectTemplate::Find("LiveClass/ScheduleCard"),
                                                           Lobby().ondemand.content.get());
    made->SetActive(true);
    auto* card = made->GetComponent<ScheduleRoomController>();
    card->isLiveStream = true;
    LiveClass::RoomData room;
    room.start_time = "2026-12-30T11:00:00Z";
    room.duration = 30;
    card->Setup(room);
    struct Case {
        engine::DateTime utc;
        const char* caption;
        bool open;
    };
    const Case cases[] = {
        {engine::DateTime(2026, 12, 30, 10, 59, 0), "Pending", false},
        {engine::DateTime(2026, 12, 30, 11, 0, 0), "Join", true},
        {engine::DateTime(2026, 12, 30, 11, 30, 0), "Join", true},
        {engine::DateTime(2026, 12, 30, 11, 31, 0), "End", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        engine::Clock::Set(engine::DateTime::SpecifyKind(c.utc, engine::DateTimeKind::Utc), engine::TimeSpan());
        Step();
        EXPECT_EQ(card->buttonTxt->text(), c.caption);
        EXPECT_EQ(card->joinButton->interactable(), c.open);
    }
}

// A LiveRoom card of a class started 3 minutes ago is opening and can be joined; at 6 minutes it
// is teaching and cannot (outside developer mode).
TEST_F(LiveLobbyTest, TheLiveRoomCardOpensForFiveMinutes) {
    OpenScene();
    engine::GameObject* holder = engine::GameObject::Create("LiveRoom");
    auto* card = holder->AddComponent<LiveClass::LiveRoom>();
    card->m_Button = holder->AddComponent<engine::Button>();
    LiveClass::ClassRoom room;
    room.start_time = "2026-12-30T10:00:00";
    room.duration = 45;
    const std::pair<int, LiveClass::LiveRoom::Stage> cases[] = {
        {-30, LiveClass::LiveRoom::Stage::preparing},
        {3, LiveClass::LiveRoom::Stage::opening},
        {6, LiveClass::LiveRoom::Stage::teaching},
    };
    for (const auto& [minutes, stage] : cases) {
        SCOPED_TRACE(minutes);
        engine::Clock::Set(engine::DateTime(2026, 12, 30, 10, 0, 0).AddMinutes(minutes), engine::TimeSpan());
        card->Init(room);
        EXPECT_EQ(card->stage, stage);
        EXPECT_EQ(card->m_Button->interactable(), stage == LiveClass::LiveRoom::Stage::opening);
    }
}

} // namespace
