/*
 * Shows an entry on a card: the title is set at once and the picture when its download calls back.
 */
#include "home/menu/Station.h"

#include "backend/localization/StringExtension.h"
#include "backend/storage/DownloadFuntion.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void Station::Setup(const HomeMenuData& entry) {
    const std::optional<DirectorGame> director = entry.MapData<DirectorGame>();
    if (title) title->text(director ? StringExtension::Translate(director->name) : std::string());
    if (entry.img_uri.empty()) return;
    // The callback holds the image reference instead of the station, and checks it again when the
    // sprite arrives.
    engine::Ref<engine::Image> target = picture;
    DownloadFuntion::Instance()->LoadSprite(entry.img_uri, [target](std::shared_ptr<engine::Sprite> sprite) {
        if (target) target->sprite(std::move(sprite));
    });
}

void Station::Reset() {
    if (picture) picture->sprite(nullptr);
}
