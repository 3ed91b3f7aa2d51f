/*
 * Plans which pictures each minute of the stream needs. Init walks the timed actions and registers
 * their pictures by step, and the two queries then answer what to load for a step and what may go
 * after it. GetRemoveableResourceAtTimeIndex also strikes ids from liveUriHandles, so it changes
 * state and a repeated call for a step can answer differently.
 */
#include "liveclass/resources/LiveResourceManagement.h"

#include <algorithm>

namespace LiveClass {

void LiveResourceManagement::Clear() {
    liveResourceByStep.clear();
    liveResources.clear();
    liveUriHandles.clear();
    resourceBackgroundId.clear();
}

void LiveResourceManagement::Init(const ClassRoom& classRoom) {
    Clear();
    currentClassRoom = classRoom;
    for (const auto& action : classRoom.action_templates) {
        if (!action) continue;
        const auto data = action->MapData<LiveActionData>();
        if (!data || action->video_time.value_or("").empty()) continue;
        const std::int32_t millisec = VideoTimeMillisec(*action->video_time);
        // An action at 95000 ms falls in step 1, which covers 60000 to 119999.
        const std::int32_t index = millisec / timeStepDurationMilliSec;
        // The step is recorded even if no picture gets registered for it, so the queries return an
        // empty list for it rather than nullopt.
        if (!liveResourceByStep.contains(index)) liveResourceByStep[index] = {};
        const std::string resourceId = data->resource_id.value_or("");
        if (!RegisterResource(classRoom, resourceId, millisec, index)) continue;
        if (action->action_type != "update_background") continue;
        // The earlier background stays in use until this one replaces it.
        if (!resourceBackgroundId.empty() && liveResources.contains(resourceBackgroundId))
            liveResources.at(resourceBackgroundId)->usageTimeMillisec = millisec;
        // Reached after the earlier background was extended: with one set at 10000 ms and the next
        // at 180000, the first counts as used until 180000.
        resourceBackgroundId = resourceId;
    }
}

bool LiveResourceManagement::RegisterResource(const ClassRoom& classRoom, const std::string& resourceId,
                                              std::int32_t actionMillisec, std::int32_t timeIndex) {
    const auto found =
        std::find_if(classRoom.resources.begin(), classRoom.resources.end(),
                     [&resourceId](const LiveResourceData& resource) { return resource._id == resourceId; });
    if (found == classRoom.resources.end() || found->type != "image") return false;
    if (!liveResources.contains(resourceId))
        liveResources[resourceId] = std::make_shared<ResourceDataTime>(ResourceDataTime{0, *found});
    const auto picture = found->MapData<LiveResource>();
    if (!picture) return false;
    auto& handles = liveUriHandles[picture->uri.value_or("")];
    // An id is held once per address, however many actions use it, because a single erase must
    // release it.
    if (std::find(handles.begin(), handles.end(), resourceId) == handles.end()) handles.push_back(resourceId);
    const auto& use = liveResources.at(resourceId);
    // The maximum keeps the latest use even when the actions are not listed in time order.
    use->usageTimeMillisec = std::max(use->usageTimeMillisec, actionMillisec);
    liveResourceByStep[timeIndex].push_back(use);
    return true;
}

std::optional<std::vector<LiveResourceData>> LiveResourceManagement::GetResourcesByTimeIndex(std::int32_t index) {
    if (!liveResourceByStep.contains(index)) return std::nullopt;
    std::vector<LiveResourceData> resources;
    for (const auto& use : liveResourceByStep.at(index)) resources.push_back(use->data);
    if (index != 0 || !currentClassRoom) return resources;
    for (const auto& resource : currentClassRoom->resources)
        if (resource.type != "image") resources.push_back(resource);
    // The recursion ends after one level, as step 1 returns at the index check above.
    if (auto next = GetResourcesByTimeIndex(1)) resources.insert(resources.end(), next->begin(), next->end());
    return resources;
}

std::optional<std::vector<LiveResourceData>>
LiveResourceManagement::GetRemoveableResourceAtTimeIndex(std::int32_t index) {
    if (!liveResourceByStep.contains(index)) return std::nullopt;
    // For step 2 the limit is 180000 ms: a last use at 150000 is over, one at 190000 keeps the
    // picture.
    const std::int64_t limit = std::int64_t{timeStepDurationMilliSec} * (index + 1);
    std::vector<LiveResourceData> removable;
    for (const auto& use : liveResourceByStep.at(index)) {
        if (use->usageTimeMillisec >= limit) continue;
        const auto picture = use->data.MapData<LiveResource>();
        const std::string uri = picture ? picture->uri.value_or("") : "";
        if (!liveUriHandles.contains(uri)) continue;
        auto& handles = liveUriHandles.at(uri);
        // The file may go when its last holder is struck off; while another id shares the address,
        // it stays.
        std::erase(handles, use->data._id.value_or(""));
        if (handles.empty()) removable.push_back(use->data);
    }
    return removable;
}

} // namespace LiveClass
