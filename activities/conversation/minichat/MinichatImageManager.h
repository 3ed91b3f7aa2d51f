#pragma once
#include "activities/conversation/minichat/MinichatContentData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

class MinichatImage;
class MinichatManager;

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

// Lays out and runs the row of picture cards of a mini-chat picture node:
// one picture in the centre alone with its glow, or a row along the top, the
// left or the right edge whose cards appear one after another.
class MinichatImageManager : public engine::MonoBehaviour {
public:
    // Hides whatever is shown, then shows the node's non-empty pictures.
    void ShowAllImage(const MinichatContentData::Node& node);
    // Hides every active card and calls back once they all are (at once when none is).
    void HideAllImage(std::function<void()> callback);
    // The row's distance from the screen edge for that many pictures; 0 (and
    // a log line) for a number the layout does not know.
    static float getImagePosition(std::int32_t items);

    engine::Ref<MinichatManager> player; // set in the scene: the game's player, whose pictures and waits the row uses
    engine::Ref<engine::RectTransform> rect;
    std::vector<engine::Ref<MinichatImage>> minichatImageObjList;
    engine::Ref<engine::Transform> imgPanel;
    std::vector<engine::Ref<engine::Transform>> imgPostList; // Center, Left, Right; set in the scene

    static constexpr float kRowDelay = 0.15f;

protected:
    void Awake() override;

private:
    void Layout(MinichatContentData::UIPosition position, std::int32_t count);
    // Puts picture `index` of the node on the card.
    void SetUp(MinichatImage& card, const MinichatContentData::Node& node, std::size_t index) const;
    std::uint64_t showing_ = 0;
};
