#include "liveclass/widgets/RandomImage.h"

#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace LiveClass {

void RandomImage::OnEnable() {
    // An empty list throws: the scene must give at least one picture.
    std::shared_ptr<engine::Sprite> picked = QuorShuffleListExtensions::RandomItem(sprites);
    if (auto* image = GetComponent<engine::Image>()) image->sprite(std::move(picked));
}

} // namespace LiveClass
