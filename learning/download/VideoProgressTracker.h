#pragma once
#include "learning/download/VideoProgress.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <functional>

// Puts a download badge on an activity entry of a list and follows the
// download of the activity's videos until they are all on the device.
class VideoProgressTracker : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> videoProgressParent;
    engine::Ref<engine::Image> image;
    std::int32_t unitIndex = 0;
    std::int32_t lessonIndex = 0;
    std::int32_t activityIndex = 0;
    engine::Ref<VideoProgress> progressObj;
    // Raised once, when the download completes.
    std::function<void()> OnDownloadFinish;

    // Stores the activity and, while it still has videos to fetch, makes a
    // hidden badge moved by the offset and scaled by size (unless hide).
    void Setup(std::int32_t unit, std::int32_t lesson, std::int32_t activity, float offsetX, float offsetY, bool hide,
               float size);
    // The entry's picture is dimmed while the activity has videos to fetch.
    void UpdateIconStatus();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsDownloading() const;
    void StartTracking();
    engine::IEnumerator Tracking();
    void RemoveBadge();

    engine::Coroutine tracking;
    bool started = false;
};
