#pragma once
#include "seams/dictionary/DicPhonicsData.h"

#include <functional>

namespace engine {
class Image;
}
class SpriteAnimate;

namespace SpeechLabAddOn {

// The picture of a word shown on an image, behind the loading overlay: a plain
// picture, or a sprite sheet cut into its frames and played on the image's
// SpriteAnimate (added when missing).
namespace WordPicture {

// Called once the download has ended: whether a picture arrived and, for a
// sprite sheet, its animation. Not called once the image is gone.
using Loaded = std::function<void(bool shown, SpriteAnimate* sheet)>;

void Load(engine::Image* image, const DicPhonicsData& data, Loaded loaded);

} // namespace WordPicture

} // namespace SpeechLabAddOn
