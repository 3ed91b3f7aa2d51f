/*
 * Fetches the parent account's live-class data, keeps it in memory and answers the lobby's and
 * classroom's questions from it. Init loads the account record and then the history, and its
 * callback runs after both. Bookings go out through LiveNetworking and refresh the history
 * afterwards, while class lists are cached by week offset. Resource downloads run one at a time:
 * LoadResourceList fixes the total, ProcessDownloadResource starts a fetch and returns, and
 * DownloadedHead resumes with the remaining list. All runs share countDownload, so one list should
 * finish before another starts.
 */
#include "liveclass/control/LiveDataControl.h"

#include "liveclass/net/LiveNetworking.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "seams/liveclass/LiveJson.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/media/AudioClip.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Clock.h"

#include <algorithm>

namespace LiveClass {

// A missing key reads as 0, so developer mode is off until it has been chosen.
bool LiveDataControl::IsDevMode() { return engine::PlayerPrefs::GetInt(kDevModeKey, 0) == 1; }

void LiveDataControl::Start() {
    const bool production =
        VorlexNetworkManager::Instance()->serverAddress == VorlexNetworkManager::ServerAddress::Production;
    if (production) {
        // A flag stored while another server was in use is reset, so production does not start
        // with the wider date range of WeekRange.
        if (IsDevMode()) {
            engine::PlayerPrefs::SetInt(kDevModeKey, 0);
            engine::PlayerPrefs::Save();
        }
        if (devModeToggle) devModeToggle->gameObject()->SetActive(false);
        return;
    }
    if (!devModeToggle) return;
    // Set without notification, otherwise showing the stored state would open the dialog of
    // OnDevModeChanged.
    devModeToggle->SetIsOnWithoutNotify(IsDevMode());
    devModeToggle->onValueChanged.AddListener(engine::BindTo(this, [this](bool on) { OnDevModeChanged(on); }));
}

void LiveDataControl::OnDevModeChanged(bool on) {
    VorlexDialog::Show(
        VorlexDialog::Type::System, std::string("DevMode :") + (on ? "True" : "False"),
        VorlexDialog::ButtonType::SubmitOnly,
        [on] {
            // Stored and saved on submit, before the scene loads again, so the reloaded scene
            // reads the new value.
            engine::PlayerPrefs::SetInt(kDevModeKey, on ? 1 : 0);
            engine::PlayerPrefs::Save();
            if (auto* loading = LoadingSceneManager::Instance())
                loading->LoadScene(LoadingSceneManager::GetCurrentScene());
        },
        nullptr);
}

void LiveDataControl::Init(std::function<void()> callback) {
    VorlexNetworkManager::Instance()->GetLiveClassParentData(
        engine::BindTo(this, [this, callback = std::move(callback)](std::string answer) mutable {
            auto read = engine::JsonUtility::FromJson<LiveClassParentData>(answer);
            // An unreadable answer gives default data instead of stopping the start, and the
            // history is still requested.
            m_parentData = read ? std::move(*read) : LiveClassParentData{};
            engine::Debug::Log("Init:" + answer);
            // The callback is handed on, not run here, so it waits for the history answer too.
            // Moving it out is why the lambda is mutable.
            UpdateHistory(std::move(callback));
        }));
}

void LiveDataControl::SaveLiveClassParentData() {
    VorlexNetworkManager::Instance()->SaveLiveClassParentData(ToJson(m_parentData), nullptr);
}

void LiveDataControl::IncreaseStar(std::int32_t value) {
    m_parentData.star_amount += value;
    QuorSafetyAction::SafeInvoke(OnIncreaseStar, value);
}

void LiveDataControl::DecreaseStar(std::int32_t value) {
    // The count stops at zero: taking 5 from 3 leaves 0, not -2.
    m_parentData.star_amount = std::max(0, m_parentData.star_amount - value);
    QuorSafetyAction::SafeInvoke(OnIncreaseStar, value);
}

void LiveDataControl::UpdateHistory(std::function<void()> callback) {
    LiveNetworking::Instance()->GetHistory(
        engine::BindTo(this, [this, callback = std::move(callback)](std::string answer) {
            // Cleared before the answer is parsed, so an unreadable answer leaves the history
            // empty rather than outdated. The callback below runs in either case.
            classIdToStatus.clear();
            auto read = engine::JsonUtility::FromJson<std::vector<ClassHistory>>(answer);
            if (read)
                for (ClassHistory& entry : *read) {
                    if (!entry.class_id) {
                        engine::Debug::LogWarning("ArgumentNullException: Value cannot be null. [Class_Id]");
                        continue;
                    }
                    // If a class appears more than once, the last entry in the answer is the one
                    // kept.
                    classIdToStatus[*entry.class_id] = entry;
                }
            QuorSafetyAction::SafeInvoke(callback);
        }));
}

std::string LiveDataControl::GetClassStatus(const std::string& class_id) const {
    const auto found = classIdToStatus.find(class_id);
    // An unknown class and a known one without a status both give an empty string, so callers
    // cannot tell them apart.
    return found == classIdToStatus.end() ? std::string() : found->second.status.value_or("");
}

void LiveDataControl::SentBooking(const std::string& class_id, std::function<void(std::string)> callback) {
    LiveNetworking::Instance()->SentClassBooking(
        class_id, engine::BindTo(this, [this, callback = std::move(callback)](std::string answer) {
            // The caller hears the answer before the history is fetched again, so classIdToStatus
            // still holds the earlier status while this callback runs.
            QuorSafetyAction::SafeInvoke(callback, answer);
            UpdateHistory(nullptr);
        }));
}

void LiveDataControl::SentCancelBooking(const std::string& class_id, std::function<void(std::string)> callback) {
    LiveNetworking::Instance()->SentCancelClassBooking(
        class_id, engine::BindTo(this, [this, callback = std::move(callback)](std::string answer) {
            QuorSafetyAction::SafeInvoke(callback, answer);
            UpdateHistory(nullptr);
        }));
}

std::pair<engine::DateTime, engine::DateTime> LiveDataControl::WeekRange(const engine::DateTime& today,
                                                                         std::int32_t nextWeek, bool devMode) {
    // Sunday counts as 0, so the weekday number is the distance back to the week's start. On a
    // Wednesday (3), nextWeek 0 gives -3 days, this week's Sunday, and nextWeek 1 gives 7 - 3 = 4
    // days ahead, the next one.
    const engine::DateTime start = today.Date().AddDays(nextWeek * 7 - static_cast<std::int32_t>(today.DayOfWeek()));
    const engine::DateTime end = start.AddDays(7);
    // Only the start moves in developer mode; the end stays on the same Sunday.
    return {devMode ? start.AddDays(-100) : start, end};
}

void LiveDataControl::GetClassByTime(std::int32_t nextWeek, std::function<void(std::vector<ClassRoom>)> callback) {
    // A cached week is answered at once, within this call, while a new one is answered later from
    // the network. Callers must cope with both.
    if (const auto cached = weekTimeToClassRoom.find(nextWeek); cached != weekTimeToClassRoom.end())
        return QuorSafetyAction::SafeInvoke(callback, cached->second);
    const auto [start, end] = WeekRange(engine::Clock::Today(), nextWeek, IsDevMode());
    LiveNetworking::Instance()->GetClassByTime(
        start, end, engine::BindTo(this, [this, nextWeek, callback = std::move(callback)](std::string answer) {
            // On an empty or unreadable answer the callback is not run and nothing is cached, so
            // the next request for that week goes to the network again.
            if (answer.empty()) return engine::Debug::LogError("GetClassByTime: empty answer");
            auto read = engine::JsonUtility::FromJson<std::vector<ClassRoom>>(answer);
            if (!read) return engine::Debug::LogError("GetClassByTime: " + read.error());
            weekTimeToClassRoom[nextWeek] = *read;
            QuorSafetyAction::SafeInvoke(callback, *read);
        }));
}

void LiveDataControl::GetClassGroup(std::function<void(std::string)> callback) {
    LiveNetworking::Instance()->GetClassGroup(std::move(callback));
}

void LiveDataControl::GetClassBooked(std::function<void(std::string)> callback) {
    LiveNetworking::Instance()->GetClassBooked(std::move(callback));
}

void LiveDataControl::ConnectResourcesClass() {
    const auto& room = LiveNetworking::Instance()->currentClassRoom;
    if (!room) return;
    for (const LiveResourceData& resource : room->resources) {
        const std::string id = resource._id.value_or("");
        if (id.empty()) {
            engine::Debug::Log("Live Resource id null or empty");
            continue;
        }
        // The first resource with a given id wins, and calling this again for the same room
        // changes nothing.
        if (!idToLiveResourceDatas.contains(id)) idToLiveResourceDatas[id] = resource;
    }
}

// Returns a copy, so the result stays valid after DisposeClassRoomResources empties the map.
std::optional<LiveResourceData> LiveDataControl::GetResouuceById(const std::string& resId) const {
    const auto found = idToLiveResourceDatas.find(resId);
    if (found != idToLiveResourceDatas.end()) return found->second;
    engine::Debug::LogWarning("resId Not containKey '" + resId + "'");
    return std::nullopt;
}

void LiveDataControl::DisposeClassRoomResources() {
    for (const auto& [id, resource] : idToLiveResourceDatas) {
        // Only images are removed from the download store here; for the other types just the map
        // entry goes. The addresses come from the map, so it is cleared last.
        if (resource.type.value_or("") != "image") continue;
        if (auto data = resource.MapData<LiveResource>(); data && data->uri)
            DownloadFuntion::Instance()->RemoveAsset(*data->uri);
    }
    idToLiveResourceDatas.clear();
}

void LiveDataControl::LoadResourceList(std::optional<std::vector<LiveResourceData>> resources,
                                       std::function<void()> callback) {
    if (!resources || resources->empty()) {
        // With nothing to fetch, full progress is reported and the callback runs before this
        // method returns.
        OnDownloadProgressEvent.Invoke(kStartSoon, 1.0f);
        return QuorSafetyAction::SafeInvoke(callback);
    }
    // The total is fixed before the first step, because the list shrinks and the fraction is
    // measured against this number.
    countDownload = static_cast<std::int32_t>(resources->size());
    ProcessDownloadResource(std::move(*resources), std::move(callback));
}

void LiveDataControl::ProcessDownloadResource(std::vector<LiveResourceData> resources, std::function<void()> callback) {
    // The loop passes over entries that need no fetch; an entry that does leaves it through the
    // return at the end, and DownloadedHead enters again later.
    while (true) {
        // Counts the entries already dealt with, skipped ones included: with 4 in total and 3 left
        // it is (4 - 3) / 4 = 0.25. A total of 0 counts as done and avoids dividing by zero.
        const float fraction = countDownload == 0
                                   ? 1.0f
                                   : static_cast<float>(countDownload - static_cast<std::int32_t>(resources.size())) /
                                         static_cast<float>(countDownload);
        if (resources.empty()) {
            OnDownloadProgressEvent.Invoke(kStartSoon, fraction);
            return QuorSafetyAction::SafeInvoke(callback);
        }
        // This refers into the vector and is invalid once the front is erased, so what is needed
        // later is copied out first.
        const LiveResourceData& head = resources.front();
        const std::string id = head._id.value_or("");
        const std::string type = head.type.value_or("");
        const std::optional<LiveResource> data = head.MapData<LiveResource>();
        // A resource the run cannot fetch is left out, so the join is never held up by it.
        if (!data) {
            engine::Debug::LogError("Live resource '" + id + "' has no data: skipped");
            resources.erase(resources.begin());
            continue;
        }
        if (type != "image" && type != "sound" && type != "video") {
            engine::Debug::LogError("Live resource '" + id + "' of type '" + type + "' is not handled: skipped");
            resources.erase(resources.begin());
            continue;
        }
        const std::string uri = data->uri.value_or("");
        if (uri.empty()) {
            engine::Debug::Log("link null or empty");
            resources.erase(resources.begin());
            continue;
        }
        OnDownloadProgressEvent.Invoke(id, fraction);
        // A video is reported as progress but not downloaded here.
        if (type == "video") {
            resources.erase(resources.begin());
            continue;
        }
        // Holds its own copies of the list and the callback, since this call returns before the
        // download ends. The head is still in that copy; DownloadedHead drops it.
        auto next =
            engine::BindTo(this, [this, resources, callback]() mutable { DownloadedHead(resources, callback); });
        // Both branches ignore the loaded asset, so a null result also moves on to the next
        // resource.
        if (type == "image")
            DownloadFuntion::Instance()->LoadTexture(uri,
                                                     [next](std::shared_ptr<engine::Texture2D>) mutable { next(); });
        else
            DownloadFuntion::Instance()->LoadSound(uri, [next](std::shared_ptr<engine::AudioClip>) mutable { next(); });
        return;
    }
}

void LiveDataControl::DownloadedHead(std::vector<LiveResourceData> resources, std::function<void()> callback) {
    // The list must not be empty; it still starts with the resource whose download has just ended.
    resources.erase(resources.begin());
    ProcessDownloadResource(std::move(resources), std::move(callback));
}

} // namespace LiveClass
