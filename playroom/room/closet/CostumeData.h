#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>

namespace Assets::ClosetRoom {

enum class CostumeCategory : std::int32_t {
    Head = 0,
    Accessories = 1,
    Shirt = 2,
    Pants = 3,
    Shoe = 4,
    Other = 5,
    Set = 99
};
// How a part of a costume goes on: an object added at a body point, a material swapped on a
// body mesh, or a hidden piece of the body shown.
enum class CustomType : std::int32_t { Object = 0, Material = 1, Organ = 2 };
// A catalogue cell's state: owned and not worn, not owned, worn.
enum class Stage : std::int32_t { None = 0, Lock = 1, Selected = 2 };
// Where the closet's character looks: the number is its animator trigger's.
enum class AnimPos : std::int32_t { Top = 3, Mid = 1, Bot = 2 };

// A costume of the remote configuration's catalogue; a price below 1 is free.
struct CostumeData {
    std::string id;
    std::string name;
    bool enable = false;
    std::string icon;
    std::int32_t price = 0;
    CostumeCategory category = CostumeCategory::Head;
};
ENGINE_JSON(CostumeData, id, name, enable, icon, price, category)

// One part of a costume for one character: the joint it belongs to, the template or material
// it uses and, for an object, its local placement as "x,y,z" texts.
struct CostumeConfig {
    std::string joints;
    std::string path;
    std::string position;
    std::string rotation;
    std::string scale;
    CustomType type = CustomType::Object;
};
ENGINE_JSON(CostumeConfig, joints, path, position, rotation, scale, type)

} // namespace Assets::ClosetRoom
