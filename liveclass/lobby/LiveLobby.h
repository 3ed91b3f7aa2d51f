#pragma once
#include "liveclass/control/PanelBehaviour.h"

#include "seams/liveclass/LiveClassRecords.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonMapping.h"
#include "engine/text/DateTime.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class InputSpinner;

namespace engine {
class GameObject;
class Text;
class Toggle;
class Transform;
} // namespace engine

namespace LiveClass {

// The panel from which a parent picks a class: the week schedule (this week or a later one, by
// the spinner), the on-demand classes by topic and the parent's booked classes, each class as a
// card that books, cancels or joins it. A class named by a push message is looked for once the
// week's schedule is in.
class LiveLobby : public PanelBehaviour {
public:
    enum class Tap { Schedule = 0, Ondemand = 1, Booking = 2 };

    struct RoomGroup {
        std::optional<std::string> name;
        bool is_publish = false;
        std::vector<RoomData> classes;
    };
    struct RoomBookedData : ClassHistory {
        RoomData class_room;
    };

    struct ScheduleInspector {
        engine::ObjectTemplate liveClassPrefab; // a ScheduleRoomController card
        engine::Ref<engine::Transform> liveClassParent;
        engine::Ref<InputSpinner> spinner; // the week offset, 0 this week
        engine::Ref<engine::Text> timeText;
        engine::Ref<engine::GameObject> emptyObj;
    };
    struct OndemandInspecter {
        engine::Ref<engine::Transform> content;
        engine::ObjectTemplate topic; // a group header with a text
        engine::ObjectTemplate sub;   // a group's card list, an OnDemandSubController
    };
    struct BookedInspecter {
        engine::ObjectTemplate prefab; // a ScheduleRoomController card
        engine::Ref<engine::Transform> parent;
        engine::Ref<engine::GameObject> emptyObj;
    };

    // Set in the scene.
    engine::Ref<engine::Toggle> scheduleToggle, ondemandToggle, bookingToggle;
    engine::Ref<engine::GameObject> schedulePanel, ondemandPanel, bookingPanel;
    ScheduleInspector schedule;
    OndemandInspecter ondemand;
    BookedInspecter booked;
    bool isNewLiveClass = false; // no group headers
    bool isTest = false;         // only the first group shown

    std::vector<engine::Ref<engine::GameObject>> classList;
    std::vector<engine::Ref<engine::GameObject>> classBookedList;
    bool isOnDemandLoaded = false;
    Tap currentTap = Tap::Schedule;
    std::int32_t nextWeek = 0;

    // A value outside the three raises std::out_of_range.
    void ChangeTab(Tap tap);
    void LoadScheduleDate();
    void LoadOnDemand();
    void LoadBooked();
    // A card whose class is over leaves the current tab's list and is destroyed.
    void RoomTimeOut(engine::GameObject* liveRoom);
    // Consumes the class code of a push message; one not among `lists` is reported.
    void ProcessDeepLink(const std::vector<std::string>& lists);

    // The week label of the week `nextWeek` weeks from `today`: "dd - dd mmm" within one month,
    // "ddmmm-ddmmm" across two.
    static std::string WeekLabel(const engine::DateTime& today, std::int32_t nextWeek);
    // Whether a class of `countries` is listed for a parent of `country`.
    static bool ListedFor(const std::string& country, const std::string& countries);

protected:
    void Start() override;

private:
    // The tab switches with their tabs.
    std::array<std::pair<engine::Ref<engine::Toggle>*, Tap>, 3> Tabs();
    void OnWeekChanged(std::int32_t value);
    void BuildSchedule(const std::vector<ClassRoom>& answer);
    void BuildOnDemand(const std::string& answer);
    void BuildBooked(const std::string& answer);
};
ENGINE_JSON(LiveLobby::RoomGroup, name, is_publish, classes)
ENGINE_JSON_DERIVED(LiveLobby::RoomBookedData, ClassHistory, class_room)

} // namespace LiveClass
