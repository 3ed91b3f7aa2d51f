#pragma once
#include "activities/cards/whackamole/WhackAMoleData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/json/OrderedMap.h"
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CharacterSoundManager;
class GemController;

namespace WhackAMole {

class WhackAMoleManager;

// The running game as the pieces of the board read it: its flags, the taps so
// far, the gems won, the content set with its loaded media and the sound
// effects. The manager that runs the game is one; the pieces are handed it by
// the scene and signal back through their own events.
class WhackAMoleState : public Singleton<WhackAMoleManager> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using SpriteRef = std::shared_ptr<engine::Sprite>;

    bool isPause = false;
    bool isStart = false;
    std::int32_t current_gem_collect = 0;
    std::int32_t countTapItem = 0;

    WhackAMoleData gameData;
    engine::OrderedMap<std::string, Clip> soundDict;
    engine::OrderedMap<std::string, SpriteRef> imageDict;
    engine::OrderedMap<std::string, std::vector<SpriteRef>> sheetDict;

    // Set in the scene.
    engine::Ref<CharacterSoundManager> sfx;
    engine::Ref<GemController> gemCounter; // its full gems count as the game's

    const std::vector<MoleData>& moleData() const { return gameData.mole; }
    // The named sound effect of sfx, or none.
    Clip SearchSfx(const std::string& name) const;
};

} // namespace WhackAMole
