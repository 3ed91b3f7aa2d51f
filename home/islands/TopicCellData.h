#pragma once
#include "learning/HomeCellData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>

namespace engine {
class AspectRatioFitter;
class GameObject;
class Image;
class RawImage;
class Text;
} // namespace engine

// One group cell of a topic row in the topic selection. A quiz group shows
// its topic's progress and opens only once the topic passed.
class TopicCellData : public engine::MonoBehaviour {
public:
    // Sets the dictionary's score gauge to a percentage; set by the subsystem
    // that owns the gauge (unset: the gauge is left as it is).
    static inline std::function<void(engine::GameObject* gauge, float percent)> setScorePercent;

    // Set on the row template.
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::RawImage> img;
    engine::Ref<engine::Image> progressTopic;
    engine::Ref<engine::GameObject> dicScore;
    engine::Ref<engine::Text> content_txt;
    engine::Ref<engine::AspectRatioFitter> aspectRatio;

    HomeGroupData cellGroupData;
    bool hasGroup = false;
    std::int32_t m_groupIndex = 0;
    float m_percentTopic = 0.0f;

    // Shows the group in a row object that carries a TopicCellData; the topic
    // list's rows are set up through this.
    static void SetupRow(engine::GameObject* row, const HomeGroupData& group, std::int32_t groupIndex,
                         float percentTopic);
    void SetupCell(const HomeGroupData& groupData, std::int32_t groupIndex, float percentTopic);
    void OnClick();
    // Releases the cell's reference to its picture in the media cache.
    void RemoveTexture();
};
