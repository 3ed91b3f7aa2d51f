/*
 * Fills the three tabs of the lobby from LiveDataControl and keeps the cards in step with the tab
 * shown. Opening the on-demand or booked tab sends its request, while the schedule is requested
 * when the week spinner reports a value. Answers come back through callbacks bound to the lobby
 * and go to the Build methods, which create the cards. The schedule and booked lists are cleared
 * and rebuilt with each readable answer; the on-demand groups are requested once and kept. A
 * pending deep link is settled at the end of a schedule build, because it needs the classes just
 * listed.
 */
#include "liveclass/lobby/LiveLobby.h"

#include "liveclass/cards/MonthWord.h"
#include "liveclass/cards/ScheduleRoomController.h"
#include "liveclass/control/LiveDataControl.h"
#include "liveclass/widgets/OnDemandSubController.h"

#include "backend/localization/StringExtension.h"
#include "backend/notifications/ProcessDeepLinkNotification.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"
#include "foundation/ui/InputSpinner.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Clock.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace LiveClass {
namespace {

// Destroys every card of `list` and empties it.
void ClearCards(std::vector<engine::Ref<engine::GameObject>>& list) {
    for (engine::Ref<engine::GameObject>& card : list)
        if (card) engine::Object::Destroy(card.get());
    list.clear();
}

// A card of `prefab` under `parent`, kept in `list` and set up with the class.
void AddCard(const engine::ObjectTemplate& prefab, engine::Transform* parent,
             std::vector<engine::Ref<engine::GameObject>>& list, const RoomData& room) {
    // The card enters the list even when its prefab has no ScheduleRoomController, so ClearCards
    // can still destroy it later.
    engine::GameObject* card = engine::Object::Instantiate(prefab, parent);
    list.emplace_back(card);
    card->SetActive(true);
    if (auto* schedule = card->GetComponent<ScheduleRoomController>()) schedule->Setup(room);
}

void ShowWhenEmpty(const engine::Ref<engine::GameObject>& emptyObj,
                   const std::vector<engine::Ref<engine::GameObject>>& list) {
    if (emptyObj) emptyObj->SetActive(list.empty());
}

} // namespace

void LiveLobby::Start() {
    if (schedule.spinner) {
        schedule.spinner->onValueChanged.AddListener(this, [this](std::int32_t value) { OnWeekChanged(value); });
        schedule.spinner->Value(0);
    }
    // The listener outlives this loop, so it holds its own copy of the tab value. A toggle also
    // reports being switched off; that report is ignored, and the toggle switched on decides the
    // tab.
    for (const auto& [toggle, tap] : Tabs())
        if (*toggle)
            (*toggle)->onValueChanged.AddListener(this, [this, tap = tap](bool on) {
                if (on) ChangeTab(tap);
            });
    ChangeTab(Tap::Ondemand);
}

// Holds pointers to the toggle members, so the pairs are valid only while the lobby lives. A
// toggle not set in the scene is still listed, which is why callers test the Ref behind the
// pointer.
std::array<std::pair<engine::Ref<engine::Toggle>*, LiveLobby::Tap>, 3> LiveLobby::Tabs() {
    return {{{&scheduleToggle, Tap::Schedule}, {&ondemandToggle, Tap::Ondemand}, {&bookingToggle, Tap::Booking}}};
}

void LiveLobby::ChangeTab(Tap tap) {
    // Checked before anything is changed, so a bad value leaves the current tab and panels as they
    // were.
    if (tap != Tap::Schedule && tap != Tap::Ondemand && tap != Tap::Booking) throw std::out_of_range("tap");
    currentTap = tap;
    if (schedulePanel) schedulePanel->SetActive(tap == Tap::Schedule);
    if (ondemandPanel) ondemandPanel->SetActive(tap == Tap::Ondemand);
    if (bookingPanel) bookingPanel->SetActive(tap == Tap::Booking);
    // Set without notifying, since a normal change would call the listeners from Start and enter
    // ChangeTab again.
    for (const auto& [toggle, shown] : Tabs())
        if (*toggle) (*toggle)->SetIsOnWithoutNotify(shown == tap);
    if (tap == Tap::Ondemand) LoadOnDemand();
    else if (tap == Tap::Booking) LoadBooked();
}

void LiveLobby::OnWeekChanged(std::int32_t value) {
    // Stored first, because LoadScheduleDate and the label both read nextWeek.
    nextWeek = value;
    LoadScheduleDate();
    if (schedule.timeText) schedule.timeText->text(WeekLabel(engine::Clock::Today(), nextWeek));
}

std::string LiveLobby::WeekLabel(const engine::DateTime& today, std::int32_t nextWeek) {
    // Goes back to day 0 of the current week, then forward by whole weeks. On the 15th, with day
    // number 3 and nextWeek 1, the shift is 7 - 3 = 4 days: the week starts on the 19th and its
    // last day is the 25th.
    const engine::DateTime start = today.Date().AddDays(7 * nextWeek - static_cast<std::int32_t>(today.DayOfWeek()));
    const engine::DateTime end = start.AddDays(7);
    const engine::DateTime last = end.AddDays(-1);
    if (start.Month() == end.Month() && start.Year() == end.Year())
        return engine::Format("{0:dd} - {1:dd} {2}", start, last, MonthWord(last));
    return engine::Format("{0:dd}{1}-{2:dd}{3}", start, MonthWord(start), last, MonthWord(last));
}

void LiveLobby::LoadScheduleDate() {
    LiveDataControl::Instance()->GetClassByTime(
        nextWeek, engine::BindTo(this, [this](std::vector<ClassRoom> answer) { BuildSchedule(answer); }));
}

void LiveLobby::LoadOnDemand() {
    if (isOnDemandLoaded) return;
    // Set before the answer arrives, so returning to the tab meanwhile sends no second request.
    // BuildOnDemand only appends, and a second answer would show the groups twice.
    isOnDemandLoaded = true;
    LiveDataControl::Instance()->GetClassGroup(
        engine::BindTo(this, [this](std::string answer) { BuildOnDemand(answer); }));
}

void LiveLobby::LoadBooked() {
    LiveDataControl::Instance()->GetClassBooked(
        engine::BindTo(this, [this](std::string answer) { BuildBooked(answer); }));
}

bool LiveLobby::ListedFor(const std::string& country, const std::string& countries) {
    // An empty value on either side means no restriction. Otherwise the parent's country must
    // occur somewhere in the text of countries.
    return country.empty() || countries.empty() || countries.find(country) != std::string::npos;
}

void LiveLobby::BuildSchedule(const std::vector<ClassRoom>& answer) {
    ClearCards(classList);
    const auto user = LocalDataPlayer::UserData();
    const std::string country = user ? user->country : std::string();
    const engine::DateTime now = engine::Clock::Now();
    std::vector<std::string> known;
    for (const ClassRoom& room : answer) {
        if (!ListedFor(country, room.countries.value_or(""))) continue;
        if (!LiveDataControl::IsDevMode()) {
            // Outside dev mode a class is dropped once more minutes than its duration have passed
            // since the start. A class from 10:00 with duration 45 is still listed at 10:45 and
            // gone at 10:46. A start time that cannot be parsed keeps the class.
            const auto start = engine::DateTime::TryParse(room.start_time.value_or(""));
            if (start && !(*start > now) && (now - *start).TotalMinutes() > static_cast<double>(room.duration))
                continue;
        }
        AddCard(schedule.liveClassPrefab, schedule.liveClassParent.get(), classList, room);
        // Collected only for classes that got a card, by id and by code, so a deep link to a
        // filtered class counts as not found.
        if (!room.class_id.value_or("").empty()) known.push_back(*room.class_id);
        if (!room.class_code.value_or("").empty()) known.push_back(*room.class_code);
    }
    ShowWhenEmpty(schedule.emptyObj, classList);
    ProcessDeepLink(known);
}

void LiveLobby::ProcessDeepLink(const std::vector<std::string>& lists) {
    const std::string code = ProcessDeepLinkNotification::code_LiveClass;
    if (code.empty()) return;
    // Cleared before the search, so one push message is handled by one schedule build and not
    // reported again when the week changes.
    ProcessDeepLinkNotification::code_LiveClass.clear();
    if (std::find(lists.begin(), lists.end(), code) == lists.end())
        VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate("message_CannotFindThisClass"),
                           VorlexDialog::ButtonType::SubmitOnly, nullptr, nullptr);
}

void LiveLobby::BuildOnDemand(const std::string& answer) {
    const auto groups = engine::JsonUtility::FromJson<std::vector<RoomGroup>>(answer);
    if (!groups) return engine::Debug::LogError("LoadOnDemand: " + groups.error());
    std::int32_t shown = 0;
    for (const RoomGroup& group : *groups) {
        // Counts groups shown, not groups read, so empty or unpublished ones before the first
        // visible group do not use up the test slot.
        if (shown == 1 && isTest) break;
        if (group.classes.empty() || (!group.is_publish && !LiveDataControl::IsDevMode())) continue;
        if (!isNewLiveClass) {
            engine::GameObject* header = engine::Object::Instantiate(ondemand.topic, ondemand.content.get());
            header->SetActive(true);
            if (auto* label = header->GetComponentInChildren<engine::Text>(true)) label->text(group.name.value_or(""));
        }
        engine::GameObject* list = engine::Object::Instantiate(ondemand.sub, ondemand.content.get());
        list->SetActive(true);
        if (auto* rooms = list->GetComponent<OnDemandSubController>()) rooms->CreateRooms(group.classes);
        ++shown;
    }
}

void LiveLobby::BuildBooked(const std::string& answer) {
    const auto entries = engine::JsonUtility::FromJson<std::vector<RoomBookedData>>(answer);
    if (!entries) return engine::Debug::LogError("LoadBooked: " + entries.error());
    // Done after parsing, so an unreadable answer leaves the earlier cards in place.
    ClearCards(classBookedList);
    for (const RoomBookedData& entry : *entries)
        AddCard(booked.prefab, booked.parent.get(), classBookedList, entry.class_room);
    ShowWhenEmpty(booked.emptyObj, classBookedList);
}

void LiveLobby::RoomTimeOut(engine::GameObject* liveRoom) {
    const auto drop = [liveRoom](std::vector<engine::Ref<engine::GameObject>>& list) {
        // Only the list entry goes here; the object itself is destroyed below, whichever tab is
        // open. The empty notice is then set from the shortened list.
        std::erase_if(list, [liveRoom](const engine::Ref<engine::GameObject>& card) { return card.get() == liveRoom; });
    };
    if (currentTap == Tap::Booking) {
        drop(classBookedList);
        ShowWhenEmpty(booked.emptyObj, classBookedList);
    } else if (currentTap == Tap::Schedule) {
        drop(classList);
        ShowWhenEmpty(schedule.emptyObj, classList);
    }
    engine::Object::Destroy(liveRoom);
}

} // namespace LiveClass
