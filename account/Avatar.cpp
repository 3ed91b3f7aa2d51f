/*
 * Turns avatar numbers into sprites: single, index and bulk lookups share one loader that builds
 * the resource path from the enumerator's registered name, so 3 loads "Avatar/Pira" and changing
 * that text changes the path.
 */
#include "account/Avatar.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/graphics/Sprite.h"

std::shared_ptr<engine::Sprite> Avatar::GetSprByAvatarEnum(AvatarIcon avatarIcon) {
    return engine::Resources::Load<engine::Sprite>("Avatar/" + engine::EnumName(avatarIcon));
}

std::shared_ptr<engine::Sprite> Avatar::GetSpriteIndex(int32_t i) { return GetSprByAvatarEnum(static_cast<AvatarIcon>(i)); }

std::vector<std::shared_ptr<engine::Sprite>> Avatar::LoadAllAvatar() {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (AvatarIcon icon : engine::EnumValues<AvatarIcon>()) sprites.push_back(GetSprByAvatarEnum(icon));
    return sprites;
}
