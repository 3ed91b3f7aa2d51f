/*
 * Downloads a word's picture, puts it on the given image and, for a sprite sheet, slices it and
 * starts the animation. The loading overlay goes up before the request and comes down first in the
 * callback, ahead of the early returns, so a missing picture or a vanished image does not leave it
 * showing. The caller hears the result last, when the image and its animation are already set up.
 */
#include "speechscreens/lab/WordPicture.h"

#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"

namespace SpeechLabAddOn::WordPicture {

void Load(engine::Image* image, const DicPhonicsData& data, Loaded loaded) {
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Show(false, LoadingPanel::Mode::Normal);
    // Held as a Ref so that the callback can tell when the image was destroyed during the
    // download.
    engine::Ref<engine::Image> target(image);
    DownloadFuntion::Instance()->LoadSprite(
        data.img_uri, [target, data, loaded = std::move(loaded)](std::shared_ptr<engine::Sprite> sprite) {
            if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Hide();
            if (!target) return;
            if (!sprite) {
                QuorSafetyAction::SafeInvoke(loaded, false, static_cast<SpriteAnimate*>(nullptr));
                return;
            }
            target->sprite(sprite);
            target->enabled(true);
            target->color(engine::Color::white());
            SpriteAnimate* sheet = nullptr;
            if (data.is_Sprite_Sheet) {
                const TapSpriteSheet& layout = data.sprite_sheet_data;
                auto frames = SpriteSlice::Slice(*sprite, layout.column, layout.row, 0, 0, 0);
                sheet = target->gameObject()->GetComponent<SpriteAnimate>();
                if (!sheet) sheet = target->gameObject()->AddComponent<SpriteAnimate>();
                // The first frame replaces the whole sheet on the image. It has to be read before
                // the next line moves the frames away.
                if (!frames.empty()) target->sprite(frames.front());
                sheet->Setup(target.get(), std::move(frames), layout.frame_ms, layout.loop_count, false, true);
                sheet->PlayAnimate();
            }
            QuorSafetyAction::SafeInvoke(loaded, true, sheet);
        });
}

} // namespace SpeechLabAddOn::WordPicture
