#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Image;
class ParticleSystem;
class Text;
} // namespace engine

class LRGameManager;

// The popup of a collected item: its picture and its word.
class LRPopUpItem : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Image> item;
    engine::Ref<engine::Text> textItem;
    engine::Ref<engine::ParticleSystem> progressFx;

    engine::ParticleSystem* ProgressFx() const { return progressFx.get(); }
    // The picture and the word of that round.
    void SetItemPopup(const LRGameManager& manager, std::int32_t round);
};
