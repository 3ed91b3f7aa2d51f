#include "backend/localization/UILocalizationDownloadImage.h"

#include "backend/localization/StringExtension.h"
#include "backend/storage/DownloadFuntion.h"

#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"

void UILocalizationDownloadImage::Start() {
    engine::Image* image = GetComponent<engine::Image>();
    if (!image) return;
    image->sprite(nullptr);
    engine::Ref<engine::Image> target = image;
    DownloadFuntion::Instance()->LoadSprite(StringExtension::Translate(url, true),
                                            [target](std::shared_ptr<engine::Sprite> sprite) {
                                                if (sprite && target) target->sprite(std::move(sprite));
                                            });
}
