#pragma once
#include "activities/cards/tapstory/TapStoryData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"

#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine

namespace TapStory {

class TapStoryManager;

// One item of a story page: shows the picture of its current state at that
// state's place, takes taps in the state's tap area and moves its group on.
class TapStoryClickItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Ref<engine::RectTransform> child_RectTransform;
    engine::Ref<engine::EventTrigger> child_EventTrigger;
    std::int32_t current_item_index = 0;
    engine::Ref<engine::GameObject> m_finger;
    std::int32_t group_id = -1;
    TapStoryImage m_TapStoryImage;
    bool isClickAble = false;
    engine::Ref<engine::GameObject> click_obj; // set on the template: the tap area
    engine::Ref<TapStoryManager> page;         // the page that placed the item

    void Init();
    void SetImage(std::function<void()> callback);
    // Moves to the state the current one names.
    void SetIndex();
    void AddImageListener(engine::EventTriggerType kind, std::function<void()> action);
    void ImagePointerClick();
    // Plays the current state's sound; `done` runs after the state's wait (at once without one).
    void PlayImageSoundAndUpdateImage(std::function<void()> done);
    void doCreateFinger();
    void doShowFinger(bool show);

    // The current state, none past the last one.
    const TapStoryImageData* CurrentState() const;
};

} // namespace TapStory
