#pragma once
#include "activities/cards/dragcombo/DragComboData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Image;
class Sprite;
} // namespace engine

namespace DragCombo {

class DragComboManager;

// The board the groups and items play on: the loaded pictures, frames and
// sounds they show and say, the item template, the input blocker and the
// effects of a released choice. The manager that runs the game is one; it
// hands itself to the groups it lays out, and they to their items.
class DragComboBoard : public Singleton<DragComboManager> {
public:
    // Set in the scene.
    engine::Ref<engine::Image> blocker;
    engine::ObjectTemplate itemPrefab;
    engine::ObjectTemplate smokeParticlePrefabs;
    engine::ObjectTemplate starParticlePrefabs;

    // Run time.
    engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>> spriteDict;
    engine::OrderedMap<std::string, std::vector<std::shared_ptr<engine::Sprite>>> sheetDict;
    engine::OrderedMap<std::string, std::shared_ptr<engine::AudioClip>> audioclipDict;

    void BlockSetup(bool block);
    void ShowBlock() { BlockSetup(true); }
    void HideBlock() { BlockSetup(false); }
    void PlaySmoke(ParticleType type, engine::Vector3 position);
    static engine::Color ConvertHex(const std::string& hex);
};

} // namespace DragCombo
