/*
 * Builds the runner's scene in code and wires its parts to one GameManager. Build registers the
 * templates first, as BuildCourse looks them up by name, then makes the course, then the
 * interface, which needs the player the course has made. Parades, loose coins and loose obstacles
 * are not placed in the scene here but registered as templates and handed to the manager and the
 * magnet. The manager's object stays off until everything it refers to is in place.
 */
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
#include "games/runner/runner/RunnerSceneParts.h"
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

using namespace RunnerSceneParts;

constexpr engine::Vector3 kMagnetPoint{1.0f, 1.0f, 0.0f};
constexpr float kMagnetRadius = 10.0f; // 3.5 units at the magnet's full scale
constexpr engine::Vector3 kParadePathAt{12.0f, 0.0f, 0.0f};
// A parade scrolls with the course and leaves 30 units left of its start.
constexpr float kParadeEnd = -30.0f;
constexpr float kParadeInterval = 3.0f;
// The course's rows: coins and words at the runner's height, obstacles on the ground, platforms above.
constexpr float kCoinY = -2.3f;
constexpr float kWordY = -2.2f;
constexpr float kObstacleY = -2.8f;
constexpr float kPlatformY = -0.8f;
constexpr float kHighCoinY = 0.0f;
// The widths are also handed to Picture, so changing a box changes the size of what is drawn with
// it; the word's box is the exception.
constexpr engine::Vector2 kCoinBox{0.6f, 0.6f};
constexpr engine::Vector2 kWordBox{1.2f, 1.2f};
constexpr engine::Vector2 kObstacleBox{0.8f, 0.9f};
constexpr engine::Vector2 kPlatformBox{3.0f, 0.3f};
constexpr engine::Vector2 kFinishBox{1.0f, 12.0f};
constexpr float kBangWidth = 1.0f;
constexpr float kJetpackWidth = 0.5f;
// The magnet's reach, drawn see-through over the course.
constexpr engine::Color kMagnetTint{1.0f, 1.0f, 1.0f, 0.5f};
constexpr float kFullStamina = 100.0f;
constexpr float kStaminaDrain = 0.5f;
// The interface.
constexpr QuorUI::RectLayout kStamina = QuorUI::At({-380.0f, 320.0f}, {400.0f, 36.0f});
constexpr QuorUI::RectLayout kMood = QuorUI::At({-620.0f, 320.0f}, {60.0f, 60.0f});
constexpr QuorUI::RectLayout kCoins = QuorUI::At({520.0f, 320.0f}, {200.0f, 60.0f});
constexpr QuorUI::RectLayout kCollected = QuorUI::At({120.0f, 320.0f}, {360.0f, 80.0f});
constexpr QuorUI::RectLayout kNotice = QuorUI::At({0.0f, 150.0f}, {500.0f, 100.0f});

constexpr engine::Color kTrack{0.25f, 0.25f, 0.3f, 1.0f};

constexpr const char* kParadeTemplate = "RunningGame/Parade";
constexpr const char* kCoinTemplate = "RunningGame/Coin";
constexpr const char* kJungleObstacle = "RunningGame/JungleObstacle";
constexpr const char* kSpaceObstacle = "RunningGame/SpaceObstacle";

// Serves both as a template of its own, which scrolls by its Moveleft, and as a piece of a parade,
// where BuildParade turns that component off.
engine::GameObject* Obstacle(const std::string& look) {
    engine::GameObject* obstacle = Thing("Obstacle", RunnerTags::kObstacle, nullptr, {});
    Box(obstacle, kObstacleBox, true);
    Drawn(obstacle, Picture(look, kObstacleBox.x));
    obstacle->AddComponent<Moveleft>();
    return obstacle;
}

engine::GameObject* Coin(engine::Transform* parent, engine::Vector3 at) {
    // The tag is shared with the boosts, so the object's name is what tells a coin from them.
    engine::GameObject* coin = Thing(RunnerTags::kCoin, RunnerTags::kItem, parent, at);
    Box(coin, kCoinBox, true);
    Drawn(coin, Picture("Coin", kCoinBox.x));
    coin->AddComponent<IconFlashing>();
    return coin;
}

// Parade k of a kind: coins, a word, an obstacle; every third a one-way platform with coins on
// top, every fourth a boost; the last normal parade carries the finish line.
engine::GameObject* BuildParade(int k, bool normal) {
    engine::GameObject* parade =
        Thing(std::string(normal ? "Normal" : "Easy") + std::to_string(k), RunnerTags::kParade, nullptr, {});
    // Switched off before any component is added, so the half-built parade is not live in the
    // scene.
    parade->SetActive(false);
    auto* scroll = parade->AddComponent<Moveleft>();
    scroll->ParallaxSpeed = kCourseSpeed;
    scroll->end = kParadeEnd;
    engine::Transform* own = parade->transform();
    // Places along the parade, in its own units: coins at 0, 1 and 2, a boost at 3, the word at 5,
    // the obstacle at 8, a platform around 11 and the finish at 13. A new piece has to fit between
    // them.
    for (int i = 0; i < 3; ++i) Coin(own, {static_cast<float>(i), kCoinY, 0.0f});
    engine::GameObject* word = Thing("Word", RunnerTags::kWord, own, {5.0f, kWordY, 0.0f});
    Box(word, kWordBox, true);
    // Drawn with no sprite: the picture belongs to the set and is not known when the template is
    // built, so ItemHandle keeps the renderer.
    word->AddComponent<ItemHandle>()->itemSprite = Drawn(word, nullptr);
    engine::GameObject* obstacle = Obstacle("Cone");
    obstacle->transform()->SetParent(own, false);
    obstacle->transform()->localPosition({8.0f, kObstacleY, 0.0f});
    // The parade's own Moveleft already carries its children; a second one running on the obstacle
    // would shift it within the parade.
    obstacle->GetComponent<Moveleft>()->enabled(false);
    // Parades 1, 4, 7 and so on. The platform is 3 wide and placed at 11, so the two coins at 10.5
    // and 11.5 lie over it, 0.8 above its own height.
    if (k % 3 == 1) {
        engine::GameObject* platform = Thing("Platform", RunnerTags::kOneWayPlatform, own, {11.0f, kPlatformY, 0.0f});
        // The collider must be marked for the effector, or PlatformEffector2D would have no say
        // over it and the platform would block from below as well.
        Box(platform, kPlatformBox, false)->usedByEffector(true);
        platform->AddComponent<engine::PlatformEffector2D>();
        Drawn(platform, Picture("Platform", kPlatformBox.x));
        for (int i = 0; i < 2; ++i) Coin(own, {10.5f + static_cast<float>(i), kHighCoinY, 0.0f});
    }
    if (k % 4 == 2) {
        static constexpr std::array<const char*, 4> kBoosts{RunnerTags::kBooster, RunnerTags::kScaleUp,
                                                            RunnerTags::kMagnet, RunnerTags::kJetPack};
        // The parade number picks the boost, and normal parades start two further on. Easy 2 gives
        // index 0, the booster, and easy 6 gives 1, the scale-up; normal 2 gives 0 + 2, the
        // magnet, and normal 6 gives 1 + 2, the jetpack. The remainder keeps the index inside the
        // array.
        const char* boost = kBoosts[static_cast<std::size_t>((k / 4 + (normal ? 2 : 0)) % 4)];
        engine::GameObject* item = Thing(boost, RunnerTags::kItem, own, {3.0f, kCoinY, 0.0f});
        Box(item, kCoinBox, true);
        Drawn(item, Picture(boost, kCoinBox.x));
    }
    // Tied to the last number BuildCourse puts in the normal list, so the finish line moves along
    // when kParadesOfAKind changes.
    if (normal && k == kParadesOfAKind - 1) {
        engine::GameObject* finish = Thing("Finish", RunnerTags::kFinish, own, {13.0f, 0.0f, 0.0f});
        Box(finish, kFinishBox, true);
        Drawn(finish, Picture("Finish", kFinishBox.x));
    }
    return parade;
}

// The stamina bar's shake, played on a hit.
std::shared_ptr<const engine::AnimatorController> ShakeAnimation() {
    // Built on the first call and shared from then on; it is const, so one user cannot alter it
    // for another.
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "StaminaBar";
        made->animationClips = {{"Idle", 1.0f, true, {}}, {"Shake", 0.3f, false, {}}};
        const auto back = engine::TransitionAtEnd("Idle");
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        layer.defaultState = "Idle";
        // Shake has a transition at its end back to Idle, so a hit only has to start it.
        layer.states = {{"Idle", "Idle", 1.0f, {}}, {"Shake", "Shake", 1.0f, {back}}};
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

PlayerManager* BuildRunner(GameManager& manager) {
    engine::GameObject* runner = RunnerObject();
    auto* player = runner->AddComponent<PlayerManager>();
    engine::Transform* own = runner->transform();
    player->manager = &manager;
    DressBody(*player);
    player->magnetPosition = Thing("MagnetPoint", RunnerTags::kUntagged, own, kMagnetPoint)->transform();
    engine::GameObject* bang = Thing("Bang", RunnerTags::kUntagged, own, {1.0f, 0.0f, 0.0f});
    player->bangFX = Drawn(bang, Picture("Bang", kBangWidth));
    bang->SetActive(false);
    Drawn(Thing("AirJetPack", RunnerTags::kJetPackObject, own, {-0.5f, 0.0f, 0.0f}),
          Picture("AirJetPack", kJetpackWidth));
    player->smokeFX = Effect("SmokeFX", own, false);
    player->shatterSFX = Sound("fail");
    player->itemFX = Sound("coin");
    player->obstacleFX = Sound("cancel");
    return player;
}

engine::GameObject* BuildMagnet(PlayerManager& player) {
    engine::GameObject* magnet = Thing("Magnet", RunnerTags::kUntagged, nullptr, kRunnerAt + kMagnetPoint);
    magnet->SetActive(false);
    // At scale zero the circle has no reach, so switching the magnet on is not enough: it must
    // also be grown.
    magnet->transform()->localScale(engine::Vector3::zero());
    auto* pull = magnet->AddComponent<Magnet>();
    pull->playerManager = &player;
    pull->coinTemplate = engine::ObjectTemplate::Find(kCoinTemplate);
    auto* circle = magnet->AddComponent<engine::CircleCollider2D>();
    circle->radius(kMagnetRadius);
    circle->isTrigger(true);
    // The picture is as wide as the circle across, 20 units for a radius of 10, so the tint shows
    // the true reach at every scale: at 0.35 the circle reaches 3.5 and the picture is 7 wide.
    Drawn(magnet, Picture("MagnetReach", 2.0f * kMagnetRadius))->color(kMagnetTint);
    return magnet;
}

void BuildCourse(GameManager& manager) {
    BuildWorld(manager);
    // Tagged as ground, so RunnerBody takes contact with it as a landing that gives the jumps
    // back. It starts switched off.
    engine::GameObject* flying = Thing("FlyingCollider", RunnerTags::kGround, nullptr, kGroundAt);
    manager.flyingCollider = Box(flying, kGroundBox, false);
    flying->SetActive(false);
    manager.paradePath = Thing("ParadePath", RunnerTags::kUntagged, nullptr, kParadePathAt)->transform();
    for (int k = 0; k < kParadesOfAKind; ++k) {
        // Entry k is parade k in both lists, which puts the finish line in the last normal one.
        // The names must be spelled as in RegisterTemplates, since nothing else links the two.
        manager.itemSetEasy.push_back(
            engine::ObjectTemplate::Find(kParadeTemplate + std::string("/Easy") + std::to_string(k)));
        manager.itemSetNomal.push_back(
            engine::ObjectTemplate::Find(kParadeTemplate + std::string("/Normal") + std::to_string(k)));
    }
    manager.jungle_obs = engine::ObjectTemplate::Find(kJungleObstacle);
    manager.space_obs = engine::ObjectTemplate::Find(kSpaceObstacle);
    PlayerManager* player = BuildRunner(manager);
    manager.playerManager = player;
    player->magneter = BuildMagnet(*player);
}

void BuildStaminaBar(engine::RectTransform* root, GameManager& manager) {
    engine::Image* track = QuorUI::MakeImage("StaminaBar", root, kStamina);
    track->color(kTrack);
    track->raycastTarget(false);
    auto* bar = track->gameObject()->AddComponent<ProgressBar>();
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    // The bar only displays: the slider takes no input, and its images let taps through to the
    // jump area behind them.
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
    // Drawn into the mood's rectangle, whatever their world width.
    bar->sprites = {Picture("MoodFull", 1.0f), Picture("MoodMiddle", 1.0f), Picture("MoodLow", 1.0f),
                    Picture("MoodEmpty", 1.0f)};
    bar->animator = track->gameObject()->AddComponent<engine::Animator>();
    bar->animator->runtimeAnimatorController(ShakeAnimation());
    track->gameObject()->SetActive(false);
    manager.progressBar = bar;
}

// Later children are drawn over earlier ones and get the taps first, so the jump area is made
// first, under everything else, and the covers and the play panel come after it. Pieces that only
// display, such as the coin panel and the notice, turn their raycast off so that taps on them
// still jump.
void BuildInterface(GameManager& manager) {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("RunnerCanvas", 0, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    // A tap anywhere on the course jumps.
    engine::Button* jump = QuorUI::MakeButton("JumpArea", root, QuorUI::Fill());
    jump->image()->color(kClear);
    // The player must exist by now, so BuildCourse has to run before this; the listener keeps the
    // plain pointer.
    PlayerManager* player = manager.playerManager.get();
    jump->onClick().AddListener(player, [player] { player->Jump(); });
    BuildStaminaBar(root, manager);
    engine::Image* coins = QuorUI::MakeImage("CoinScorePanel", root, kCoins);
    coins->color(kBoard);
    coins->raycastTarget(false);
    manager.coinCountText = QuorUI::MakeText("CoinCount", coins->rectTransform(), QuorUI::Fill(), "X 0");
    manager.coinScorePanel = coins->gameObject();
    coins->gameObject()->SetActive(false);
    manager.collect_item_panel = BuildCollectedPanel(root, kCollected);
    engine::Text* notice = QuorUI::MakeText("Notice", root, kNotice, "Speed up!");
    notice->raycastTarget(false);
    // Left active but at scale zero, so it is unseen until it is scaled up.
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

// Run by Build and also offered through Module, so it may be called more than once; FindOrRegister
// lets a later call find what the first one registered. k is copied into each builder, as a
// builder may run after the loop has ended.
void RegisterTemplates() {
    for (int k = 0; k < kParadesOfAKind; ++k) {
        engine::ObjectTemplate::FindOrRegister(kParadeTemplate + std::string("/Easy") + std::to_string(k),
                                               [k] { return BuildParade(k, false); });
        engine::ObjectTemplate::FindOrRegister(kParadeTemplate + std::string("/Normal") + std::to_string(k),
                                               [k] { return BuildParade(k, true); });
    }
    engine::ObjectTemplate::FindOrRegister(kCoinTemplate, [] { return Coin(nullptr, {}); });
    engine::ObjectTemplate::FindOrRegister(kJungleObstacle, [] { return Obstacle("Log"); });
    engine::ObjectTemplate::FindOrRegister(kSpaceObstacle, [] { return Obstacle("Meteor"); });
    RegisterMascots();
}

void Build(engine::Scene) {
    RegisterTemplates();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* managerObject = engine::GameObject::Create("RunningGameManager");
    // Off while it is being wired: RunnerBase's Start uses alpha_intro_panel and play_btn, which
    // BuildInterface provides, and must not run with them missing.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<GameManager>();
    AddSounds(managerObject);
    auto* words = managerObject->AddComponent<WordsManager>();
    words->manager = manager;
    words->maxTime = kParadeInterval;
    manager->wordsManager = words;
    BuildCourse(*manager);
    BuildInterface(*manager);
    managerObject->SetActive(true);
}

// Templates have an entry of their own beside the build function, so they can be registered
// without building the scene.
GameModule Module() {
    return {.name = "RunningGame",
            .scene = engine::EnumName(SceneName::RunningGame),
            .build = &Build,
            .gameTypes = {GameManager::kGameKey},
            .registerTemplates = &RegisterTemplates};
}

} // namespace RunnerScene
