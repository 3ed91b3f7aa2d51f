/*
 * Fills a category tab in two stages: SetUp resets the tint and shows the loading mark at once,
 * and the picture and caption appear when the sprite request calls back. Selection changes only
 * the picture's tint, and a click also asks the shared list controller to hide its description.
 */
#include "home/media/MediaCollectionItem.h"
#include "home/media/ListCanvasController.h"

#include "backend/storage/DownloadFuntion.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"

namespace {

const engine::Color kUnselected{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kSelected{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

void MediaCollectionItem::SetUp(const std::string& id, const std::string& category, const std::string& url) {
    Unselect();
    id_ = id;
    engine::Debug::Log("Setup ID:" + id + " /name:" + category + " /url:" + url);
    if (_loadingImg) _loadingImg->gameObject()->SetActive(true);
    if (img) img->gameObject()->SetActive(false);
    gameObject()->name(category);
    DownloadFuntion::Instance()->LoadSprite(
        url, engine::BindTo(this, [this, category](std::shared_ptr<engine::Sprite> sprite) {
            // Checked again because this may run after SetUp has returned; without a picture the
            // caption stays unset and the loading mark stays on.
            if (!img) return;
            img->sprite(std::move(sprite));
            img->gameObject()->SetActive(true);
            if (_loadingImg) _loadingImg->gameObject()->SetActive(false);
            if (text) text->text(category);
        }));
}

void MediaCollectionItem::Select() {
    if (img) img->color(kSelected);
}

void MediaCollectionItem::Unselect() {
    if (img) img->color(kUnselected);
}

void MediaCollectionItem::OnPointerClick(engine::PointerEventData&) {
    Select();
    ListCanvasController::Instance()->HideDescription(nullptr);
}
