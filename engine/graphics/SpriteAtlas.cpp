/*
 * Holds shared sprites in the order they were added and answers lookups with fresh copies that
 * share the stored sprite's texture, so renaming a result leaves the atlas unchanged.
 */
#include "engine/graphics/SpriteAtlas.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace engine {
namespace {

std::shared_ptr<Sprite> Clone(const Sprite& sprite) {
    auto copy = std::make_shared<Sprite>(sprite);
    copy->name(sprite.name() + "(Clone)");
    return copy;
}

} // namespace

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    if (sprite) sprites_.push_back(std::move(sprite));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    // Compares stored names, without the suffix Clone adds; with duplicates the earliest added
    // wins.
    auto found = std::find_if(sprites_.begin(), sprites_.end(), [&](const auto& s) { return s->name() == name; });
    if (found != sprites_.end()) return Clone(**found);
    Debug::LogWarning("[Sprite] no sprite named '" + name + "' in atlas '" + name_ + "'");
    return nullptr;
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<std::shared_ptr<Sprite>> copies;
    for (const auto& sprite : sprites_) copies.push_back(Clone(*sprite));
    return copies;
}

int32_t SpriteAtlas::GetSprites(std::vector<std::shared_ptr<Sprite>>& sprites) const {
    // Assignment drops whatever the caller's vector held before.
    sprites = GetSprites();
    return spriteCount();
}

} // namespace engine
