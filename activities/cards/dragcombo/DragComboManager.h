#pragma once
#include "activities/cards/dragcombo/DragComboData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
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

// The drag-combo board: it loads every picture, sheet and sound of a set,
// lays out its groups, introduces the game with input blocked and raises
// OnGameFinish 3 s after the last group has played its last node.
class DragComboManager : public Singleton<DragComboManager> {
public:
    static constexpr float END_GAME_YIELD = 3.0f;

    // Set in the scene.
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> blocker;
    engine::ObjectTemplate itemGroupPrefab;
    engine::ObjectTemplate itemPrefab;
    engine::ObjectTemplate smokeParticlePrefabs;
    engine::ObjectTemplate starParticlePrefabs;

    // Run time.
    DragComboData gameData;
    engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>> spriteDict;
    engine::OrderedMap<std::string, std::vector<std::shared_ptr<engine::Sprite>>> sheetDict;
    engine::OrderedMap<std::string, std::shared_ptr<engine::AudioClip>> audioclipDict;
    std::int32_t currentGameSet = 0;
    engine::Event<> OnGameFinish;

    void Initiate(DragComboData data);
    void BlockSetup(bool block);
    void ShowBlock() { BlockSetup(true); }
    void HideBlock() { BlockSetup(false); }
    // A group has played its last node.
    void SetCheck();
    void PlaySmoke(ParticleType type, engine::Vector3 position);
    static engine::Color ConvertHex(const std::string& hex);

private:
    struct SheetLink {
        std::string link;
        TapSpriteSheet sheet;
    };
    void AddContainer(const ComboNode::Container& container);
    void AddImage(const std::string& link, bool isSheet, const TapSpriteSheet& sheet);
    void LoadAll();
    void SetupItem();
    engine::IEnumerator StartGame();
    engine::IEnumerator EndGame();

    std::vector<std::string> spriteLinks_;
    std::vector<SheetLink> sheetLinks_;
    std::vector<std::string> audioLinks_;
    std::vector<std::string> subtitleLinks_;
};

} // namespace DragCombo
