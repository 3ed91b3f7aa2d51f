#include "games/runner/runner/RunnerScene.h"

#include "games/runner/runner/CollectItemPanel.h"
#include "games/runner/runner/Flashing.h"
#include "games/runner/runner/GameManager.h"
#include "games/runner/runner/ItemHandle.h"
#include "games/runner/runner/ItemStrip.h"
#include "games/runner/runner/Magnet.h"
#include "games/runner/runner/Moveleft.h"
#include "games/runner/runner/OnewayPlatform.h"
#include "games/runner/runner/PlayerManager.h"
#include "games/runner/runner/ProgressBar.h"
#include "games/runner/runner/RunnerTags.h"
#include "games/runner/runner/RunningGameActivity.h"
#include "games/runner/runner/SoundControl.h"
#include "games/runner/runner/WordsManager.h"

#include "activities/frame/CardGameScene.h"
#include "learning/ActivitySceneParts.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PlatformEffector2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/FeedbackPlayer.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace RunnerScene {
namespace {

using namespace RunningGame;

constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// The world: a camera of 10 units' height; the runner stands left of the middle on the ground.
constexpr float kViewHalfHeight = 5.0f;
constexpr float kCameraDistance = 10.0f;
constexpr engine::Vector3 kRunnerAt{-5.0f, -2.5f, 0.0f};
constexpr engine::Vector2 kRunnerBox{1.0f, 1.5f};
constexpr engine::Vector3 kGroundAt{0.0f, -4.0f, 0.0f};
constexpr engine::Vector2 kGroundBox{40.0f, 1.5f};
constexpr float kGravityScale = 2.0f;
constexpr engine::Vector3 kMagnetPoint{1.0f, 1.0f, 0.0f};
constexpr float kMagnetRadius = 10.0f; // 3.5 units at the magnet's full scale
constexpr engine::Vector3 kParadePathAt{12.0f, 0.0f, 0.0f};
// A parade scrolls 5 units a second at speed 1 and leaves 30 units left of its start.
constexpr float kParadeSpeed = 50.0f;
constexpr float kParadeEnd = -30.0f;
constexpr float kParadeInterval = 3.0f;
constexpr float kScenerySpeed = 10.0f;
constexpr float kSceneryLoop = 18.0f;
// The course's rows: coins and words at the runner's height, obstacles on the ground, platforms above.
constexpr float kCoinY = -2.3f;
constexpr float kWordY = -2.2f;
constexpr float kObstacleY = -2.8f;
constexpr float kPlatformY = -0.8f;
constexpr float kHighCoinY = 0.0f;
constexpr engine::Vector2 kCoinBox{0.6f, 0.6f};
constexpr engine::Vector2 kWordBox{1.2f, 1.2f};
constexpr engine::Vector2 kObstacleBox{0.8f, 0.9f};
constexpr engine::Vector2 kPlatformBox{3.0f, 0.3f};
constexpr engine::Vector2 kFinishBox{1.0f, 12.0f};
constexpr float kFullStamina = 100.0f;
constexpr float kStaminaDrain = 0.5f;
// The interface.
constexpr QuorUI::RectLayout kStamina = QuorUI::At({-380.0f, 320.0f}, {400.0f, 36.0f});
constexpr QuorUI::RectLayout kMood = QuorUI::At({-620.0f, 320.0f}, {60.0f, 60.0f});
constexpr QuorUI::RectLayout kCoins = QuorUI::At({520.0f, 320.0f}, {200.0f, 60.0f});
constexpr QuorUI::RectLayout kCollected = QuorUI::At({120.0f, 320.0f}, {360.0f, 80.0f});
constexpr QuorUI::RectLayout kNotice = QuorUI::At({0.0f, 150.0f}, {500.0f, 100.0f});
constexpr QuorUI::RectLayout kPlayBoard = QuorUI::At({0.0f, 0.0f}, {760.0f, 420.0f});
constexpr QuorUI::RectLayout kInstruction = QuorUI::At({0.0f, 140.0f}, {600.0f, 70.0f});
constexpr QuorUI::RectLayout kStrip = QuorUI::At({0.0f, 10.0f}, {600.0f, 160.0f});
constexpr QuorUI::RectLayout kPlayButton = QuorUI::At({0.0f, -140.0f}, {260.0f, 90.0f});
constexpr engine::Vector2 kStripCell{150.0f, 150.0f};
constexpr engine::Vector2 kEntry{70.0f, 70.0f};
constexpr engine::Vector2 kSkip{120.0f, 80.0f};
constexpr engine::Vector2 kSkipAt{kLayout.x / 2.0f - 2.0f * kSkip.x, kLayout.y / 2.0f - kSkip.y};

constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.4f};
constexpr engine::Color kBoard{0.98f, 0.95f, 0.85f, 1.0f};
constexpr engine::Color kButton{0.3f, 0.7f, 0.35f, 1.0f};
constexpr engine::Color kTrack{0.25f, 0.25f, 0.3f, 1.0f};

constexpr const char* kParadeTemplate = "RunningGame/Parade";
constexpr const char* kCoinTemplate = "RunningGame/Coin";
constexpr const char* kJungleObstacle = "RunningGame/JungleObstacle";
constexpr const char* kSpaceObstacle = "RunningGame/SpaceObstacle";
constexpr const char* kMascotTemplate = "RunningGame/Mascot/";

struct ThemeLook {
    Theme theme;
    engine::Color sky, far, near, ground;
};
constexpr std::array<ThemeLook, 3> kThemes{{
    {Theme::CITY,
     {0.6f, 0.8f, 0.95f, 1.0f},
     {0.55f, 0.55f, 0.65f, 1.0f},
     {0.4f, 0.4f, 0.5f, 1.0f},
     {0.45f, 0.45f, 0.45f, 1.0f}},
    {Theme::JUNGLE,
     {0.6f, 0.9f, 0.7f, 1.0f},
     {0.2f, 0.55f, 0.25f, 1.0f},
     {0.1f, 0.4f, 0.15f, 1.0f},
     {0.45f, 0.3f, 0.15f, 1.0f}},
    {Theme::SPACE,
     {0.08f, 0.05f, 0.2f, 1.0f},
     {0.3f, 0.2f, 0.5f, 1.0f},
     {0.5f, 0.4f, 0.7f, 1.0f},
     {0.5f, 0.5f, 0.55f, 1.0f}},
}};

struct MascotLook {
    Character character;
    engine::Color colour;
};
constexpr std::array<MascotLook, 3> kMascots{{
    {Character::DOVO, {0.35f, 0.6f, 0.95f, 1.0f}},
    {Character::PIRA, {0.95f, 0.55f, 0.3f, 1.0f}},
    {Character::FRILLO, {0.6f, 0.85f, 0.35f, 1.0f}},
}};

std::shared_ptr<engine::Sprite> Picture(const std::string& name, engine::Color colour) {
    auto sprite = CardGameScene::PlainSprite(colour);
    sprite->name(name);
    return sprite;
}

std::shared_ptr<engine::AudioClip> Sound(const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("Sounds/SFX/") + name);
}

engine::GameObject* Thing(const std::string& name, const char* tag, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->tag(tag);
    if (parent) object->transform()->SetParent(parent, false);
    object->transform()->localPosition(at);
    return object;
}

engine::BoxCollider2D* Box(engine::GameObject* object, engine::Vector2 size, bool trigger) {
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->size(size);
    box->isTrigger(trigger);
    return box;
}

engine::SpriteRenderer* Drawn(engine::GameObject* object, std::shared_ptr<engine::Sprite> sprite) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite(std::move(sprite));
    return renderer;
}

// A scenery strip that loops right to left at `speed`, with a second piece one loop to its right.
engine::SpriteRenderer* Strip(const std::string& name, engine::Vector3 at, float speed) {
    engine::GameObject* strip = Thing(name, RunnerTags::kUntagged, nullptr, at);
    auto* scroll = strip->AddComponent<Moveleft>();
    scroll->ParallaxSpeed = speed;
    scroll->start = {kSceneryLoop, 0.0f};
    scroll->end = -kSceneryLoop;
    engine::SpriteRenderer* renderer = Drawn(strip, nullptr);
    Drawn(Thing(name + "Next", RunnerTags::kUntagged, strip->transform(), {kSceneryLoop, 0.0f, 0.0f}), nullptr);
    return renderer;
}

engine::GameObject* Obstacle(const std::string& look, engine::Color colour) {
    engine::GameObject* obstacle = Thing("Obstacle", RunnerTags::kObstacle, nullptr, {});
    Box(obstacle, kObstacleBox, true);
    Drawn(obstacle, Picture(look, colour));
    obstacle->AddComponent<Moveleft>();
    return obstacle;
}

engine::GameObject* Coin(engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* coin = Thing(RunnerTags::kCoin, RunnerTags::kItem, parent, at);
    Box(coin, kCoinBox, true);
    Drawn(coin, Picture("coin", {1.0f, 0.85f, 0.2f, 1.0f}));
    coin->AddComponent<IconFlashing>();
    return coin;
}

// Parade k of a kind: coins, a word, an obstacle; every third a one-way platform with coins on
// top, every fourth a boost; the last normal parade carries the finish line.
engine::GameObject* BuildParade(int k, bool normal) {
    engine::GameObject* parade =
        Thing(std::string(normal ? "Normal" : "Easy") + std::to_string(k), RunnerTags::kParade, nullptr, {});
    parade->SetActive(false);
    auto* scroll = parade->AddComponent<Moveleft>();
    scroll->ParallaxSpeed = kParadeSpeed;
    scroll->end = kParadeEnd;
    engine::Transform* own = parade->transform();
    for (int i = 0; i < 3; ++i) Coin(own, {static_cast<float>(i), kCoinY, 0.0f});
    engine::GameObject* word = Thing("Word", RunnerTags::kWord, own, {5.0f, kWordY, 0.0f});
    Box(word, kWordBox, true);
    word->AddComponent<ItemHandle>()->itemSprite = Drawn(word, nullptr);
    engine::GameObject* obstacle = Obstacle("cone", {0.95f, 0.45f, 0.1f, 1.0f});
    obstacle->transform()->SetParent(own, false);
    obstacle->transform()->localPosition({8.0f, kObstacleY, 0.0f});
    obstacle->GetComponent<Moveleft>()->enabled(false);
    if (k % 3 == 1) {
        engine::GameObject* platform = Thing("Platform", RunnerTags::kOneWayPlatform, own, {11.0f, kPlatformY, 0.0f});
        Box(platform, kPlatformBox, false)->usedByEffector(true);
        platform->AddComponent<engine::PlatformEffector2D>();
        Drawn(platform, Picture("platform", {0.55f, 0.35f, 0.2f, 1.0f}));
        for (int i = 0; i < 2; ++i) Coin(own, {10.5f + static_cast<float>(i), kHighCoinY, 0.0f});
    }
    if (k % 4 == 2) {
        static constexpr std::array<const char*, 4> kBoosts{RunnerTags::kBooster, RunnerTags::kScaleUp,
                                                            RunnerTags::kMagnet, RunnerTags::kJetPack};
        const char* boost = kBoosts[static_cast<std::size_t>((k / 4 + (normal ? 2 : 0)) % 4)];
        engine::GameObject* item = Thing(boost, RunnerTags::kItem, own, {3.0f, kCoinY, 0.0f});
        Box(item, kCoinBox, true);
        Drawn(item, Picture(boost, {0.9f, 0.3f, 0.9f, 1.0f}));
    }
    if (normal && k == kParadesOfAKind - 1) {
        engine::GameObject* finish = Thing("Finish", RunnerTags::kFinish, own, {13.0f, 0.0f, 0.0f});
        Box(finish, kFinishBox, true);
        Drawn(finish, Picture("finish", {1.0f, 1.0f, 1.0f, 0.8f}));
    }
    return parade;
}

std::shared_ptr<const engine::AnimatorController> MascotAnimation() {
    static const auto controller = [] {
        using Type = engine::AnimatorControllerParameterType;
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "Runner";
        made->parameters = {
            {"IsRun", Type::Bool}, {"JumpCount", Type::Int}, {"IsAction", Type::Trigger}, {"IsSad", Type::Trigger}};
        made->animationClips = {{"Idle", 1.0f, true, {}},
                                {"Run", 0.5f, true, {}},
                                {"DragUp", 0.3f, false, {}},
                                {"DragIdle", 1.0f, true, {}},
                                {"Sad", 1.0f, false, {}}};
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        layer.defaultState = "Idle";
        layer.states = {{"Idle", "Idle", 1.0f, {}},
                        {"Run", "Run", 1.0f, {}},
                        {"DragUp", "DragUp", 1.0f, {}},
                        {"DragIdle", "DragIdle", 1.0f, {}},
                        {"Sad", "Sad", 1.0f, {}}};
        engine::AnimatorStateTransition sad;
        sad.destination = "Sad";
        sad.conditions = {{engine::AnimatorConditionMode::If, "IsSad", 0.0f}};
        layer.anyStateTransitions = {sad};
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

// The stamina bar's shake, played on a hit.
std::shared_ptr<const engine::AnimatorController> ShakeAnimation() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "StaminaBar";
        made->animationClips = {{"Idle", 1.0f, true, {}}, {"Shake", 0.3f, false, {}}};
        engine::AnimatorStateTransition back;
        back.destination = "Idle";
        back.hasExitTime = true;
        back.exitTime = 1.0f;
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        layer.defaultState = "Idle";
        layer.states = {{"Idle", "Idle", 1.0f, {}}, {"Shake", "Shake", 1.0f, {back}}};
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

engine::GameObject* BuildMascot(const MascotLook& look) {
    const std::string name = engine::EnumName(look.character);
    engine::GameObject* mascot = Thing(name, RunnerTags::kUntagged, nullptr, {});
    mascot->SetActive(false);
    Drawn(mascot, Picture(name, look.colour));
    mascot->AddComponent<engine::Animator>()->runtimeAnimatorController(MascotAnimation());
    return mascot;
}

std::shared_ptr<engine::SpriteAtlas> ThemeAtlas(const ThemeLook& look) {
    const std::string name = engine::EnumName(look.theme);
    auto atlas = std::make_shared<engine::SpriteAtlas>(name);
    atlas->Add(Picture(name, look.sky));
    atlas->Add(Picture("bg_02", look.far));
    atlas->Add(Picture("bg_03", look.near));
    atlas->Add(Picture("bg_04", look.ground));
    atlas->Add(Picture("obstacle1", look.near));
    atlas->Add(Picture("obstacle2", look.far));
    return atlas;
}

engine::ParticleSystem* Effect(const std::string& name, engine::Transform* parent, bool loop) {
    auto* effect = Thing(name, RunnerTags::kUntagged, parent, {})->AddComponent<engine::ParticleSystem>();
    effect->main().playOnAwake = false;
    effect->main().loop = loop;
    return effect;
}

engine::FeedbackPlayer* Feedback(const std::string& name, engine::Transform* parent, std::vector<std::string> effects) {
    auto* feedback = Thing(name, RunnerTags::kUntagged, parent, {})->AddComponent<engine::FeedbackPlayer>();
    feedback->sequence = name;
    feedback->effects = std::move(effects);
    return feedback;
}

PlayerManager* BuildRunner(GameManager& manager) {
    engine::GameObject* runner = Thing("Runner", RunnerTags::kPlayer, nullptr, kRunnerAt);
    runner->SetActive(false);
    auto* body = runner->AddComponent<engine::Rigidbody2D>();
    body->gravityScale(kGravityScale);
    body->constraints(engine::RigidbodyConstraints2D::FreezePositionX | engine::RigidbodyConstraints2D::FreezeRotation);
    engine::BoxCollider2D* box = Box(runner, kRunnerBox, false);
    runner->AddComponent<engine::AudioSource>()->playOnAwake(false);
    auto* player = runner->AddComponent<PlayerManager>();
    runner->AddComponent<OnewayPlatform>()->playerCollider = box;
    engine::Transform* own = runner->transform();
    player->manager = &manager;
    player->feet = Thing("Feet", RunnerTags::kUntagged, own, {0.0f, -kRunnerBox.y / 2.0f, 0.0f})->transform();
    player->magnetPosition = Thing("MagnetPoint", RunnerTags::kUntagged, own, kMagnetPoint)->transform();
    engine::GameObject* bang = Thing("Bang", RunnerTags::kUntagged, own, {1.0f, 0.0f, 0.0f});
    player->bangFX = Drawn(bang, Picture("bang", {1.0f, 0.95f, 0.5f, 1.0f}));
    bang->SetActive(false);
    Drawn(Thing("AirJetPack", RunnerTags::kJetPackObject, own, {-0.5f, 0.0f, 0.0f}),
          Picture("jetpack", {0.7f, 0.7f, 0.75f, 1.0f}));
    player->jumpFX = Effect("JumpFX", own, false);
    player->dmgFX = Effect("DamageFX", own, false);
    player->particleFx = Effect("PickUpFX", own, false);
    player->smokeFX = Effect("SmokeFX", own, false);
    player->particleSmoke = Effect("SpeedTrail", own, true);
    player->JumpFeedback = Feedback("JumpFeedback", own, {"Squash"});
    player->LandingFeedback = Feedback("LandingFeedback", own, {"CameraShake"});
    player->hitFeedback = Feedback("HitFeedback", own, {"Flash", "CameraShake"});
    player->getItemFeedback = Feedback("GetItemFeedback", own, {"Pop"});
    player->footStep_city = player->footStep_jungle = player->footStep_space = Sound("click");
    player->dovoDmgSFX = player->piraDmgSFX = player->frilloDmgSFX = Sound("wrong");
    player->shatterSFX = Sound("fail");
    player->boostSpeedSFX = Sound("slide");
    player->jumpingFX1 = Sound("pop");
    player->jumpingFX2 = Sound("select");
    player->itemFX = Sound("coin");
    player->obstacleFX = Sound("cancel");
    return player;
}

engine::GameObject* BuildMagnet(PlayerManager& player) {
    engine::GameObject* magnet = Thing("Magnet", RunnerTags::kUntagged, nullptr, kRunnerAt + kMagnetPoint);
    magnet->SetActive(false);
    magnet->transform()->localScale(engine::Vector3::zero());
    auto* pull = magnet->AddComponent<Magnet>();
    pull->playerManager = &player;
    pull->coinTemplate = engine::ObjectTemplate::Find(kCoinTemplate);
    auto* circle = magnet->AddComponent<engine::CircleCollider2D>();
    circle->radius(kMagnetRadius);
    circle->isTrigger(true);
    Drawn(magnet, Picture("magnet", {0.9f, 0.2f, 0.2f, 0.5f}));
    return magnet;
}

void BuildWorld(GameManager& manager) {
    engine::GameObject* camera = Thing("Main Camera", "MainCamera", nullptr, {0.0f, 0.0f, -kCameraDistance});
    auto* view = camera->AddComponent<engine::Camera>();
    view->orthographic(true);
    view->orthographicSize(kViewHalfHeight);
    manager.backgroundImg = Drawn(Thing("Background", RunnerTags::kUntagged, nullptr, {0.0f, 0.0f, 5.0f}), nullptr);
    Drawn(Thing("BackgroundFar", RunnerTags::kUntagged, manager.backgroundImg->transform(), {}), nullptr);
    manager.subbg_02 = Strip("SubBackground02", {0.0f, 1.0f, 4.0f}, kScenerySpeed);
    manager.subbg_03 = Strip("SubBackground03", {0.0f, -1.0f, 3.0f}, 2.0f * kScenerySpeed);
    manager.ground_01 = Strip("Ground01", {0.0f, kGroundAt.y, 1.0f}, kParadeSpeed)->gameObject();
    manager.ground_02 = Strip("Ground02", {kSceneryLoop / 2.0f, kGroundAt.y, 1.0f}, kParadeSpeed)->gameObject();
    Box(Thing("Ground", RunnerTags::kGround, nullptr, kGroundAt), kGroundBox, false);
    engine::GameObject* flying = Thing("FlyingCollider", RunnerTags::kGround, nullptr, kGroundAt);
    manager.flyingCollider = Box(flying, kGroundBox, false);
    flying->SetActive(false);
    manager.paradePath = Thing("ParadePath", RunnerTags::kUntagged, nullptr, kParadePathAt)->transform();
    for (const ThemeLook& look : kThemes) manager.ref_themesAtlas.push_back(ThemeAtlas(look));
    manager.ref_character_dovo = engine::ObjectTemplate::Find(kMascotTemplate + std::string("DOVO"));
    manager.ref_character_pira = engine::ObjectTemplate::Find(kMascotTemplate + std::string("PIRA"));
    manager.ref_character_frillo = engine::ObjectTemplate::Find(kMascotTemplate + std::string("FRILLO"));
    for (int k = 0; k < kParadesOfAKind; ++k) {
        manager.itemSetEasy.push_back(
            engine::ObjectTemplate::Find(kParadeTemplate + std::string("/Easy") + std::to_string(k)));
        manager.itemSetNomal.push_back(
            engine::ObjectTemplate::Find(kParadeTemplate + std::string("/Normal") + std::to_string(k)));
    }
    manager.jungle_obs = engine::ObjectTemplate::Find(kJungleObstacle);
    manager.space_obs = engine::ObjectTemplate::Find(kSpaceObstacle);
    for (const char* track : {"Sounds/BGM/bgm_run", "Sounds/BGM/bgm_play"})
        manager.audioList.push_back(engine::Resources::Load<engine::AudioClip>(track));
    manager.sadSfx = Sound("fail");
    manager.characterSFX = Sound("praise_good");
    PlayerManager* player = BuildRunner(manager);
    manager.playerManager = player;
    player->magneter = BuildMagnet(*player);
}

engine::GameObject* BuildEntry() {
    auto* picture = QuorUI::MakeWith<engine::RawImage>("CollectItem", nullptr, kEntry);
    picture->raycastTarget(false);
    QuorUI::MakeText("Count", picture->rectTransform(), QuorUI::At({0.0f, -45.0f}, {70.0f, 24.0f}))
        ->raycastTarget(false);
    return picture->gameObject();
}

engine::GameObject* BuildStripFrame() {
    engine::Image* frame = QuorUI::MakeImage("ItemBg", nullptr, QuorUI::At({0.0f, 0.0f}, kStripCell));
    frame->color(kBoard);
    frame->raycastTarget(false);
    frame->gameObject()->SetActive(false);
    return frame->gameObject();
}

engine::GameObject* BuildStripPicture() {
    engine::Image* picture = QuorUI::MakeImage("ItemImage", nullptr, QuorUI::At({0.0f, 0.0f}, kStripCell));
    picture->raycastTarget(false);
    picture->gameObject()->SetActive(false);
    return picture->gameObject();
}

engine::Image* Cover(const std::string& name, engine::Transform* parent, engine::Color colour, bool blocks) {
    engine::Image* cover = QuorUI::MakeImage(name, parent, QuorUI::Fill());
    cover->color(colour);
    cover->raycastTarget(blocks);
    return cover;
}

void BuildStaminaBar(engine::RectTransform* root, GameManager& manager) {
    engine::Image* track = QuorUI::MakeImage("StaminaBar", root, kStamina);
    track->color(kTrack);
    track->raycastTarget(false);
    auto* bar = track->gameObject()->AddComponent<ProgressBar>();
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->interactable(false);
    engine::RectTransform* area = QuorUI::MakeRect("Fill Area", track->rectTransform(), QuorUI::Fill());
    engine::Image* fill = QuorUI::MakeImage("Fill", area, QuorUI::Fill());
    fill->raycastTarget(false);
    slider->fillRect(fill->rectTransform());
    bar->manager = &manager;
    bar->progressBar = slider;
    bar->maxTime = kFullStamina;
    bar->speedReduce = kStaminaDrain;
    bar->fill = fill;
    bar->feelImage = QuorUI::MakeImage("Mood", root, kMood);
    bar->feelImage->raycastTarget(false);
    bar->sprites = {Picture("mood_full", {0.3f, 0.85f, 0.3f, 1.0f}), Picture("mood_middle", {0.95f, 0.85f, 0.2f, 1.0f}),
                    Picture("mood_low", {0.95f, 0.4f, 0.2f, 1.0f}), Picture("mood_empty", {0.5f, 0.5f, 0.5f, 1.0f})};
    bar->animator = track->gameObject()->AddComponent<engine::Animator>();
    bar->animator->runtimeAnimatorController(ShakeAnimation());
    track->gameObject()->SetActive(false);
    manager.progressBar = bar;
}

void BuildPlayPanel(engine::RectTransform* root, GameManager& manager) {
    engine::RectTransform* panel = QuorUI::MakeRect("PlayPanel", root, QuorUI::Fill());
    Cover("Dim", panel, kDim, true);
    engine::Image* board = QuorUI::MakeImage("Board", panel, kPlayBoard);
    board->color(kBoard);
    auto* strip = board->gameObject()->AddComponent<UIManager>();
    strip->chiImg =
        QuorUI::MakeText("InstructionChinese", board->rectTransform(), kInstruction, "收集这些单词！")->gameObject();
    strip->engImg = QuorUI::MakeText("InstructionEnglish", board->rectTransform(), kInstruction, "Collect these words!")
                        ->gameObject();
    strip->chiImg->SetActive(false);
    strip->engImg->SetActive(false);
    engine::RectTransform* frames = QuorUI::MakeRect("ItemFrames", board->rectTransform(), kStrip);
    frames->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    engine::RectTransform* pictures = QuorUI::MakeRect("ItemPictures", board->rectTransform(), kStrip);
    pictures->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    strip->item_bg = engine::ObjectTemplate("ItemBg", &BuildStripFrame);
    strip->item_bg_parent = frames;
    strip->item_image = engine::ObjectTemplate("ItemImage", &BuildStripPicture);
    strip->item_image_parent = pictures;
    engine::Button* play = QuorUI::MakeButton("PlayButton", board->rectTransform(), kPlayButton);
    play->image()->color(kButton);
    QuorUI::MakeCentredLabel("Label", play->transform(), QuorUI::Fill(), 36, "Play");
    manager.play_btn = play;
    manager.itemStrip = strip;
    manager.play_panel = panel->gameObject();
    panel->gameObject()->SetActive(false);
}

void BuildInterface(GameManager& manager) {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("RunnerCanvas", 0, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    // A tap anywhere on the course jumps.
    engine::Button* jump = QuorUI::MakeButton("JumpArea", root, QuorUI::Fill());
    jump->image()->color(kClear);
    PlayerManager* player = manager.playerManager.get();
    jump->onClick().AddListener(player, [player] { player->Jump(); });
    BuildStaminaBar(root, manager);
    engine::Image* coins = QuorUI::MakeImage("CoinScorePanel", root, kCoins);
    coins->color(kBoard);
    coins->raycastTarget(false);
    manager.coinCountText = QuorUI::MakeText("CoinCount", coins->rectTransform(), QuorUI::Fill(), "X 0");
    manager.coinScorePanel = coins->gameObject();
    coins->gameObject()->SetActive(false);
    engine::RectTransform* collected = QuorUI::MakeRect("CollectItemPanel", root, kCollected);
    collected->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    auto* panel = collected->gameObject()->AddComponent<CollectItemPanel>();
    panel->itemTemplate = engine::ObjectTemplate("CollectItem", &BuildEntry);
    manager.collect_item_panel = panel;
    collected->gameObject()->SetActive(false);
    engine::Text* notice = QuorUI::MakeText("Notice", root, kNotice, "Speed up!");
    notice->raycastTarget(false);
    notice->transform()->localScale(engine::Vector3::zero());
    manager.notice = notice->gameObject();
    manager.jumpblock = Cover("JumpBlock", root, kClear, true)->gameObject();
    manager.jumpblock->SetActive(false);
    manager.alpha_intro_panel = Cover("AlphaIntroPanel", root, kDim, false)->gameObject();
    manager.alpha_intro_panel->SetActive(false);
    BuildPlayPanel(root, manager);
    ActivitySceneParts::AddHomeSkip(root, kSkip, kSkipAt);
    auto* activity = ActivitySceneParts::AddActivity<RunningGameActivity>(root->gameObject());
    activity->manager = &manager;
}

} // namespace

void RegisterTemplates() {
    for (int k = 0; k < kParadesOfAKind; ++k) {
        engine::ObjectTemplate::FindOrRegister(kParadeTemplate + std::string("/Easy") + std::to_string(k),
                                               [k] { return BuildParade(k, false); });
        engine::ObjectTemplate::FindOrRegister(kParadeTemplate + std::string("/Normal") + std::to_string(k),
                                               [k] { return BuildParade(k, true); });
    }
    engine::ObjectTemplate::FindOrRegister(kCoinTemplate, [] { return Coin(nullptr, {}); });
    engine::ObjectTemplate::FindOrRegister(kJungleObstacle, [] { return Obstacle("log", {0.45f, 0.3f, 0.1f, 1.0f}); });
    engine::ObjectTemplate::FindOrRegister(kSpaceObstacle, [] {
        return Obstacle("meteor", {0.55f, 0.5f, 0.6f, 1.0f});
    });
    for (const MascotLook& look : kMascots)
        engine::ObjectTemplate::FindOrRegister(kMascotTemplate + engine::EnumName(look.character),
                                               [look] { return BuildMascot(look); });
}

void Build(engine::Scene) {
    RegisterTemplates();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* managerObject = engine::GameObject::Create("RunningGameManager");
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<GameManager>();
    auto* sounds = managerObject->AddComponent<SoundControl>();
    sounds->soundData.data = {{SoundControl::kObstacle.name, Sound("cancel")},
                              {SoundControl::kCharacterGotHit.name, Sound("wrong")},
                              {SoundControl::kItem.name, Sound("coin")}};
    auto* words = managerObject->AddComponent<WordsManager>();
    words->manager = manager;
    words->maxTime = kParadeInterval;
    manager->wordsManager = words;
    BuildWorld(*manager);
    BuildInterface(*manager);
    managerObject->SetActive(true);
}

GameModule Module() {
    return {.name = "RunningGame",
            .scene = engine::EnumName(SceneName::RunningGame),
            .build = &Build,
            .gameTypes = {GameManager::kGameKey},
            .registerTemplates = &RegisterTemplates};
}

GameModule SecondSceneModule() {
    return {.name = "RunningGame2", .scene = engine::EnumName(SceneName::RunningGame2), .build = &Build};
}

} // namespace RunnerScene
