#pragma once
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

// The avatar pictures of a child profile; a profile's avatarIndex holds one
// of these numbers.
enum class AvatarIcon { None = 0, Boy = 1, Girl = 2, Pira = 3, Dovo = 4, Frillo = 5, Ombly = 6, Library = 7, Market = 8 };
ENGINE_ENUM_NAMES(AvatarIcon, {AvatarIcon::None, "None"}, {AvatarIcon::Boy, "Boy"}, {AvatarIcon::Girl, "Girl"},
                  {AvatarIcon::Pira, "Pira"}, {AvatarIcon::Dovo, "Dovo"}, {AvatarIcon::Frillo, "Frillo"},
                  {AvatarIcon::Ombly, "Ombly"}, {AvatarIcon::Library, "Library"}, {AvatarIcon::Market, "Market"})

// Avatar number to picture: the built-in resource "Avatar/<name>". A missing
// picture, or a number that names no avatar, gives none.
struct Avatar {
    static std::shared_ptr<engine::Sprite> GetSprByAvatarEnum(AvatarIcon avatarIcon);
    static std::shared_ptr<engine::Sprite> GetSpriteIndex(int32_t i);
    // Every avatar's picture in enumeration order from None (empty entries
    // where a picture is missing).
    static std::vector<std::shared_ptr<engine::Sprite>> LoadAllAvatar();
};
