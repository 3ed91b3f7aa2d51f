#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class RectTransform;
class Text;
class Transform;
} // namespace engine
namespace WhackAMole {
class WhackAMoleState;
}

// The gem counter of the whack-a-mole game: it fills a gem part by part and
// turns each full gem into one gem of the game.
class GemController : public Singleton<GemController> {
public:
    // Set in the scene: the part slots in fill order, and the number of gems.
    std::vector<engine::Ref<engine::RectTransform>> gems;
    engine::Ref<engine::Text> gem_Text;
    engine::Ref<WhackAMole::WhackAMoleState> game; // its sounds and the number of gems shown
    engine::Event<> OnGemCompleted;                // every part slot filled: one gem more

    std::int32_t GemPart() const { return _currentGemPartCount; }
    void AddGemPart();
    void ShowGem();
    void ClearGem();
    void HideGem() { ClearGem(); }
    void setText();
    // -1: the next empty slot; otherwise the slot at the index.
    engine::Transform* getGemDestination(std::int32_t index) const;

protected:
    void Start() override;

private:
    void CompleteGem();

    std::int32_t _currentGemPartCount = 0;
};
