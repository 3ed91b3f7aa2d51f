#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class RawImage;
class Texture2D;
} // namespace engine

// One picture of the marketing strip, by address.
struct MKTInfo {
    std::string url;
    bool operator==(const MKTInfo&) const = default;
};

// Shows one marketing picture, loaded through the media cache.
class MKTItem : public engine::MonoBehaviour {
public:
    MKTInfo Data;
    std::string url;
    engine::Ref<engine::RawImage> img;  // unset: the raw image of the object

    engine::RawImage* Img();
    // Clears the old picture, activates the object and loads the new one.
    void Setup(const MKTInfo& info);
    // Releases the shown picture in the media cache and clears the image.
    void Reset();
    void SetSprite(std::shared_ptr<engine::Texture2D> texture);
};
