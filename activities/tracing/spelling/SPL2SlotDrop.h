#pragma once
#include "activities/tracing/spelling/SPL2GameData.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/EventInterfaces.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class ParticleSystem;
class Text;
} // namespace engine

// One slot of the runner's word row. The empty slot takes the tile of its
// own shape and letter (and tells of it); a wrong letter sounds "Cancel" and
// its tile returns.
class SPL2SlotDrop : public engine::MonoBehaviour, public engine::IDropHandler {
public:
    SPL2Shape shapeName = SPL2Shape::Circle;
    // Set on the template.
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::AudioClip> correctSfx;
    std::string wordCorrect;
    engine::Color imageMissingColor{0.6f, 0.6f, 0.6f, 0.6f};
    // The right tile was placed.
    engine::Event<> OnPlaced;

    engine::Text* WordText() const { return text.get(); }
    const std::string& WordCorrect() const { return wordCorrect; }
    void WordCorrect(std::string letter) { wordCorrect = std::move(letter); }
    const engine::Color& ImageMissingColor() const { return imageMissingColor; }

    // Leaves the slot empty for the letter, in the missing colour.
    void SetMissing(const std::string& letter);
    void OnDrop(engine::PointerEventData& eventData) override;
};
