#pragma once
#include "activities/cards/dragcombo/DragComboBoard.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace DragCombo {

// Runs the drag combo on its board: it loads every picture, sheet and sound
// of a set, lays out its groups, introduces the game with input blocked and
// raises OnGameFinish 3 s after the last group has played its last node.
class DragComboManager : public DragComboBoard {
public:
    static constexpr float END_GAME_YIELD = 3.0f;

    // Set in the scene.
    engine::Ref<engine::Image> backgroundImage;
    engine::ObjectTemplate itemGroupPrefab;

    // Run time.
    DragComboData gameData;
    std::int32_t currentGameSet = 0;
    engine::Event<> OnGameFinish;

    void Initiate(DragComboData data);
    // A group has played its last node.
    void SetCheck();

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
