/*
 * Builds the whole snakes-and-ladders scene in code and wires its objects onto one
 * BoardGameManager. Build keeps the manager's object inactive while the helpers fill its fields,
 * and switches it on as the last step. The helpers depend on their order: the cameras come before
 * the tutorial, which takes the main camera, and the dice comes before the tutorial and the tap
 * hint, which both use the manager's diceScript. Parallel lists tie the parts together by place,
 * so mascots, camera targets, icons, item pictures and abilities must keep matching orders. Module
 * packs Build with the scene's name.
 */
#include "playroom/games/boardgame/SnakeLadderScene.h"

#include "playroom/games/boardgame/BGScrollViewSystem.h"
#include "playroom/games/boardgame/BoardCharacter.h"
#include "playroom/games/boardgame/BoardGameManager.h"
#include "playroom/games/boardgame/BoardGameTutorial.h"
#include "playroom/games/boardgame/CameraSwitch.h"
#include "playroom/games/boardgame/DiceScript.h"
#include "playroom/games/boardgame/ItemLock.h"
#include "playroom/games/boardgame/PopUpItem.h"
#include "playroom/room/shop/ShopLayout.h"

#include "activities/tracing/playroomgames/GameParts.h"
#include "learning/RDSoundController.h"
#include "learning/rewards/ResultParticleManage.h"

#include "backend/localization/UILocalization.h"
#include "backend/scenes/SceneName.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Quaternion.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraBrain.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualCamera.h"

#include <array>
#include <memory>
#include <string>

namespace SnakeLadderScene {
namespace {

// The board lies on the ground (x across, z away from the camera), a cell 1.2 wide and 1.4 deep;
// the dice rests on its stand in front of it, over the zone that reads its roll.
constexpr float kCellWidth = 1.2f;
constexpr float kCellDepth = 1.4f;
// The dice's box is one unit wide, so at y 0.5 it rests on the ground at y 0. It covers z -4.7 to
// -3.7, clear of the board, whose front row is centred on z -2.8 and ends at -3.5.
constexpr engine::Vector3 kDiceStand{0.0f, 0.5f, -4.2f};
constexpr engine::Vector3 kZone{0.0f, 0.1f, -4.2f};
// Around kZone this covers heights 0 to 0.2, low enough to meet the bottom side's collider and
// miss those halfway up the dice, which begin at 0.4.
constexpr engine::Vector3 kZoneSize{3.0f, 0.2f, 2.0f};
constexpr engine::Vector3 kGroundSize{30.0f, 1.0f, 30.0f};
// Half the edge of the dice's unit box, which puts each side's collider at the centre of its face.
constexpr float kSideOffset = 0.5f;
constexpr float kSideSize = 0.2f;
constexpr engine::Vector3 kTopDownAt{0.0f, 11.0f, -8.0f};
constexpr engine::Vector3 kStartAt{0.0f, 8.0f, -10.0f};
constexpr engine::Vector3 kFollowOffset{0.0f, 5.0f, -4.5f};
constexpr float kBlendSeconds = 1.0f;
// Half the gap between the two players: the mascot stands 0.3 to the left of the first cell's
// centre and the bot 0.3 to the right, so they are 0.6 apart on a cell 1.2 wide.
constexpr float kPieceApart = 0.3f;
constexpr engine::Vector2 kHandAt{90.0f, -170.0f};
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr int kLabelFont = 40;
constexpr int kRollFont = 120;
constexpr engine::Color kBoardTile{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kVeil{0.0f, 0.0f, 0.0f, 0.6f};
// The place in this list is also the mascot's CharacterType value, its place among the camera
// targets and its place in characterIcon, and the name is its avatar picture's name. A change of
// order has to be made in all of them.
constexpr std::array<const char*, 4> kMascots{"Pira", "Dovo", "Frillo", "Ombly"};
constexpr const char* kFolder = "Scenes/Games/SnakeLadder/";
// The candidate cells: ladder 1 on the first row, ladder 2 on the second (so that snake 1's head
// is cell 14 or 15), ladder 3 on the third, snake 3's head on the last row's 43 to 46.
const std::vector<std::int32_t> kRow1{2, 3, 4};
const std::vector<std::int32_t> kRow2{15, 16};
const std::vector<std::int32_t> kRow3{25, 26, 27, 28};
const std::vector<std::int32_t> kRow5{43, 44, 45, 46};
// The items in the order they unlock, by what they do.
constexpr std::array<ItemAbility, 4> kItems{ItemAbility::PlusDice, ItemAbility::MoveBack2Spaces,
                                            ItemAbility::SwapPositions, ItemAbility::RandomItem};
// The tutorial's lines: the board, ladder 1's foot and top, snake 1's head and tail, the coin.
constexpr std::array<const char*, 6> kTutorialTexts{"snake_and_ladder_tutorial_0", "snake_and_ladder_tutorial_1",
                                                    "snake_and_ladder_tutorial_2", "snake_and_ladder_tutorial_3",
                                                    "snake_and_ladder_tutorial_4", "snake_and_ladder_tutorial_5"};
// Indexed by the value of ItemAbility, not by the unlock order of kItems. The pop-up's sprite list
// is filled in this order too, and PopUpItem casts a picture's place straight to an ability, so a
// moved name would show one item and play another.
constexpr std::array<const char*, 5> kItemPictures{"PlusDice", "MoveBack", "Swap", "RandomItem", "Coin"};
// The finished games that unlock each item, and the unlock list's layout.
constexpr std::array<int, 4> kUnlockGames{3, 10, 20, 25};
constexpr engine::Vector2 kUnlockPanel{900.0f, 320.0f};
// Narrower than its row on purpose of scrolling: four displays of 200 with three gaps of 40 take
// 920, against a view of 700.
constexpr engine::Vector2 kUnlockView{700.0f, 220.0f};
constexpr engine::Vector2 kUnlockDisplay{200.0f, 200.0f};
constexpr float kUnlockGap = 40.0f;

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Resources::Load<engine::Sprite>(name);
}

// The path winds up the board: even rows run left to right, odd rows right to left, so that
// following cells touch at the turn. The 4.5 and 2 centre ten columns and five rows on the origin.
// With kColumns at 10, index 9 is at x 5.4, z -2.8, and index 10 is row 1, place 0, column 9, so x
// 5.4, z -1.4, directly behind it.
engine::Vector3 CellPosition(int index) {
    const int row = index / BoardGameManager::kColumns;
    const int place = index % BoardGameManager::kColumns;
    const int column = row % 2 == 0 ? place : BoardGameManager::kColumns - 1 - place;
    return {(static_cast<float>(column) - 4.5f) * kCellWidth, 0.0f, (static_cast<float>(row) - 2.0f) * kCellDepth};
}

// An offset of so many columns and rows on the board.
constexpr engine::Vector3 Cells(float columns, float rows) { return {columns * kCellWidth, 0.0f, rows * kCellDepth}; }

// The position is local to the parent when there is one, and a world position for an object
// without a parent.
engine::GameObject* Thing(const std::string& name, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent, false);
    object->transform()->localPosition(at);
    return object;
}

// A picture lying flat on the board.
engine::SpriteRenderer* Flat(const std::string& name, engine::Transform* parent, const std::string& picture,
                             engine::Quaternion turn = engine::Quaternion::identity()) {
    engine::GameObject* model = Thing(name, parent, {});
    // The picture is first tipped by 90 degrees to lie on the ground and then given the turn. The
    // order matters to Snake, which passes the inverse of its parent's rotation here.
    model->transform()->localRotation(turn * engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* renderer = model->AddComponent<engine::SpriteRenderer>();
    renderer->sprite(Picture(picture));
    return renderer;
}

// Lays the cells in walking order, so a place in path is a step count from the start. The names
// begin at 1 while the indexes begin at 0: path[0] is the cell named \"1\" and path[49] the one
// named \"50\".
void BuildBoard(BoardGameManager& manager, engine::Transform* board) {
    for (int index = 0; index < 50; ++index) {
        engine::GameObject* cell = Thing(std::to_string(index + 1), board, CellPosition(index));
        cell->AddComponent<CellPath>();
        cell->AddComponent<engine::SpriteRenderer>()->sprite(Picture(std::string(kFolder) + "Cell"));
        // The picture sits on the cell object itself, so the cell's own axes are tipped with it;
        // anything parented to a cell would be tipped as well.
        cell->transform()->localRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        cell->GetComponent<engine::SpriteRenderer>()->color(kBoardTile);
        manager.path.emplace_back(cell);
    }
    manager.row1 = kRow1;
    manager.row2 = kRow2;
    manager.row3 = kRow3;
    manager.row5 = kRow5;
}

// A ladder with its top point so many columns and rows from its foot.
engine::GameObject* Ladder(const std::string& name, engine::Transform* board, engine::Vector3 top) {
    engine::GameObject* ladder = Thing(name, board, {});
    Flat("Model", ladder->transform(), std::string(kFolder) + "Ladder");
    // The top point is a child of the ladder, so it moves along wherever the ladder is set. With
    // ten columns, Ladder1 on index 4 (column 4, row 0) has its top one column left and two rows
    // up: column 3, row 2, which is index 23.
    ladder->AddComponent<Obstacle>()->position = Thing("Top", ladder->transform(), top);
    ladder->SetActive(false);
    return ladder;
}

// A snake with its slide's waypoints (the last one at its tail), authored in its own frame.
engine::GameObject* Snake(const std::string& name, engine::Transform* board, engine::Quaternion frame,
                          std::initializer_list<engine::Vector3> waypoints) {
    // The waypoints are given as offsets on the board, and the frame is the rotation under which
    // they must hold. Each one is stored multiplied by the frame's inverse, so the snake's own
    // rotation cancels it out. Turning the snake to another rotation later turns its slide as
    // well.
    engine::GameObject* snake = Thing(name, board, {});
    snake->transform()->localRotation(frame);
    // The model gets the inverse turn for the same reason: frame times inverse leaves just the tip
    // of 90 degrees, so the picture lies flat whatever frame is passed.
    Flat("Model", snake->transform(), std::string(kFolder) + "Snake", engine::Quaternion::Inverse(frame));
    auto* obstacle = snake->AddComponent<Obstacle>();
    int point = 0;
    for (const engine::Vector3& at : waypoints)
        obstacle->positionList.emplace_back(
            Thing("Point" + std::to_string(point++), snake->transform(), engine::Quaternion::Inverse(frame) * at));
    // The tail is the last waypoint, so the list must hold at least one; back() on an empty list
    // is undefined.
    obstacle->position = obstacle->positionList.back();
    snake->SetActive(false);
    return snake;
}

void BuildObstacles(BoardGameManager& manager, engine::Transform* board) {
    manager.ladder1 = Ladder("Ladder1", board, Cells(-1.0f, 2.0f));
    manager.ladder2 = Ladder("Ladder2", board, Cells(-1.0f, 2.0f));
    manager.ladder3 = Ladder("Ladder3", board, Cells(0.0f, 2.0f));
    const engine::Quaternion flat = engine::Quaternion::identity();
    // The slide goes two columns right and one row towards the camera. With ten columns, a head on
    // index 14 (column 5, row 1) ends at column 7, row 0, which is index 7.
    manager.snake1 = Snake("Snake1", board, flat, {Cells(1.0f, -0.5f), Cells(2.0f, -1.0f)});
    // Snake 2 turned to (-90, 90, 0) lies the other way round: its frame is chosen so that the turn
    // mirrors its slide across the board (a half turn about the board's depth).
    const engine::Quaternion mirrored =
        engine::Quaternion::Euler(0.0f, 0.0f, 180.0f) * engine::Quaternion::Euler(-90.0f, 90.0f, 0.0f);
    // Once the snake is turned to (-90, 90, 0), that turn cancels its part of the frame and leaves
    // the half turn, which flips x and keeps z. The tail authored at one column left and one row
    // down, (-1.2, 0, -1.4), then lies at (1.2, 0, -1.4), one column right and one row down.
    manager.snake2 = Snake("Snake2", board, mirrored, {Cells(-0.5f, -0.5f), Cells(-1.0f, -1.0f)});
    manager.snake3 = Snake("Snake3", board, flat, {Cells(1.0f, -0.5f), Cells(2.0f, -1.0f)});
}

// The model's animator: walking, the cheers and the tears, the variant and the direction.
std::shared_ptr<engine::AnimatorController> PieceController(const std::string& name) {
    // Each call makes a new controller, so no two pieces share one. The parameters are found by
    // name, so a renamed string has to be changed wherever the flag or value is set.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    for (const char* flag : {"move", "funny", "cry"})
        controller->parameters.push_back({flag, engine::AnimatorControllerParameterType::Bool});
    for (const char* value : {"Blend01", "BlendDirection"})
        controller->parameters.push_back({value, engine::AnimatorControllerParameterType::Float});
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.states.push_back({"Idle", "", 1.0f, {}});
    controller->layers.push_back(std::move(layer));
    return controller;
}

SnakeAndLadder::Character* Piece(const std::string& name, engine::Transform* board, CharacterType type,
                                 const std::string& picture, float apart) {
    // The root stands on the first cell, moved sideways by apart. The picture and animator go on
    // the child Figure, which can therefore move without moving the root that the cameras follow.
    engine::GameObject* piece = Thing(name, board, CellPosition(0) + engine::Vector3{apart, 0.0f, 0.0f});
    auto* character = piece->AddComponent<SnakeAndLadder::Character>();
    character->characterType = type;
    // The stand and the figure share the offset of 0.6 above the root, so the figure begins
    // exactly at its startPoint.
    character->startPoint = Thing("Stand", piece->transform(), {0.0f, 0.6f, 0.0f});
    engine::GameObject* figure = Thing("Figure", piece->transform(), {0.0f, 0.6f, 0.0f});
    figure->AddComponent<engine::SpriteRenderer>()->sprite(Picture(picture));
    // The Animator goes on before CharacterAnim, so it is already on the object when that
    // component is added.
    figure->AddComponent<engine::Animator>()->runtimeAnimatorController(PieceController(name));
    character->spriteObject = figure;
    character->charAnimator = figure->AddComponent<SnakeAndLadder::CharacterAnim>();
    return character;
}

void BuildPieces(BoardGameManager& manager, CameraSwitch& cameras, engine::Transform* board) {
    // Pointers to the manager's and the camera switch's separate fields, so that one loop can fill
    // both. They follow the order of kMascots; swapping two entries in one array would make the
    // camera follow the wrong piece.
    std::array<engine::Ref<engine::GameObject>*, 4> pieces{&manager.characterPira, &manager.characterDovo,
                                                           &manager.characterFrilloMonster, &manager.characterOmbly};
    std::array<engine::Ref<engine::Transform>*, 4> targets{&cameras.lookAtPira, &cameras.lookAtDovo,
                                                           &cameras.lookAtFrilloMonster, &cameras.lookAtOmbly};
    for (std::size_t i = 0; i < kMascots.size(); ++i) {
        SnakeAndLadder::Character* piece = Piece(kMascots[i], board, static_cast<CharacterType>(i),
                                                 std::string("Avatar/") + kMascots[i], -kPieceApart);
        // All four mascots are built on the same spot and hidden, which leaves the choice of the
        // one to show until the player's character is known. The bot's piece below is left active.
        piece->gameObject()->SetActive(false);
        *pieces[i] = piece->gameObject();
        *targets[i] = piece->transform();
    }
    // Dovo stands in as the first player's piece at this point. The loop above must have run,
    // since it fills characterDovo.
    manager.character1 = manager.characterDovo;
    manager.character2 =
        Piece("Bot", board, CharacterType::Robot, std::string(kFolder) + "Bot", kPieceApart)->gameObject();
}

void BuildItems(BoardGameManager& manager, engine::Transform* board) {
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        // The list keeps the unlock order, while the name and picture are looked up by the
        // ability's value. The items stay hidden at the board's origin until they are given a
        // place.
        engine::GameObject* item =
            Thing(std::string("Item") + kItemPictures[static_cast<std::size_t>(kItems[i])], board, {});
        item->AddComponent<Item>()->ability = kItems[i];
        Flat("Picture", item->transform(), std::string(kFolder) + kItemPictures[static_cast<std::size_t>(kItems[i])]);
        item->SetActive(false);
        manager.itemList.emplace_back(item);
    }
    // The coin is registered as a template and not put into itemList: it has no parent and is
    // inactive, so a copy has to be activated and placed on the board.
    manager.coin = engine::ObjectTemplate::FindOrRegister("SnakeLadder/Coin", [] {
        engine::GameObject* coin = Thing("Coin", nullptr, {});
        coin->AddComponent<Item>()->ability = ItemAbility::Coin;
        Flat("Picture", coin->transform(), std::string(kFolder) + "Coin");
        coin->SetActive(false);
        return coin;
    });
}

engine::VirtualCamera* View(const std::string& name, engine::Vector3 at, engine::Vector3 lookAt) {
    engine::GameObject* view = Thing(name, nullptr, at);
    view->transform()->LookAt(lookAt);
    return view->AddComponent<engine::VirtualCamera>();
}

void BuildCameras(CameraSwitch& cameras) {
    engine::GameObject* eye = Thing("Main Camera", nullptr, kTopDownAt);
    // The tag is what Camera::main() looks for. Build takes the tutorial's world camera from it
    // and CameraSet::Start reads its aspect, so without the tag both would go without a camera.
    eye->tag("MainCamera");
    eye->transform()->LookAt(engine::Vector3{});
    eye->AddComponent<engine::Camera>();
    // This object alone renders. The three views below are virtual cameras, and the brain moves
    // this camera to the one with the highest priority, taking a second for the blend.
    eye->AddComponent<engine::CameraBrain>()->defaultBlendTime(kBlendSeconds);
    cameras.startCamera = View("StartCamera", kStartAt, engine::Vector3{});
    cameras.topDownCamera = View("TopDownCamera", kTopDownAt, engine::Vector3{});
    // The follow view starts at the top-down place and has no target yet: CameraSwitch::Start
    // gives it the piece of the selected character, and the offset then sets it behind and above
    // that piece.
    engine::VirtualCamera* follow = View("FollowCamera", kTopDownAt, engine::Vector3{});
    follow->followOffset(kFollowOffset);
    cameras.followPlayer = follow;
    // Each view has to be listed here, because SwitchCamera lowers the priority of listed cameras
    // and no others.
    cameras.cameras = {cameras.startCamera, cameras.topDownCamera, cameras.followPlayer};
    cameras.gameObject()->AddComponent<CameraSet>()->topDownCamera = cameras.topDownCamera;
}

DiceScript* BuildDice(BoardGameManager& manager) {
    // The box is centred half its thickness below zero, at y -0.5, so its upper surface is at y 0,
    // level with the board.
    engine::GameObject* ground = Thing("Ground", nullptr, {0.0f, -kGroundSize.y / 2.0f, 0.0f});
    // DiceScript compares this tag to play the impact sound, so a ground without it would be
    // silent.
    ground->tag("Ground");
    ground->AddComponent<engine::BoxCollider>()->size(kGroundSize);
    engine::GameObject* zone = Thing("DiceZone", nullptr, kZone);
    auto* zoneBox = zone->AddComponent<engine::BoxCollider>();
    zoneBox->size(kZoneSize);
    // As a trigger the zone reports what is inside it without holding the dice up.
    zoneBox->isTrigger(true);
    zone->AddComponent<DiceCheckZoneScript>();

    engine::GameObject* dice = Thing("Dice", nullptr, kDiceStand);
    dice->AddComponent<engine::BoxCollider>();
    dice->AddComponent<engine::Rigidbody>();
    Flat("Face", dice->transform(), std::string(kFolder) + "Dice");
    // Each face's collider, opposite faces adding up to 7.
    const std::array<engine::Vector3, 6> faces{engine::Vector3{0.0f, -1.0f, 0.0f},
                                               {1.0f, 0.0f, 0.0f},
                                               {0.0f, 0.0f, 1.0f},
                                               {0.0f, 0.0f, -1.0f},
                                               {-1.0f, 0.0f, 0.0f},
                                               {0.0f, 1.0f, 0.0f}};
    for (std::size_t face = 0; face < faces.size(); ++face) {
        // The names are read back by DiceScript::SideOf and must stay Side1 to Side6. Being
        // children of the dice, the sides turn with it and lead the zone back to its script.
        engine::GameObject* side =
            Thing("Side" + std::to_string(face + 1), dice->transform(), faces[face] * kSideOffset);
        auto* box = side->AddComponent<engine::BoxCollider>();
        // At rest the bottom side's box spans heights -0.1 to 0.1 and overlaps the zone from 0 to
        // 0.1. The four upright sides span 0.4 to 0.6, so they stay out of it and one side is
        // read.
        box->size(engine::Vector3::one() * kSideSize);
        // The sides are triggers too, so they don't touch the ground as solid bodies and the dice
        // rolls on its own box.
        box->isTrigger(true);
    }
    auto* script = dice->AddComponent<DiceScript>();
    // A separate object without a parent, so it stays where it is while the dice jumps and falls.
    script->startPosition = Thing("DiceStand", nullptr, kDiceStand);
    engine::GameObject* shadow = Thing("Shadow", nullptr, kZone);
    script->diceShadow = Flat("Picture", shadow->transform(), std::string(kFolder) + "Shadow");
    // Each orientation lands one face down: 1, 6, 5, 2, 4, 3.
    script->diceList = {{0.0f, 0.0f, 0.0f},   {180.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f},
                        {0.0f, 0.0f, -90.0f}, {90.0f, 0.0f, 0.0f},  {-90.0f, 0.0f, 0.0f}};
    script->manager = &manager;
    return script;
}

// The board's sound library: each name on one of the app's sound effects.
void BuildSounds(engine::GameObject* root) {
    // The keys are the names passed to PlaySound, the dice's own startdice, RollDice and
    // diceimpact among them, and must match letter for letter. Several keys share a clip, so
    // changing one sound means pointing its key at another clip.
    struct Named {
        const char* key;
        const char* clip;
    };
    static constexpr Named kSounds[] = {{"startdice", "click"},  {"RollDice", "slide"},      {"diceimpact", "pop"},
                                        {"Hole", "slide"},       {"ShowItem", "pop"},        {"Victory", "celebrate"},
                                        {"Lose", "wrong"},       {"DovoYahoo", "celebrate"}, {"PiraYahoo", "celebrate"},
                                        {"DovoOh", "pop"},       {"PiraOh", "pop"},          {"DovoLaugh", "correct"},
                                        {"PiraLaugh", "correct"}};
    auto* sounds = root->AddComponent<RDSoundController>();
    sounds->soundData = std::make_shared<SFXData>();
    for (const Named& sound : kSounds)
        sounds->soundData->data.push_back(
            {sound.key, engine::Resources::Load<engine::AudioClip>(std::string("Sounds/SFX/") + sound.clip)});
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout, int font,
                    const std::string& text = {}) {
    engine::Text* label = QuorUI::MakeCentredLabel(name, parent, layout, font, text);
    label->color(engine::Color::white());
    return label;
}

void BuildTutorial(BoardGameManager& manager, BoardGameTutorial& tutorial, engine::Transform* root) {
    // The cast holds because Build passes the canvas's transform. Any other root must also have a
    // RectTransform, or the cast is undefined.
    tutorial.parentRect = static_cast<engine::RectTransform*>(root);
    for (int step = 0; step < static_cast<int>(kTutorialTexts.size()); ++step) {
        engine::RectTransform* holder = QuorUI::MakeRect("Step" + std::to_string(step), root, QuorUI::Fill());
        auto* part = holder->gameObject()->AddComponent<BoardGameStep>();
        engine::Image* pointer = QuorUI::MakeImage("Pointer", holder, QuorUI::At({}, {90.0f, 90.0f}));
        pointer->sprite(Picture("UI/Icons/finger"));
        // The pointer must not catch taps meant for what it points at.
        pointer->raycastTarget(false);
        part->stepPostionPoint = static_cast<engine::RectTransform*>(pointer->transform());
        engine::Text* text =
            Label("Text" + std::to_string(step), root, QuorUI::At({0.0f, 280.0f}, {900.0f, 80.0f}), kLabelFont);
        text->gameObject()->AddComponent<Localization::UILocalization>()->Key =
            kTutorialTexts[static_cast<std::size_t>(step)];
        // The holder and its text are both children of the root, so hiding a step doesn't hide its
        // line; each is switched by itself. The two lists are filled together, which keeps step n
        // and text n in the same place, and just the first pair starts visible.
        holder->gameObject()->SetActive(step == 0);
        text->gameObject()->SetActive(step == 0);
        tutorial.tutorialStep.emplace_back(part);
        tutorial.textStepList.emplace_back(text);
    }
    // The rectangle is the first line's, so kTutorialTexts must not be empty.
    tutorial.textRect = static_cast<engine::RectTransform*>(tutorial.textStepList.front()->transform());
    engine::Button* next = QuorUI::MakeButton("NextButton", root, QuorUI::At({500.0f, -280.0f}, {180.0f, 80.0f}));
    static_cast<engine::Image*>(next->targetGraphic())->sprite(Picture("UI/Icons/right"));
    tutorial.nextButton = next;
    // Copies the manager's reference as it is now, so the dice has to be built before this call.
    tutorial.diceScript = manager.diceScript;
    tutorial.manager = &manager;
}

// An arrow of the unlock list's scroll view, held to scroll.
ScrollviewButton* Arrow(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                        const std::string& picture) {
    engine::Image* arrow = QuorUI::MakeImage(name, parent, QuorUI::At(at, {70.0f, 70.0f}));
    arrow->sprite(Picture(picture));
    return arrow->gameObject()->AddComponent<ScrollviewButton>();
}

// The item-unlock displays, one an item in the order they unlock, each with its lock, its
// animators and the finished games it needs, in a scroll view moved by its arrows. Nothing in the
// game opens the list: the scene keeps it hidden under the item lock.
void BuildUnlockDisplays(BoardGameManager& manager, engine::Transform* root) {
    engine::RectTransform* unlock = QuorUI::MakeRect("ItemLock", root, QuorUI::Fill());
    auto* lock = unlock->gameObject()->AddComponent<ItemLock>();
    // The lock component sits on the full-size holder, which stays active; it is the panel inside
    // it that is hidden at the end.
    manager.itemShowLock = lock;
    engine::Image* panel = QuorUI::MakeImage("UnlockPanel", unlock, QuorUI::At({}, kUnlockPanel));
    panel->sprite(Picture(std::string(kFolder) + "PopUp"));
    engine::ScrollRect* scroll =
        ShopLayout::MakeRow("UnlockList", panel->transform(), QuorUI::At({}, kUnlockView), kUnlockGap);
    // The row is as wide as its displays, wider than the view: the arrows scroll it.
    scroll->content()->gameObject()->AddComponent<engine::ContentSizeFitter>()->horizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        const char* picture = kItemPictures[static_cast<std::size_t>(kItems[i])];
        engine::Image* display =
            QuorUI::MakeImage(std::string("ItemShow") + picture, scroll->content(), QuorUI::At({}, kUnlockDisplay));
        display->sprite(Picture(std::string(kFolder) + picture));
        auto* show = display->gameObject()->AddComponent<ItemShow>();
        engine::Image* locked = QuorUI::MakeImage("PanelLock", display->transform(), QuorUI::Fill());
        locked->sprite(Picture("UI/Icons/lock"));
        show->panelLock = locked->gameObject();
        show->unlockAnimator = GameParts::AddStateAnimator(display->gameObject(), {"Idle", "Unlock"});
        show->snakeUnlock = GameParts::AddStateAnimator(locked->gameObject(), {"Idle", "Unlock"});
        // Shows the needed count from kUnlockGames by the same index as kItems, so the first
        // display reads 3 and the last 25.
        show->showRoundText = Label("ShowRoundText", display->transform(),
                                    QuorUI::At({0.0f, -kUnlockDisplay.y / 2.0f}, {kUnlockDisplay.x, 50.0f}), kLabelFont,
                                    std::to_string(kUnlockGames[i]));
        lock->itemShowList.emplace_back(show);
    }
    auto* arrows = scroll->gameObject()->AddComponent<BGScrollViewSystem>();
    // Half the view plus a margin: the side arrows sit 400 from the centre and the upper and lower
    // ones 120. With arrows of 70 they reach 435 and 155, just inside the panel's half size of 450
    // by 160.
    const float side = kUnlockView.x / 2.0f + 50.0f;
    const float edge = kUnlockView.y / 2.0f + 10.0f;
    arrows->leftButton = Arrow("LeftButton", panel->transform(), {-side, 0.0f}, "UI/Icons/left");
    arrows->rightButton = Arrow("RightButton", panel->transform(), {side, 0.0f}, "UI/Icons/right");
    arrows->botButton = Arrow("BottomButton", panel->transform(), {0.0f, -edge}, "UI/Icons/down");
    arrows->topButton = Arrow("TopButton", panel->transform(), {0.0f, edge}, "UI/Icons/up");
    panel->gameObject()->SetActive(false);
}

void BuildCanvas(BoardGameManager& manager, engine::Transform* root) {
    manager.numRoll = Label("NumRoll", root, QuorUI::At({0.0f, 120.0f}, {200.0f, 160.0f}), kRollFont);
    // The animator's state names are matched as strings, so numRollAnim1 has to stay the same
    // where it is played.
    GameParts::AddStateAnimator(manager.numRoll->gameObject(), {"Idle", "numRollAnim1"});
    manager.subtitleText = Label("Subtitle", root, QuorUI::At({0.0f, -300.0f}, {1000.0f, 80.0f}), kLabelFont);
    manager.subtitleText->gameObject()->SetActive(false);
    engine::Button* back = QuorUI::MakeButton("BackButton", root, QuorUI::At({-590.0f, 310.0f}, {80.0f, 80.0f}));
    static_cast<engine::Image*>(back->targetGraphic())->sprite(Picture("UI/Icons/back"));
    manager.backButton = back;
    engine::Image* jewel = QuorUI::MakeImage("CoinIcon", root, QuorUI::At({470.0f, 310.0f}, {60.0f, 60.0f}));
    jewel->sprite(Picture("UI/Icons/coin"));
    manager.coinShowText = Label("CoinShowText", root, QuorUI::At({560.0f, 310.0f}, {120.0f, 60.0f}), kLabelFont, "0");

    engine::Image* popup = QuorUI::MakeImage("PopUpItem", root, QuorUI::At({}, {320.0f, 320.0f}));
    popup->sprite(Picture(std::string(kFolder) + "PopUp"));
    auto* pop = popup->gameObject()->AddComponent<PopUpItem>();
    pop->itemShow = QuorUI::MakeImage("ItemShow", popup->transform(), QuorUI::At({}, {200.0f, 200.0f}));
    // Filled in the order of kItemPictures so that a picture's place is its ability's value, which
    // PopUpItem::RandomItem relies on when it reports what was drawn.
    for (const char* name : kItemPictures) pop->itemSpriteList.push_back(Picture(std::string(kFolder) + name));
    popup->gameObject()->SetActive(false);
    manager.popupItem = pop;
    engine::Image* frame = QuorUI::MakeImage("FrameCoinShow", root, QuorUI::At({0.0f, -200.0f}, {260.0f, 80.0f}));
    frame->sprite(Picture(std::string(kFolder) + "PopUp"));
    Label("Text", frame->transform(), QuorUI::Fill(), kLabelFont, "+2");
    frame->gameObject()->SetActive(false);
    manager.frameCoinShow = frame->gameObject();

    BuildUnlockDisplays(manager, root);

    engine::Image* veil = QuorUI::MakeImage("EndConditionPanel", root, QuorUI::Fill());
    veil->color(kVeil);
    // The end panel is hidden twice, by a scale of zero and by being inactive. Showing it takes
    // both activating it and scaling it up; the zero scale lets it grow from nothing.
    veil->transform()->localScale(engine::Vector3::zero());
    engine::Image* panel = QuorUI::MakeImage("EndConditionFrame", veil->transform(), QuorUI::At({}, {520.0f, 360.0f}));
    panel->sprite(Picture(std::string(kFolder) + "PopUp"));
    manager.textWin = Label("TextWin", panel->transform(), QuorUI::At({0.0f, 110.0f}, {480.0f, 80.0f}), kLabelFont);
    engine::Image* coinPicture =
        QuorUI::MakeImage("CoinObject", panel->transform(), QuorUI::At({-60.0f, -30.0f}, {100.0f, 100.0f}));
    coinPicture->sprite(Picture("UI/Icons/coin"));
    manager.coinObject = coinPicture->gameObject();
    manager.textShowCorrectCoin =
        Label("TextShowCorrectCoin", panel->transform(), QuorUI::At({60.0f, -30.0f}, {120.0f, 80.0f}), kRollFont / 2);
    veil->gameObject()->SetActive(false);
    // The manager gets both parts: the veil that darkens the whole screen and the frame inside it.
    // The frame is a child, so the veil's scale and active state carry over to it.
    manager.endConditionPanel = veil->gameObject();
    manager.endConditionFrame = panel->gameObject();
}

} // namespace

void Build(engine::Scene) {
    engine::GameObject* holder = engine::GameObject::Create("BoardGameManager");
    // Components on an inactive object don't start, so the manager can't run with half its fields
    // set. Anything added to the holder later, such as the sound controller, waits with it.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<BoardGameManager>();
    auto* cameras = engine::GameObject::Create("CameraSwitch")->AddComponent<CameraSwitch>();
    manager->cameraSwitch = cameras;
    BuildCameras(*cameras);
    engine::Transform* board = Thing("Board", nullptr, {})->transform();
    BuildBoard(*manager, board);
    BuildObstacles(*manager, board);
    BuildPieces(*manager, *cameras, board);
    BuildItems(*manager, board);
    manager->diceScript = BuildDice(*manager);
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("SnakeLadderCanvas", 0, kLayout);
    BuildCanvas(*manager, canvas->transform());
    // The tap hint beside the dice, shown while the dice takes the child's tap.
    engine::Image* hand = QuorUI::MakeImage("Hand", canvas->transform(), QuorUI::At(kHandAt, {90.0f, 90.0f}));
    hand->sprite(Picture("UI/Icons/finger"));
    // The hint lies over the play area, so it lets taps through to the dice underneath.
    hand->raycastTarget(false);
    hand->gameObject()->SetActive(false);
    manager->diceScript->hand = hand->gameObject();
    // The icons share one place on the screen and start hidden, so one at a time should be shown.
    // They are added in the order of kMascots, which makes characterIcon indexable by the
    // character's type.
    for (const char* name : kMascots) {
        engine::Image* icon = QuorUI::MakeImage(std::string("Icon") + name, canvas->transform(),
                                                QuorUI::At({-480.0f, 310.0f}, {70.0f, 70.0f}));
        icon->sprite(Picture(std::string("Avatar/") + name));
        icon->gameObject()->SetActive(false);
        manager->characterIcon.emplace_back(icon->gameObject());
    }
    auto* tutorial = QuorUI::MakeRect("Tutorial", canvas->transform(), QuorUI::Fill())
                         ->gameObject()
                         ->AddComponent<BoardGameTutorial>();
    BuildTutorial(*manager, *tutorial, canvas->transform());
    // Needs the tagged camera from BuildCameras, which has run by now.
    tutorial->worldCamera = engine::Camera::main();
    // The same spot as the mascots' own start, (-5.7, 0, -2.8): the first cell's centre moved 0.3
    // to the left.
    tutorial->characterStartPosition =
        Thing("CharacterStart", nullptr, CellPosition(0) + engine::Vector3{-kPieceApart, 0.0f, 0.0f});
    manager->boardGameTutorial = tutorial;
    engine::GameObject* coins = engine::Object::Instantiate(ResultParticleManage::Template());
    manager->canvasCoin = coins;
    // The true makes the search include inactive children, so the component is found even when the
    // coin screen starts hidden. Without a coin screen coinResult is null, and the check below
    // skips the veil.
    manager->coinResult = coins ? coins->GetComponentInChildren<ResultParticleManage>(true) : nullptr;
    // The jewel counter stays up over the board; the coin screen's veil darkens it and takes its
    // taps only once the end's coins fly.
    if (manager->coinResult && manager->coinResult->blockRaycast) {
        manager->coinResult->blockRaycast->color({0.0f, 0.0f, 0.0f, 0.0f});
        manager->coinResult->blockRaycast->raycastTarget(false);
    }
    manager->soundMusic = engine::Resources::Load<engine::AudioClip>("Sounds/BGM/bgm_play");
    BuildSounds(holder);
    // Must stay last: this lets the manager start, and by now its dice, cameras, canvas, tutorial
    // and sounds are in place.
    holder->SetActive(true);
}

// Describes the game to whoever loads it. The scene name is taken from the enum's own name, so
// renaming SceneName::SnakeLadder changes the string too, and build is called with the scene to
// fill.
GameModule Module() {
    GameModule module;
    module.name = BoardGameManager::kQuestCode;
    module.scene = engine::EnumName(SceneName::SnakeLadder);
    module.build = &Build;
    return module;
}

} // namespace SnakeLadderScene
