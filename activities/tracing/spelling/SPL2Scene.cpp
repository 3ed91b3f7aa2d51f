/*
 * Builds the spelling runner in code: an inactive root carrying the managers, a canvas of panels
 * and a small 2D world with camera, ground, player and finish. Build makes the game manager first,
 * since the canvas and the world both take it by reference, then the canvas, whose UI manager the
 * world's player needs. Slots, tiles and ground pieces are registered as templates under fixed
 * names, and the managers are handed those templates. The builders share no state beyond the root
 * and the objects passed between them.
 */
#include "activities/tracing/spelling/SPL2Scene.h"
#include "activities/tracing/spelling/SPL2DragAndDrop.h"
#include "activities/tracing/spelling/SPL2GameManager.h"
#include "activities/tracing/spelling/SPL2Ground.h"
#include "activities/tracing/spelling/SPL2MapGenerate.h"
#include "activities/tracing/spelling/SPL2Player.h"
#include "activities/tracing/spelling/SPL2Shader.h"
#include "activities/tracing/spelling/SPL2SlotDrop.h"
#include "activities/tracing/spelling/SPL2UIManager.h"
#include "activities/tracing/spelling/SpellingParts.h"

#include "activities/tracing/PresetSounds.h"
#include "foundation/ui/Sparkles.h"

#include "activities/frame/CardGameScene.h"

#include "learning/RDSoundController.h"

#include "foundation/sound/SFXData.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteShapeController.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace SPL2Scene {

namespace {

constexpr const char* kSlotTemplate = "Spelling2/Slot";
constexpr const char* kTileTemplate = "Spelling2/Tile";
constexpr const char* kGroundTemplate = "Spelling2/Ground";

// Above the card game's canvas, below the loading and dialog overlays.
constexpr int kCanvasOrder = 1;
// The 1280 x 720 layout: the slot row slides down from above the screen to
// the top panel's centre line, the tiles sit along the bottom.
constexpr QuorUI::RectLayout kStartPoint = QuorUI::At({0.0f, 460.0f}, {10.0f, 10.0f});
// Serves as a marker: SPL2UIManager reads its position as the goal of the sliding slot row and as
// the height at which the letters are presented.
constexpr QuorUI::RectLayout kCentrePoint = QuorUI::At({0.0f, 230.0f}, {10.0f, 10.0f});
// Starts at the height of kStartPoint. Its lower edge is at 460 - 65 = 395, above the screen's top
// edge at 360, so the row is out of sight until it slides.
constexpr QuorUI::RectLayout kWordRow = QuorUI::At({0.0f, 460.0f}, {1240.0f, 130.0f});
constexpr QuorUI::RectLayout kTileRow = QuorUI::At({0.0f, -260.0f}, {1240.0f, 130.0f});
constexpr QuorUI::RectLayout kPictureBox = QuorUI::At({0.0f, 0.0f}, {320.0f, 320.0f});
constexpr engine::Vector2 kCell{110.0f, 110.0f};
// Ten cells, the longest playable word, take 10 x 110 + 9 x 12 = 1208, which still fits the 1240
// wide rows. Larger cells or gaps need that sum checked again.
constexpr float kCellSpacing = 12.0f;
constexpr std::int32_t kLetterFont = 70;

// The world: the camera at z -10, the character on the ground to the left of
// the camera's centre, each run 20 to the right and the ground in pieces of 30.
constexpr engine::Vector3 kCamera{0.0f, 0.0f, SPL2Player::kCameraZ};
// The first run ends at -6 + 20 = 14. With the camera moved on by the same 20, the character is
// again 6 left of its centre.
constexpr float kPlayerX = -6.0f;
constexpr float kPlayerY = -3.5f;
constexpr engine::Vector2 kPlayerSize{1.5f, 2.0f};
constexpr float kRunSpeed = 10.0f;
// The finish of a one-word game stands where its one run ends; a placed
// finish stands one beyond the end condition, one run ahead of the character.
constexpr float kEndConditionAhead = SPL2Player::kCameraStep - 1.0f;
constexpr std::array<float, 2> kFirstGround{0.0f, SPL2MapGenerate::kPieceStep};

const engine::Color kMissing{0.55f, 0.6f, 0.7f, 0.8f};
// Alpha 0: the image covers its area without being seen.
const engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
const engine::Color kSnow{0.85f, 0.92f, 1.0f, 1.0f};

// A colour's position is cast to SPL2Shape in Build, so the list must not outgrow that enum. Its
// ten entries match SPL2WordRow::kShapeCount, the limit on a word's letters; change both together.
const std::array<engine::Color, 10> kShapeColours{{{0.95f, 0.45f, 0.45f, 1.0f},
                                                   {0.45f, 0.7f, 0.95f, 1.0f},
                                                   {0.5f, 0.85f, 0.5f, 1.0f},
                                                   {0.95f, 0.8f, 0.35f, 1.0f},
                                                   {0.75f, 0.55f, 0.9f, 1.0f},
                                                   {0.95f, 0.6f, 0.3f, 1.0f},
                                                   {0.95f, 0.5f, 0.75f, 1.0f},
                                                   {0.4f, 0.8f, 0.8f, 1.0f},
                                                   {0.7f, 0.7f, 0.4f, 1.0f},
                                                   {0.95f, 0.9f, 0.5f, 1.0f}}};

// The name tells pictures of one colour apart: "snow" and "mountains" are both made with kSnow.
std::shared_ptr<engine::Sprite> Picture(const std::string& name, engine::Color colour) {
    auto sprite = CardGameScene::PlainSprite(colour);
    sprite->name(name);
    return sprite;
}

// The text fills its parent and is no raycast target, so drags and drops reach the slot or tile
// image under it. It starts empty.
engine::Text* Letter(engine::RectTransform* parent) {
    engine::Text* text = QuorUI::MakeText("Text", parent, QuorUI::Fill(), "");
    text->fontSize(kLetterFont);
    text->raycastTarget(false);
    return text;
}

// Fills in the references that SPL2SlotDrop uses when it empties a slot or takes a tile. The
// object is switched off before the component is added, so the template is inactive from the
// start.
engine::GameObject* BuildSlot() {
    auto* image = QuorUI::MakeWith<engine::Image>("Slot", nullptr, kCell);
    engine::GameObject* object = image->gameObject();
    object->SetActive(false);
    auto* slot = object->AddComponent<SPL2SlotDrop>();
    slot->image = image;
    slot->text = Letter(image->rectTransform());
    // SetMissing paints the slot in this colour; the right tile turns it white again.
    slot->imageMissingColor = kMissing;
    slot->particle = Sparkles::Add(*engine::GameObject::Create("Particle"));
    slot->particle->transform()->SetParent(object->transform(), false);
    slot->correctSfx = PresetSounds::Silence("spelling2_correct");
    return object;
}

// The tile has the slot's size, and SPL2SlotDrop reads the letter to compare from the text set
// here.
engine::GameObject* BuildTile() {
    auto* image = QuorUI::MakeWith<engine::Image>("Tile", nullptr, kCell);
    engine::GameObject* object = image->gameObject();
    object->SetActive(false);
    auto* tile = object->AddComponent<SPL2DragAndDrop>();
    tile->rectTransform = image->rectTransform();
    tile->canvasGroup = object->AddComponent<engine::CanvasGroup>();
    tile->text = Letter(image->rectTransform());
    return object;
}

// Unlike the slot and the tile, this template is left active.
engine::GameObject* BuildGround() {
    engine::GameObject* object = engine::GameObject::Create("Ground");
    auto* ground = object->AddComponent<SPL2Ground>();
    ground->shape = object->AddComponent<engine::SpriteShapeController>();
    ground->spriteFill = Picture("snow", kSnow);
    return object;
}

// The layout places its children but leaves their size alone, so cells stay 110 x 110. Centred
// alignment keeps short words in the middle: three cells take 3 x 110 + 2 x 12 = 354.
engine::RectTransform* Row(const std::string& name, engine::Transform* parent, QuorUI::RectLayout at) {
    engine::RectTransform* row = QuorUI::MakeRect(name, parent, at);
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childControlWidth(false);
    layout->childControlHeight(false);
    layout->spacing(kCellSpacing);
    layout->childAlignment(engine::TextAnchor::MiddleCenter);
    return row;
}

// Sounds are looked up by name, so these strings must match the callers': SPL2SlotDrop plays
// "Cancel", SPL2UIManager plays "Swipe" and "celebrate".
void BuildSounds(engine::GameObject* root) {
    auto* sounds = root->AddComponent<RDSoundController>();
    sounds->soundData = std::make_shared<SFXData>();
    for (const char* name : {"Cancel", "Swipe", "celebrate", "icemove"})
        sounds->soundData->data.push_back({name, PresetSounds::Silence(name)});
}

// Puts the UI manager on the root, not on the canvas, and connects it to the panels. Panels made
// later lie over earlier ones, so the order of creation here is also the order of layers.
SPL2UIManager* BuildCanvas(engine::GameObject* root, SPL2GameManager& manager) {
    engine::Canvas* canvas =
        QuorUI::MakeCanvas("Spelling2Canvas", {CardGameScene::kWidth, CardGameScene::kHeight}, kCanvasOrder);
    canvas->transform()->SetParent(root->transform(), false);
    engine::Transform* layer = canvas->transform();
    auto* ui = root->AddComponent<SPL2UIManager>();
    ui->gameManager = &manager;

    // The scrolling backdrop; it also keeps touches from the easy spelling game underneath.
    engine::Image* backdrop = QuorUI::MakeImage("Backdrop", layer, QuorUI::Fill());
    backdrop->color(kSnow);
    // The image and the shader component share one material, so what SPL2Shader sets on it shows
    // on the backdrop.
    auto* shader = backdrop->gameObject()->AddComponent<SPL2Shader>();
    shader->mat = std::make_shared<engine::Material>("Spelling2/Parallax");
    backdrop->material(shader->mat);
    shader->mainBackground = Picture("mountains", kSnow);

    engine::RectTransform* top = QuorUI::MakeRect("TopPanel", layer, QuorUI::Fill());
    ui->topPanel = top->gameObject();
    ui->startPointTopPanel = QuorUI::MakeRect("StartPoint", top, kStartPoint);
    ui->centerPointTopPanel = QuorUI::MakeRect("CenterPoint", top, kCentrePoint);
    ui->wordPanel = Row("WordPanel", top, kWordRow);
    // The game manager's parent for slots is the very row that the UI manager slides, so its
    // children travel with it.
    manager.charCorrectParent = ui->wordPanel.get();

    engine::RectTransform* bottom = Row("BotPanel", layer, kTileRow);
    // Stays hidden until SlideWordPanel has brought the slot row down; the tiles can't be dragged
    // before that.
    bottom->gameObject()->SetActive(false);
    ui->botPanel = bottom->gameObject();
    manager.charParent = bottom;

    engine::RectTransform* box = QuorUI::MakeRect("WordImageBox", layer, kPictureBox);
    box->gameObject()->SetActive(false);
    ui->wordImageBox = box->gameObject();
    ui->wordImage = QuorUI::MakeImage("WordImage", box, QuorUI::Fill());
    ui->wordImage->raycastTarget(false);

    engine::RectTransform* end = QuorUI::MakeRect("EndPanel", layer, QuorUI::Fill());
    end->gameObject()->SetActive(false);
    ui->endPanel = end->gameObject();
    engine::Image* block = QuorUI::MakeImage("BlockPanel", layer, QuorUI::Fill());
    // Invisible but still a raycast target, unlike the word image: while active it keeps touches
    // from the panels made before it.
    block->color(kClear);
    block->gameObject()->SetActive(false);
    ui->blockPanel = block->gameObject();
    ui->centerParticle = Sparkles::Add(*engine::GameObject::Create("CenterParticle"));
    ui->centerParticle->transform()->SetParent(layer, false);
    return ui;
}

// Creates the camera and the map before the player, because the player keeps references to both.
// The manager and the UI manager are stored by address and live on the same root.
void BuildWorld(engine::GameObject* root, SPL2GameManager& manager, SPL2UIManager& ui) {
    engine::GameObject* camera = engine::GameObject::Create("RunnerCamera");
    camera->transform()->SetParent(root->transform(), false);
    camera->AddComponent<engine::Camera>();
    camera->transform()->position(kCamera);

    engine::GameObject* map = engine::GameObject::Create("Map");
    map->transform()->SetParent(root->transform(), false);
    auto* ground = map->AddComponent<SPL2MapGenerate>();
    ground->ground = engine::ObjectTemplate::FindOrRegister(kGroundTemplate, BuildGround);
    ground->groundParent = map->transform();
    for (float x : kFirstGround) {
        // Set one piece step behind the wanted x before each call. With a step of 30 the two
        // passes start from -30 and 0, for pieces at 0 and 30.
        ground->tempPositionX = x - SPL2MapGenerate::kPieceStep;
        ground->GroundGenerate();
    }

    engine::GameObject* body = engine::GameObject::Create("Player");
    body->transform()->SetParent(root->transform(), false);
    body->transform()->position({kPlayerX, kPlayerY, 0.0f});
    auto* player = body->AddComponent<SPL2Player>();
    player->rb = body->AddComponent<engine::Rigidbody2D>();
    body->AddComponent<engine::BoxCollider2D>()->size(kPlayerSize);
    player->speed = kRunSpeed;
    player->character = body->AddComponent<engine::Animator>();
    // The static controller is made on the first build and shared by later ones.
    static const auto cheer =
        SpellingParts::TwoStates("Runner", "isHappy", engine::AnimatorControllerParameterType::Bool, "happy");
    player->character->runtimeAnimatorController(cheer);
    player->characterFx = engine::GameObject::Create("Fx")->AddComponent<engine::Animator>();
    static const auto fx =
        SpellingParts::TwoStates("RunnerFx", "isFx", engine::AnimatorControllerParameterType::Bool, "Fx");
    player->characterFx->runtimeAnimatorController(fx);
    player->characterFx->transform()->SetParent(body->transform(), false);
    player->sfx = PresetSounds::Silence("spelling2_finish");
    player->cameraObject = camera->transform();
    player->mapScripte = ground;
    player->uiManager = &ui;
    player->gameManager = &manager;

    // Where the next run stops: one step ahead, moving on with the camera.
    engine::GameObject* stop = engine::GameObject::Create("TempEndPoint");
    // As a child of the camera the stop moves along with it. The world position is set after
    // parenting: it starts at x 14 and stands at 34 once the camera has moved 20.
    stop->transform()->SetParent(camera->transform(), false);
    stop->transform()->position({kPlayerX + SPL2Player::kCameraStep, kPlayerY, 0.0f});
    player->tempEndPoint = stop->transform();
    engine::GameObject* condition = engine::GameObject::Create("TempEndCondition");
    condition->transform()->SetParent(body->transform(), false);
    // A child of the body, so it stays 19 ahead of the runner: at 13 on the start, one short of
    // the stop at 14, and at 33 after the first run, one short of 34.
    condition->transform()->localPosition({kEndConditionAhead, 0.0f, 0.0f});
    player->tempEndCondition = condition->transform();
    engine::GameObject* endPoint = engine::GameObject::Create("EndPoint");
    endPoint->transform()->SetParent(root->transform(), false);
    player->endPoint = endPoint->transform();

    engine::GameObject* finish = engine::GameObject::Create("Finish");
    finish->transform()->SetParent(root->transform(), false);
    // Stands at x 14, exactly on the first stop, and is hidden until it is needed.
    finish->transform()->position({kPlayerX + SPL2Player::kCameraStep, kPlayerY, 0.0f});
    finish->SetActive(false);
    manager.finishTarget = finish;
    manager.player = player;
}

} // namespace

// Returns the root still inactive; the caller switches it on. Switching it off before adding
// components means that everything is connected while the scene is inactive.
engine::GameObject* Build() {
    engine::GameObject* root = engine::GameObject::Create("Spelling2");
    root->SetActive(false);
    auto* manager = root->AddComponent<SPL2GameManager>();
    BuildSounds(root);
    SPL2UIManager* ui = BuildCanvas(root, *manager);
    manager->uiManager = ui;
    BuildWorld(root, *manager, *ui);
    manager->tempCharCorrect = engine::ObjectTemplate::FindOrRegister(kSlotTemplate, BuildSlot);
    manager->tempChar = engine::ObjectTemplate::FindOrRegister(kTileTemplate, BuildTile);
    // Each shape gets one picture, named after its enum value and coloured by its index.
    for (std::size_t i = 0; i < kShapeColours.size(); ++i) {
        const auto shape = static_cast<SPL2Shape>(i);
        manager->shapeData.push_back({shape, Picture(std::string(engine::EnumName(shape)), kShapeColours[i])});
    }
    manager->soundBgmList = PresetSounds::BuiltInMusic("bgm_quiz");
    return root;
}

// Uses the same names and builders as Build. Since each call finds or registers, the two may run
// in either order and a template registered earlier is reused.
void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(kSlotTemplate, BuildSlot);
    engine::ObjectTemplate::FindOrRegister(kTileTemplate, BuildTile);
    engine::ObjectTemplate::FindOrRegister(kGroundTemplate, BuildGround);
}

} // namespace SPL2Scene
