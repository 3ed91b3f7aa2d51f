/*
 * Drives the arrow path game the way a player would, for the tests built on this fixture. A test
 * first describes its set with PlaySet, then starts the scene and plays by tapping buttons, while
 * the helpers wait on the game's own state between steps. Scene objects are looked up afresh on
 * each call, so they must exist by then. Waiting helpers report through fatal assertions, which
 * leave only the helper itself, so callers check HasFatalFailure before going on.
 */
#include "tests/games/maze/arrow_path/SequenceFixture.h"

#include "games/maze/arrow_path/BoardPieces.h"
#include "games/maze/arrow_path/ShowArrowPaths.h"

#include "backend/startup/GameConfig.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace maze_testing {

SequenceFixture::SequenceFixture() {
    gameType = "SEQUENCEGAME";
    // The configuration is a shared instance, so the entry is overwritten if an earlier test
    // already put one there.
    GameConfig::Instance()->configData.sceneConfig.insert_or_assign("SEQUENCEGAME",
                                                                    SceneConfig{"SEQUENCEGAME", {"SequenceGame"}, ""});
}

std::string SequenceFixture::Item(const std::string& word, const std::string& sentence,
                                  const std::string& scale) const {
    // The record is joined as plain text without escaping, so words and sentences must not contain
    // quotes or backslashes. The picture's name follows from the word: "cat" asks for cat.png.
    return R"({"word":")" + word + R"(","image_uri":")" + Media(word + ".png") + R"(","hit_audio_uri":"",)" +
           R"("voice_name":"","tts_message":")" + sentence + R"(","scale":")" + scale + R"("})";
}

std::string SequenceFixture::FourItems() const {
    return Item("cat") + "," + Item("dog") + "," + Item("bird") + "," + Item("apple");
}

void SequenceFixture::PlaySet(const std::string& items, const std::string& control, int theme, int difficulty,
                              const std::string& extra) {
    // The extra text is pasted in after the difficulty and must bring its own leading comma, as in
    // ,"bgm_uri":"...". The id s1 has to agree here and in the activity below, which finds the set
    // by it.
    games["s1"] = R"({"_id":"s1","items_info":[)" + items + R"(],"control":")" + control + R"(","theme":)" +
                  std::to_string(theme) + R"(,"difficulty":)" + std::to_string(difficulty) + extra + "}";
    gameData = R"([{"game_type":"SEQUENCEGAME","game_id":"s1","ending_effect":true,"sub_id_list":["s1"]}])";
}

ArrowPath::SPGameManager& SequenceFixture::Manager() {
    return *engine::Object::FindObjectOfType<ArrowPath::SPGameManager>();
}
ArrowPath::SPUIGameManager& SequenceFixture::Screen() {
    return *engine::Object::FindObjectOfType<ArrowPath::SPUIGameManager>();
}
ArrowPath::TileMap& SequenceFixture::Map() { return *engine::Object::FindObjectOfType<ArrowPath::TileMap>(); }
ArrowPath::Unit& SequenceFixture::Unit() { return *engine::Object::FindObjectOfType<ArrowPath::Unit>(true); }

engine::GameObject& SequenceFixture::Named(const std::string& path) {
    engine::GameObject* found = engine::GameObject::Find(path);
    // Throwing names the path that was not found, where a null reference would fail with no hint.
    if (!found) throw std::out_of_range("no object " + path);
    return *found;
}

void SequenceFixture::AwaitStartPopup() {
    StartGame<ArrowPath::SPGameManager>();
    if (HasFatalFailure()) return;
    // Both conditions are needed: the content may be ready while the introduction still covers the
    // screen.
    ASSERT_TRUE(Await([] { return Manager().isGameReady && !Screen().uiAlpha->activeSelf(); }));
}

void SequenceFixture::StartRounds() {
    // This is the start button of the arrow game; a MAZE set shows a different one, so its tests
    // tap that themselves.
    Tap(*Screen().panelClick->gameObject());
    ASSERT_TRUE(Await([] { return Screen().showCollectItem->activeSelf(); }));
    Step(3);
}

void SequenceFixture::StartSequence() {
    AwaitStartPopup();
    if (HasFatalFailure()) return;
    StartRounds();
}

namespace {
engine::Vector2Int TileOf(const engine::Vector3& at) {
    // Positions are floats and may fall just short of a tile: 1.9999 rounds to 2, where a plain
    // cast would give 1.
    return {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
}
} // namespace

engine::Vector2Int SequenceFixture::VehicleTile() { return TileOf(Map().player->transform()->position()); }

engine::Vector2Int SequenceFixture::ItemTile() { return {Map().itemX, Map().itemY}; }

bool SequenceFixture::FreeTile(engine::Vector2Int tile) {
    // The bounds come first, so the map is never asked about a tile off the board.
    return tile.x >= 0 && tile.y >= 0 && tile.x < Map().MapSizeX() && tile.y < Map().MapSizeY() &&
           !Map().IsObstacle(tile.x, tile.y);
}

std::string SequenceFixture::ArrowBetween(engine::Vector2Int from, engine::Vector2Int to) {
    // The tiles should be neighbours: a diagonal step counts as horizontal, and two equal tiles
    // would give "Down".
    if (to.x > from.x) return "Right";
    if (to.x < from.x) return "Left";
    return to.y > from.y ? "Up" : "Down";
}

std::vector<std::string> SequenceFixture::Arrows(engine::Vector2Int from,
                                                 const std::vector<engine::Vector2Int>& tiles) {
    std::vector<std::string> arrows;
    for (const engine::Vector2Int& tile : tiles) {
        arrows.push_back(ArrowBetween(from, tile));
        // Each tile becomes the start of the next step: from (0,0) through (1,0) and (1,1) the
        // arrows are Right, Up.
        from = tile;
    }
    return arrows;
}

std::vector<std::string> SequenceFixture::ArrowsToItem() {
    std::vector<engine::Vector2Int> tiles;
    // Entry 0 is the tile the path starts from, so it needs no arrow. The result fits only while
    // the vehicle still stands there.
    for (std::size_t i = 1; i < Map().currentPath.size(); ++i)
        tiles.emplace_back(Map().currentPath[i]->x, Map().currentPath[i]->y);
    return Arrows(VehicleTile(), tiles);
}

void SequenceFixture::Press(const std::string& arrow, bool settle) {
    Tap(Named("SequenceCanvas/SequenceScreen/ButtonCanvas/MoveButtons/" + arrow));
    if (!settle) return;
    // In stack mode an arrow is only stored, so the wait is for its guide to finish. Otherwise the
    // vehicle drives at once, and the wait ends when the buttons take input again or the item is
    // reached.
    if (Unit().isStack) {
        ASSERT_TRUE(Await([] { return !Unit().moveGuide; })) << arrow;
        Step();
        return;
    }
    ASSERT_TRUE(Await([] {
        const auto* items = engine::Object::FindObjectOfType<ArrowPath::SPItemManager>();
        return Screen().uiButtonCanvas->blocksRaycasts() || (items && items->IsItem());
    })) << arrow;
}

void SequenceFixture::PressStart() { Tap(Named("SequenceCanvas/SequenceScreen/ButtonCanvas/MoveButtons/StartButton")); }

void SequenceFixture::PressReset() { Tap(Named("SequenceCanvas/SequenceScreen/ButtonCanvas/MoveButtons/ResetButton")); }

void SequenceFixture::Drive(const std::vector<std::string>& arrows) {
    for (const std::string& arrow : arrows) {
        Press(arrow);
        if (HasFatalFailure()) return;
    }
    // Stacked arrows do nothing until the start button is pressed; in the other mode the vehicle
    // has already driven.
    if (Unit().isStack) PressStart();
}

void SequenceFixture::PlayRound() {
    // Both counts are taken before driving, because the waits below look for a change from them.
    const int round = Screen().Round();
    const int boards = Map().drawnBoards;
    Drive(ArrowsToItem());
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Await([round] { return Screen().Round() == round + 1; })) << "round " << round << " collected";
    // No board follows the last item, so waiting for one would run out and fail.
    if (Screen().Round() >= Manager().GetItemInfoCount()) return;
    // The next board is up once the cheer is over.
    ASSERT_TRUE(Await([boards] { return Map().drawnBoards > boards && Screen().showCollectItem->activeSelf(); }))
        << "round " << round + 1;
    Step(3);
}

std::string SequenceFixture::Counter() { return Screen().textArrowsCount->text(); }

std::size_t SequenceFixture::DirectionPictures() {
    std::size_t live = 0;
    // The list can keep entries whose picture is already gone, so live references are counted, not
    // the list's size.
    for (const auto& shown : Unit().stackDriImg) live += static_cast<bool>(shown);
    return live;
}

std::size_t SequenceFixture::Markers() {
    return engine::Object::FindObjectOfType<ArrowPath::ShowArrowPaths>(true)->arrowsCloneList.size();
}

} // namespace maze_testing
