/*
 * Cuts the sheet and shows its first frame at once; an empty cut leaves the image as it was.
 */
#include "liveclass/animate/SpriteSheetAnimateAdv.h"

void SpriteSheetAnimateAdv::SetupAdv(const LiveClass::LiveAnimation& liveAnimation, ActionAnimate actionAnimate,
                                     const engine::Sprite& sprite) {
    Prepare(liveAnimation, std::move(actionAnimate), sprite);
    if (m_Image && !m_Sprites.empty()) m_Image->sprite(m_Sprites.front());
}
