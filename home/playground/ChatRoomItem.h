#pragma once
#include "learning/UnitInfo.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
} // namespace engine

// The entry of one conversation activity in the mini-chat panel's activity
// grid: an activity button with the activity's icon and title, a mark when
// the child has played it, and the download badge of its videos. Its play
// picture shows once every video of the activity is on the device.
class ChatRoomItem : public engine::MonoBehaviour {
public:
    // The tap of an activity button (the download confirmation, or the start
    // of the activity); set by the subsystem that owns the activity buttons.
    static inline std::function<void(ChatRoomItem& item)> onClickActivityItem;

    // The activity button's part, set on the template: its button (the
    // object's own when unset), title and icon.
    engine::Ref<engine::Button> m_btn;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RawImage> iconImg;
    std::int32_t unitIndex = 0;
    std::int32_t lessonIndex = 0;
    std::int32_t activityIndex = 0;
    std::string titleKey;
    ActivityInfo info;

    // Set on the template.
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::Image> playImage;
    engine::Ref<engine::GameObject> played_icon;
    engine::Ref<engine::Text> m_text;

    const ActivityInfo& Info() const { return info; }
    // Shows the activity at the position its structure holds.
    void Setup(const ActivityInfo& activity);
    void Setup(const ActivityInfo& activity, std::int32_t unit, std::int32_t lesson, std::int32_t activityIndex);
    // The step of a tap while the activity's download runs.
    void DownloadVideo();
    // Gives the icon's texture back to the media cache.
    void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;
};
