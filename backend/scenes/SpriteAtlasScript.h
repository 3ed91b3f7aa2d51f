#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/graphics/SpriteAtlas.h"

#include <memory>
#include <string>

// Before its first frame, sets the sprite named sprite_name of the atlas on the
// object's image (a name the atlas lacks leaves the sprite as it was), then
// lets go of the atlas.
class SpriteAtlasScript : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::SpriteAtlas> atlas;  // set on the template
    std::string sprite_name;                     // set on the template

protected:
    void Start() override;
};
