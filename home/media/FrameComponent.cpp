/*
 * Shows one video and starts its playback or description through ListCanvasController. SetUp
 * stores the video and requests its cover; the clicks later use what is stored.
 */
#include "home/media/FrameComponent.h"
#include "home/media/ListCanvasController.h"

#include "backend/storage/DownloadFuntion.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"

#include <utility>

void FrameComponent::SetUp(MediaInfo value) {
    info = std::move(value);
    if (titleText) titleText->text("Loading");
    if (loadingObj) loadingObj->SetActive(true);
    if (info.img_uri.empty()) {
        engine::Debug::LogWarning("Video " + info.title + " is no cover");
        return;
    }
    DownloadFuntion::Instance()->LoadSprite(info.img_uri,
                                            engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) {
                                                if (!coverImg) return;
                                                // Kept for the description bubble, and copied before
                                                // the next line moves the sprite away.
                                                cover = sprite;
                                                coverImg->sprite(std::move(sprite));
                                                if (titleText) titleText->text(info.title);
                                                if (loadingObj) loadingObj->SetActive(false);
                                            }));
}

void FrameComponent::Start() {
    if (playButton)
        playButton->onClick().AddListener([this] { ListCanvasController::Instance()->PlayVideoFromUri(info); });
    if (descriptionBtn) descriptionBtn->onClick().AddListener([this] { OnClickDescription(); });
}

void FrameComponent::OnClickDescription() {
    ListCanvasController* library = ListCanvasController::Instance();
    // The row's place among the rows, not among content's children: an open
    // bubble above it would count as one more.
    const std::int32_t row = library->RowIndex(transform()->parent()->gameObject());
    library->SetScrollRectView(row);
    // The cover is still null if the click comes before it has loaded.
    library->ShowDescription(row, info, cover, [row] {
        ListCanvasController* open = ListCanvasController::Instance();
        // Once the bubble is fully open, the last two rows scroll again. With four rows and the
        // bubble content has 5 children, so this holds for rows 2 and 3.
        if (open->content && row >= open->content->childCount() - 3) open->SetScrollRectView(row);
    });
}
