#pragma once
#include "liveclass/animate/SpriteSheetAnimate.h"

// The sprite-sheet animator of lesson pictures: it cuts the frames and shows the first one
// without playing, and plays them when told.
class SpriteSheetAnimateAdv : public LiveClass::SpriteSheetAnimate {
public:
    void SetupAdv(const LiveClass::LiveAnimation& liveAnimation, ActionAnimate actionAnimate,
                  const engine::Sprite& sprite);
    void StartAnimation() { PlayAnimation(); }
};
