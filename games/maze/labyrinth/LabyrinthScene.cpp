/*
 * Builds the labyrinth scene in code: small helpers make single objects, the functions above Build
 * join them into cell, item, character and screen, and Build wires the results together. Order
 * matters here. Templates are registered before they are looked up, and the character is built
 * before the screen, which reads the head from maze.startPoint. The manager's object stays
 * inactive until the manager, maze, finger and screen all refer to one another.
 */
#include "games/maze/labyrinth/LabyrinthScene.h"

#include "games/maze/labyrinth/CellScript.h"
#include "games/maze/labyrinth/LRAddFinger.h"
#include "games/maze/labyrinth/LRGameActivity.h"
#include "games/maze/labyrinth/LRGameManager.h"
#include "games/maze/labyrinth/LRItem.h"
#include "games/maze/labyrinth/LRMoveObject.h"
#include "games/maze/labyrinth/LRPopUpItem.h"
#include "games/maze/labyrinth/LRShowCollectItem.h"
#include "games/maze/labyrinth/LRUIManager.h"
#include "games/maze/labyrinth/MazeGenerator.h"

#include "learning/ActivitySceneParts.h"
#include "learning/RDSoundController.h"

#include "backend/scenes/SceneName.h"
#include "foundation/sound/SFXData.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace LabyrinthScene {
namespace {

constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// The camera looks at the maze from the front; mazes of 8 and 6 rows set their own size.
constexpr engine::Vector3 kCameraAt{0.0f, 0.0f, -10.0f};
constexpr float kCameraSize = 3.7f;
constexpr engine::Vector3 kBackgroundAt{0.0f, 0.0f, 10.0f};
// The head's collider covers 0.8 of its picture, which is one unit wide.
constexpr engine::Vector2 kHeadBox{0.8f, 0.8f};
constexpr float kWallThickness = 0.1f;
constexpr float kHintScale = 0.4f;
constexpr float kItemScale = 0.7f;
constexpr int kPicturePixels = 8;
// The screen.
constexpr QuorUI::RectLayout kResetButton = QuorUI::At({-560.0f, -300.0f}, {120.0f, 80.0f});
// SetPositionResetButton copies the position of one of these two places. The left one equals
// kResetButton, so the button is built there and stays until a maze moves it.
constexpr QuorUI::RectLayout kResetLeft = QuorUI::At({-560.0f, -300.0f}, {120.0f, 80.0f});
constexpr QuorUI::RectLayout kResetRight = QuorUI::At({560.0f, -300.0f}, {120.0f, 80.0f});
constexpr QuorUI::RectLayout kPanelClick = QuorUI::At({0.0f, 320.0f}, {700.0f, 60.0f});
constexpr QuorUI::RectLayout kItemPanel = QuorUI::At({0.0f, 0.0f}, {760.0f, 420.0f});
constexpr QuorUI::RectLayout kItemTitle = QuorUI::At({0.0f, 150.0f}, {500.0f, 70.0f});
constexpr QuorUI::RectLayout kItemRow = QuorUI::At({0.0f, 0.0f}, {660.0f, 160.0f});
constexpr QuorUI::RectLayout kItemEntry = QuorUI::At({0.0f, 0.0f}, {150.0f, 150.0f});
constexpr QuorUI::RectLayout kCloseButton = QuorUI::At({0.0f, -150.0f}, {220.0f, 70.0f});
constexpr QuorUI::RectLayout kPopup = QuorUI::At({0.0f, 0.0f}, {420.0f, 420.0f});
constexpr QuorUI::RectLayout kPopupPicture = QuorUI::At({0.0f, 40.0f}, {260.0f, 260.0f});
constexpr QuorUI::RectLayout kPopupWord = QuorUI::At({0.0f, -160.0f}, {380.0f, 70.0f});

// The floor is a checkerboard: cells whose x + y is odd get the light tint, the others the dark
// one.
constexpr engine::Color kFloorLight{0.95f, 0.92f, 0.8f, 1.0f};
constexpr engine::Color kFloorDark{0.85f, 0.8f, 0.65f, 1.0f};
constexpr engine::Color kPanelColour{0.98f, 0.95f, 0.85f, 1.0f};
constexpr engine::Color kButtonColour{0.45f, 0.65f, 0.95f, 1.0f};
// Fully transparent, for the input blocker that covers the screen without being seen.
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kSky{0.55f, 0.8f, 0.95f, 1.0f};

// A plain picture of our own, named for what it shows.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(kPicturePixels, kPicturePixels);
    const auto side = static_cast<float>(kPicturePixels);
    // The last argument is pixels per unit. With 8 pixels at 8 per unit the picture is one unit
    // wide, so an object's scale is also its size in units.
    auto sprite = engine::Sprite::Create(texture, {0.0f, 0.0f, side, side}, {0.5f, 0.5f}, side);
    sprite->name(name);
    return sprite;
}

engine::SpriteRenderer* Renderer(engine::GameObject* object, const std::string& picture, int order) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite(Picture(picture));
    renderer->sortingOrder(order);
    return renderer;
}

// Place and scale are set after joining the parent and are relative to it, so a hint scaled 0.4 on
// an unscaled cell is 0.4 units wide.
engine::GameObject* Child(const std::string& name, engine::GameObject* parent, engine::Vector3 at,
                          engine::Vector3 scale) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->localPosition(at);
    child->transform()->localScale(scale);
    return child;
}

// Returns its argument, so an object can be built, hidden and stored in one expression.
engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

// An animator of the named states (each a second long) and bool parameters.
std::shared_ptr<const engine::AnimatorController> States(std::initializer_list<const char*> states,
                                                         std::initializer_list<const char*> bools = {}) {
    auto made = std::make_shared<engine::AnimatorController>();
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    for (const char* state : states) {
        // State and clip are made in pairs under one name, so a state always has its clip.
        made->animationClips.push_back({state, 1.0f, true, {}});
        layer.states.push_back({state, state, 1.0f, {}});
    }
    for (const char* name : bools) made->parameters.push_back({name, engine::AnimatorControllerParameterType::Bool});
    // The layer is moved in only when its states are complete; a state added to the local
    // afterwards would not reach the controller.
    made->layers.push_back(std::move(layer));
    return made;
}

// All four walls start standing, so a fresh grid is closed everywhere and the maze generator opens
// passages by hiding walls. The hint figure starts hidden, and only the cells chosen in
// SetShowHint show theirs.
engine::GameObject* BuildCell() {
    engine::GameObject* cell = engine::GameObject::Create("Cell");
    auto* script = cell->AddComponent<CellScript>();
    script->spriteRenderer = Renderer(cell, "floor", 0);
    // A wall's centre lies half its thickness inside the cell's border: 0.5 - 0.1 / 2 = 0.45, so
    // the wall covers 0.40 to 0.50. Cells one unit apart thus have their walls back to back on the
    // shared side.
    const float edge = 0.5f - kWallThickness / 2.0f;
    struct Wall {
        const char* name;
        engine::Vector3 at;
        engine::Vector3 scale;
        // The CellScript member that receives the wall, which lets one loop build and wire all
        // four. Name, position and member must agree, because the generator picks the wall to open
        // by grid direction.
        engine::Ref<engine::GameObject> CellScript::*field;
    };
    for (const Wall& wall : {Wall{"WallL", {-edge, 0.0f, 0.0f}, {kWallThickness, 1.0f, 1.0f}, &CellScript::wallL},
                             Wall{"WallR", {edge, 0.0f, 0.0f}, {kWallThickness, 1.0f, 1.0f}, &CellScript::wallR},
                             Wall{"WallU", {0.0f, edge, 0.0f}, {1.0f, kWallThickness, 1.0f}, &CellScript::wallU},
                             Wall{"WallD", {0.0f, -edge, 0.0f}, {1.0f, kWallThickness, 1.0f}, &CellScript::wallD}}) {
        engine::GameObject* made = Child(wall.name, cell, wall.at, wall.scale);
        Renderer(made, "wall", 2);
        script->*wall.field = made;
    }
    engine::GameObject* figure = Child("Hint", cell, {}, {kHintScale, kHintScale, 1.0f});
    Renderer(figure, "hint", 3);
    script->hintCharacter = Hidden(figure);
    return cell;
}

engine::GameObject* BuildItem() {
    engine::GameObject* made = engine::GameObject::Create("Item");
    // Leaves a margin on a cell of one unit: (1 - 0.7) / 2 = 0.15 on each side.
    made->transform()->localScale({kItemScale, kItemScale, 1.0f});
    made->AddComponent<LRItem>()->itemRenderer = Renderer(made, "item", 4);
    return made;
}

// Made without a parent because it is the root of a template.
engine::GameObject* BuildEntry(const char* name, engine::Color colour) {
    engine::Image* entry = QuorUI::MakeImage(name, nullptr, kItemEntry);
    entry->color(colour);
    // Entries are only looked at; as raycast targets they could take presses meant for something
    // else.
    entry->raycastTarget(false);
    return entry->gameObject();
}

std::shared_ptr<engine::AudioClip> Sound(const char* path) { return engine::Resources::Load<engine::AudioClip>(path); }

// Each row pairs the name a sound is stored under with its resource path. The clips are loaded
// while the scene is built, not at their first use.
void AddSounds(engine::GameObject* root) {
    auto* sounds = root->AddComponent<RDSoundController>();
    sounds->soundData = std::make_shared<SFXData>();
    const std::pair<const char*, const char*> rows[] = {{"piraYeah", "Sounds/SFX/success"},
                                                        {"dragForward", "Sounds/SFX/click"},
                                                        {"dragBack", "Sounds/SFX/slide"},
                                                        {"itemCollect", "Sounds/SFX/celebrate"}};
    for (const auto& [name, path] : rows) sounds->soundData->data.push_back({name, Sound(path)});
}

// The character beside the maze, its head with the neck line, and the guide finger.
void BuildCharacter(LRGameManager& manager, MazeGenerator& maze, LRAddFinger& finger) {
    // Stays hidden until MakeExit has placed and turned it beside the start cell.
    engine::GameObject* character = Hidden(engine::GameObject::Create("Character"));
    auto* body = Renderer(character, "body", 5);
    engine::GameObject* neckObject = Child("Neck", character, {0.0f, 0.3f, 0.0f}, engine::Vector3::one());
    auto* neckPicture = Renderer(neckObject, "neck", 5);
    // The line is a root object of its own, so the half turn MakeExit may give the character does
    // not turn the line with it.
    engine::GameObject* line = engine::GameObject::Create("NeckLine");
    auto* neckLine = line->AddComponent<engine::LineRenderer>();
    neckLine->sortingOrder(6);
    neckLine->material(std::make_shared<engine::Material>("Sprites/Default"));

    // The head is not a child of the character either: MakeExit puts it on the start cell while
    // the character stands aside. Collider, animator and mover sit on this object and the picture
    // on a child, so the mover needs its own reference to the renderer.
    engine::GameObject* headObject = Hidden(engine::GameObject::Create("Head"));
    headObject->AddComponent<engine::BoxCollider2D>()->size(kHeadBox);
    auto* animator = headObject->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(States({"idle", "LREat"}));
    engine::GameObject* headPicture = Child("HeadPicture", headObject, {}, engine::Vector3::one());
    auto* headRenderer = Renderer(headPicture, "head", 7);
    auto* move = headObject->AddComponent<LRMoveObject>();
    move->startObject = headObject;
    move->mazeGenerator = &maze;
    move->gameManager = &manager;
    move->addFinger = &finger;
    // One line component fills both neckLine and neckMat.
    move->neckLine = neckLine;
    move->neckMat = neckLine;
    move->head = headRenderer;
    move->body = body;
    move->neck = neckPicture;
    move->headAnim = animator;
    move->headCollider = headObject->GetComponent<engine::BoxCollider2D>();

    // Finger and goal marker are built hidden. DisablePanelShowItem shows the finger at the head,
    // and CreateCentre shows the marker on the goal cell.
    engine::GameObject* pointer = Hidden(engine::GameObject::Create("Finger"));
    Renderer(pointer, "finger", 8);
    auto* pointing = pointer->AddComponent<engine::Animator>();
    pointing->runtimeAnimatorController(States({"point"}, {"isLeft", "isRight", "isUp", "isDown"}));
    engine::GameObject* marker = Hidden(engine::GameObject::Create("FingerEnd"));
    Renderer(marker, "goal_marker", 8);
    finger.finger = pointer;
    finger.fingerEnd = marker;
    finger.fingerAnimator = pointing;
    finger.moveObj = move;

    maze.character = character;
    // The generator and BuildScreen both look for LRMoveObject on this object, so it must be the
    // one that carries the mover and not the picture below it.
    maze.startPoint = headObject;
}

void BuildItemPanel(engine::RectTransform* root, LRUIManager& ui) {
    engine::Image* panel = QuorUI::MakeImage("PanelShowItem", root, kItemPanel);
    panel->color(kPanelColour);
    auto* items = panel->gameObject()->AddComponent<LRShowCollectItem>();
    // Both titles share one place and start hidden, so at most one of them should be switched on
    // at a time.
    items->chiImg = Hidden(QuorUI::MakeText("TitleChi", panel->rectTransform(), kItemTitle, "找到这些")->gameObject());
    items->engImg =
        Hidden(QuorUI::MakeText("TitleEng", panel->rectTransform(), kItemTitle, "Find these")->gameObject());
    // Two rows of the same size lie on top of each other, the backings made first and the pictures
    // over them. Each has its own layout group, and the entries are equal in size, so with equal
    // counts a picture lands on its backing.
    engine::RectTransform* backings = QuorUI::MakeRect("Backings", panel->rectTransform(), kItemRow);
    backings->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    engine::RectTransform* pictures = QuorUI::MakeRect("Pictures", panel->rectTransform(), kItemRow);
    pictures->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // Both names must be registered by now, which Build does first of all.
    items->itemBackground = engine::ObjectTemplate::Find(kItemBackground);
    items->itemImage = engine::ObjectTemplate::Find(kItemImage);
    items->backgroundParent = backings;
    items->imageParent = pictures;
    engine::Button* close = QuorUI::MakeButton("CloseButton", panel->rectTransform(), kCloseButton);
    close->image()->color(kButtonColour);
    QuorUI::MakeCentredLabel("Label", close->transform(), QuorUI::Fill(), 32, "Go!");
    // The captured reference stays valid after this function returns: it names the component on
    // the canvas that also holds this button.
    close->onClick().AddListener(&ui, [&ui] { ui.DisablePanelShowItem(); });
    ui.panelShowItem = panel->gameObject();
}

// Hidden only after its parts are in place; the head's mover keeps it as endPanel.
engine::GameObject* BuildPopup(engine::RectTransform* root) {
    engine::Image* popup = QuorUI::MakeImage("ItemPopup", root, kPopup);
    popup->color(kPanelColour);
    auto* shown = popup->gameObject()->AddComponent<LRPopUpItem>();
    shown->item = QuorUI::MakeImage("Picture", popup->rectTransform(), kPopupPicture);
    shown->textItem = QuorUI::MakeText("Word", popup->rectTransform(), kPopupWord);
    shown->progressFx = QuorUI::MakeRect("Stars", popup->rectTransform(), QuorUI::Fill())
                            ->gameObject()
                            ->AddComponent<engine::ParticleSystem>();
    return Hidden(popup->gameObject());
}

// Needs BuildCharacter to have run, as both the head object and its mover are taken from
// maze.startPoint. The parts are made from back to front, since later children of the canvas lie
// over earlier ones.
LRUIManager* BuildScreen(LRGameManager& manager, MazeGenerator& maze, LRAddFinger& finger) {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("LabyrinthCanvas", 0, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    auto* ui = root->gameObject()->AddComponent<LRUIManager>();
    ui->gameManager = &manager;
    ui->maze = &maze;
    ui->addFinger = &finger;
    ui->headObj = maze.startPoint;
    ui->tempRectButtonLeft = QuorUI::MakeRect("ResetPlaceLeft", root, kResetLeft);
    ui->tempRectButtonRight = QuorUI::MakeRect("ResetPlaceRight", root, kResetRight);
    engine::Button* reset = QuorUI::MakeButton("ResetButton", root, kResetButton);
    reset->image()->color(kButtonColour);
    QuorUI::MakeCentredLabel("Label", reset->transform(), QuorUI::Fill(), 32, "Reset");
    auto* move = maze.startPoint->GetComponent<LRMoveObject>();
    // The mover is passed as the listener's owner and captured as a plain pointer, so the button
    // calls it directly without going through the screen's manager.
    reset->onClick().AddListener(move, [move] { move->ResetButton(); });
    // MakeExit shows the button once the head stands on its start cell.
    ui->resetButton = Hidden(reset->gameObject());
    ui->rectResetButton = reset->GetComponent<engine::RectTransform>();
    ui->panelClick =
        Hidden(QuorUI::MakeText("PanelClick", root, kPanelClick, "Drag the head to the picture!")->gameObject());
    // Made after the reset button and the prompt, so it covers them, but before the item panel and
    // the popup, whose own controls stay in reach. It is left active, so input is blocked until
    // SetPanel(false).
    engine::Image* blocker = QuorUI::MakeImage("Panel", root, QuorUI::Fill());
    blocker->color(kClear);
    ui->panel = blocker->gameObject();
    BuildItemPanel(root, *ui);
    move->endPanel = BuildPopup(root);
    return ui;
}

} // namespace

// Called by Build and also offered through Module, so it can run more than once; hence
// FindOrRegister, which looks for the name first.
void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(kCell, &BuildCell);
    engine::ObjectTemplate::FindOrRegister(kItem, &BuildItem);
    engine::ObjectTemplate::FindOrRegister(kItemBackground, [] { return BuildEntry("ItemBackground", kSky); });
    engine::ObjectTemplate::FindOrRegister(kItemImage, [] { return BuildEntry("ItemImage", engine::Color::white()); });
}

void Build(engine::Scene) {
    RegisterTemplates();
    // The canvas's buttons get their presses through the event system.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag("MainCamera");
    cameraObject->transform()->position(kCameraAt);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic(true);
    // Holds until GenerateMaze meets a maze of 8 or 6 rows and sets another size.
    camera->orthographicSize(kCameraSize);

    engine::GameObject* background = engine::GameObject::Create("Background");
    // At z = 10 it lies behind the maze as seen from the camera at z = -10.
    background->transform()->position(kBackgroundAt);
    auto* backgroundRenderer = Renderer(background, "background", -10);

    engine::GameObject* managerObject = engine::GameObject::Create("LRGameManager");
    // Inactive while its components are added and wired, so that none of them starts with
    // references still empty; SetActive(true) below releases them together.
    managerObject->SetActive(false);
    AddSounds(managerObject);
    auto* manager = managerObject->AddComponent<LRGameManager>();
    manager->backGround = backgroundRenderer;
    manager->cellSpriteDefault = Picture("floor");
    manager->wallSpriteDefault = Picture("wall");
    manager->headSpriteDefault = Picture("head");
    manager->bodySpriteDefault = Picture("body");
    manager->neckSpriteDefault = Picture("neck");
    auto* maze = managerObject->AddComponent<MazeGenerator>();
    auto* finger = managerObject->AddComponent<LRAddFinger>();
    // The generator copies these two for its cells and for the item on the goal.
    maze->cellTemplate = engine::ObjectTemplate::Find(kCell);
    maze->item = engine::ObjectTemplate::Find(kItem);
    maze->mainCamera = camera;
    maze->gameManager = manager;
    maze->addFinger = finger;
    maze->groundTempColor1 = kFloorLight;
    maze->groundTempColor2 = kFloorDark;
    // Sets maze.startPoint, which the next call reads.
    BuildCharacter(*manager, *maze, *finger);
    LRUIManager* ui = BuildScreen(*manager, *maze, *finger);
    maze->uiManager = ui;
    manager->uiManager = ui;
    manager->mazeGenerator = maze;
    manager->addFinger = finger;
    // BuildItemPanel put this component on the panel's own object, so the screen must exist by
    // now.
    manager->showItem = ui->panelShowItem->GetComponent<LRShowCollectItem>();
    managerObject->SetActive(true);

    // The activity goes on the canvas object and comes last, when the manager it is given is
    // complete and active.
    auto* activity = ActivitySceneParts::AddActivity<LRGameActivity>(ui->gameObject());
    activity->manager = manager;
}

// The scene's name comes from the enum and the game type from the manager, so neither text is
// written twice. Build and RegisterTemplates are passed as functions and run only when called
// through the module.
GameModule Module() {
    return {.name = "LabyrinthGame",
            .scene = engine::EnumName(SceneName::LabyrinthGame),
            .build = &Build,
            .gameTypes = {LRGameManager::kGameKey},
            .registerTemplates = &RegisterTemplates};
}

} // namespace LabyrinthScene
