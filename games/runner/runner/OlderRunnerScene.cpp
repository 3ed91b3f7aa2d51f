/*
 * Builds the older runner's whole scene in code: templates for the things on the course, the
 * platforms, the runner, the spawner and the interface. Build registers the templates first, then
 * creates the parts around one GameManagerV1 and links them to each other. The manager's object
 * stays inactive until all links are set.
 */
#include "games/runner/runner/OlderRunnerScene.h"

#include "games/runner/runner/CollectItemPanel.h"
#include "games/runner/runner/GameManagerV1.h"
#include "games/runner/runner/ItemHandle.h"
#include "games/runner/runner/Moveleft.h"
#include "games/runner/runner/Platform.h"
#include "games/runner/runner/PlayerManagerV1.h"
#include "games/runner/runner/ProgressBarV1.h"
#include "games/runner/runner/RunnerSceneParts.h"
#include "games/runner/runner/RunnerTags.h"
#include "games/runner/runner/RunningGameActivity.h"
#include "games/runner/runner/SlowMotion.h"
#include "games/runner/runner/SoundControl.h"
#include "games/runner/runner/SpawnObject.h"

#include "learning/ActivitySceneParts.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/Sparkles.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PlatformEffector2D.h"
#include "engine/platform/FeedbackPlayer.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace OlderRunnerScene {
namespace {

using namespace RunningGameV1;
using namespace RunnerSceneParts;

// The course: things are released right of the view and leave it on the left, then return.
constexpr float kReleaseX = 12.0f;
// From release to end is 12 - (-12) = 24 units, one full lap for a platform.
constexpr float kCourseEnd = -12.0f;
// The rows of words: at the runner's height, a jump above it and a double jump above it.
constexpr float kGroundRowY = -2.2f;
// 2.4 units above the ground row; BuildSpawner turns this difference into a child's local height.
constexpr float kSecondRowY = 0.2f;
constexpr float kThirdRowY = 2.0f;
constexpr float kObstacleY = -2.8f;
// A trap's root rests below the ground (where a trap that hit waits); its box and pictures
// stand on the ground above it.
constexpr engine::Vector2 kTrapOnGround{0.0f, kObstacleY - SpawnObject::kTrapRest.y};
// With its 0.3 high box centred here, a platform's top is at -0.45, just under the lower edge of a
// second-row word: 0.2 - 0.6 = -0.4.
constexpr float kPlatformY = -0.6f;
// Half of the 24-unit lap, which keeps two platforms evenly spaced as they loop.
constexpr float kPlatformGap = 12.0f;
constexpr float kFirstRelease = 2.0f;
constexpr float kSlowMotion = 0.3f;
// The size before ItemHandle::Setup, which may grow the whole object by the item's scale.
constexpr engine::Vector2 kWordBox{1.2f, 1.2f};
constexpr engine::Vector2 kObstacleBox{0.8f, 0.9f};
constexpr engine::Vector2 kPlatformBox{3.0f, 0.3f};
// The interface.
constexpr QuorUI::RectLayout kWordBar = QuorUI::At({-380.0f, 320.0f}, {400.0f, 36.0f});
constexpr QuorUI::RectLayout kCollected = QuorUI::At({120.0f, 320.0f}, {360.0f, 80.0f});
constexpr QuorUI::RectLayout kTutorial = QuorUI::At({0.0f, 150.0f}, {600.0f, 100.0f});
constexpr engine::Color kTrack{0.25f, 0.25f, 0.3f, 1.0f};

// These names join registration to lookup: RegisterTemplates files the builders under them and
// BuildSpawner finds them by the same constants.
constexpr const char* kObstacleTemplate = "RunningGame2/Obstacle";
constexpr const char* kItemTemplate = "RunningGame2/Item";
constexpr const char* kTrapTemplate = "RunningGame2/Trap";
constexpr const char* kFlowerTemplate = "RunningGame2/Flower";
constexpr const char* kSlimeTemplate = "RunningGame2/Slime";
constexpr const char* kTrapParticleTemplate = "RunningGame2/TrapParticle";

// Something of the course: hidden, scrolling with the world from where it stands.
engine::GameObject* CourseThing(const std::string& name, const char* tag, engine::Vector3 at) {
    engine::GameObject* thing = Thing(name, tag, nullptr, at);
    // Hidden before Moveleft is added, so a template doesn't scroll off by itself; a copy has to
    // be shown to start moving.
    thing->SetActive(false);
    auto* scroll = thing->AddComponent<Moveleft>();
    scroll->ParallaxSpeed = kCourseSpeed;
    // Moveleft uses only the x of start, so a copy placed in a higher row keeps its own height
    // when it returns.
    scroll->start = {at.x, at.y};
    scroll->end = kCourseEnd;
    return thing;
}

engine::GameObject* BuildObstacle() {
    engine::GameObject* obstacle = CourseThing("Obstacle", RunnerTags::kObstacle, {kReleaseX, kObstacleY, 0.0f});
    Box(obstacle, kObstacleBox, true);
    // Drawn without a picture; the handle keeps the renderer so that a theme's obstacle sprite can
    // be put on it later.
    obstacle->AddComponent<ObstacleHandle>()->obstacleSprite = Drawn(obstacle, nullptr);
    return obstacle;
}

engine::GameObject* BuildItem() {
    engine::GameObject* word = CourseThing("Word", RunnerTags::kWord, {kReleaseX, kGroundRowY, 0.0f});
    Box(word, kWordBox, true);
    // The picture is left empty here and comes from ItemHandle::Setup through itemSprite.
    word->AddComponent<ItemHandle>()->itemSprite = Drawn(word, nullptr);
    return word;
}

// A trap of a theme: its box and three pictures (the body and two parts of its bite) on the
// ground above its root.
engine::GameObject* BuildTrap(const std::string& name, const char* tag) {
    engine::GameObject* trap = CourseThing(name, tag, {kReleaseX, SpawnObject::kTrapRest.y, 0.0f});
    // The offset cancels the root's depth: with a rest height of -5, say, it is -2.8 + 5 = 2.2,
    // and the box again sits at -2.8. Moving kTrapRest therefore doesn't move the trap on the
    // ground.
    Box(trap, kObstacleBox, true)->offset(kTrapOnGround);
    // The parts lie on the same spot as the box and carry no tag of their own, so the trap's tag
    // is found on the root alone. Their pictures are named after trap and part, such as
    // "FlowerJaw".
    for (const char* part : {"Body", "Jaw", "Spark"})
        Drawn(Thing(part, RunnerTags::kUntagged, trap->transform(), {kTrapOnGround.x, kTrapOnGround.y, 0.0f}),
              Picture(name + part, name, kObstacleBox.x));
    return trap;
}

engine::GameObject* BuildTrapParticle() {
    engine::GameObject* burst = Thing("TrapParticle", RunnerTags::kUntagged, nullptr, {});
    // With playOnAwake a copy bursts as soon as it appears, with no call to play it.
    Sparkles::Add(*burst)->main().playOnAwake = true;
    return burst;
}

void BuildPlatforms(GameManagerV1& manager, SpawnObject& spawner) {
    for (int i = 0; i < 2; ++i) {
        // The first board starts at 12 and the second at 0, so one is in the middle of the course
        // from the beginning.
        const float x = kReleaseX - kPlatformGap * static_cast<float>(i);
        engine::GameObject* board =
            Thing("Platform" + std::to_string(i), RunnerTags::kOneWayPlatform, nullptr, {x, kPlatformY, 0.0f});
        // The box works through the PlatformEffector2D added next, which lets the runner jump up
        // through the board and land on top.
        Box(board, kPlatformBox, false)->usedByEffector(true);
        board->AddComponent<engine::PlatformEffector2D>();
        auto* scroll = board->AddComponent<Moveleft>();
        scroll->ParallaxSpeed = kCourseSpeed;
        // Both boards return to kReleaseX, not to their own first x; returning the second to 0
        // would break the even spacing.
        scroll->start = {kReleaseX, kPlatformY};
        scroll->end = kCourseEnd;
        auto* look = board->AddComponent<Platform>();
        look->targets.emplace_back(Drawn(board, Picture("Platform", kPlatformBox.x)));
        // The board goes into two lists: the manager's, through which SetUp puts the theme's block
        // on it, and the spawner's.
        manager.platform.emplace_back(look);
        spawner.OneWayPlatform.emplace_back(board);
    }
}

// Links only the manager; Build adds the spawner, slow motion and sounds once they exist.
PlayerManagerV1* BuildRunner(GameManagerV1& manager) {
    engine::GameObject* runner = RunnerObject();
    runner->SetActive(true);
    auto* player = runner->AddComponent<PlayerManagerV1>();
    player->manager = &manager;
    DressBody(*player);
    return player;
}

SpawnObject* BuildSpawner(GameManagerV1& manager) {
    // The root stands on the ground row at the release point, so the row markers below need only a
    // height relative to it.
    engine::GameObject* spawning = Thing("SpawnObject", RunnerTags::kUntagged, nullptr, {kReleaseX, kGroundRowY, 0.0f});
    auto* spawner = spawning->AddComponent<SpawnObject>();
    spawner->manager = &manager;
    spawner->maxTime = kFirstRelease;
    // The lookups rely on RegisterTemplates having run, which Build does before anything else.
    spawner->obstacle = engine::ObjectTemplate::Find(kObstacleTemplate);
    spawner->item = engine::ObjectTemplate::Find(kItemTemplate);
    spawner->trap = engine::ObjectTemplate::Find(kTrapTemplate);
    spawner->flower = engine::ObjectTemplate::Find(kFlowerTemplate);
    spawner->slime = engine::ObjectTemplate::Find(kSlimeTemplate);
    spawner->trapParticle = engine::ObjectTemplate::Find(kTrapParticleTemplate);
    engine::Transform* own = spawning->transform();
    // Local height 0.2 - (-2.2) = 2.4, which puts the marker at 0.2 in the world; the next one
    // gets 4.2 and stands at 2.0.
    spawner->spawnTop =
        Thing("SpawnTop", RunnerTags::kUntagged, own, {0.0f, kSecondRowY - kGroundRowY, 0.0f})->transform();
    spawner->spanwTop3f =
        Thing("SpawnTop3f", RunnerTags::kUntagged, own, {0.0f, kThirdRowY - kGroundRowY, 0.0f})->transform();
    spawner->spawner = Thing("Spawner", RunnerTags::kUntagged, own, {})->transform();
    return spawner;
}

void BuildWordBar(engine::RectTransform* root, GameManagerV1& manager, PlayerManagerV1& player) {
    engine::Image* track = QuorUI::MakeImage("WordBar", root, kWordBar);
    track->color(kTrack);
    // Track and fill ignore touches, so a tap on the bar still reaches the jump area underneath.
    track->raycastTarget(false);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->interactable(false);
    engine::RectTransform* area = QuorUI::MakeRect("Fill Area", track->rectTransform(), QuorUI::Fill());
    engine::Image* fill = QuorUI::MakeImage("Fill", area, QuorUI::Fill());
    fill->color({0.3f, 0.8f, 0.35f, 1.0f});
    fill->raycastTarget(false);
    // The slider sizes this rectangle within its parent area, so the fill needs that parent to
    // span the track.
    slider->fillRect(fill->rectTransform());
    auto* bar = track->gameObject()->AddComponent<ProgressBarV1>();
    bar->manager = &manager;
    bar->playerManager = &player;
    bar->progressBar = slider;
    // Stays hidden until AwaitSetUp shows it after loading.
    track->gameObject()->SetActive(false);
    manager.progressBar = track->gameObject();
}

// Later siblings are drawn over earlier ones and get taps first, so the order of creation here is
// the layering: the jump area lies at the bottom, and the panels and buttons that must win over it
// follow.
void BuildInterface(GameManagerV1& manager, PlayerManagerV1& player) {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("RunnerCanvas", 0, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    // A tap anywhere on the course jumps.
    engine::Button* jump = QuorUI::MakeButton("JumpArea", root, QuorUI::Fill());
    // The clear colour hides the button's image while it goes on taking taps.
    jump->image()->color(kClear);
    jump->onClick().AddListener(&player, [runner = &player] { runner->Jump(); });
    BuildWordBar(root, manager, player);
    manager.collect_item_panel = BuildCollectedPanel(root, kCollected);
    engine::Text* tutorial = QuorUI::MakeText("TutorialPanel", root, kTutorial, "Tap to jump!");
    // The hint lets taps through, so the player can jump while it is showing.
    tutorial->raycastTarget(false);
    manager.tutorialPanel = tutorial->gameObject();
    manager.tutorialPanel->SetActive(false);
    // Created after the jump area and so above it when shown; Recover hides it when the run
    // resumes.
    manager.jumpblock = Cover("JumpBlock", root, kClear, true)->gameObject();
    manager.jumpblock->SetActive(false);
    manager.alpha_intro_panel = Cover("AlphaIntroPanel", root, kDim, false)->gameObject();
    manager.alpha_intro_panel->SetActive(false);
    BuildPlayPanel(root, manager);
    ActivitySceneParts::AddHomeSkip(root, kSkip, kSkipAt);
    auto* activity = ActivitySceneParts::AddActivity<RunningGame::RunningGameActivity>(root->gameObject());
    activity->manager = &manager;
}

} // namespace

// Reached from Build and also handed out by Module, so it may run more than once; FindOrRegister
// keeps one entry per name.
void RegisterTemplates() {
    RegisterMascots();
    engine::ObjectTemplate::FindOrRegister(kObstacleTemplate, &BuildObstacle);
    engine::ObjectTemplate::FindOrRegister(kItemTemplate, &BuildItem);
    // BuildTrap takes a name and a tag, so small lambdas supply them. The trap is tagged as a
    // weapon, while flower and slime share the monster tag.
    engine::ObjectTemplate::FindOrRegister(kTrapTemplate, [] { return BuildTrap("Trap", RunnerTags::kWeapon); });
    engine::ObjectTemplate::FindOrRegister(kFlowerTemplate, [] { return BuildTrap("Flower", RunnerTags::kMonster); });
    engine::ObjectTemplate::FindOrRegister(kSlimeTemplate, [] { return BuildTrap("Slime", RunnerTags::kMonster); });
    engine::ObjectTemplate::FindOrRegister(kTrapParticleTemplate, &BuildTrapParticle);
}

void Build(engine::Scene) {
    RegisterTemplates();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* managerObject = engine::GameObject::Create("RunningGameManager");
    // Inactive while the links are made, so the manager doesn't start its set-up with platforms,
    // player or panels still unset.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<GameManagerV1>();
    auto* slowMotion = managerObject->AddComponent<SlowMotion>();
    slowMotion->slowMotionTimeScale = kSlowMotion;
    manager->slowMotion = slowMotion;
    BuildWorld(*manager);
    // The spawner comes before the platforms because BuildPlatforms adds each board to its list.
    SpawnObject* spawner = BuildSpawner(*manager);
    BuildPlatforms(*manager, *spawner);
    PlayerManagerV1* player = BuildRunner(*manager);
    player->spawner = spawner;
    player->slowMotion = slowMotion;
    player->soundControl = AddSounds(managerObject);
    spawner->playerManager = player;
    manager->playerManager = player;
    manager->spawner = spawner;
    // Needs the finished player, which the jump button and the word bar both refer to.
    BuildInterface(*manager, *player);
    // Only possible after BuildInterface, which creates the bar and stores it in the manager.
    spawner->progressbar = manager->progressBar;
    // Must stay last: from here the manager can start, and it expects every link above.
    managerObject->SetActive(true);
}

// The scene's name is taken from the SceneName value itself, so the two can't drift apart.
// Templates are offered beside Build so that they can be registered without building the scene.
GameModule Module() {
    return {.name = "RunningGame2",
            .scene = engine::EnumName(SceneName::RunningGame2),
            .build = &Build,
            .registerTemplates = &RegisterTemplates};
}

} // namespace OlderRunnerScene
