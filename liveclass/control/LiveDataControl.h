#pragma once
#include "seams/liveclass/LiveClassRecords.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Toggle.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace LiveClass {

// The live-class data of the parent account and what the lobby and the classroom read of it: the
// star count, the class history, the classes by week, the joined class's resources by id with
// their download, and the developer-mode switch.
class LiveDataControl : public Singleton<LiveDataControl> {
public:
    static inline const std::string kDevModeKey = "live_dev_mode";
    static inline const std::string kStartSoon = "The class will start soon.";

    engine::Event<std::string, float> OnDownloadProgressEvent;
    engine::Ref<engine::Toggle> devModeToggle; // set in the scene
    LiveClassParentData m_parentData;
    std::int32_t countDownload = 0;
    std::function<void(std::int32_t)> OnIncreaseStar;
    engine::OrderedMap<std::string, LiveResourceData> idToLiveResourceDatas;
    engine::OrderedMap<std::int32_t, std::vector<ClassRoom>> weekTimeToClassRoom;
    engine::OrderedMap<std::string, ClassHistory> classIdToStatus;

    std::int32_t StarAmount() const { return m_parentData.star_amount; }
    void StarAmount(std::int32_t value) { m_parentData.star_amount = value; }
    static bool IsDevMode();

    void Init(std::function<void()> callback);
    void SaveLiveClassParentData();
    void IncreaseStar(std::int32_t value);
    void DecreaseStar(std::int32_t value);
    void UpdateHistory(std::function<void()> callback);
    std::string GetClassStatus(const std::string& class_id) const;
    bool ContainBookedClass(const std::string& class_id) const { return GetClassStatus(class_id) == "booked"; }
    void SentBooking(const std::string& class_id, std::function<void(std::string)> callback);
    void SentCancelBooking(const std::string& class_id, std::function<void(std::string)> callback);
    void GetClassByTime(std::int32_t nextWeek, std::function<void(std::vector<ClassRoom>)> callback);
    void GetClassGroup(std::function<void(std::string)> callback);
    void GetClassBooked(std::function<void(std::string)> callback);
    void ConnectResourcesClass();
    std::optional<LiveResourceData> GetResouuceById(const std::string& resId) const;
    void DisposeClassRoomResources();
    void LoadResourceList(std::optional<std::vector<LiveResourceData>> resources, std::function<void()> callback);

    // The first and the day after the last day of a week's classes: from the Sunday of the week
    // `nextWeek` weeks from `today` to the next Sunday; in developer mode from 100 days earlier.
    static std::pair<engine::DateTime, engine::DateTime> WeekRange(const engine::DateTime& today, std::int32_t nextWeek,
                                                                   bool devMode);

protected:
    void Start() override;

private:
    void OnDevModeChanged(bool on);
    // Downloads the head of `resources` and goes on with the rest, until none is left.
    void ProcessDownloadResource(std::vector<LiveResourceData> resources, std::function<void()> callback);
    void DownloadedHead(std::vector<LiveResourceData> resources, std::function<void()> callback);
};

} // namespace LiveClass
