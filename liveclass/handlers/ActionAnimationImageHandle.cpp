/*
 * Shows an animated picture by loading a sprite sheet and handing it to a player component on the
 * same object. CreateImage stores the action, SetGraphicImage prepares a transparent image, and
 * LoadSheet finds the resource through LiveDataControl and starts the player once the sprite has
 * arrived.
 */
#include "liveclass/handlers/ActionAnimationImageHandle.h"

#include "liveclass/animate/SpriteSheetAnimateAdv.h"
#include "liveclass/control/LiveDataControl.h"

#include "backend/storage/DownloadFuntion.h"

#include "engine/core/OwnerBound.h"

#include <stdexcept>

namespace LiveClass {

void ActionAnimationImageHandle::CreateImage(const ActionAnimate& action) {
    // Stored before the base call because SetGraphicImage receives only an ActionImage and takes
    // the animation's details from animate_.
    animate_ = action;
    ActionImageHandle::CreateImage(action, "update_animate");
}

void ActionAnimationImageHandle::SetGraphicImage(engine::GameObject* obj, const ActionImage& action) {
    (void)action;
    PrepareImage(obj, {1.0f, 1.0f, 1.0f, 0.0f});
    LoadSheet(obj, animate_,
              [animate = animate_](SpriteSheetAnimate& player, const LiveAnimation& sheet,
                                   const engine::Sprite& sprite) { player.Setup(sheet, animate, sprite); });
}

engine::Image* ActionAnimationImageHandle::PrepareImage(engine::GameObject* obj, engine::Color color) {
    auto* image = obj->GetComponent<engine::Image>();
    if (!image) image = obj->AddComponent<engine::Image>();
    image->color(color);
    image->preserveAspect(true);
    return image;
}

void ActionAnimationImageHandle::LoadSheet(
    engine::GameObject* obj, const ActionAnimate& animate,
    std::function<void(SpriteSheetAnimate&, const LiveAnimation&, const engine::Sprite&)> onSheet) {
    const std::string id = animate.resource_id.value_or("");
    const auto resource = LiveDataControl::Instance()->GetResouuceById(id);
    const std::optional<LiveAnimation> sheet = resource ? resource->MapData<LiveAnimation>() : std::nullopt;
    // An unknown id and data that does not map to an animation both throw, before any download
    // begins.
    if (!sheet) throw std::invalid_argument("no animation resource '" + id + "'");
    engine::Ref<engine::GameObject> kept = obj;
    DownloadFuntion::Instance()->LoadSprite(sheet->uri.value_or(""),
                                            engine::BindTo(this, [kept, sheet = *sheet, onSheet = std::move(onSheet)](
                                                                     std::shared_ptr<engine::Sprite> sprite) {
                                                // The object may have been destroyed during the
                                                // load, or the sprite may be missing; either way no
                                                // player is added.
                                                if (!sprite || !kept) return;
                                                auto* player = kept->GetComponent<SpriteSheetAnimateAdv>();
                                                // An existing player is reused, so loading again on
                                                // the same object does not stack a second one.
                                                if (!player) player = kept->AddComponent<SpriteSheetAnimateAdv>();
                                                onSheet(*player, sheet, *sprite);
                                            }));
}

} // namespace LiveClass
