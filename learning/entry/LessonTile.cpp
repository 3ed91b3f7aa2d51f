/*
 * Fills a lesson tile in two steps, the name immediately and the picture when its texture arrives.
 */
#include "learning/entry/LessonTile.h"

#include "backend/storage/DownloadFuntion.h"

#include "engine/core/Ref.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <memory>
#include <utility>

void ShowLessonTile(engine::Text* text, engine::RawImage* img, const LessonInfo& lesson) {
    if (text) text->text(lesson.name);
    if (img) img->color(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    if (lesson.img_uri.empty()) return;
    engine::Ref<engine::RawImage> image = img;
    DownloadFuntion::Instance()->LoadTexture(lesson.img_uri, [image](std::shared_ptr<engine::Texture2D> texture) {
        // The tile may be destroyed during the load, so the image is held by a Ref and a late
        // texture is dropped.
        if (!image) return;
        image->color(engine::Color::white());
        image->texture(std::move(texture));
    });
}
