#pragma once
#include "engine/graphics/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A set of sprites packed together, looked up by name. Like the packed atlases it
// stands for, it hands out copies named "<name>(Clone)".
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Packs a sprite into the atlas (in the order given).
    void Add(std::shared_ptr<Sprite> sprite);
    int32_t spriteCount() const { return static_cast<int32_t>(sprites_.size()); }

    // A copy of the first sprite with that name; null, with a warning naming it, when there is none.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    std::vector<std::shared_ptr<Sprite>> GetSprites() const;
    // Fills `sprites` with copies of all of them; returns how many.
    int32_t GetSprites(std::vector<std::shared_ptr<Sprite>>& sprites) const;

private:
    std::string name_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

} // namespace engine
