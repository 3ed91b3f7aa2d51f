#pragma once
#include "learning/HomeCellData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// The view of one home-menu card: the translated name of its destination and
// the entry's picture.
class Station : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> picture;

    void Setup(const HomeMenuData& entry);
    // Clears the picture.
    void Reset();
};
