// The board game's set-up: the child's piece, the stored count of finished games, and the board
// laid out with its ladders, snakes, coins and items.
#include "playroom/games/boardgame/BoardCharacter.h"
#include "playroom/games/boardgame/BoardGameManager.h"
#include "playroom/games/boardgame/BoardGameTutorial.h"
#include "playroom/games/boardgame/ItemLock.h"

#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/world/GameControllerSeam.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "learning/RDSoundController.h"
#include "learning/Wallet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>

namespace {

constexpr float kMusicVolume = 0.7f;
// A path index, counted from 0: the first seven cells never enter the draw for items and coins.
constexpr std::int32_t kFirstItemCell = 7;
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

} // namespace

bool BoardGameManager::SchoolMode() { return PlayroomGameFrame::SchoolMode(); }

void BoardGameManager::PlaySound(const char* name) {
    if (RDSoundController* sound = RDSoundController::Instance()) sound->PlaySound(name);
}

// Settles which piece the child plays and passes it to the tutorial. A type outside the four
// pieces, or one whose piece is not set, leaves character1 as it was.
void BoardGameManager::Awake() {
    if (SchoolMode() && canvasCoin) canvasCoin->SetActive(false);
    const std::int32_t type =
        testType ? testCharacter : static_cast<std::int32_t>(Zerezore3V::GameControllerSeam::SelectedCharacterType);
    if (type >= 0 && static_cast<std::size_t>(type) < characterIcon.size() &&
        characterIcon[static_cast<std::size_t>(type)])
        characterIcon[static_cast<std::size_t>(type)]->SetActive(true);
    const std::array<engine::Ref<engine::GameObject>, 4> pieces{characterPira, characterDovo, characterFrilloMonster,
                                                                characterOmbly};
    if (type >= 0 && static_cast<std::size_t>(type) < pieces.size() && pieces[static_cast<std::size_t>(type)])
        character1 = pieces[static_cast<std::size_t>(type)];
    if (!character1) return;
    character1->SetActive(true);
    if (boardGameTutorial) boardGameTutorial->Character(character1->GetComponent<Piece>());
}

// Loads the stored progress first and lays the board out last, because SetItem, reached through
// SetLadderList, decides from completedPlays which items to place.
void BoardGameManager::Start() {
    if (backButton) backButton->onClick().AddListener(this, [] { LoadScenePlayroom(); });
    if (SoundManager* sound = SoundManager::Instance(); sound && soundMusic)
        sound->PlayMusic(soundMusic, kMusicVolume, true);
    if (SchoolMode()) {
        boardGameData = Quor::Services::ReadJson<::BoardGameData>(kSaveName, kSaveFolder);
        // With nothing stored yet, a default record is written at once, so the dereference below
        // has a value.
        if (!boardGameData) {
            boardGameData = ::BoardGameData{};
            Quor::Services::WriteJson(*boardGameData, kSaveName, kSaveFolder);
        }
        // In test mode completedPlays keeps the value it already had, here and in the branch for
        // ordinary play.
        if (!test) completedPlays = boardGameData->game_completes;
    } else {
        if (Wallet* wallet = Wallet::Instance())
            wallet->Jewel(engine::BindTo(this, [this](std::uint32_t jewels) {
                if (coinShowText) coinShowText->text(std::to_string(jewels));
            }));
        const auto data = LocalDataPlayer::ChildrenGameData();
        if (data && !test) completedPlays = data->boardGame.completed_plays;
        // A child with no finished game starts with each item locked, one flag for each entry of
        // itemList, and that state is sent on.
        if (data && completedPlays == 0) {
            data->boardGame.unlocked_item = std::vector<bool>(itemList.size(), false);
            SendGameData();
        }
    }
    PlayroomGameFrame::TrackStart(SceneName::SnakeLadder);
    tempPathList.clear();
    tempSnakePositionList.clear();
    isTurnPlayer = true;
    if (character1) character1Script = character1->GetComponent<Piece>();
    if (character2) character2Script = character2->GetComponent<Piece>();
    OnRollTheDice.Add(this, [this](std::int32_t side) { CheckCharacterMove(side); });
    // The cells need their columns and rows before the obstacles are laid, since reserving cells
    // looks them up by those coordinates.
    SetPathIndex();
    SetLadderList();
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
}

void BoardGameManager::SendGameData() {
    const auto data = LocalDataPlayer::ChildrenGameData();
    if (data && VorlexNetworkManager::Instance()) VorlexNetworkManager::Instance()->UpdateChildGameData(*data, nullptr);
}

// Row r holds the cells 10r to 10r + 9, running left to right on even rows and back on odd ones.
void BoardGameManager::SetPathIndex() {
    tempPathDict.clear();
    for (std::size_t index = 0; index < path.size(); ++index) {
        CellPath* cell = path[index] ? path[index]->GetComponent<CellPath>() : nullptr;
        if (!cell) continue;
        const auto i = static_cast<std::int32_t>(index);
        cell->y = i / kColumns;
        // Odd rows count their columns backwards. With ten columns, index 13 is in row 1 at column
        // 10 - 1 - 3 = 6, and index 19 is at column 0, right above index 0.
        cell->x = cell->y % 2 == 0 ? i % kColumns : kColumns - 1 - i % kColumns;
        tempPathDict[{cell->x, cell->y}] = cell;
    }
}

// Gives null for an index off the path, so the -1 that Pick returns for an empty list can be
// passed in.
CellPath* BoardGameManager::CellAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= path.size() || !path[static_cast<std::size_t>(index)])
        return nullptr;
    return path[static_cast<std::size_t>(index)]->GetComponent<CellPath>();
}

void BoardGameManager::SetDropItem(std::int32_t x, std::int32_t y) {
    // Coordinates off the board are simply not found, so an obstacle near an edge may list offsets
    // that reach past it.
    const auto found = tempPathDict.find({x, y});
    if (found != tempPathDict.end() && found->second) found->second->isDropItem = false;
}

// The obstacle moved onto the cell, the cells around it reserved (as offsets from its column and
// row) and its cell tinted.
void BoardGameManager::ReserveAround(engine::GameObject* obstacle, std::int32_t index,
                                     const std::vector<std::pair<int, int>>& cells, engine::Color tint) {
    CellPath* cell = CellAt(index);
    // Without a cell nothing is moved, reserved or tinted.
    if (!cell) return;
    if (obstacle) obstacle->transform()->position(cell->transform()->position());
    for (const auto& [dx, dy] : cells) SetDropItem(cell->x + dx, cell->y + dy);
    if (auto* tile = cell->GetComponent<engine::SpriteRenderer>()) tile->color(tint);
}

namespace {

// Returns the chosen cell index and reports through place which candidate it was, because later
// choices depend on the position in the list as well as on the cell. An empty list gives -1.
std::int32_t Pick(const std::vector<std::int32_t>& candidates, std::size_t& place) {
    place = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
    return candidates.empty() ? -1 : candidates[place];
}

engine::Vector3 PointOf(const engine::Ref<engine::GameObject>& obstacle) {
    const Obstacle* parts = obstacle ? obstacle->GetComponent<Obstacle>() : nullptr;
    return parts && parts->position ? parts->position->transform()->position() : engine::Vector3{};
}

} // namespace

// Lays the obstacles in a fixed order, as later ones depend on earlier ones: snake 1 on ladder 2,
// ladder 3's candidates on ladder 2's place, and snake 2 on ladder 3. It also records the points
// that the tutorial reads by number, so the order of the push_back calls is part of what the
// tutorial relies on.
void BoardGameManager::SetLadderList() {
    // Offsets are column then row, from the foot of a ladder or the head of a snake. A ladder at
    // column 6, row 1 reserves columns 5 and 6 on rows 1 to 3; a snake reserves its own cell, the
    // one to its right, and two on the row below.
    const std::vector<std::pair<int, int>> ladderCells{{0, 0}, {0, 1}, {0, 2}, {-1, 0}, {-1, 1}, {-1, 2}};
    const std::vector<std::pair<int, int>> snakeCells{{0, 0}, {1, 0}, {1, -1}, {2, -1}};
    std::size_t place = 0;
    ladder1Index = Pick(row1, place);
    ReserveAround(ladder1.get(), ladder1Index, ladderCells, kGreen);
    // Both points are read after ReserveAround has moved the ladder, so they belong to its place
    // in this game.
    if (ladder1) {
        stepPositionList.push_back(ladder1->transform()->position());
        stepPositionList.push_back(PointOf(ladder1));
    }
    std::size_t ladder2Place = 0;
    ladder2Index = Pick(row2, ladder2Place);
    ReserveAround(ladder2.get(), ladder2Index, ladderCells, kGreen);
    // Snake 1 goes on the cell just before ladder 2's foot, provided that cell's index is at most
    // 19. A foot at 15 puts the snake's head at 14.
    if (ladder2Index - 1 <= 19) {
        snake1Index = ladder2Index - 1;
        ReserveAround(snake1.get(), snake1Index, snakeCells, kRed);
        if (snake1) {
            stepPositionList.push_back(snake1->transform()->position());
            stepPositionList.push_back(PointOf(snake1));
        }
    }
    // Works on a copy, so row3 itself stays whole. When ladder 2 took its second candidate, the
    // last two candidates for ladder 3 are dropped.
    std::vector<std::int32_t> ladder3Rows = row3;
    if (ladder2Place == 1 && ladder3Rows.size() >= 2) ladder3Rows.resize(ladder3Rows.size() - 2);
    ladder3Index = Pick(ladder3Rows, place);
    ReserveAround(ladder3.get(), ladder3Index, {{0, 0}, {0, 1}, {0, 2}}, kGreen);
    // The sign is the step along the path from ladder 3's foot to snake 2's head: +1 for the first
    // candidate, -1 for another.
    SetSnake2(static_cast<std::int32_t>(place), place == 0 ? 1 : -1);
    snake3Index = Pick(row5, place);
    ReserveAround(snake3.get(), snake3Index, snakeCells, kRed);
    for (const auto& obstacle : {ladder1, ladder2, ladder3, snake1, snake2, snake3})
        if (obstacle) obstacle->SetActive(true);
    // Items come last, since SetItem collects the cells that the obstacles above have left
    // unreserved.
    SetItem();
}

// Snake 2 lies beside ladder 3's foot: on its right when the ladder took the first candidate,
// else on its left, turned.
void BoardGameManager::SetSnake2(std::int32_t, std::int32_t value) {
    snake2Index = ladder3Index + value;
    CellPath* head = CellAt(snake2Index);
    if (!head) return;
    // The body goes one row down and then one column against the sign. A head at column 5, row 2
    // with value 1 reserves that cell, (5, 1) and (4, 1).
    ReserveAround(snake2.get(), snake2Index, {{0, 0}, {0, -1}, {-value, -1}}, kRed);
    if (value == -1) {
        if (snake2) snake2->transform()->rotation(engine::Quaternion::Euler(-90.0f, 90.0f, 0.0f));
        isSnakeLeft = true;
    }
    // The tail is the last of the reserved cells. Its path index is read from the object's name,
    // the same sum CellPath::Start does, so it does not depend on that cell having started.
    // CheckPositionCharacter later sends the piece to this index.
    const auto tail = tempPathDict.find({head->x - value, head->y - 1});
    if (tail != tempPathDict.end() && tail->second)
        tempSnakeIndex = engine::TryParseInt32(tail->second->gameObject()->name()).value_or(0) - 1;
}

// Draws a cell and removes it from the list, so no cell is given out twice. The last two entries
// are held back: with 12 candidates the draw covers places 0 to 9, and with two or fewer left the
// result is null.
CellPath* BoardGameManager::RandomItemPostiion() {
    const int candidates = static_cast<int>(tempPathList.size()) - 2;
    if (candidates <= 0) return nullptr;
    const auto place = static_cast<std::size_t>(engine::Random::Range(0, candidates));
    CellPath* cell = tempPathList[place].get();
    tempPathList.erase(tempPathList.begin() + static_cast<std::ptrdiff_t>(place));
    return cell;
}

// An item or a coin put on the cell: the cell marked with its ability and its picture kept.
void BoardGameManager::Place(engine::GameObject* placed, CellPath& cell) {
    placed->transform()->position(cell.transform()->position());
    const Item* item = placed->GetComponent<Item>();
    cell.isItem = true;
    cell.ability = item ? item->ability : ItemAbility::Coin;
    // One picture is kept for each ability, so a second coin replaces the first one's entry.
    // SetItemAbility shows this picture in the pop-up.
    if (auto* picture = placed->GetComponentInChildren<engine::SpriteRenderer>(true))
        itemDict.insert_or_assign(cell.ability, picture);
    placed->SetActive(true);
}

void BoardGameManager::SetItem() {
    // Cells are added in path order, so the two that RandomItemPostiion holds back are the free
    // cells furthest along.
    for (std::int32_t index = kFirstItemCell; index < static_cast<std::int32_t>(path.size()); ++index)
        if (CellPath* cell = CellAt(index); cell && cell->isDropItem) tempPathList.emplace_back(cell);
    if (!SchoolMode() && coin) {
        for (int coins = 0; coins < 2; ++coins) {
            CellPath* cell = RandomItemPostiion();
            if (!cell) break;
            engine::GameObject* copy = engine::Object::Instantiate(coin);
            // The first coin's place becomes the tutorial's next point; the second coin is not
            // recorded.
            if (coins == 0) stepPositionList.push_back(cell->transform()->position());
            // The key is the cell's path index taken from its name, which matches the cellIndex
            // that NextTurn searches by when the coin is collected.
            indexCoinList.insert_or_assign(engine::TryParseInt32(cell->gameObject()->name()).value_or(0) - 1, copy);
            Place(copy, *cell);
        }
    }
    // Fewer than three finished games put no ability items on the board; the coins are already
    // placed by then.
    if (completedPlays >= 0 && completedPlays < 3) return;
    // indexItemLock is the highest item in play, not a count: 3 to 9 games give item 0, 10 to 19
    // add item 1, 20 to 24 item 2, and 25 or more item 3. After 12 games items 0 and 1 are placed.
    if (completedPlays >= 3 && completedPlays <= 9) indexItemLock = 0;
    else if (completedPlays >= 10 && completedPlays <= 19) indexItemLock = 1;
    else if (completedPlays >= 20 && completedPlays <= 24) indexItemLock = 2;
    else {
        indexItemLock = 3;
        if (completedPlays > 25) completedPlays = 25;
    }
    // The stored flags are set in the callback handed to UnlockItem, while the items for this game
    // are placed below without waiting for it.
    if (!SchoolMode() && itemShowLock)
        itemShowLock->UnlockItem(completedPlays, engine::BindTo(this, [this] {
                                     const auto data = LocalDataPlayer::ChildrenGameData();
                                     if (!data) return;
                                     // A stored list shorter than the items grows to their count first.
                                     if (!data->boardGame.unlocked_item) data->boardGame.unlocked_item.emplace();
                                     std::vector<bool>& flags = *data->boardGame.unlocked_item;
                                     if (flags.size() < itemList.size()) flags.resize(itemList.size(), false);
                                     for (std::int32_t i = 0;
                                          i <= indexItemLock && static_cast<std::size_t>(i) < flags.size(); ++i)
                                         flags[static_cast<std::size_t>(i)] = true;
                                     SendGameData();
                                 }));
    for (std::int32_t i = 0; i <= indexItemLock && static_cast<std::size_t>(i) < itemList.size(); ++i) {
        CellPath* cell = RandomItemPostiion();
        // The cell has already left the list by this test, so an empty item slot still uses one
        // up.
        if (!cell || !itemList[static_cast<std::size_t>(i)]) continue;
        Place(itemList[static_cast<std::size_t>(i)].get(), *cell);
    }
}
