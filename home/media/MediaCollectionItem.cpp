#include "home/media/MediaCollectionItem.h"
#include "home/media/ListCanvasController.h"

#include "backend/storage/DownloadFuntion.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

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
    engine::Ref<MediaCollectionItem> self = this;
    DownloadFuntion::Instance()->LoadSprite(url, [self, category](std::shared_ptr<engine::Sprite> sprite) {
        if (!self || !self->img) return;
        self->img->sprite(std::move(sprite));
        self->img->gameObject()->SetActive(true);
        if (self->_loadingImg) self->_loadingImg->gameObject()->SetActive(false);
        if (self->text) self->text->text(category);
    });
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
