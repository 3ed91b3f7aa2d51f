#pragma once
#include "home/media/MediaInfo.h"

#include "backend/startup/CategoryInfo.h"
#include "foundation/core/Singleton.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/json/OrderedMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VideoCanvasController;

// The scene controller of the media library. Opened for a home video cell it
// plays that one video at once; otherwise it lays out the selected
// category's videos three to a row, with a description bubble that opens
// right below the tapped row.
class ListCanvasController : public Singleton<ListCanvasController> {
public:
    static constexpr std::int32_t kFramesPerRow = 3;
    // Height of the open bubble.
    static constexpr float kBubbleHeight = 300.0f;

    // Set in the scene.
    engine::Ref<VideoCanvasController> videoCtrl;
    float tweenTime = 0.25f;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Text> descriptionTitle;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> descriptionBubble;  // a child of content
    engine::Ref<engine::Image> descriptionImage;
    engine::ObjectTemplate frameLayout;  // one row
    engine::ObjectTemplate frame;        // one video, with a FrameComponent
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Button> playButton;

    bool IsShow = false;
    MediaInfo selectInfo;
    // Each category's videos, fetched once for the life of the scene.
    engine::OrderedMap<std::string, std::vector<MediaInfo>> mediaData;
    std::vector<engine::Ref<engine::GameObject>> subContentList;
    std::optional<CategoryInfo> categoryInfo;

    bool IsRedirect() const { return isRedirect_; }
    void IsRedirect(bool value) { isRedirect_ = value; }

    void Process();
    void CloneMediaItem();
    void PlayVideoFromUri(const MediaInfo& info);
    // Opens the bubble under the row; open already, it closes first and
    // opens again only for another video.
    void ShowDescription(std::int32_t rowIndex, MediaInfo info, std::shared_ptr<engine::Sprite> cover,
                         std::function<void()> callback);
    void HideDescription(std::function<void()> callback);
    void SetScrollRectView(std::int32_t row);
    // The normalized vertical position SetScrollRectView heads for, with
    // childCount the children of content (rows and bubble).
    static float ScrollTarget(std::int32_t row, std::int32_t childCount);
    // Position of a row among the rows built, whatever stands between them; -1 when not one of them.
    std::int32_t RowIndex(const engine::GameObject* row) const;
    // The video canvas has closed its player.
    void CloseVideoFinish();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayRedirectCell();
    // Runs the bubble's height from one size to the other over tweenTime.
    void TweenBubble(bool open, std::function<void()> done);

    bool isRedirect_ = false;
    // The video started from the grid, for its end event.
    std::optional<MediaInfo> playing_;
};
