/*
 * Builds the flying game's objects in code and offers them to the program as one module. The
 * object builders work on an inactive object, fill in the component fields and, apart from the
 * score counter, activate it at the end, so code that runs on activation finds its references in
 * place. BuildGame assembles the screen around one FlyingGameManager, which its helpers receive
 * and hang their parts on; items, counters and characters are separate templates, copied when
 * needed. Later siblings are drawn over earlier ones, so the order of creation decides what lies
 * on top.
 */
#include "activities/tracing/flying/FlyingGameScene.h"
#include "activities/tracing/flying/FlyingGameActivity.h"
#include "activities/tracing/flying/FlyingGameItemScore.h"
#include "activities/tracing/flying/FlyingGameManager.h"
#include "activities/tracing/flying/Item.h"
#include "activities/tracing/flying/Player.h"
#include "activities/tracing/flying/SceneFlyingGameActivity.h"
#include "activities/tracing/flying/ShaderController.h"

#include "activities/tracing/ModuleOf.h"
#include "activities/tracing/PresetSounds.h"
#include "foundation/ui/Sparkles.h"

#include "activities/frame/CardGameScene.h"

#include "learning/CharacterSoundManager.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <vector>

namespace FlyingGameScene {

namespace {

// The remote configuration's key of the game.
constexpr const char* kGameType = "FLYING";

using FlyingGame::FlyingGameManager;
using PresetSounds::kMusicSeconds;
using PresetSounds::Silence;
using PresetSounds::SoundTable;

constexpr const char* kItemTemplate = "FlyingGame/Item";
constexpr const char* kScoreTemplate = "FlyingGame/ItemScore";
// Completed by a character's enum name. FlyingGameManager::CreateCharacter spells out the same
// prefix, so the two must change together.
constexpr const char* kPlayerTemplate = "GamePrefabs/FlyingGame/FlyingGame_Player_";

// Three lanes across the 1280 x 720 layout, top lane first; the character
// rests on the left, items come in past the right edge and leave past the
// character's spawn anchor on the left.
constexpr std::array<float, 3> kLaneY{170.0f, -10.0f, -190.0f};
// As high as the lanes are apart (170 - (-10) = 180), so the buttons meet without gap or overlap:
// the top one ends at 170 - 90 = 80, where the middle one begins at -10 + 90 = 80.
constexpr engine::Vector2 kLaneButton{240.0f, 180.0f};
constexpr float kLaneX = -440.0f;
// Half the layout is 640. An item 100 wide centred at 720 has its left edge at 670, so it appears
// outside the screen.
constexpr float kItemSpawnX = 720.0f;
// The character's right edge starts at -760 + 75 = -685, outside the left edge of the layout at
// -640.
constexpr engine::Vector2 kCharacterSpawn{-760.0f, -10.0f};
constexpr engine::Vector2 kItemSize{100.0f, 100.0f};
constexpr engine::Vector2 kPlayerSize{150.0f, 100.0f};
// Smaller than the picture, by 20 at either side and 15 above and below, so a graze does not
// count. With items 100 high the boxes meet within 35 + 50 = 85 units of height, well under the
// 180 between lanes, so an item in the next lane is not touched.
constexpr engine::Vector2 kPlayerBox{110.0f, 70.0f};
constexpr QuorUI::RectLayout kScoreStrip = QuorUI::At({0.0f, 310.0f}, {900.0f, 90.0f});
constexpr engine::Vector2 kCounter{220.0f, 90.0f};
// Spans -110 to -30, flush with the left edge of the 220 wide counter.
constexpr QuorUI::RectLayout kCounterPicture = QuorUI::At({-70.0f, 0.0f}, {80.0f, 80.0f});
// The current count, the slash and the needed count, 40 wide and side by side: -10 to 30, 30 to 70
// and 70 to 110, the counter's right edge. There is room for one figure in a number.
constexpr std::array<float, 3> kCounterDigitX{10.0f, 50.0f, 90.0f};
constexpr engine::Vector2 kDigit{40.0f, 60.0f};
constexpr engine::Vector2 kBoard{640.0f, 420.0f};
// The board is 420 high, so its top is at -720 + 210 = -510, below the screen's lower edge at
// -360.
constexpr engine::Vector2 kBoardStart{0.0f, -720.0f};
constexpr engine::Vector2 kBoardMiddle{0.0f, 20.0f};
constexpr engine::Vector2 kBoardEnd{0.0f, 0.0f};
constexpr QuorUI::RectLayout kStartButton = QuorUI::At({0.0f, -150.0f}, {220.0f, 80.0f});
constexpr QuorUI::RectLayout kTutorialGroup = QuorUI::At({0.0f, 40.0f}, {560.0f, 160.0f});
constexpr engine::Vector2 kTutorialPicture{120.0f, 120.0f};
// Sets how many target pictures the tutorial can show. Four of 120 take 480 of the group's width
// of 560.
constexpr int kTutorialPictures = 4;
constexpr QuorUI::RectLayout kCountdown = QuorUI::At({0.0f, 0.0f}, {240.0f, 240.0f});
constexpr QuorUI::RectLayout kCountdownBackground = QuorUI::At({0.0f, 0.0f}, {480.0f, 480.0f});
constexpr QuorUI::RectLayout kHint = QuorUI::At({0.0f, -300.0f}, {700.0f, 80.0f});
constexpr int kCountdownPictures = 4; // GO, 1, 2, 3
// The countdown's figures of ours, "count0" (GO) to "count3".
constexpr const char* kCountdownFolder = "UI/Countdown/count";
constexpr int kDigitSets = 10;
// The number of entries fixes how many parallax layers the game shows; content layers beyond the
// third have no place. A value holds unless the content gives that layer a speed that parses.
constexpr std::array<float, 3> kLayerSpeeds{0.05f, 0.1f, 0.2f};
constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr engine::Color kSky{0.55f, 0.78f, 0.95f, 1.0f};
std::shared_ptr<engine::Sprite> Picture(const std::string& name, engine::Color colour = {1.0f, 1.0f, 1.0f, 1.0f}) {
    auto sprite = CardGameScene::PlainSprite(colour);
    sprite->name(name);
    return sprite;
}

// Takes no pointer events, so an image made here does not block the buttons and the play area
// beneath it. BuildLanes turns them back on for the play area.
engine::Image* Plain(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                     engine::Color colour) {
    engine::Image* image = QuorUI::MakeImage(name, parent, layout);
    image->color(colour);
    image->raycastTarget(false);
    return image;
}

// The emitter gets an object of its own. Looping ones serve as the character's trails, the others
// as single bursts of an item.
engine::ParticleSystem* Burst(const std::string& name, engine::Transform* parent, bool loop) {
    return Sparkles::Add(*QuorUI::MakeRect(name, parent, kItemSize)->gameObject(), loop);
}

engine::AnimatorStateTransition On(const char* destination, const char* trigger) {
    return engine::TransitionWhen(destination, engine::AnimatorConditionMode::If, trigger);
}

// The character's moves: idle, a spin between lanes, the catch and the bump
// (also by "IsHappy" and "IsSad"), and the celebration.
std::shared_ptr<const engine::AnimatorController> CharacterAnimation() {
    // Built on the first call and shared by the characters from then on, which is why it is const.
    // No transition leads to Spin, so it starts only when code plays that state. Spin, Correct and
    // Wrong return to Idle at their end, while Celebrate loops until another trigger takes over.
    static const auto controller = [] {
        using Type = engine::AnimatorControllerParameterType;
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "FlyingCharacter";
        made->parameters = {{"IsHappy", Type::Trigger}, {"IsSad", Type::Trigger},      {"IsVictory", Type::Trigger},
                            {"IdleBlend", Type::Float}, {"CorrectBlend", Type::Float}, {"WrongBlend", Type::Float}};
        made->animationClips = {{"Idle", 1.0f, true, {}},
                                {"Spin", 0.25f, false, {}},
                                {"Correct", 0.5f, false, {}},
                                {"Wrong", 0.5f, false, {}},
                                {"Celebrate", 1.0f, true, {}}};
        const auto back = engine::TransitionAtEnd("Idle");
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        layer.defaultState = "Idle";
        layer.states = {{"Idle", "Idle", 1.0f, {}},
                        {"Spin", "Spin", 1.0f, {back}},
                        {"Correct", "Correct", 1.0f, {back}},
                        {"Wrong", "Wrong", 1.0f, {back}},
                        {"Celebrate", "Celebrate", 1.0f, {}}};
        // These act from whatever state is current, so a catch can interrupt a spin or an earlier
        // bump.
        layer.anyStateTransitions = {On("Correct", "IsHappy"), On("Wrong", "IsSad"), On("Celebrate", "IsVictory")};
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

// The root carries the collider and the Player component, while the picture and its Animator sit
// on the Body child, so an animation of the body leaves the hit box alone.
engine::GameObject* BuildPlayer(FlyingGame::CharacterType character) {
    const std::string name = engine::EnumName(character);
    engine::RectTransform* root = QuorUI::MakeRect("FlyingGame_Player_" + name, nullptr, kPlayerSize);
    engine::GameObject* object = root->gameObject();
    object->SetActive(false);
    auto* player = object->AddComponent<FlyingGame::Player>();
    player->m_rect = root;
    player->m_collider = object->AddComponent<engine::BoxCollider2D>();
    player->m_collider->isTrigger(true);
    player->m_collider->size(kPlayerBox);
    engine::Image* body = QuorUI::MakeImage("Body", root, QuorUI::Fill());
    body->raycastTarget(false);
    body->sprite(Picture(name));
    player->m_animator = body->gameObject()->AddComponent<engine::Animator>();
    player->m_animator->runtimeAnimatorController(CharacterAnimation());
    player->m_DefaultParticle = Burst("DefaultTrail", root, true);
    player->m_CustomParticle = Burst("CustomTrail", root, true);
    player->m_characterSoundManager =
        SoundTable(object, {"Rand1", "Rand2", "Rand3", "Move1", "Move2", "HitCorrect", "HitWrong", "FlyAway",
                            "Chinese_CorrectHit", "Chinese_End", "Chinese_freeActivity1", "Chinese_freeActivity2"});
    // The two plane characters alone get this sound; for the others the field keeps its default.
    if (character == FlyingGame::CharacterType::Pira_Plane || character == FlyingGame::CharacterType::Dovo_Plane)
        player->airplaneSFX = Silence("airplane", kMusicSeconds);
    object->SetActive(true);
    return object;
}

// The image itself is the root, so the effects are its children and move with it. The hit box
// covers the full picture, unlike the character's.
engine::GameObject* BuildItem() {
    auto* image = QuorUI::MakeWith<engine::Image>("Item", nullptr, kItemSize);
    image->raycastTarget(false);
    engine::GameObject* object = image->gameObject();
    object->SetActive(false);
    auto* item = object->AddComponent<FlyingGame::Item>();
    item->image = image;
    item->m_collider = object->AddComponent<engine::BoxCollider2D>();
    item->m_collider->isTrigger(true);
    item->m_collider->size(kItemSize);
    item->idleFX = Plain("Glow", image->rectTransform(), QuorUI::Fill(), {1.0f, 1.0f, 0.6f, 0.4f})->gameObject();
    item->particle = Burst("Burst", image->rectTransform(), false);
    item->wowFx = Burst("Wow", image->rectTransform(), false);
    item->noneWowFX = Burst("NoneWow", image->rectTransform(), false);
    object->SetActive(true);
    return object;
}

// One number of a counter: its shadow, outline and face layers.
std::array<engine::Image*, 3> Number(const std::string& name, engine::Transform* parent, float x) {
    engine::RectTransform* holder = QuorUI::MakeRect(name, parent, QuorUI::At({x, 0.0f}, kDigit));
    std::array<engine::Image*, 3> layers{};
    // The order is fixed: index 0 is the shadow, 1 the outline, 2 the face. BuildScore relies on
    // it, and as later siblings are drawn on top, the face covers the other two.
    const std::array<const char*, 3> names{"Shadow", "Stroke", "Normal"};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layers[i] = QuorUI::MakeImage(names[i], holder, QuorUI::Fill());
        layers[i]->raycastTarget(false);
    }
    return layers;
}

// The slash pictures are set once here, while the figures get no sprite yet. The template is
// returned inactive, and BuildCounters switches a copy on after giving it the theme colour.
engine::GameObject* BuildScore() {
    engine::RectTransform* root = QuorUI::MakeRect("ItemScore", nullptr, kCounter);
    engine::GameObject* object = root->gameObject();
    object->SetActive(false);
    auto* score = object->AddComponent<FlyingGameItemScore>();
    score->scoreItemImage = QuorUI::MakeImage("Picture", root, kCounterPicture);
    score->scoreItemImage->raycastTarget(false);
    const auto current = Number("Current", root, kCounterDigitX[0]);
    const auto slash = Number("Slash", root, kCounterDigitX[1]);
    const auto needed = Number("Needed", root, kCounterDigitX[2]);
    score->currentCountShadowImg = current[0];
    score->currentCountStrokeImg = current[1];
    score->currentCountNormalImg = current[2];
    score->backSlashShadowImg = slash[0];
    score->backSlashStrokeImg = slash[1];
    score->backSlashNormalImg = slash[2];
    slash[0]->sprite(engine::Resources::Load<engine::Sprite>("UI/Digits/shadowSlash"));
    slash[1]->sprite(engine::Resources::Load<engine::Sprite>("UI/Digits/strokeSlash"));
    slash[2]->sprite(engine::Resources::Load<engine::Sprite>("UI/Digits/normalSlash"));
    score->collectCountShadowImg = needed[0];
    score->collectCountStrokeImg = needed[1];
    score->collectCountNormalImg = needed[2];
    return object;
}

void BuildBackdrop(engine::Transform* root, FlyingGameManager& manager) {
    manager.background = Plain("Background", root, QuorUI::Fill(), {1.0f, 1.0f, 1.0f, 1.0f});
    // Shown by Ready, after LoadPhaseTwo has set its sprite.
    manager.background->gameObject()->SetActive(false);
    engine::Image* scrolling = Plain("Parallax", root, QuorUI::Fill(), kSky);
    auto* shader = scrolling->gameObject()->AddComponent<FlyingGame::ShaderController>();
    shader->flyingGameManager = &manager;
    manager.shader = shader;
    // The controller and the image get the same material, so what the controller sets on it shows
    // on the image.
    shader->mat = std::make_shared<engine::Material>("FlyingGame/Parallax");
    scrolling->material(shader->mat);
    // A layer starts with just a speed; FillLayers adds its picture and opacity later.
    for (float speed : kLayerSpeeds) {
        FlyingGame::ShaderData layer;
        layer.speed = speed;
        shader->shaderDataList.push_back(layer);
    }
}

// The play area takes the swipes; the lane buttons sit where the character flies.
void BuildLanes(engine::Transform* root, FlyingGameManager& manager) {
    // Made before the lane buttons, so they lie above it and receive the presses on their own
    // areas.
    engine::Image* area = Plain("PlayArea", root, QuorUI::Fill(), kClear);
    area->raycastTarget(true);
    auto* events = area->gameObject()->AddComponent<engine::EventTrigger>();
    // The listeners may outlive the manager, so they hold a reference that is tested before the
    // call.
    engine::Ref<FlyingGameManager> target(&manager);
    const auto bind = [events](engine::EventTriggerType type, std::function<void(engine::Vector2)> call) {
        engine::EventTrigger::Entry entry;
        entry.eventID = type;
        entry.callback.AddListener([call](engine::BaseEventData& data) {
            // Events that carry no pointer data are ignored, as there would be no position to pass
            // on.
            if (auto* pointer = dynamic_cast<engine::PointerEventData*>(&data)) call(pointer->position());
        });
        events->triggers().push_back(std::move(entry));
    };
    bind(engine::EventTriggerType::BeginDrag, [target](engine::Vector2 at) {
        if (target) target->OnDragStart(at);
    });
    bind(engine::EventTriggerType::EndDrag, [target](engine::Vector2 at) {
        if (target) target->OnDragEnd(at);
    });

    // One object around the buttons lets the manager show and hide the lanes in a single call. It
    // is left active here: Ready reads the height of the first button and then hides them.
    engine::RectTransform* lanes = QuorUI::MakeRect("Lanes", root, QuorUI::Fill());
    manager.laneObj = lanes->gameObject();
    for (std::size_t lane = 0; lane < kLaneY.size(); ++lane) {
        engine::Button* button =
            QuorUI::MakeButton("Lane" + std::to_string(lane), lanes, QuorUI::At({kLaneX, kLaneY[lane]}, kLaneButton));
        button->GetComponent<engine::Image>()->color({1.0f, 1.0f, 1.0f, 0.15f});
        engine::RectTransform* anchor = QuorUI::MakeRect("Anchor", button->transform(), QuorUI::At({}, {}));
        anchor->SetAsFirstSibling();
        // Anchors and item spawn points are added in the same pass, so one index names the same
        // lane in both lists, 0 being the top.
        manager._playerPosition.emplace_back(anchor);
        // Captured by value for its own button; LanePress is told the lane by its anchor rather
        // than by a number.
        engine::Ref<engine::Transform> pressed(anchor);
        button->onClick().AddListener([target, pressed] {
            if (target && pressed) target->LanePress(pressed.get());
        });
        // Placed under the root and not under Lanes, so hiding the lanes does not affect the spawn
        // points.
        manager.spawnPositionItem.emplace_back(
            QuorUI::MakeRect("ItemSpawn" + std::to_string(lane), root, QuorUI::At({kItemSpawnX, kLaneY[lane]}, {})));
    }
    manager._spawnPosition = QuorUI::MakeRect("CharacterSpawn", root, QuorUI::At(kCharacterSpawn, {}));
}

void BuildTutorial(engine::Transform* root, FlyingGameManager& manager) {
    // Made before the panel, so it darkens the game but not the board. Its alpha starts at 0 and
    // is raised by FadePanel.
    engine::Image* dim = QuorUI::MakeImage("Dim", root, QuorUI::Fill());
    dim->color({0.0f, 0.0f, 0.0f, 0.0f});
    dim->gameObject()->SetActive(false);
    manager.dimmingLayer = dim;
    engine::RectTransform* panel = QuorUI::MakeRect("TutorialPanel", root, QuorUI::Fill());
    panel->gameObject()->SetActive(false);
    manager.tutorialPanel = panel->gameObject();
    engine::Image* board = QuorUI::MakeImage("Board", panel, QuorUI::At(kBoardStart, kBoard));
    manager.tutorialBoard = board->rectTransform();
    manager.boardStart = kBoardStart;
    manager.boardMiddle = kBoardMiddle;
    manager.boardEnd = kBoardEnd;
    engine::RectTransform* group = QuorUI::MakeRect("TutorialImages", board->rectTransform(), kTutorialGroup);
    auto* row = group->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // The row positions the pictures but leaves their size alone, so they keep their 120 x 120.
    row->childControlWidth(false);
    row->childControlHeight(false);
    // The children of this group are the places that FillTutorialPicture fills by index and Ready
    // hides when unfilled, so nothing else may be added to the group.
    for (int i = 0; i < kTutorialPictures; ++i)
        QuorUI::MakeImage("Target" + std::to_string(i), group, QuorUI::At({}, kTutorialPicture))->raycastTarget(false);
    manager.tutorialImageGroup = group;
    engine::Button* start = QuorUI::MakeButton("StartButton", board->rectTransform(), kStartButton);
    QuorUI::MakeText("Label", start->transform(), QuorUI::Fill(), "Start");
    engine::Ref<FlyingGameManager> target(&manager);
    start->onClick().AddListener([target] {
        if (target) target->doBeginning();
    });
}

// Both pictures start hidden; CountDown shows the number first and the background along with GO.
// The background is made first so that it lies behind the number.
void BuildCountdown(engine::Transform* root, FlyingGameManager& manager) {
    engine::Image* background = Plain("CountDownBackground", root, kCountdownBackground, {1.0f, 0.9f, 0.4f, 1.0f});
    background->gameObject()->SetActive(false);
    manager.countdownBackground = background->rectTransform();
    engine::Image* number = Plain("CountDown", root, kCountdown, {1.0f, 1.0f, 1.0f, 1.0f});
    number->gameObject()->SetActive(false);
    manager.countdownPicture = number;
    // Both lists follow the same order, GO first and then 1 to 3, because CountDown walks either
    // of them from the end to index 0.
    for (int i = 0; i < kCountdownPictures; ++i) {
        manager.countdownImg.push_back(
            engine::Resources::Load<engine::Sprite>(std::string(kCountdownFolder) + std::to_string(i)));
        manager.countdownImgChinese.push_back(Picture("count_zh" + std::to_string(i)));
    }
    engine::Text* hint = QuorUI::MakeText("Hint", root, kHint, "Swipe up and down to catch the pictures!");
    hint->raycastTarget(false);
    hint->gameObject()->SetActive(false);
    manager.tutorial = hint->gameObject();
}

engine::GameObject* BuildGame() {
    engine::RectTransform* root = QuorUI::MakeRect("FlyingGame", nullptr, QuorUI::Fill());
    engine::GameObject* game = root->gameObject();
    game->SetActive(false);
    engine::GameObject* holder = QuorUI::MakeRect("FlyingGameManager", root, QuorUI::Fill())->gameObject();
    auto* manager = holder->AddComponent<FlyingGameManager>();
    // From the bottom up: backdrop, lanes, score strip, tutorial, countdown. The dimming therefore
    // also covers the lanes and the strip, and the countdown numbers stand out above it.
    BuildBackdrop(root, *manager);
    BuildLanes(root, *manager);
    engine::RectTransform* strip = QuorUI::MakeRect("ScoreItemPlace", root, kScoreStrip);
    auto* row = strip->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->childControlWidth(false);
    row->childControlHeight(false);
    manager->scoreItemPlace = strip;
    BuildTutorial(root, *manager);
    BuildCountdown(root, *manager);
    // The same keys and builders as in RegisterTemplates, so the manager has its templates
    // whichever of the two runs first.
    manager->itemTemplate = engine::ObjectTemplate::FindOrRegister(kItemTemplate, BuildItem);
    manager->scoreTemplate = engine::ObjectTemplate::FindOrRegister(kScoreTemplate, BuildScore);
    manager->sfxCSM =
        SoundTable(holder, {"CountDown", "HitCorrect", "HitWrong", "Start", "SlowDown", "PanelIn", "PanelOut"});
    manager->soundDefault = PresetSounds::BuiltInMusic("bgm_run");
    // Index n holds the figure n, with shadow, outline and face in the order in which Number makes
    // its layers.
    for (int n = 0; n < kDigitSets; ++n) {
        const std::string digit = std::to_string(n);
        manager->collectSpriteSet.push_back({engine::Resources::Load<engine::Sprite>("UI/Digits/shadow" + digit),
                                             engine::Resources::Load<engine::Sprite>("UI/Digits/stroke" + digit),
                                             engine::Resources::Load<engine::Sprite>("UI/Digits/normal" + digit)});
    }
    // Added once the manager is complete and before the game is activated, so the activity starts
    // with its manager set.
    game->AddComponent<FlyingGameActivity>()->manager = manager;
    game->SetActive(true);
    return game;
}

} // namespace

void Build(engine::Scene) { CardGameScene::Build<SceneFlyingGameActivity>(); }

void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(kTemplate, BuildGame);
    engine::ObjectTemplate::FindOrRegister(kItemTemplate, BuildItem);
    engine::ObjectTemplate::FindOrRegister(kScoreTemplate, BuildScore);
    // A character missing from this list has no template here for CreateCharacter to find. The
    // builder captures the character by value, since it may run after the loop has ended.
    for (FlyingGame::CharacterType character :
         {FlyingGame::CharacterType::Pira, FlyingGame::CharacterType::Dovo, FlyingGame::CharacterType::Pira_Plane,
          FlyingGame::CharacterType::Dovo_Plane})
        engine::ObjectTemplate::FindOrRegister(kPlayerTemplate + engine::EnumName(character),
                                               [character] { return BuildPlayer(character); });
}

// Ties the configuration key to the scene name, the scene builder, the game's template and the
// registration of the templates.
GameModule Module() { return ModuleOf(kGameType, SceneName::FlyingGame, &Build, {kTemplate}, &RegisterTemplates); }

} // namespace FlyingGameScene
