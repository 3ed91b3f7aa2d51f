/*
 * Builds the arrow path game's scene in code and hands it to the framework as a module. Templates
 * come first: the builders below make vehicles, obstacles, backgrounds and path pieces, registered
 * under one name prefix and looked up again by name. Build then makes the managers, map and unit
 * under an inactive game object, lays out board and canvas, links the parts to each other by
 * pointer, adds the grid path game and activates the game object. The theme table, indexed by the
 * theme's number, drives templates, board looks and cheers alike.
 */
#include "games/maze/arrow_path/SequenceGameScene.h"

#include "games/maze/arrow_path/BoardPieces.h"
#include "games/maze/arrow_path/CheckGroundManager.h"
#include "games/maze/arrow_path/MGGridMananger.h"
#include "games/maze/arrow_path/MGMoveManager.h"
#include "games/maze/arrow_path/MGPathBoxDrag.h"
#include "games/maze/arrow_path/SPHandTutorial.h"
#include "games/maze/arrow_path/SPGameActivity.h"
#include "games/maze/arrow_path/SPGameManager.h"
#include "games/maze/arrow_path/SPUIGameManager.h"
#include "games/maze/arrow_path/ShowArrowPaths.h"
#include "games/maze/arrow_path/SpButtons.h"
#include "games/maze/arrow_path/SpDecorations.h"
#include "games/maze/arrow_path/SpDetectors.h"
#include "games/maze/arrow_path/SpPanels.h"
#include "games/maze/arrow_path/SpPlayers.h"
#include "games/maze/arrow_path/SqCollectItem.h"
#include "games/maze/arrow_path/TileMap.h"
#include "games/maze/arrow_path/Unit.h"

#include "learning/ActivitySceneParts.h"
#include "learning/RDSoundController.h"

#include "backend/scenes/SceneName.h"
#include "foundation/sound/SFXData.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <string>

namespace SequenceGameScene {
namespace {

using namespace ArrowPath;

// The canvas is laid out at this size and positions count from the parent's middle, so on the full
// screen x runs from -640 to 640 and y from -360 to 360.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// The arrow buttons in a cross at the bottom right, Start and Reset at the bottom left.
constexpr engine::Vector2 kArrowSize{100.0f, 100.0f};
// The cross centres on (480, -240). Up and Down are 120 apart, which leaves 20 between buttons 100
// high; Left and Right stand 110 to the sides, which leaves 10 beside the middle column.
constexpr QuorUI::RectLayout kUp = QuorUI::At({480.0f, -180.0f}, kArrowSize);
constexpr QuorUI::RectLayout kDown = QuorUI::At({480.0f, -300.0f}, kArrowSize);
constexpr QuorUI::RectLayout kLeft = QuorUI::At({370.0f, -240.0f}, kArrowSize);
constexpr QuorUI::RectLayout kRight = QuorUI::At({590.0f, -240.0f}, kArrowSize);
constexpr QuorUI::RectLayout kArrowPicture = QuorUI::At({0.0f, 6.0f}, {70.0f, 70.0f});
constexpr QuorUI::RectLayout kArrowPressed = QuorUI::At({0.0f, -2.0f}, {70.0f, 70.0f});
constexpr QuorUI::RectLayout kStart = QuorUI::At({-520.0f, -200.0f}, {180.0f, 80.0f});
constexpr QuorUI::RectLayout kReset = QuorUI::At({-520.0f, -300.0f}, {180.0f, 80.0f});
constexpr QuorUI::RectLayout kStrip = QuorUI::At({-60.0f, -320.0f}, {560.0f, 60.0f});
constexpr engine::Vector2 kStripPicture{50.0f, 50.0f};
constexpr QuorUI::RectLayout kCounter = QuorUI::At({-520.0f, 300.0f}, {200.0f, 80.0f});
constexpr QuorUI::RectLayout kCounterNumber = QuorUI::At({60.0f, 0.0f}, {80.0f, 80.0f});
constexpr QuorUI::RectLayout kCounterCaption = QuorUI::At({-40.0f, 0.0f}, {120.0f, 80.0f});
// The round panel at the top right, the popups in the middle.
constexpr QuorUI::RectLayout kRoundPanel = QuorUI::At({520.0f, 240.0f}, {200.0f, 220.0f});
constexpr QuorUI::RectLayout kRoundPicture = QuorUI::At({0.0f, 20.0f}, {150.0f, 150.0f});
constexpr QuorUI::RectLayout kRoundWord = QuorUI::At({0.0f, -85.0f}, {190.0f, 44.0f});
constexpr QuorUI::RectLayout kPopup = QuorUI::At({0.0f, 0.0f}, {760.0f, 460.0f});
constexpr QuorUI::RectLayout kPopupCaption = QuorUI::At({0.0f, 170.0f}, {600.0f, 70.0f});
constexpr QuorUI::RectLayout kPopupList = QuorUI::At({0.0f, 10.0f}, {700.0f, 200.0f});
constexpr QuorUI::RectLayout kPlay = QuorUI::At({0.0f, -160.0f}, {220.0f, 90.0f});
constexpr engine::Vector2 kEntry{180.0f, 180.0f};
constexpr QuorUI::RectLayout kEntryPicture = QuorUI::At({0.0f, 0.0f}, {150.0f, 150.0f});
constexpr QuorUI::RectLayout kShowPanel = QuorUI::At({0.0f, 20.0f}, {460.0f, 460.0f});
constexpr QuorUI::RectLayout kShowPicture = QuorUI::At({0.0f, 40.0f}, {300.0f, 300.0f});
// The picture's rectangle moved 8 right and 8 down; a change to kShowPicture needs the same change
// here to keep the shadow aligned.
constexpr QuorUI::RectLayout kShowShadow = QuorUI::At({8.0f, 32.0f}, {300.0f, 300.0f});
constexpr QuorUI::RectLayout kShowWord = QuorUI::At({0.0f, -170.0f}, {400.0f, 70.0f});
constexpr QuorUI::RectLayout kCheer = QuorUI::At({-420.0f, 0.0f}, {260.0f, 260.0f});
constexpr engine::Vector2 kSkip{120.0f, 80.0f};
// Two button widths in from the right edge and one button height down from the top: 640 - 240 =
// 400 and 360 - 80 = 280.
constexpr engine::Vector2 kSkipAt{kLayout.x / 2.0f - 2.0f * kSkip.x, kLayout.y / 2.0f - kSkip.y};

// The board in world units: tiles of one unit, the pieces a little smaller.
constexpr float kVehicleBox = 0.5f;
constexpr float kVehicleLook = 0.7f;
constexpr float kObstacleBox = 0.8f;
// The box shrinks with the item: 1.8 * 0.28 is about 0.5, the side of the vehicle's box. A content
// scale that enlarges the item enlarges its box too.
constexpr float kItemBox = 1.8f; // under the item's scale of about 0.28
constexpr float kProbeBox = 0.3f;
constexpr float kHintScale = 0.3f;
constexpr float kBackgroundScale = 2.5f;
constexpr float kSeaBackgroundScale = 4.0f;
// Drawing orders from back to front: background -3000, its decorations -2999, underlay -2001,
// ground -2000, ground highlight -1999, markers -1500, piece highlight -1201, pieces -1200, their
// tracks -1199. Vehicles, obstacles and items are built at 0 to 2, so a new layer has to fit into
// one of these gaps.
constexpr int kBackgroundOrder = -3000;
constexpr int kGroundOrder = -2000;
constexpr int kMarkerOrder = -1500;
constexpr float kMarkerScale = 0.3f;
constexpr float kCameraDistance = 10.0f;

// The grid path game: its palette of pieces in a column left of the board, the move button.
constexpr int kPieceOrder = -1200;
// The six palette pieces stand at heights 3.2, 2.2, 1.2, 0.2, -0.8 and -1.8, one step apart.
constexpr float kPaletteTop = 3.2f;
constexpr float kPaletteStep = 1.0f;
constexpr float kPaletteY = 0.0f;
constexpr float kPieceBox = 0.9f;
constexpr float kArmWidth = 0.3f;
constexpr QuorUI::RectLayout kMove = QuorUI::At({520.0f, -300.0f}, {180.0f, 80.0f});
constexpr engine::Color kPieceColour{0.85f, 0.7f, 0.5f, 1.0f};
constexpr engine::Color kTrackColour{0.45f, 0.3f, 0.2f, 1.0f};
constexpr engine::Color kHighlightColour{1.0f, 0.9f, 0.3f, 0.5f};

constexpr engine::Color kPanelColour{0.98f, 0.95f, 0.85f, 1.0f};
constexpr engine::Color kButtonColour{0.45f, 0.65f, 0.95f, 1.0f};
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.35f};
constexpr engine::Color kGhost{1.0f, 1.0f, 1.0f, 0.45f};
constexpr engine::Color kMarkerColour{1.0f, 0.85f, 0.2f, 0.9f};
constexpr engine::Color kFrameColour{1.0f, 0.9f, 0.3f, 0.6f};

// A theme's character and pictures (their templates are named after the pictures' last part).
struct ThemeLook {
    // Also the vehicle template's name and the prefix of its animation states (DovoHappy,
    // DovoCrash), so a rename here has to reach RegisterTemplates too.
    const char* character; // the vehicle's and the cheer's name
    const char* avatar;
    std::array<const char*, 3> backgrounds;
    const char* ground;
    std::array<const char*, 2> obstacles;
};
// Read by the theme's number, so the rows must keep the order of SQTheme: Forest, Desert, Sea.
// Null backgrounds mark unused slots, and both loops over the list skip them; the sea therefore
// has one background where the others have three. A further theme would also need its vehicle
// registered and a cheer animator in Build.
constexpr std::array<ThemeLook, kThemeCount> kThemes{{
    {"Dovo",
     "Avatar/Dovo",
     {"Scenes/Games/SequenceGame/Forest1", "Scenes/Games/SequenceGame/Forest2", "Scenes/Games/SequenceGame/Forest3"},
     "Scenes/Games/SequenceGame/GroundForest",
     {"Scenes/Games/SequenceGame/tree", "Scenes/Games/SequenceGame/bush"}},
    {"Frillo",
     "Avatar/Frillo",
     {"Scenes/Games/SequenceGame/Desert1", "Scenes/Games/SequenceGame/Desert2", "Scenes/Games/SequenceGame/Desert3"},
     "Scenes/Games/SequenceGame/GroundDesert",
     {"Scenes/Games/SequenceGame/cactus", "Scenes/Games/SequenceGame/rock"}},
    {"Pira",
     "Avatar/Pira",
     {"Scenes/Games/SequenceGame/Sea1", nullptr, nullptr},
     "Scenes/Games/SequenceGame/GroundSea",
     {"Scenes/Games/SequenceGame/shell", "Scenes/Games/SequenceGame/coral"}},
}};
constexpr const char* kBump = "Scenes/Games/SequenceGame/bump";
constexpr const char* kMarker = "Scenes/Games/SequenceGame/Marker";
// The arrows' pictures, up, down, left and right.
constexpr std::array<const char*, 4> kArrowIcons{"UI/Icons/up", "UI/Icons/down", "UI/Icons/left", "UI/Icons/right"};

// The named sounds of the game and the built-in clips they play.
constexpr std::array<std::array<const char*, 2>, 21> kSounds{{
    {"itemCollect", "coin"},
    {"YayDovo", "praise_good"},
    {"YayFrillo", "praise_good"},
    {"YayPira", "praise_good"},
    {"SoundyeahFrillo", "praise_good"},
    {"victory", "celebrate"},
    {"buttonUp", "select"},
    {"buttonDown", "select"},
    {"buttonRight", "select"},
    {"buttonLeft", "select"},
    {"buttonclick", "click"},
    {"item", "pop"},
    {"outofground", "wrong"},
    {"obstacle", "fail"},
    {"SoundDovoOuch", "cancel"},
    {"SoundFrilloOuch", "cancel"},
    {"SoundPiraOuch", "cancel"},
    {"Wrong", "wrong"},
    {"engine", "slide"},
    {"playItem", "pop"},
    {"crash", "fail"},
}};

std::shared_ptr<engine::Sprite> Picture(const char* path) { return engine::Resources::Load<engine::Sprite>(path); }
// The last part of a picture's path: its template's name.
std::string Leaf(const std::string& path) { return path.substr(path.rfind('/') + 1); }
std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("Sounds/SFX/" + name);
}

// Registration and lookup both go through this, so the names agree: "tree" becomes
// "SequenceGame/tree". Many names are the last part of a picture's path, so two pictures ending
// alike would claim one template.
std::string TemplateName(const std::string& piece) { return std::string("SequenceGame/") + piece; }

// An animator of one-shot states (each `seconds` long, back to "Idle" at its end), with the
// parameters given and transitions from any state on the triggers.
struct StateSpec {
    // Names the state and its clip alike. BuildVehicle passes pointers into temporary strings,
    // which end with that full expression, so Animation must not let the bare pointers outlive its
    // call.
    const char* name;
    float seconds;
    const char* trigger;  // none: played by name
    const char* endEvent; // none: no event at its end
};
std::shared_ptr<const engine::AnimatorController>
Animation(const std::string& name, std::vector<StateSpec> states,
          std::vector<engine::AnimatorControllerParameter> extra = {}) {
    // A spec {"Puff", 0.5, none, "SetEffect"} yields a clip Puff with the event at 0.5 seconds and
    // a state Puff that returns to Idle. A spec with a trigger gets a parameter and a transition
    // as well.
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = name;
    made->parameters = std::move(extra);
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    layer.states.push_back({"Idle", "", 1.0f, {}});
    const auto back = engine::TransitionAtEnd("Idle");
    for (const StateSpec& state : states) {
        engine::AnimationClip clip{state.name, state.seconds, false, {}};
        // Placed at the clip's full length, so the event marks the end: 0.8 seconds for the crash
        // state, just as the state is due to return to Idle.
        if (state.endEvent) clip.events.push_back({state.seconds, state.endEvent, {}});
        made->animationClips.push_back(std::move(clip));
        layer.states.push_back({state.name, state.name, 1.0f, {back}});
        // A state without a trigger stops here: its clip and state exist, but no transition leads
        // into it.
        if (!state.trigger) continue;
        made->parameters.push_back({state.trigger, engine::AnimatorControllerParameterType::Trigger});
        // Leading from any state, the trigger can interrupt a one-shot that is still playing, not
        // just Idle. Two specs with the same trigger would declare its parameter twice, so
        // triggers should differ within one call.
        layer.anyStateTransitions.push_back(
            engine::TransitionWhen(state.name, engine::AnimatorConditionMode::If, state.trigger));
    }
    made->layers.push_back(std::move(layer));
    return made;
}

engine::Animator* AddAnimator(engine::GameObject* object,
                              std::shared_ptr<const engine::AnimatorController> controller) {
    auto* animator = object->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(std::move(controller));
    return animator;
}

// A world object with its picture, drawn in `order`.
engine::GameObject* Sprite(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> picture,
                           int order = 0, engine::Color colour = {1.0f, 1.0f, 1.0f, 1.0f}) {
    // Without a parent the object stands at the scene's root, as the templates need. The picture
    // may be null too: items and ground tiles are built without one, since it depends on the
    // content and the theme.
    engine::GameObject* object = engine::GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent, false);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite(std::move(picture));
    renderer->sortingOrder(order);
    renderer->color(colour);
    return object;
}

// A trigger box reports overlaps without pushing anything. Its side is in the object's own units,
// so a scaled object gets a scaled box; the ghost in Build divides by its scale for this reason.
engine::BoxCollider2D* Box(engine::GameObject* object, float side) {
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->isTrigger(true);
    box->size({side, side});
    return box;
}

// The vehicle of a theme: the character, its smoke, the crash puff and the four direction probes.
template <typename Vehicle>
engine::GameObject* BuildVehicle(SQTheme theme) {
    const ThemeLook& look = kThemes[static_cast<std::size_t>(theme)];
    engine::GameObject* root = engine::GameObject::Create(look.character);
    // Switched off before components are added, so that nothing wakes on a half-built vehicle. The
    // template stays inactive, and a copy has to be activated by whoever makes it.
    root->SetActive(false);
    Box(root, kVehicleBox);
    engine::GameObject* body = Sprite("Body", root->transform(), Picture(look.avatar));
    // The scale is on the body, not the root, so the collider and the probes' distances stay in
    // tile units.
    body->transform()->localScale({kVehicleLook, kVehicleLook, 1.0f});
    auto* vehicle = root->AddComponent<Vehicle>();
    const std::string name = look.character;
    // Happy and Crash each start on their trigger and report their end through the same event;
    // IDle has neither and is started by name. The forest vehicle thus has DovoHappy, DovoCrash
    // and DovoIDle, and the capital D is part of the name.
    AddAnimator(root, Animation(name,
                                {{(name + "Happy").c_str(), 1.0f, "MotorItem", "SetIsPlayAnimetion"},
                                 {(name + "Crash").c_str(), 0.8f, "MotorCrash", "SetIsPlayAnimetion"},
                                 {(name + "IDle").c_str(), 1.0f, nullptr, nullptr}},
                                {{"Scale", engine::AnimatorControllerParameterType::Bool}}));
    engine::GameObject* smoke = Sprite("Smoke", root->transform(), Picture(kBump), 1, kGhost);
    smoke->transform()->localPosition({0.0f, -0.4f, 0.0f});
    smoke->transform()->localScale({kHintScale, kHintScale, 1.0f});
    vehicle->animSmoke =
        AddAnimator(smoke, Animation("Smoke", {{SpPlayerVehicle::kSmokeState, 0.5f, nullptr, nullptr}}));
    if (theme == SQTheme::Forest) vehicle->outOfGroundSound = Clip("wrong");
    engine::GameObject* puff = Sprite("CrashEffect", root->transform(), Picture(kBump), 2);
    // The event at the end of Puff comes from the animator on this same object, where CrashEffAnim
    // sits. The puff starts hidden, and SPPlayerDetect holds it as its crash effect.
    puff->AddComponent<CrashEffAnim>();
    AddAnimator(puff, Animation("Crash", {{"Puff", 0.5f, nullptr, "SetEffect"}}));
    puff->SetActive(false);
    auto* detect = root->AddComponent<SPPlayerDetect>();
    detect->crashEffect = puff;
    auto* sort = root->AddComponent<DynamicYSort>();
    // DynamicYSort is given the body's renderer because the root itself has none.
    sort->playerSpr = body->GetComponent<engine::SpriteRenderer>();
    // The hints beside the vehicle, hidden where an obstacle blocks the way.
    const std::array<std::pair<const char*, engine::Vector3>, 4> probes{{{"CheckMoveUp", {0.0f, 1.0f, 0.0f}},
                                                                         {"CheckMoveDown", {0.0f, -1.0f, 0.0f}},
                                                                         {"CheckMoveLeft", {-1.0f, 0.0f, 0.0f}},
                                                                         {"CheckMoveRight", {1.0f, 0.0f, 0.0f}}}};
    // The index also picks the picture from kArrowIcons, so both lists must run up, down, left,
    // right, or a hint would point the wrong way.
    for (std::size_t i = 0; i < probes.size(); ++i) {
        engine::GameObject* probe = engine::GameObject::Create(probes[i].first);
        probe->transform()->SetParent(root->transform(), false);
        // Each probe sits 0.6 from the vehicle's middle and, 0.3 wide, covers 0.45 to 0.75. With
        // unscaled pieces on tile centres, an obstacle one tile away covers 0.6 to 1.4, so the two
        // overlap by 0.15. Shrinking either box or moving the probe inwards can lose that overlap.
        probe->transform()->localPosition(probes[i].second * 0.6f);
        Box(probe, kProbeBox);
        engine::GameObject* hint = Sprite("Hint", probe->transform(), Picture(kArrowIcons[i]), 1, kGhost);
        hint->transform()->localScale({kHintScale, kHintScale, 1.0f});
        probe->AddComponent<CheckMoveProbe>()->hint = hint;
    }
    return root;
}

engine::GameObject* BuildObstacle(const char* picture) {
    engine::GameObject* root = Sprite("Obstacle_" + Leaf(picture), nullptr, Picture(picture));
    root->SetActive(false);
    root->tag("obstacle");
    Box(root, kObstacleBox);
    auto* detect = root->AddComponent<ObstacleDetect>();
    detect->anim = AddAnimator(root, Animation("Obstacle", {{"Obstacle", 0.5f, nullptr, nullptr}}));
    root->AddComponent<YSort>();
    return root;
}

engine::GameObject* BuildItem() {
    engine::GameObject* root = Sprite("Item", nullptr, nullptr);
    root->SetActive(false);
    root->tag(SPItemManager::kItemTag);
    Box(root, kItemBox);
    AddAnimator(root, Animation("Item", {{"Shake", 0.5f, "item", nullptr}, {"playItem", 0.5f, nullptr, nullptr}},
                                {{"itemOut", engine::AnimatorControllerParameterType::Bool, 0.0f, 0, true}}));
    auto* idle = root->AddComponent<ItemAnim>();
    engine::GameObject* finger = Sprite("Finger", root->transform(), Picture("UI/Icons/down"), 1);
    // Offsets here are in the item's own units. At the base scale of 0.28 the finger stands about
    // 0.62 above the item's middle and is drawn at about 0.56 of its size.
    finger->transform()->localPosition({0.0f, 2.2f, 0.0f});
    finger->transform()->localScale({2.0f, 2.0f, 1.0f});
    idle->finger = finger;
    root->AddComponent<YSort>();
    return root;
}

engine::GameObject* BuildGround() {
    engine::GameObject* root = Sprite("Ground", nullptr, nullptr, kGroundOrder);
    root->SetActive(false);
    return root;
}

engine::GameObject* BuildMarker() {
    engine::GameObject* root = Sprite("Marker", nullptr, Picture(kMarker), kMarkerOrder, kMarkerColour);
    root->SetActive(false);
    root->transform()->localScale({kMarkerScale, kMarkerScale, 1.0f});
    return root;
}

// A background of the theme: the forest's grass sways, the sea turns and sizes its rocks.
engine::GameObject* BuildBackground(SQTheme theme, const char* name) {
    engine::GameObject* root = engine::GameObject::Create("Background_" + Leaf(name));
    root->SetActive(false);
    // The picture hangs under an unscaled root, so its enlargement by 2.5 or 4 does not reach the
    // decorations, whose spots and boxes keep plain units.
    engine::GameObject* picture = Sprite("Picture", root->transform(), Picture(name), kBackgroundOrder);
    const float scale = theme == SQTheme::Sea ? kSeaBackgroundScale : kBackgroundScale;
    picture->transform()->localScale({scale, scale, 1.0f});
    const std::array<engine::Vector3, 3> spots{{{-5.0f, 2.5f, 0.0f}, {5.0f, 2.0f, 0.0f}, {-4.5f, -2.5f, 0.0f}}};
    std::vector<engine::Ref<engine::GameObject>> decorations;
    for (const engine::Vector3& spot : spots) {
        // The theme's second obstacle picture: bush, rock or coral. It is drawn one step above the
        // background, which would otherwise cover it.
        engine::GameObject* decoration =
            Sprite("Decoration", root->transform(), Picture(kThemes[static_cast<std::size_t>(theme)].obstacles[1]),
                   kBackgroundOrder + 1);
        decoration->transform()->localPosition(spot);
        // The tag and the box give the underlay's SpCheckEnvironment something to recognise and
        // overlap when it clears the board area.
        decoration->tag("Environment");
        Box(decoration, 1.0f);
        decorations.emplace_back(decoration);
        if (theme == SQTheme::Forest)
            decoration->AddComponent<GItem>()->anim =
                AddAnimator(decoration, Animation("Grass", {{GItem::kState, 1.0f, nullptr, nullptr}}));
    }
    // Added after the decorations, so that the grass pieces already exist under the root.
    if (theme == SQTheme::Forest) root->AddComponent<GControl>();
    if (theme == SQTheme::Sea) {
        AddAnimator(root, Animation("Waves", {{"Waves", 2.0f, "play", nullptr}}));
        root->AddComponent<BgSeaAnim>();
        root->AddComponent<BgSeaRandom>()->bgMap = picture;
        root->AddComponent<SeaRandomObs>()->envirObject = decorations;
    }
    return root;
}

engine::GameObject* BuildEntryBackground() {
    engine::Image* entry = QuorUI::MakeImage("ItemBackground", nullptr, QuorUI::At({0.0f, 0.0f}, kEntry));
    entry->sprite(Picture("UI/Frames/0"));
    entry->raycastTarget(false);
    entry->gameObject()->SetActive(false);
    return entry->gameObject();
}

engine::GameObject* BuildEntryPicture() {
    engine::Image* picture = QuorUI::MakeImage("ItemImage", nullptr, kEntryPicture);
    picture->raycastTarget(false);
    picture->gameObject()->SetActive(false);
    return picture->gameObject();
}

engine::GameObject* BuildDirection() {
    engine::Image* picture = QuorUI::MakeImage("Direction", nullptr, QuorUI::At({0.0f, 0.0f}, kStripPicture));
    picture->raycastTarget(false);
    picture->gameObject()->SetActive(false);
    return picture->gameObject();
}

// Finds without registering, so RegisterTemplates has to have run before a caller wires pieces.
engine::ObjectTemplate Piece(const std::string& name) { return engine::ObjectTemplate::Find(TemplateName(name)); }

engine::Button* TextButton(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& at,
                           const std::string& label, engine::Text** text = nullptr) {
    engine::Button* button = QuorUI::MakeButton(name, parent, at);
    button->image()->sprite(Picture("UI/Button"));
    button->image()->color(kButtonColour);
    engine::Text* shown = QuorUI::MakeCentredLabel("Label", button->transform(), QuorUI::Fill(), 32, label);
    if (text) *text = shown;
    return button;
}

engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

// Runs while the game object is inactive, so the sound list is filled before the controller wakes.
// The names are the game's own keys and may share a clip, as the three Yay sounds do with
// praise_good.
void BuildSounds(engine::GameObject* root) {
    auto* sounds = root->AddComponent<RDSoundController>();
    sounds->soundData = std::make_shared<SFXData>();
    for (const auto& [name, clip] : kSounds) sounds->soundData->data.push_back({name, Clip(clip)});
}

void BuildBoard(SPGameManager& manager, TileMap& map, CheckGroundManager& ground) {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->tag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic(true);
    camera->clearFlags(engine::CameraClearFlags::SolidColor);
    camera->backgroundColor({0.55f, 0.8f, 0.95f, 1.0f});
    eye->transform()->position({0.0f, 0.0f, -kCameraDistance});
    map.cameraObj = camera;
    // Both kinds lay the same ground tile and differ in name and flag; the visible obstacle is a
    // piece of its own, taken from the theme's ref_Obstacles.
    map.tileTypes = {{{"ground", true, 1.0f}, Piece("Ground")}, {{"obstacle", false, 1.0f}, Piece("Ground")}};
    // Walks the themes in the table's order, so an entry of mapTheme sits at its theme's number.
    // RefData carries the theme inside the entry as well.
    for (std::size_t t = 0; t < kThemes.size(); ++t) {
        const auto theme = static_cast<SQTheme>(t);
        MapBackGround look{{Picture(kThemes[t].ground)}, {}};
        for (const char* background : kThemes[t].backgrounds)
            if (background) look.mapList.push_back(Piece("Background" + Leaf(background)));
        map.mapTheme.push_back(std::move(look));
        SequenceGameAssetRef assets{theme, Piece(kThemes[t].character), {}, Clip("slide")};
        for (const char* obstacle : kThemes[t].obstacles) assets.ref_Obstacles.push_back(Piece(Leaf(obstacle)));
        manager.RefData.push_back(std::move(assets));
    }
    // The underlay under the tiles: it clears the decorations off the board.
    engine::GameObject* underlay = Sprite("TempGround", nullptr, Picture(kMarker), kGroundOrder - 1);
    underlay->GetComponent<engine::SpriteRenderer>()->drawMode(engine::SpriteDrawMode::Sliced);
    Box(underlay, 1.0f);
    underlay->AddComponent<SpCheckEnvironment>();
    ground.tempGround = underlay;
    // The underlay is shared: the ground manager holds the object, the map its renderer, and
    // BuildMazeGame copies the map's pointer for the grid. BuildBoard must therefore run first.
    map.tempMap = underlay->GetComponent<engine::SpriteRenderer>();
    engine::GameObject* strips[4] = {};
    const char* names[4] = {"CheckTop", "CheckBot", "CheckLeft", "CheckRight"};
    // The index ties names to fields: top, bottom, left, right, as assigned below. The strips
    // begin as unit boxes at the origin and get their places with the first board.
    for (int i = 0; i < 4; ++i) {
        strips[i] = engine::GameObject::Create(names[i]);
        strips[i]->tag(CheckGroundManager::kWallTag);
        Box(strips[i], 1.0f);
    }
    ground.checkTop = strips[0];
    ground.checkBot = strips[1];
    ground.checkLeft = strips[2];
    ground.checkRight = strips[3];
}

struct Screen {
    engine::RectTransform* root;
    SPUIGameManager* ui;
    Unit* unit;
};

// The arrow buttons, Start and Reset, with the pressed look on their holder.
SpButtonManager* BuildArrows(Screen& screen) {
    engine::RectTransform* holder = QuorUI::MakeRect("ButtonCanvas", screen.root, QuorUI::Fill());
    // One group over the whole button area lets a single alpha and touch switch act on arrows,
    // Start and Reset together, the two values SPUIGameManager::UIButton takes.
    screen.ui->uiButtonCanvas = holder->gameObject()->AddComponent<engine::CanvasGroup>();
    auto& buttons = *holder->gameObject()->AddComponent<SpButtonManager>();
    engine::RectTransform* move = QuorUI::MakeRect("MoveButtons", holder, QuorUI::Fill());
    screen.unit->uiButtonMove = move->gameObject();
    const std::array<std::pair<const char*, QuorUI::RectLayout>, 4> arrows{
        {{"Up", kUp}, {"Down", kDown}, {"Left", kLeft}, {"Right", kRight}}};
    // Paired by index with the names above and with kArrowIcons; a different order in one would
    // send a button the wrong way.
    const std::array<void (Unit::*)(), 4> moves{&Unit::moveUp, &Unit::moveDown, &Unit::moveLeft, &Unit::moveRight};
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        engine::Button* button = QuorUI::MakeButton(arrows[i].first, move, arrows[i].second);
        button->image()->sprite(Picture("UI/Frames/0"));
        // Before and After draw nothing: they are bare rectangles that mark the arrow's resting
        // and pressed places, the second 8 lower (6 to -2).
        engine::RectTransform* before = QuorUI::MakeRect("Before", button->transform(), kArrowPicture);
        engine::RectTransform* after = QuorUI::MakeRect("After", button->transform(), kArrowPressed);
        engine::Image* picture = QuorUI::MakeImage("Arrow", button->transform(), kArrowPicture);
        picture->sprite(Picture(kArrowIcons[i]));
        picture->raycastTarget(false);
        auto* look = button->gameObject()->AddComponent<ButtonClickAnim>();
        look->btn = button;
        look->btnArrow = picture;
        look->beforeArrow = before;
        look->afterArrow = after;
        look->btnM = &buttons;
        button->onClick().AddListener(look, [look] { look->SetBtn(); });
        // The unit and the member pointer are copied into the listener, which outlives this
        // function's arrays and loop index.
        button->onClick().AddListener(screen.unit, [unit = screen.unit, step = moves[i]] { (unit->*step)(); });
    }
    engine::Text* startText = nullptr;
    engine::Button* start = TextButton("StartButton", move, kStart, "Start", &startText);
    // Start has a group of its own inside the shared one, as has Reset, so Unit can fade or block
    // either without affecting the arrows.
    screen.unit->startStackBtn = start->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* startLook = start->gameObject()->AddComponent<ButtonStart>();
    startLook->btnM = &buttons;
    buttons.startButton = start;
    buttons.startButtonText = startText;
    start->onClick().AddListener(startLook, [startLook] { startLook->SetBtn(); });
    start->onClick().AddListener(screen.unit, [unit = screen.unit] { unit->StartPaths(); });
    engine::Text* resetText = nullptr;
    engine::Button* reset = TextButton("ResetButton", move, kReset, "Reset", &resetText);
    screen.unit->resetStackBtn = reset->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* resetLook = reset->gameObject()->AddComponent<ResetButton>();
    resetLook->btnM = &buttons;
    buttons.resetButton = reset;
    buttons.resetButtonText = resetText;
    reset->onClick().AddListener(resetLook, [resetLook] { resetLook->SetBtn(); });
    reset->onClick().AddListener(screen.unit, [unit = screen.unit] { unit->ResetPathsBtn(); });
    return &buttons;
}

} // namespace

// Which sides of a path piece are open: up, down, left, right.
struct PieceLook {
    Pathtype type;
    bool up, down, left, right;
};
// The six rows are the six ways to join two of four sides. Flags must match the type's name, since
// the flags draw the track while the type is what MGPathBoxDrag carries. RegisterTemplates keeps
// references to these rows, which their static lifetime allows.
constexpr std::array<PieceLook, 6> kPieces{{{Pathtype::UpDown, true, true, false, false},
                                            {Pathtype::UpRight, true, false, false, true},
                                            {Pathtype::UpLeft, true, false, true, false},
                                            {Pathtype::LeftRight, false, false, true, true},
                                            {Pathtype::DownRight, false, true, false, true},
                                            {Pathtype::DownLeft, false, true, true, false}}};

std::string PieceName(Pathtype type) { return std::string("Path") + std::string(engine::EnumName(type)); }

// A path piece: a square tile with a track from its middle to each open side, and its highlights.
engine::GameObject* BuildPathPiece(const PieceLook& look) {
    engine::GameObject* root = Sprite(PieceName(look.type), nullptr, Picture(kMarker), kPieceOrder, kPieceColour);
    root->SetActive(false);
    // Scales the whole piece with its children: the one-unit box becomes 0.9 wide, which leaves
    // 0.1 between pieces on neighbouring tiles.
    root->transform()->localScale({kPieceBox, kPieceBox, 1.0f});
    Box(root, 1.0f);
    // Fills the corner where two arms meet. On a turn such as UpRight both arms begin at the
    // middle and would leave a notch on the outer side without it.
    engine::GameObject* middle = Sprite("Track", root->transform(), Picture(kMarker), kPieceOrder + 1, kTrackColour);
    middle->transform()->localScale({kArmWidth, kArmWidth, 1.0f});
    // In the piece's own units an arm 0.5 long, centred at 0.25, runs from the middle to the edge
    // at 0.5, so the tracks of neighbouring pieces line up.
    const struct {
        bool open;
        engine::Vector3 at;
        engine::Vector3 size;
    } arms[] = {{look.up, {0.0f, 0.25f, 0.0f}, {kArmWidth, 0.5f, 1.0f}},
                {look.down, {0.0f, -0.25f, 0.0f}, {kArmWidth, 0.5f, 1.0f}},
                {look.left, {-0.25f, 0.0f, 0.0f}, {0.5f, kArmWidth, 1.0f}},
                {look.right, {0.25f, 0.0f, 0.0f}, {0.5f, kArmWidth, 1.0f}}};
    for (const auto& arm : arms) {
        if (!arm.open) continue;
        engine::GameObject* track = Sprite("Track", root->transform(), Picture(kMarker), kPieceOrder + 1, kTrackColour);
        track->transform()->localPosition(arm.at);
        track->transform()->localScale(arm.size);
    }
    auto* piece = root->AddComponent<MGPathBoxDrag>();
    piece->objectPathType = look.type;
    piece->pieceTemplate = engine::ObjectTemplate::Find(TemplateName(PieceName(look.type)));
    // Larger than the tile by 0.1 on each side and drawn one step behind it, so it shows as a rim.
    engine::GameObject* glow =
        Sprite("HighLight", root->transform(), Picture(kMarker), kPieceOrder - 1, kHighlightColour);
    glow->transform()->localScale({1.2f, 1.2f, 1.0f});
    piece->highLight = Hidden(glow);
    engine::GameObject* under =
        Sprite("GroundHighLight", root->transform(), Picture(kMarker), kGroundOrder + 1, kHighlightColour);
    piece->groundHighLight = Hidden(under);
    return root;
}

void RegisterTemplates() {
    // Vehicle class and theme are paired by hand here; the name must equal the theme's character
    // name, because BuildBoard looks the vehicle up by that.
    engine::ObjectTemplate::FindOrRegister(TemplateName("Dovo"),
                                           [] { return BuildVehicle<SpPlayerDovo>(SQTheme::Forest); });
    engine::ObjectTemplate::FindOrRegister(TemplateName("Frillo"),
                                           [] { return BuildVehicle<SpPlayerFrillo>(SQTheme::Desert); });
    engine::ObjectTemplate::FindOrRegister(TemplateName("Pira"),
                                           [] { return BuildVehicle<SpPlayerPira>(SQTheme::Sea); });
    for (std::size_t t = 0; t < kThemes.size(); ++t) {
        // The builders below copy their pointers, which lead to string literals that last as long
        // as the program. Captured by reference, the loop variables would be gone by the time a
        // builder runs later.
        for (const char* obstacle : kThemes[t].obstacles)
            engine::ObjectTemplate::FindOrRegister(TemplateName(Leaf(obstacle)),
                                                   [obstacle] { return BuildObstacle(obstacle); });
        for (const char* background : kThemes[t].backgrounds)
            if (background)
                engine::ObjectTemplate::FindOrRegister(TemplateName("Background" + Leaf(background)), [t, background] {
                    return BuildBackground(static_cast<SQTheme>(t), background);
                });
    }
    engine::ObjectTemplate::FindOrRegister(TemplateName("Item"), &BuildItem);
    engine::ObjectTemplate::FindOrRegister(TemplateName("Ground"), &BuildGround);
    engine::ObjectTemplate::FindOrRegister(TemplateName("Marker"), &BuildMarker);
    engine::ObjectTemplate::FindOrRegister(TemplateName("ItemBackground"), &BuildEntryBackground);
    engine::ObjectTemplate::FindOrRegister(TemplateName("ItemImage"), &BuildEntryPicture);
    engine::ObjectTemplate::FindOrRegister(TemplateName("Direction"), &BuildDirection);
    // Here a reference is enough: it names a row of the static kPieces table, not a loop copy.
    for (const PieceLook& look : kPieces)
        engine::ObjectTemplate::FindOrRegister(TemplateName(PieceName(look.type)),
                                               [&look] { return BuildPathPiece(look); });
}

// The held piece is drawn on the layer "UI", above the board; the placed one on "BackGround",
// which, not being a layer of its own, draws as "Default".
void EnsureHeldLayer() {
    // SetLayers takes the whole list, so the present layers are read and sent back with the new
    // one at the end, the frontmost place. If the layer is there already nothing changes, so a
    // second build of the scene adds no duplicate.
    std::vector<std::string> layers = engine::SortingLayer::layers();
    if (std::find(layers.begin(), layers.end(), MGPathBoxDrag::kHeldLayer) != layers.end()) return;
    layers.emplace_back(MGPathBoxDrag::kHeldLayer);
    engine::SortingLayer::SetLayers(std::move(layers));
}

// The grid path game of the control "MAZE": the board's object under `mazeGame`, the palettes
// of the forest and the desert, the hand, the character's holder, the probe, the goal marker
// with the move manager, and the move button.
void BuildMazeGame(engine::GameObject& game, TileMap& map, SPUIGameManager& ui, Screen& screen,
                   SPObstacleManager& obstacles, SPItemManager& items) {
    // Done before the palette pieces are made, so the layer is known when one is first held. The
    // map's manager and tempMap must already be set, since both are copied below.
    EnsureHeldLayer();
    engine::GameObject* maze = engine::GameObject::Create("MazeGame");
    maze->SetActive(false);
    maze->transform()->SetParent(game.transform(), false);
    map.mazeGame = maze;
    auto* grid = maze->AddComponent<MGGridMananger>();
    grid->manager = map.manager;
    grid->ui = &ui;
    grid->map = &map;
    grid->obstacles = &obstacles;
    grid->items = &items;
    grid->tempMap = map.tempMap;
    // The character's tile and the goal are ground a piece of the character may drive onto.
    grid->tileTypes = {{{"ground", true, 1.0f}, Piece("Ground")},
                       {{"obstacle", false, 1.0f}, Piece("Ground")},
                       {{"character", true, 1.0f}, Piece("Ground")},
                       {{"goal", true, 1.0f}, Piece("Ground")}};
    engine::GameObject* palettes = engine::GameObject::Create("BoxPaths");
    palettes->transform()->SetParent(maze->transform(), false);
    palettes->transform()->position({0.0f, kPaletteY, 0.0f});
    map.boxPaths = palettes;
    // Pairs each palette's name with the member that will hold it, so one loop body fills both.
    // The sea has no palette.
    for (auto [name, slot] : {std::pair{"BoxPathsForest", &MGGridMananger::BoxPathsForest},
                              std::pair{"BoxPathsDesert", &MGGridMananger::BoxPathsDesert}}) {
        engine::GameObject* palette = engine::GameObject::Create(name);
        palette->transform()->SetParent(palettes->transform(), false);
        for (std::size_t i = 0; i < kPieces.size(); ++i) {
            // A copy of an inactive template, so its grid is set before it is switched on. The
            // palette around it is hidden at the end, which keeps its active pieces out of sight
            // until the palette is shown.
            engine::GameObject* piece = engine::Object::Instantiate(
                engine::ObjectTemplate::Find(TemplateName(PieceName(kPieces[i].type))), palette->transform());
            piece->name(PieceName(kPieces[i].type));
            piece->transform()->localPosition({0.0f, kPaletteTop - kPaletteStep * static_cast<float>(i), 0.0f});
            piece->GetComponent<MGPathBoxDrag>()->grid = grid;
            piece->SetActive(true);
        }
        (grid->*slot) = Hidden(palette);
    }
    engine::GameObject* handObject = engine::GameObject::Create("HandTutorial");
    handObject->transform()->SetParent(maze->transform(), false);
    auto* hand = handObject->AddComponent<SPHandTutorial>();
    engine::GameObject* finger = Sprite("Hand", handObject->transform(), Picture("UI/Icons/down"), kPieceOrder + 10);
    finger->transform()->localScale({0.6f, 0.6f, 1.0f});
    hand->hand = Hidden(finger);
    grid->uiHand = hand;
    engine::GameObject* holder = engine::GameObject::Create("MazePlayer");
    holder->transform()->SetParent(maze->transform(), false);
    auto* player = holder->AddComponent<MGPlayer>();
    grid->player = player;
    engine::GameObject* probe = engine::GameObject::Create("TempPlayer");
    probe->transform()->SetParent(maze->transform(), false);
    engine::GameObject* goal = Sprite("GoalPoint", maze->transform(), Picture(kMarker), kMarkerOrder, kMarkerColour);
    goal->transform()->localScale({kMarkerScale * 3.0f, kMarkerScale * 3.0f, 1.0f});
    grid->goalPointObject = goal;
    // The move manager lives on the goal marker, so destroying the marker would take the manager
    // with it.
    auto* move = goal->AddComponent<MGMoveManager>();
    move->player = player;
    move->TempPlayer = probe;
    move->grid = grid;
    move->ui = &ui;
    ui.mapMaze = grid;
    ui.moveMazeGame = move;
    // The button hangs under the screen's rectangle, not under the maze object, so switching the
    // maze on or off does not affect it; ui gets its own handle to show it.
    engine::Button* button = TextButton("MoveButton", screen.root, kMove, "Go");
    button->onClick().AddListener(move, [move] { move->Move(); });
    ui.buttonMoveMazeGame = Hidden(button->gameObject());
    ui.pathsMazeGame = palettes;
}

void Build(engine::Scene) {
    // First, because Piece looks templates up by name from BuildBoard on.
    RegisterTemplates();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    // The game's pieces live on one object, made whole before they wake.
    engine::GameObject* game = engine::GameObject::Create("SPGameManager");
    game->SetActive(false);
    BuildSounds(game);
    auto* manager = game->AddComponent<SPGameManager>();
    auto* ground = game->AddComponent<CheckGroundManager>();
    auto* obstacles = game->AddComponent<SPObstacleManager>();
    auto* items = game->AddComponent<SPItemManager>();
    engine::GameObject* mapObject = engine::GameObject::Create("Map");
    mapObject->transform()->SetParent(game->transform(), false);
    auto* map = mapObject->AddComponent<TileMap>();
    // The unit and its ghost wait for the first board (GameStart shows them), when the strips lie in place.
    engine::GameObject* unitObject = engine::GameObject::Create("Unit");
    // A switch of its own, apart from the parent's: the unit stays inactive when the game object
    // is activated.
    unitObject->SetActive(false);
    unitObject->transform()->SetParent(game->transform(), false);
    auto* unit = unitObject->AddComponent<Unit>();
    // Camera, underlay and strips are made at the scene's root, so the game object's inactive
    // state does not hold them back.
    BuildBoard(*manager, *map, *ground);
    manager->bgmList = {engine::Resources::Load<engine::AudioClip>("Sounds/BGM/bgm_play")};

    // The ghost that walks the queue ahead, and the markers of the queue.
    engine::GameObject* ghost = Sprite("TempMove", unitObject->transform(), Picture("Avatar/Dovo"), 0, kGhost);
    ghost->transform()->localScale({kVehicleLook * 0.6f, kVehicleLook * 0.6f, 1.0f});
    // Undoes the ghost's scale: 0.7 * 0.6 = 0.42, and 0.5 / 0.42 is about 1.19, which scaled back
    // gives the vehicle's 0.5. The ghost thus has the vehicle's reach.
    Box(ghost, kVehicleBox / (kVehicleLook * 0.6f));
    auto* ghostDetect = ghost->AddComponent<SPTempDetect>();
    engine::GameObject* markerRoot = engine::GameObject::Create("ArrowPaths");
    // The markers gather under their own object, a sibling of the ghost, so that moving the ghost
    // does not drag them along.
    markerRoot->transform()->SetParent(unitObject->transform(), false);
    auto* paths = markerRoot->AddComponent<ShowArrowPaths>();
    paths->tempPlayerMove = ghost;
    paths->arrowsClone = Piece("Marker");
    paths->markerRoot = markerRoot->transform();
    ghostDetect->unit = unit;
    ghostDetect->showArrowPaths = paths;
    engine::GameObject* playFrame =
        Sprite("PlayFrame", unitObject->transform(), Picture(kMarker), kMarkerOrder, kFrameColour);
    Hidden(playFrame);

    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("SequenceCanvas", 0, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    engine::RectTransform* screenRect = QuorUI::MakeRect("SequenceScreen", root, QuorUI::Fill());
    auto* ui = screenRect->gameObject()->AddComponent<SPUIGameManager>();
    Screen screen{screenRect, ui, unit};
    SpButtonManager* buttons = BuildArrows(screen);

    // The queue strip and the counter.
    engine::RectTransform* strip = QuorUI::MakeRect("DirectionStrip", screenRect, kStrip);
    auto* row = strip->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // The row sets positions alone; with child control on it would resize the 50 by 50 pictures.
    row->childControlWidth(false);
    row->childControlHeight(false);
    unit->uiButtonArrow = strip->gameObject();
    unit->strip = strip;
    unit->cloneMove = Piece("Direction");
    engine::Image* counter = QuorUI::MakeImage("ArrowCounter", screenRect, kCounter);
    counter->sprite(Picture("UI/Frames/0"));
    QuorUI::MakeText("Caption", counter->rectTransform(), kCounterCaption, "Arrows")->raycastTarget(false);
    ui->textArrowsCount = QuorUI::MakeText("Count", counter->rectTransform(), kCounterNumber, "0");
    unit->uitextStack = counter->gameObject();
    engine::Image* frame = QuorUI::MakeImage("Frame", screenRect, kStrip);
    // Fully transparent and no touch target, so at rest the frame over the strip neither shows nor
    // blocks anything.
    frame->color({1.0f, 1.0f, 1.0f, 0.0f});
    frame->raycastTarget(false);
    AddAnimator(frame->gameObject(), Animation("Frame", {{"AlphaAnim", 1.0f, nullptr, nullptr}}));
    unit->frame = frame->gameObject();
    unit->ImgUp = Picture("UI/Icons/up");
    unit->ImgDown = Picture("UI/Icons/down");
    unit->ImgLeft = Picture("UI/Icons/left");
    unit->ImgRight = Picture("UI/Icons/right");

    // The round panel.
    engine::Image* roundPanel = QuorUI::MakeImage("CollectRound", screenRect, kRoundPanel);
    roundPanel->color(kPanelColour);
    auto* round = roundPanel->gameObject()->AddComponent<CollectRound>();
    round->showItemCollect = QuorUI::MakeImage("Picture", roundPanel->rectTransform(), kRoundPicture);
    round->itemName = QuorUI::MakeText("Word", roundPanel->rectTransform(), kRoundWord);
    round->manager = manager;
    round->ui = ui;
    ui->showCollectItem = Hidden(roundPanel->gameObject());
    ui->collectRound = round;

    // The collected item.
    engine::Image* showPanel = QuorUI::MakeImage("ShowItem", screenRect, kShowPanel);
    showPanel->sprite(Picture("UI/Frames/0"));
    auto* show = showPanel->gameObject()->AddComponent<SpShowItem>();
    // Made before the picture so that it lies behind it: later siblings are drawn on top.
    show->itemImageShadow = QuorUI::MakeImage("Shadow", showPanel->rectTransform(), kShowShadow);
    show->itemImageShadow->color(kDim);
    show->itemImage = QuorUI::MakeImage("Picture", showPanel->rectTransform(), kShowPicture);
    show->itemText = QuorUI::MakeText("Word", showPanel->rectTransform(), kShowWord);
    show->frameAnimation =
        AddAnimator(showPanel->gameObject(), Animation("ShowItem", {{SpShowItem::kShowState, 3.0f, nullptr, nullptr}}));
    ui->showItem = show;
    Hidden(showPanel->gameObject());

    // The cheering pop-ups.
    const std::array<engine::Ref<engine::Animator> SPUIGameManager::*, 3> cheers{
        &SPUIGameManager::animDovoPopUp, &SPUIGameManager::animFrilloPopUp, &SPUIGameManager::animPiraPopUp};
    // Index t is the theme's number in both lists, so the members above must follow the order of
    // kThemes; the member pointer then sends each animator to its field. Cheer runs for 2 seconds
    // once Show is triggered.
    for (std::size_t t = 0; t < cheers.size(); ++t) {
        engine::Image* popUp = QuorUI::MakeImage(std::string("PopUp") + kThemes[t].character, screenRect, kCheer);
        popUp->sprite(Picture(kThemes[t].avatar));
        popUp->raycastTarget(false);
        ui->*cheers[t] = AddAnimator(popUp->gameObject(), Animation("PopUp", {{"Cheer", 2.0f, "Show", nullptr}}));
        Hidden(popUp->gameObject());
    }

    // The start popup.
    engine::Image* popup = QuorUI::MakeImage("PopUpCollectItem", screenRect, kPopup);
    popup->sprite(Picture("UI/Frames/0"));
    auto* collect = popup->gameObject()->AddComponent<SqCollectItem>();
    // Both captions fill the same rectangle, so one at a time should be visible; SqCollectItem
    // holds the two objects.
    collect->engImg =
        QuorUI::MakeText("CaptionEng", popup->rectTransform(), kPopupCaption, "Find these!")->gameObject();
    collect->chiImg = QuorUI::MakeText("CaptionChi", popup->rectTransform(), kPopupCaption, "找一找！")->gameObject();
    engine::RectTransform* list = QuorUI::MakeRect("Items", popup->rectTransform(), kPopupList);
    auto* listRow = list->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    listRow->childControlWidth(false);
    listRow->childControlHeight(false);
    collect->list = list;
    collect->itemBackground = Piece("ItemBackground");
    collect->itemImage = Piece("ItemImage");
    // Two play buttons share one place, one for the arrow controls and one for the grid path game.
    // Both start hidden until the one for the content's control is shown.
    ui->panelClick = TextButton("PlayButton", popup->rectTransform(), kPlay, "Play");
    Hidden(ui->panelClick->gameObject());
    ui->panelMazeGameClick = TextButton("MazePlayButton", popup->rectTransform(), kPlay, "Play");
    Hidden(ui->panelMazeGameClick->gameObject());
    // Unlike the round panel, the item panel and the cheers, the popup is left active, so it is
    // there from the start.
    ui->popUpCollectItem = popup->gameObject();

    // Touches wait for the end of the introduction.
    engine::Image* dim = QuorUI::MakeImage("UiAlpha", root, QuorUI::Fill());
    // The layer remains a touch target and is made after the screen's rectangle, so it covers the
    // game and presses stop here until it is taken away.
    dim->color(kDim);
    ui->uiAlpha = dim->gameObject();

    // The parts refer to each other in circles (manager to map and back), so they are linked while
    // the game object is still inactive and none of its components wakes before its partners are
    // set.
    manager->map = map;
    manager->collectItem = collect;
    manager->ui = ui;
    map->manager = manager;
    map->ui = ui;
    map->unit = unit;
    map->ground = ground;
    map->obstacles = obstacles;
    map->items = items;
    obstacles->manager = manager;
    obstacles->cloneToPosition = mapObject->transform();
    items->manager = manager;
    items->ui = ui;
    items->item = Piece("Item");
    items->cloneToPosition = mapObject->transform();
    unit->manager = manager;
    unit->ui = ui;
    unit->items = items;
    unit->tmpdetect = ghostDetect;
    unit->tempMove = ghost;
    unit->buttonManager = buttons;
    unit->playFrame = playFrame;
    unit->showArrowPaths = paths;
    ui->manager = manager;
    ui->buttonManager = buttons;
    ui->unit = unit;
    ui->map = map;
    // After the links, because it copies map->manager, and before the activation, so the grid path
    // game is made whole too.
    BuildMazeGame(*game, *map, *ui, screen, *obstacles, *items);
    // From here the managers and the map may wake; the unit and the maze stay off by their own
    // switches.
    game->SetActive(true);

    // Added to the canvas root after the dim layer, so it lies above it and can be pressed during
    // the introduction.
    ActivitySceneParts::AddHomeSkip(root, kSkip, kSkipAt);
    auto* activity = ActivitySceneParts::AddActivity<SPGameActivity>(screenRect->gameObject());
    activity->manager = manager;
}

GameModule Module() {
    // The scene goes by the enum's text and the game by its type key. RegisterTemplates is offered
    // on its own as well, so it may run more than once; FindOrRegister allows for names already
    // present.
    return {.name = "SequenceGame",
            .scene = engine::EnumName(SceneName::SequenceGame),
            .build = &Build,
            .gameTypes = {SPGameManager::kGameKey},
            .registerTemplates = &RegisterTemplates};
}

} // namespace SequenceGameScene
