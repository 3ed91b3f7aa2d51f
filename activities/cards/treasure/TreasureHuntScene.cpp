/*
 * Builds the treasure hunt in code: templates for a treasure, a hint, a separator line and a page,
 * and the game template that uses them. Module describes the game to the app, and Build registers
 * the game template before it builds the card scene around SceneTreasureActivity. BuildGame makes
 * the board and wires the manager's fields to its rects, images and animators. The manager later
 * copies the four small templates to fill the pages and the hint list.
 */
#include "activities/cards/treasure/TreasureHuntScene.h"
#include "activities/frame/CardGameScene.h"
#include "activities/cards/treasure/CheckObj.h"
#include "activities/cards/treasure/Treasure.h"
#include "activities/cards/treasure/TreasureHint.h"
#include "activities/cards/treasure/TreasureHunterActivity.h"
#include "activities/cards/treasure/TreasureHunterManager.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/ScrollRectSnap.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace TreasureHuntScene {

namespace {

constexpr const char* kTreasureTemplate = "Games/Treasure";
constexpr const char* kHintTemplate = "Games/TreasureHint";
constexpr const char* kLineTemplate = "Games/PictureLine";
constexpr const char* kPageTemplate = "Games/TreasurePage";

// The game on the 1280 x 720 layout: the picture (one page) on the right, the
// hint panel on the left, its list of hints and lines stacked from the top.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr engine::Vector2 kPageSize{900.0f, 600.0f};
constexpr engine::Vector2 kPageAt{150.0f, -20.0f};
constexpr engine::Vector2 kHintPanelSize{220.0f, 600.0f};
constexpr engine::Vector2 kHintPanelAt{-500.0f, -20.0f};
// Five hints with four lines between them take 5 * 90 + 4 * 6 + 8 * 8 = 538 units of the panel's
// 600 height; a sixth hint and its line bring that to 650.
constexpr engine::Vector2 kHintSize{160.0f, 90.0f};
constexpr engine::Vector2 kLineSize{160.0f, 6.0f};
constexpr float kHintSpacing = 8.0f;
constexpr engine::Vector2 kCountSize{100.0f, 50.0f};
constexpr engine::Vector2 kCountAt{-40.0f, 330.0f};
constexpr engine::Vector2 kTotalAt{40.0f, 330.0f};
constexpr engine::Vector2 kTreasureSize{100.0f, 100.0f};
constexpr engine::Vector2 kPromptSize{120.0f, 120.0f};
constexpr engine::Vector2 kPromptAt{560.0f, -300.0f};
// The found picture's little dance, and the prompt's wave, last this long.
constexpr float kFoundAnimSeconds = 0.6f;
constexpr float kPromptSeconds = 1.0f;

// The animator rests in Idle, plays the named state once when asked and returns to Idle at its
// end. A caller of Play must use the same state name, as the manager's kCountState does for the
// hint count.
std::shared_ptr<const engine::AnimatorController> OneStateController(const std::string& name, const std::string& state,
                                                                     float seconds) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    controller->animationClips = {{"Idle", 1.0f, true, {}}, {state, seconds, false, {}}};
    const auto back = engine::TransitionAtEnd("Idle");
    controller->layers = {{"Base", "Idle", {{"Idle", "Idle", 1.0f, {}}, {state, state, 1.0f, {back}}}, {}}};
    return controller;
}

// The swipe prompt waves once whenever its trigger is set.
std::shared_ptr<const engine::AnimatorController> PromptController() {
    // A copy is taken because OneStateController returns a const controller, which can't be given
    // a parameter or a transition.
    auto controller = std::make_shared<engine::AnimatorController>(
        *OneStateController("SwipePrompt", "ShowFingerTab", kPromptSeconds));
    controller->parameters = {{"ShowFingerTab", engine::AnimatorControllerParameterType::Trigger}};
    auto wave = engine::TransitionWhen("ShowFingerTab", engine::AnimatorConditionMode::If, "ShowFingerTab");
    // While the shown page is clear, the manager sets the trigger frame after frame. Without this
    // line the one-second wave would keep starting over instead of running to its end.
    wave.canTransitionToSelf = false;
    controller->layers[0].anyStateTransitions = {wave};
    return controller;
}

// The Treasure component goes on the root, because the manager asks the copied object itself for
// it and leaves a copy without one unwired.
engine::GameObject* BuildTreasure() {
    engine::RectTransform* root = QuorUI::MakeRect("Treasure", nullptr, kTreasureSize);
    auto* treasure = root->gameObject()->AddComponent<Treasure>();
    treasure->treasureImage = QuorUI::MakeImage("Image", root, QuorUI::Fill());
    treasure->particle = QuorUI::MakeWith<engine::ParticleSystem>("Particle", root, kTreasureSize);
    treasure->particleStar = QuorUI::MakeWith<engine::ParticleSystem>("Star", root, kTreasureSize);
    treasure->animator = root->gameObject()->AddComponent<engine::Animator>();
    treasure->animator->runtimeAnimatorController(
        OneStateController("Treasure", "HiddenPictureAnim", kFoundAnimSeconds));
    return root->gameObject();
}

// The image and the TreasureHint share one object, and the image field must be set: without it
// Initiate shows nothing, DoFade ends without OnFaded, and the manager leaves the hint out of its
// count.
engine::GameObject* BuildHint() {
    engine::Image* image = QuorUI::MakeImage("TreasureHint", nullptr, QuorUI::At({}, kHintSize));
    image->raycastTarget(false);
    image->gameObject()->AddComponent<TreasureHint>()->image = image;
    return image->gameObject();
}

// The manager tints each copy in the theme colour and recognises a trailing line in the hint list
// by this template's name.
engine::GameObject* BuildLine() {
    engine::Image* line = QuorUI::MakeImage("PictureLine", nullptr, QuorUI::At({}, kLineSize));
    line->raycastTarget(false);
    return line->gameObject();
}

// The CheckObj holds the page's clickable treasures and the IsClear flag that the swipe prompt
// waits for.
engine::GameObject* BuildPage() {
    engine::Image* page = QuorUI::MakeImage("TreasurePage", nullptr, QuorUI::At({}, kPageSize));
    page->raycastTarget(false);
    page->gameObject()->AddComponent<CheckObj>();
    return page->gameObject();
}

// The paged view of the pictures: a masked viewport whose content lays its
// pages side by side; the single background is its first child.
Quor::Core::Component::ScrollRectSnap* BuildPages(engine::Transform* parent, engine::Image*& single) {
    auto* viewport = QuorUI::MakeImage("Pages", parent, QuorUI::At(kPageAt, kPageSize));
    viewport->gameObject()->AddComponent<engine::Mask>();
    // Anchors and pivot lie on the left edge, so the content grows to the right as pages are added
    // and page 0 stays in place: three pages of 900 units make it 2700 wide.
    engine::RectTransform* content = QuorUI::MakeRect(
        "Content", viewport->transform(),
        {.anchorMin = {0.0f, 0.5f}, .anchorMax = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f}, .size = kPageSize});
    auto* row = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // With control and expansion off, the row places the pages side by side and leaves them at
    // their own size.
    row->childControlWidth(false);
    row->childControlHeight(false);
    row->childForceExpandWidth(false);
    row->childForceExpandHeight(false);
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->horizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    single = QuorUI::MakeImage("Background", content, QuorUI::At({}, kPageSize));
    single->raycastTarget(false);
    // While inactive, the background takes no room in the row, so the pages of a multi-page set
    // begin at the left edge. The manager switches it on for a set with a single background.
    single->gameObject()->SetActive(false);
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content(content);
    scroll->viewport(viewport->rectTransform());
    scroll->vertical(false);
    // Swiping starts locked; the manager's HorizontalScroll opens it around the introduction and
    // locks it again after the end.
    scroll->horizontal(false);
    auto* snap = viewport->gameObject()->AddComponent<Quor::Core::Component::ScrollRectSnap>();
    snap->dimension = Quor::Core::Component::ScrollRectStepBehavior::Orientation::horizontal;
    return snap;
}

void BuildHintPanel(engine::Transform* parent, TreasureHunterManager& manager) {
    engine::RectTransform* panel = QuorUI::MakeRect("HintPanel", parent, QuorUI::At(kHintPanelAt, kHintPanelSize));
    manager.treasureHintObj = panel;
    // The manager scales HintPanel but slides the parent of the list, so the outline, the list and
    // the counts lie together under HintSlide and move as one.
    engine::RectTransform* slide = QuorUI::MakeRect("HintSlide", panel, QuorUI::Fill());
    engine::Image* outline = QuorUI::MakeImage("HintOutline", slide, QuorUI::At({}, kHintPanelSize));
    outline->raycastTarget(false);
    manager.hintOutlineRect = outline->rectTransform();
    engine::RectTransform* list = QuorUI::MakeRect("HintList", slide, QuorUI::At({}, kHintPanelSize));
    auto* column = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing(kHintSpacing);
    column->childControlWidth(false);
    column->childControlHeight(false);
    column->childForceExpandWidth(false);
    column->childForceExpandHeight(false);
    manager.treasureHintParent = list;
    manager.hintRect = list;
    engine::Text* count = QuorUI::MakeText("HintCount", slide, QuorUI::At(kCountAt, kCountSize));
    count->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController(
        OneStateController("HintCount", "CurrentCountAnim", 0.5f));
    engine::Text* total = QuorUI::MakeText("HintTotal", slide, QuorUI::At(kTotalAt, kCountSize));
    // The order matters: index 0 shows the hints still left and changes with the finds, index 1
    // shows the total and is written once.
    manager.hintCounts = {count, total};
    manager.themeObj = {outline};
}

engine::GameObject* BuildGame() {
    engine::RectTransform* root = QuorUI::MakeRect("TreasureHunt", nullptr, kLayout);
    QuorUI::Stretch(root);
    root->gameObject()->AddComponent<TreasureHunterActivity>();
    root->gameObject()->AddComponent<TreasureHunterLiveActivity>();
    engine::RectTransform* board = QuorUI::MakeRect("TreasureHunterManager", root, QuorUI::Fill());
    // The board stays inactive until its fields are set, because the manager's Awake runs on
    // activation and works on the hint list, the counts and the outline.
    board->gameObject()->SetActive(false);
    auto* manager = board->gameObject()->AddComponent<TreasureHunterManager>();
    manager->treasurePrefab = engine::ObjectTemplate::FindOrRegister(kTreasureTemplate, BuildTreasure);
    manager->treasureHintPrefab = engine::ObjectTemplate::FindOrRegister(kHintTemplate, BuildHint);
    manager->pictureLinePrefab = engine::ObjectTemplate::FindOrRegister(kLineTemplate, BuildLine);
    manager->pagePrefab = engine::ObjectTemplate::FindOrRegister(kPageTemplate, BuildPage);
    engine::Image* single = nullptr;
    manager->bgSnap = BuildPages(board, single);
    manager->bgImage = single;
    manager->treasureParent = QuorUI::MakeRect("Treasures", board, QuorUI::Fill());
    BuildHintPanel(board, *manager);
    // An empty marker: the manager moves it onto a treasure and then puts the finger effect under
    // it.
    manager->finger_position = QuorUI::MakeRect("FingerPosition", board, kTreasureSize);
    engine::Image* prompt = QuorUI::MakeImage("SwipePrompt", board, QuorUI::At(kPromptAt, kPromptSize));
    // The guide's hand, showing the child to swipe to the next page.
    prompt->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/finger"));
    prompt->raycastTarget(false);
    manager->fingerAnim = prompt->gameObject()->AddComponent<engine::Animator>();
    manager->fingerAnim->runtimeAnimatorController(PromptController());
    board->gameObject()->SetActive(true);
    return root->gameObject();
}

} // namespace

void RegisterTemplates() { engine::ObjectTemplate::FindOrRegister(kGameTemplate, BuildGame); }

// Lesson and live class share one template, which works because BuildGame puts both activities on
// its root.
GameModule Module() {
    return {.name = "TreasureHunt",
            .scene = engine::EnumName(SceneName::TreasureHunt),
            .build = &Build,
            .gameTypes = {"TREASURE"},
            .templates = {kGameTemplate},
            .registerTemplates = &RegisterTemplates,
            .liveTemplate = kGameTemplate};
}

void Build(engine::Scene) {
    RegisterTemplates();
    CardGameScene::Build<SceneTreasureActivity>();
}

} // namespace TreasureHuntScene
