/*
 * Builds the trampoline's whole scene in code and offers it to the playroom as a module. Build
 * creates an inactive holder for the manager, timer, slow motion and gauge, then BuildWorld makes
 * the physical objects and BuildCanvas the screen elements, each storing pointers to its pieces in
 * the components that use them. SetSounds adds the clips, Build links the components to one
 * another, and only then is the holder activated. BuildWorld has to come first, since the later
 * steps dereference the jumper and tap zone it creates.
 */
#include "playroom/games/trampoline/TrampolineScene.h"

#include "playroom/games/trampoline/Gauge.h"
#include "playroom/games/trampoline/Jump.h"
#include "playroom/games/trampoline/PlayerContoller.h"
#include "playroom/games/trampoline/SlowMotion.h"
#include "playroom/games/trampoline/TrampolineGameManager.h"
#include "playroom/games/trampoline/TrampolineTimer.h"

#include "playroom/world/MeshShape.h"

#include "activities/tracing/playroomgames/GameParts.h"
#include "learning/rewards/ResultParticleManage.h"
#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace TrampolineScene {
namespace {

using Zerezore3V::MeshShape;

// The world: the character bounces straight up and down at x 1.25, z -5.7, where the word
// pictures float. It rests at a height of -2, so that it falls through the tapping height of 5
// on every bounce; the tap zone reaches 1 above the trampoline, so a tap between 2 and 5 on the
// way down misses and one below 2 boosts. Each level's bounce reaches the picture of the level
// below it: the picture's touch area reaches 5.2 below the picture.
constexpr engine::Vector3 kColumn{1.25f, 0.0f, -5.7f};
// Height of the jumper's centre at rest. The trampoline is placed from this value, so changing it
// moves both, but the tap zone and respawn heights are written out separately and have to be
// adjusted by hand.
constexpr float kRest = -2.0f;
constexpr engine::Vector3 kTrampolineSize{5.0f, 1.0f, 5.0f};
// With a height of 5 around -1.5 the zone spans -4 to 1. The jumper stands with its centre 1 above
// the trampoline's top, so its feet enter the zone once the centre has fallen to 2.
constexpr engine::Vector3 kTapZoneAt{1.25f, -1.5f, -5.7f};
constexpr engine::Vector3 kTapZoneSize{5.0f, 5.0f, 5.0f};
// One unit high around 6, so this box spans 5.5 to 6.5 and lies wholly above the tapping height of
// 5.
constexpr engine::Vector3 kRespawnAt{1.25f, 6.0f, -5.7f};
constexpr engine::Vector3 kRespawnSize{5.0f, 1.0f, 5.0f};
constexpr engine::Vector3 kPictureSize{4.0f, 4.0f, 1.0f};
// Together with the reach above, this makes a touch area 6.2 high that hangs mostly under the
// picture. Shortening it can put a picture out of reach of the bounce meant to touch it.
constexpr float kReachBelow = 5.2f;
constexpr float kReachAbove = 1.0f;
constexpr float kReachWidth = 3.0f;
// Coin places are relative to the item group. This coin's box spans 4 to 3 below the group's
// origin, inside the picture's touch area.
constexpr engine::Vector3 kCoinAt{0.0f, -3.5f, 0.0f};
// The upper two coins stand 0.6 to either side; with boxes 1 wide they leave a gap of 0.2 between
// them.
constexpr engine::Vector3 kCoin2At{-0.6f, -2.5f, 0.0f};
constexpr engine::Vector3 kCoin3At{0.6f, -2.5f, 0.0f};
constexpr engine::Vector3 kCoinSize{1.0f, 1.0f, 1.0f};
// The camera and the point it looks at share x and height, so the view is level and runs straight
// along z, 54.3 units from the jumper's column. Changing only one of the two would tilt or turn
// it.
constexpr engine::Vector3 kCamera{1.25f, 18.0f, -60.0f};
constexpr engine::Vector3 kCameraLooks{1.25f, 18.0f, -5.7f};
constexpr float kModelScale = 1.8f;
constexpr float kPiraScale = 1.0f;
constexpr float kSlowMotion = 0.2f;
constexpr std::int32_t kWords = 3;
constexpr std::int32_t kSeconds = 60;
constexpr float kRecordSeconds = 3.0f;

// The canvas on the 1280 x 720 layout: the clock at the top, the level under it, the gauge at
// the left, the word panel at the right and the speak button at the bottom.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// Places are measured from the middle of the layout, whose top edge is at 360. The clock spans 270
// to 350 and the level label 210 to 270, so the two meet without overlapping.
constexpr engine::Vector2 kClockAt{0.0f, 310.0f};
constexpr engine::Vector2 kClock{160.0f, 80.0f};
constexpr engine::Vector2 kLevelAt{0.0f, 240.0f};
constexpr engine::Vector2 kLevel{200.0f, 60.0f};
constexpr engine::Vector2 kGaugeAt{-560.0f, 0.0f};
constexpr engine::Vector2 kGauge{40.0f, 460.0f};
constexpr engine::Vector2 kFrame{60.0f, 60.0f};
constexpr engine::Vector2 kWordPanelAt{390.0f, 40.0f};
constexpr engine::Vector2 kWordPanel{340.0f, 380.0f};
// Measured from the middle of the word panel, which reaches 190 up and down. The picture spans -80
// to 160 and the word -170 to -110, which leaves 30 between them and keeps both inside.
constexpr engine::Vector2 kWordPictureAt{0.0f, 40.0f};
constexpr engine::Vector2 kWordPicture{240.0f, 240.0f};
constexpr engine::Vector2 kWordAt{0.0f, -140.0f};
constexpr engine::Vector2 kWord{300.0f, 60.0f};
constexpr engine::Vector2 kRespondAt{0.0f, 140.0f};
constexpr engine::Vector2 kRespond{500.0f, 80.0f};
constexpr engine::Vector2 kArrowAt{120.0f, 240.0f};
constexpr engine::Vector2 kArrow{60.0f, 60.0f};
constexpr engine::Vector2 kTapIconAt{-300.0f, -200.0f};
constexpr engine::Vector2 kTapIcon{120.0f, 120.0f};
constexpr engine::Vector2 kTimeUp{600.0f, 200.0f};
constexpr engine::Vector2 kBottomCentre{0.5f, 0.0f};
constexpr engine::Vector2 kMicHidden{0.0f, -100.0f};
constexpr int kClockFont = 48;
constexpr int kLabelFont = 40;
constexpr int kTimeUpFont = 72;

// One playable character's look: the type is matched against the child's selection, the name
// becomes the object's name, and the scale applies equally to all three axes.
struct Model {
    CharacterType type;
    const char* name;
    engine::Color colour;
    float scale;
};
// The order matters: BuildWorld fills the manager's character list in this order, and types
// without an entry of their own that fall back to the first one get Pira. The array size has to
// follow the rows, because a size left too large would add a row with a null name.
constexpr std::array<Model, 5> kModels{{
    {CharacterType::Pira, "Pira", {0.96f, 0.65f, 0.14f, 1.0f}, kPiraScale},
    {CharacterType::Dovo, "Dovo", {0.48f, 0.75f, 0.26f, 1.0f}, kModelScale},
    {CharacterType::Robot, "Robot", {0.6f, 0.65f, 0.7f, 1.0f}, kModelScale},
    {CharacterType::Zebra, "Zebra", {0.2f, 0.2f, 0.2f, 1.0f}, kModelScale},
    {CharacterType::Quibb, "Quibb", {0.31f, 0.76f, 0.97f, 1.0f}, kModelScale},
}};
constexpr engine::Color kTrampolineColour{0.2f, 0.4f, 0.85f, 1.0f};
constexpr engine::Color kCoinColour{1.0f, 0.8f, 0.1f, 1.0f};

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Resources::Load<engine::Sprite>(name);
}

// Callers leave out the leading folder, so "SFX/pop" loads "Sounds/SFX/pop"; Picture, by contrast,
// takes the full path.
std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("Sounds/" + name);
}

// The position is relative to the parent, or a world position when the parent is null. Passing
// false to SetParent keeps the object's local values instead of preserving its world placement.
engine::GameObject* Place(const std::string& name, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent, false);
    object->transform()->localPosition(at);
    return object;
}

// The size is in the object's own units and grows with its scale, so a scaled object needs its
// wanted world size divided by that scale, as the picture's touch area does.
engine::BoxCollider* Box(engine::GameObject* object, engine::Vector3 size, bool trigger) {
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->size(size);
    box->isTrigger(trigger);
    return box;
}

engine::ParticleSystem* Effect(const std::string& name, engine::Transform* parent) {
    return Place(name, parent, {})->AddComponent<engine::ParticleSystem>();
}

// The jumper's animations; the "Correct" one tells the character when its happy flight is over.
std::shared_ptr<const engine::AnimatorController> JumperAnimations() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Jumper";
    engine::AnimationClip correct;
    correct.name = "Correct";
    engine::AnimationEvent stageEnd;
    // Puts the event at the very end of the clip. The time is copied here, so a length changed
    // further down would not move it.
    stageEnd.time = correct.length;
    stageEnd.functionName = "StageEnd";
    correct.events.push_back(stageEnd);
    // The controller receives a copy of the clip, so the event has to be in it already.
    controller->animationClips.push_back(correct);
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    for (const char* state : {"Idle", "Jump", "Fall", "BoostJump", "Talk", "Listen", "TryAgain", "TimeUp"})
        layer.states.push_back({state, "", 1.0f, {}});
    // The only state that names a clip, and that name has to match the clip above for the end
    // event to be reached.
    layer.states.push_back({"Correct", "Correct", 1.0f, {}});
    controller->layers.push_back(std::move(layer));
    return controller;
}

// A coin is a trigger, so the jumper passes through it instead of being stopped, and its tag tells
// it apart from the other things touched. It starts hidden.
engine::GameObject* Coin(const std::string& name, engine::Transform* group, engine::Vector3 at) {
    engine::GameObject* coin = MeshShape{MeshShape::UnitSphere(), kCoinColour}.Make(name, group, at, kCoinSize);
    coin->tag("BarPoint");
    Box(coin, {1.0f, 1.0f, 1.0f}, true);
    coin->SetActive(false);
    return coin;
}

// Hands back the two objects that Build still has to link to the manager and the tap zone; the
// components come back through the reference parameters instead.
struct World {
    engine::GameObject* player;
    engine::GameObject* item;
};

// Both pointer parameters come in null and are set here. The character list is filled here too, so
// this has to run before the holder is activated and the manager picks from the list.
World BuildWorld(Trampoline::TrampolineGameManager& manager, Trampoline::PlayerContoller*& jumper,
                 Trampoline::Jump*& zone) {
    engine::GameObject* eye = Place("Camera", nullptr, kCamera);
    eye->transform()->LookAt(kCameraLooks);
    eye->AddComponent<engine::Camera>();

    // The centre works out as -2 - 1 - 0.5 = -3.5, and with a height of 1 the top lies at -3,
    // exactly 1 under the jumper's resting centre.
    engine::GameObject* trampoline = MeshShape{MeshShape::UnitBox(), kTrampolineColour}.Make(
        "Trampoline", nullptr, {kColumn.x, kRest - 1.0f - kTrampolineSize.y / 2.0f, kColumn.z}, kTrampolineSize);
    trampoline->tag("Floor");
    trampoline->AddComponent<engine::BoxCollider>();

    engine::GameObject* tapZone = Place("TapZone", nullptr, kTapZoneAt);
    Box(tapZone, kTapZoneSize, true);
    zone = tapZone->AddComponent<Trampoline::Jump>();
    // The tap zone's component stays off until the manager's SetStart turns it on, so play does
    // not begin during loading or the introduction.
    zone->enabled(false);

    engine::GameObject* respawn = Place("Respawn", nullptr, kRespawnAt);
    respawn->tag("Respawn");
    Box(respawn, kRespawnSize, true);

    // The picture, the coins and their effects all hang from this group, so moving the group to
    // another height carries them along together.
    engine::GameObject* group = Place("ItemGroup", nullptr, {kColumn.x, 20.0f, kColumn.z});
    engine::GameObject* item = Place("Item", group->transform(), {});
    item->tag("Item");
    item->AddComponent<engine::SpriteRenderer>();
    item->transform()->localScale(kPictureSize);
    // The item is scaled by 4, 4 and 1, so the wanted size is divided by that: 3 / 4 = 0.75 wide
    // and 6.2 / 4 = 1.55 high. The depth needs no division because its scale is 1.
    auto* reach =
        Box(item, {kReachWidth / kPictureSize.x, (kReachBelow + kReachAbove) / kPictureSize.y, kReachWidth}, true);
    // Shifts the box down by 2.1 world units, or 0.525 in the item's own units. Half its height is
    // 3.1, so it runs from 5.2 below the picture to 1 above it.
    reach->center({0.0f, (kReachAbove - kReachBelow) / 2.0f / kPictureSize.y, 0.0f});
    // Hidden at first; RandomWord can still set its sprite and name in this state.
    item->SetActive(false);

    engine::GameObject* player = Place("Player", nullptr, {kColumn.x, kRest, kColumn.z});
    player->tag("Player");
    player->AddComponent<engine::CharacterController>();
    // The controller alone moves the jumper, with its own gravity: a simulated body on it would
    // pull it down a second time, so it has none and the gravity switches leave it be.
    jumper = player->AddComponent<Trampoline::PlayerContoller>();
    auto* animator = player->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(JumperAnimations());
    jumper->animCharacter = animator;
    // The controller is added before this lookup; looked up earlier, it would be null.
    jumper->characterController = player->GetComponent<engine::CharacterController>();
    jumper->animTrampoline =
        GameParts::AddStateAnimator(trampoline, {"Stage_1", "Stage_2", "Stage_3", "Stage_4", "Stage_5"});
    jumper->item = item;
    jumper->itemGroup = group;
    jumper->coin = Coin("Coin", group->transform(), kCoinAt);
    jumper->coin2 = Coin("Coin 2", group->transform(), kCoin2At);
    jumper->coin3 = Coin("Coin 3", group->transform(), kCoin3At);
    jumper->respawnObj = respawn;
    jumper->itemParticleFX = Effect("ItemFX", group->transform());
    jumper->sparkleFX = Effect("SparkleFX", group->transform());
    jumper->sparkleFX2 = Effect("SparkleFX2", group->transform());
    jumper->sparkleFX3 = Effect("SparkleFX3", group->transform());
    jumper->smokeFX = Effect("SmokeFX", trampoline->transform());
    zone->boostFX = Effect("BoostFX", tapZone->transform());

    // Every model becomes a hidden child of the player, so whichever one the manager shows moves
    // with the jumper. The entries keep active at false until Take chooses one.
    for (const Model& model : kModels) {
        engine::GameObject* shape = MeshShape{MeshShape::UnitSphere(), model.colour}.Make(
            model.name, player->transform(), {}, {model.scale, model.scale, model.scale});
        shape->SetActive(false);
        TrampolineCharacter entry;
        entry.character = model.type;
        entry.characterObj = shape;
        entry.smokeSFX = Effect("Smoke", shape->transform());
        entry.boostJumpSFX = Sound("SFX/pop");
        // The list stores a copy, so every field has to be filled in before this point.
        manager.characterList.push_back(entry);
    }
    return {player, item};
}

// Both arrows share one place beside the level label and start hidden, so showing the two together
// would lay one over the other.
engine::Image* Arrow(const std::string& name, engine::Transform* root, const std::string& sprite) {
    engine::Image* arrow = QuorUI::MakeImage(name, root, QuorUI::At(kArrowAt, kArrow));
    arrow->sprite(Picture(sprite));
    arrow->raycastTarget(false);
    arrow->gameObject()->SetActive(false);
    return arrow;
}

// Elements under one parent are drawn in the order they are made, later ones on top, so moving a
// block here can change what covers what.
void BuildCanvas(Trampoline::PlayerContoller& jumper, Trampoline::Timer& timer, Trampoline::Gauge& gauge,
                 Trampoline::Jump& zone) {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("TrampolineCanvas", 0, kLayout);
    engine::Transform* root = canvas->transform();

    engine::Image* fill = QuorUI::MakeImage("ClockFill", root, QuorUI::At(kClockAt, kClock));
    fill->sprite(Picture("UI/Panels/Round"));
    fill->type(engine::Image::Type::Filled);
    // Pictures that are only looked at have this turned off, so they do not catch touches meant
    // for something beneath them.
    fill->raycastTarget(false);
    timer.uiFill = fill;
    // Made after the fill with the same rectangle, so the digits are drawn over it.
    timer.uiText = QuorUI::MakeCentredLabel("Clock", root, QuorUI::At(kClockAt, kClock), kClockFont);
    engine::Text* level = QuorUI::MakeCentredLabel("Level", root, QuorUI::At(kLevelAt, kLevel), kLabelFont, "Lv.1");
    jumper.currentLevel = level;
    jumper.animLevelDisplay = GameParts::AddStateAnimator(level->gameObject(), {"Idle", "LevelDisplay"});
    jumper.levelUp = Arrow("LevelUp", root, "UI/Icons/up")->gameObject();
    jumper.levelDown = Arrow("LevelDown", root, "UI/Icons/down")->gameObject();

    engine::Image* track = QuorUI::MakeImage("Gauge", root, QuorUI::At(kGaugeAt, kGauge));
    track->sprite(Picture("UI/Panels/Round"));
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->direction(engine::Slider::Direction::BottomToTop);
    // The gauge only displays a value; the child cannot drag it.
    slider->interactable(false);
    engine::RectTransform* area = QuorUI::MakeRect("Fill Area", track->transform(), QuorUI::Fill());
    engine::Image* level_fill = QuorUI::MakeWith<engine::Image>("Fill", area, QuorUI::Fill());
    level_fill->color({0.96f, 0.65f, 0.14f, 1.0f});
    // The slider resizes this rectangle within its parent area, so the area's extent is the
    // gauge's full range.
    slider->fillRect(level_fill->rectTransform());
    engine::Image* frame = QuorUI::MakeImage("Frame", track->transform(), QuorUI::At({}, kFrame));
    frame->sprite(Picture("UI/Panels/Round"));
    frame->raycastTarget(false);
    jumper.slider = slider;
    jumper.frame = frame->transform();
    // The jumper and the gauge component hold the same slider, so a value written through one is
    // what the other reads.
    gauge.powerBar = slider;

    engine::Image* panel = QuorUI::MakeImage("WordPanel", root, QuorUI::At(kWordPanelAt, kWordPanel));
    panel->sprite(Picture("UI/Panels/Round"));
    panel->raycastTarget(false);
    jumper.imgShow = QuorUI::MakeImage("Picture", panel->transform(), QuorUI::At(kWordPictureAt, kWordPicture));
    // Keeps a picture that is not square undistorted inside its 240 by 240 box.
    jumper.imgShow->preserveAspect(true);
    jumper.textWord = QuorUI::MakeCentredLabel("Word", panel->transform(), QuorUI::At(kWordAt, kWord), kLabelFont);
    panel->gameObject()->SetActive(false);
    jumper.wordPanel = panel->gameObject();
    engine::Text* respond = QuorUI::MakeCentredLabel("Respond", root, QuorUI::At(kRespondAt, kRespond), kTimeUpFont);
    jumper.respondText = respond;
    jumper.animTextRes = GameParts::AddStateAnimator(respond->gameObject(), {"Idle", "RespondText"});

    engine::Image* tap = QuorUI::MakeImage("TapIcon", root, QuorUI::At(kTapIconAt, kTapIcon));
    tap->sprite(Picture("UI/Icons/finger"));
    tap->raycastTarget(false);
    zone.animTapCounts = GameParts::AddStateAnimator(tap->gameObject(), {"Idle", "ScaleUp-Down"});
    // A child of the tap icon, so it follows the icon's scaling but can be shown and hidden
    // separately.
    engine::Image* hint = QuorUI::MakeImage("TapHint", tap->transform(), QuorUI::Fill());
    hint->sprite(Picture("UI/Icons/finger"));
    hint->raycastTarget(false);
    hint->gameObject()->SetActive(false);
    zone.iconTab = hint->gameObject();

    // Both anchors lie at the same point, the bottom centre, so the group keeps its fixed size of
    // 1280 by 720 instead of stretching with the canvas.
    engine::RectTransform* speak =
        QuorUI::MakeRect("SpeakGroup", root, {.anchorMin = kBottomCentre, .anchorMax = kBottomCentre, .size = kLayout});
    SttButtonV2* button = SpeakButtonTemplates::MakeSttButtonV2("SpeakButton", speak, kMicHidden);
    button->Delay(kRecordSeconds);
    jumper.sttBtnV2 = button;

    // Made last under the root, so its half-transparent black covers the clock, gauge, word panel
    // and speak button when it is shown.
    engine::Image* timeUp = QuorUI::MakeImage("TimeUpPanel", root, QuorUI::Fill());
    timeUp->color({0.0f, 0.0f, 0.0f, 0.5f});
    engine::Text* timeUpText =
        QuorUI::MakeCentredLabel("TimeUpText", timeUp->transform(), QuorUI::At({}, kTimeUp), kTimeUpFont, "00:00");
    timeUpText->color(engine::Color::white());
    // This field receives the label's state animator, despite its name, and not the text itself.
    timer.textTimeup = GameParts::AddStateAnimator(timeUpText->gameObject(), {"Idle", "TextDown"});
    timeUp->gameObject()->SetActive(false);
    timer.timeupPanel = timeUp->gameObject();

    engine::GameObject* coins = engine::Object::Instantiate(ResultParticleManage::Template());
    jumper.coinPanel = coins;
    // The search includes inactive children, so the component is found even while its object is
    // hidden. Without a coin object the field is null.
    jumper.resultParticleManage = coins ? coins->GetComponentInChildren<ResultParticleManage>(true) : nullptr;
}

void SetSounds(Trampoline::PlayerContoller& jumper, Trampoline::Jump& zone, Trampoline::Timer& timer) {
    jumper.trampolineSFX = Sound("SFX/slide");
    jumper.coinSFX = Sound("SFX/coin");
    jumper.correctSFX = Sound("SFX/correct");
    jumper.happySFX = Sound("SFX/celebrate");
    jumper.sadSFX = Sound("SFX/wrong");
    jumper.levelUpSFX = Sound("SFX/success");
    jumper.levelDownSFX = Sound("SFX/fail");
    // The same clip as the one each character entry carries for its own boosted jump.
    zone.boostSFX = Sound("SFX/pop");
    zone.jumpCorrectSFX = Sound("SFX/ok");
    zone.negativeSFX1 = Sound("SFX/cancel");
    timer.whistleSFX = Sound("SFX/select");
}

} // namespace

void Build(engine::Scene) {
    engine::GameObject* holder = engine::GameObject::Create("TrampolineGameManager");
    // Switched off before any component is added, which holds back the manager's Awake. Awake
    // picks from the character list, and that list is still empty here.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<Trampoline::TrampolineGameManager>();
    auto* timer = holder->AddComponent<Trampoline::Timer>();
    auto* slowMotion = holder->AddComponent<Trampoline::SlowMotion>();
    auto* gauge = holder->AddComponent<Trampoline::Gauge>();
    Trampoline::PlayerContoller* jumper = nullptr;
    Trampoline::Jump* zone = nullptr;
    const World world = BuildWorld(*manager, jumper, zone);
    BuildCanvas(*jumper, *timer, *gauge, *zone);
    SetSounds(*jumper, *zone, *timer);

    manager->item = world.item;
    manager->timer = timer;
    manager->jump = zone;
    // The scene supplies no words, so InitWord fetches this full number.
    manager->amount = kWords;
    // With no music list set, this clip is kept by DownLoad and played by CheckBGM at the
    // playroom's volume.
    manager->bgmDefault = Sound("BGM/bgm_run");
    timer->player = jumper;
    timer->Duration = kSeconds;
    slowMotion->slowMotionTimeScale = kSlowMotion;
    gauge->trampolineGameManager = manager;
    jumper->jump = zone;
    jumper->slowMotion = slowMotion;
    jumper->timer = timer;
    zone->timer = timer;
    zone->playerController = jumper;
    // The tap zone gets the jumper twice: here as the object in the scene, and above as the
    // component that moves it.
    zone->character = world.player;
    zone->encouragementList = {"trampoline_cheer_1", "trampoline_cheer_2"};
    zone->bangFX = engine::ObjectTemplate::FindOrRegister("Trampoline/Bang", [] {
        return MeshShape{MeshShape::UnitSphere(), kCoinColour}.Make("Bang", nullptr, {}, {1.0f, 1.0f, 1.0f});
    });
    zone->missFX = engine::ObjectTemplate::FindOrRegister("Trampoline/Miss", [] {
        return MeshShape{MeshShape::UnitSphere(), {0.5f, 0.5f, 0.5f, 1.0f}}.Make("Miss", nullptr, {},
                                                                                 {1.0f, 1.0f, 1.0f});
    });
    // Played from the playroom: the words come by tag; no introduction of its own.
    manager->gameData = {};
    // Has to stay last: it sets off the manager's Awake and later its Start, which rely on the
    // character list, item, timer, tap zone and game data set above.
    holder->SetActive(true);
}

// Only describes the game: nothing is built until the stored function is called. The scene name
// comes from the same enum value the manager passes to TrackStart, so renaming it there keeps both
// in step.
GameModule Module() {
    GameModule module;
    module.name = "TRAMPOLINE";
    module.scene = engine::EnumName(SceneName::Trampoline);
    module.build = &Build;
    return module;
}

} // namespace TrampolineScene
