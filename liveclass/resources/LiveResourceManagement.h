#pragma once
#include "seams/liveclass/LiveClassRecords.h"

#include "foundation/core/SingletonC.h"

#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace LiveClass {

// One picture resource of the class and the latest stream time (ms) at which it is used.
struct ResourceDataTime {
    std::int32_t usageTimeMillisec = 0;
    LiveResourceData data;
};

// The class's pictures by minute of the stream: which pictures the actions of each minute use
// and until when each is used, so that a picture is loaded about a minute before its step and
// released a step after its last use. Sounds and videos are all handed out with the first step.
class LiveResourceManagement : public SingletonC<LiveResourceManagement> {
public:
    std::int32_t timeStepDurationMilliSec = 60000;
    // The uses registered in each step (one entry a registering action); entries of one resource
    // are one object, so a later use is seen from every step.
    engine::OrderedMap<std::int32_t, std::vector<std::shared_ptr<ResourceDataTime>>> liveResourceByStep;
    engine::OrderedMap<std::string, std::shared_ptr<ResourceDataTime>> liveResources;
    // Download address to the resource ids registered with it (several may share one file).
    engine::OrderedMap<std::string, std::vector<std::string>> liveUriHandles;
    std::optional<ClassRoom> currentClassRoom;
    std::string resourceBackgroundId; // the background registered last

    void Init(const ClassRoom& classRoom);
    void Clear();
    // One use of a picture; false when the class has no resource of that id or it is no picture.
    bool RegisterResource(const ClassRoom& classRoom, const std::string& resourceId, std::int32_t actionMillisec,
                          std::int32_t timeIndex);
    // What to load for a step: its pictures; the first step also the sounds and videos, and the
    // pictures of the second.
    std::optional<std::vector<LiveResourceData>> GetResourcesByTimeIndex(std::int32_t index);
    // The pictures of a step whose last use has ended with it and whose file no other resource holds.
    std::optional<std::vector<LiveResourceData>> GetRemoveableResourceAtTimeIndex(std::int32_t index);
};

} // namespace LiveClass
