#pragma once
#include "liveclass/animate/SpriteSheetAnimate.h"
#include "liveclass/handlers/ActionImageHandle.h"

#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"

#include <functional>

namespace LiveClass {

// The teacher's animated pictures ("update_animate"): the picture steps of the still ones, the
// sprite sheet played on an image.
class ActionAnimationImageHandle : public ActionImageHandle {
public:
    void CreateImage(const ActionAnimate& action);
    void SetGraphicImage(engine::GameObject* obj, const ActionImage& action) override;

protected:
    // obj's image (added when missing) in `color`, aspect preserved.
    static engine::Image* PrepareImage(engine::GameObject* obj, engine::Color color);
    // Loads the sheet `animate` names and hands it to `onSheet` with obj's animator (added when
    // missing), while obj lives.
    void LoadSheet(engine::GameObject* obj, const ActionAnimate& animate,
                   std::function<void(SpriteSheetAnimate&, const LiveAnimation&, const engine::Sprite&)> onSheet);

private:
    ActionAnimate animate_;
};

} // namespace LiveClass
