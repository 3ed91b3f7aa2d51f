/*
 * Assembles the parts of the newer home page in code: animator controllers, header, page button,
 * rocket, topic list, page panel and manager. The exported Build functions create an object under
 * the given parent, add its components, fill in their public fields and return the main component,
 * while the template functions wrap a builder for tiles made later. Animator controllers are built
 * once in function-local statics and shared as const. Trigger and state names tie them to the code
 * that drives the animators, so a name must change on both sides together.
 */
#include "home/newhome/NewHomeBuilders.h"

#include "account/panels/ProfilePanel.h"
#include "account/panels/SettingPanel.h"
#include "account/popups/SharePopup.h"
#include "home/newhome/AnimationFill.h"
#include "home/newhome/CellGroupAnimateController.h"
#include "home/newhome/HandleHeader.h"
#include "home/newhome/HomeRocket.h"
#include "home/newhome/NewHomePagePanel.h"
#include "home/newhome/NewHomepageManager.h"
#include "home/newhome/NewHomePageLayoutController.h"
#include "home/newhome/PageButtonItem.h"
#include "home/newhome/ProcessRocket.h"
#include "home/newhome/TopicLayoutController.h"
#include "home/newhome/TopicQuiz.h"
#include "home/page/HomePageBuilder.h"
#include "home/page/NewCellItem.h"
#include "home/scene/HomeAccountPanels.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <initializer_list>
#include <string>

namespace NewHomeBuilders {
namespace {

// The header's row: the topic's title over its progress bar in the middle, the topic button on
// the left, the quiz and the button to the list's end on the right.
constexpr QuorUI::RectLayout kHeader = QuorUI::At({0, 240}, {1366, 100});
// Within the header's height of 100, the title covers -15 to 45 and the bar -45 to -25, which
// leaves 10 between them.
constexpr QuorUI::RectLayout kHeaderText = QuorUI::At({0, 15}, {640, 60});
constexpr QuorUI::RectLayout kProgressFill = QuorUI::At({0, -35}, {600, 20});
constexpr engine::Vector2 kHeaderButton{80, 80};
constexpr engine::Vector2 kTopicButtonAt{-420, -10};
constexpr engine::Vector2 kDirectButtonAt{570, -10};
// The quiz is 200 wide and so covers 300 to 500, between the bar's right end at 300 and the direct
// button's left edge at 530.
constexpr engine::Vector2 kTopicQuizAt{400, -10};

using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;

engine::AnimatorStateTransition OnTrigger(const std::string& trigger, const std::string& destination) {
    // The If mode on a trigger parameter holds once the trigger is set, so no threshold is needed.
    return engine::TransitionWhen(destination, AnimatorConditionMode::If, trigger);
}

// One layer starting in `idle`, a trigger per entry leading from any state to its state.
std::shared_ptr<const engine::AnimatorController> TriggeredController(
    const std::string& name, const std::string& idle,
    std::initializer_list<std::pair<std::string, std::string>> triggerToState, std::vector<engine::AnimationClip> clips,
    std::vector<engine::AnimatorState> states) {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = name;
    made->animationClips = std::move(clips);
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    // The animator begins in this state and comes back to it on a rebind, which is what
    // RocketAnimKey::None relies on.
    layer.defaultState = idle;
    layer.states = std::move(states);
    for (const auto& [trigger, state] : triggerToState) {
        // Parameter and transition are added as a pair, so no transition tests an undeclared
        // trigger. An empty list gives a controller that stays in its default state, as the gauge
        // and the wave use it.
        made->parameters.push_back({trigger, AnimatorControllerParameterType::Trigger});
        layer.anyStateTransitions.push_back(OnTrigger(trigger, state));
    }
    made->layers.push_back(std::move(layer));
    return made;
}

// Rocket clips: a second each; the launch and the hides stay at their end.
std::shared_ptr<const engine::AnimatorController> RocketController() {
    // The lambda runs on the first call only; later calls return the same controller, so all
    // rockets share one.
    static const auto controller = [] {
        // An initializer list only refers to its array, which lives as long as this local
        // variable. That is long enough, since TriggeredController copies the strings before the
        // lambda returns.
        std::initializer_list<std::pair<std::string, std::string>> keys = {
            {"Shuffle", "Shuffle"}, {"Hide", "Hide"}, {"Launch", "Launch"}, {"PreLaunch", "PreLaunch"},
            {"PreLaunchHide", "PreLaunchHide"}};
        std::vector<engine::AnimationClip> clips{{"Idle", 1.0f, true, {}}};
        std::vector<engine::AnimatorState> states{{"Idle", "Idle", 1.0f, {}}};
        for (const auto& [trigger, state] : keys) {
            // Only "PreLaunch" and "Shuffle" loop; "Hide", "Launch" and "PreLaunchHide" hold their
            // last frame.
            clips.push_back({state, 1.0f, state == "PreLaunch" || state == "Shuffle", {}});
            // The states have no transitions of their own, so one is left only by another trigger
            // or by a rebind.
            states.push_back({state, state, 1.0f, {}});
        }
        return TriggeredController("HomeRocket", "Idle", keys, std::move(clips), std::move(states));
    }();
    return controller;
}

// The gauge stands on a frame of "Progress"; the wave loops.
std::shared_ptr<const engine::AnimatorController> GaugeController() {
    // "Progress" is the state AnimationFill plays by name. Its clip does not loop, so a fill of 1
    // stands on the last frame instead of wrapping round to the first.
    static const auto controller =
        TriggeredController("Gauge", "Progress", {}, {{"Progress", 1.0f, false, {}}}, {{"Progress", "Progress", 1.0f, {}}});
    return controller;
}

std::shared_ptr<const engine::AnimatorController> WaveController() {
    static const auto controller = [] {
        // TriggeredController returns a pointer to const, so its result is copied into a writable
        // controller that can still take the extra parameter.
        auto made = std::make_shared<engine::AnimatorController>(
            *TriggeredController("Wave", "Wave", {}, {{"Wave", 1.0f, true, {}}}, {{"Wave", "Wave", 1.0f, {}}}));
        // AnimationFill::SetSpeedWave writes this parameter by name; until then it holds 1.
        made->parameters.push_back({"speed", AnimatorControllerParameterType::Float, 1.0f});
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

engine::Animator* AddAnimator(engine::GameObject* obj, std::shared_ptr<const engine::AnimatorController> controller) {
    auto* animator = obj->AddComponent<engine::Animator>();
    // The pointer is shared: animators given the same controller refer to one object, and the
    // builders' statics keep it alive.
    animator->runtimeAnimatorController(std::move(controller));
    return animator;
}

using QuorUI::MakeButton;

engine::Text* MakeText(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    return QuorUI::MakeWith<engine::Text>(name, parent, size);
}

TopicQuiz* BuildTopicQuiz(engine::Transform* parent) {
    engine::Button* button = MakeButton("TopicQuiz", parent, {200, 90}, kTopicQuizAt);
    // The cast is unchecked and relies on MakeButton using an Image as target graphic; another
    // kind of graphic would make it undefined behaviour. The other button sprites in this
    // namespace are set the same way.
    static_cast<engine::Image*>(button->targetGraphic())->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    auto* quiz = button->gameObject()->AddComponent<TopicQuiz>();
    quiz->m_btn = button;
    engine::GameObject* gauge = QuorUI::MakeRect("Gauge", button->transform(), {180, 70})->gameObject();
    // The gauge's animator sits on the same object and the wave's on a child, so each runs its own
    // controller and stopping the gauge leaves the wave moving.
    auto* fill = gauge->AddComponent<AnimationFill>();
    fill->animFill = AddAnimator(gauge, GaugeController());
    fill->animWave = AddAnimator(QuorUI::MakeRect("Wave", gauge->transform(), {180, 70})->gameObject(), WaveController());
    quiz->fill = fill;
    auto* lock = QuorUI::MakeWith<engine::Image>("Lock", button->transform(), {40, 40});
    lock->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/lock"));
    quiz->lockIcon = lock->gameObject();
    engine::Text* unlock = MakeText("UnlockText", button->transform(), {180, 40});
    // The label is set once here; the quiz receives the text's object and not the text component.
    unlock->text("Quiz");
    quiz->unlockText = unlock->gameObject();
    return quiz;
}

// A shortcut tile: its picture, frame, title and daily-quest marker.
engine::GameObject* BuildShortcutTile() {
    engine::GameObject* obj = HomePageBuilder::MakeTile("NewCellItem");
    auto* cell = obj->AddComponent<NewCellItem>();
    // Siblings are drawn in the order they are made, so the frame lies over the picture, and the
    // title and the marker lie over both.
    cell->child = QuorUI::MakeWith<engine::RawImage>("Picture", obj->transform(), {280, 200})->gameObject();
    cell->frame = QuorUI::MakeWith<engine::Image>("Frame", obj->transform(), {300, 225});
    // The default colour's frame; the newer home page's panel sets the cell's own colour.
    cell->frame->sprite(engine::Resources::Load<engine::Sprite>("UI/Frames/2"));
    cell->title = MakeText("Title", obj->transform(), {280, 50});
    cell->newNavigate = QuorUI::MakeWith<engine::Image>("NewNavigate", obj->transform(), {60, 60})->gameObject();
    // The marker starts hidden and has to be switched on for the cells that need it.
    cell->newNavigate->SetActive(false);
    return obj;
}

} // namespace

// The shared controller for things that enter and leave with a page. It rests in "Hidden", so a
// fresh object stays there until a show trigger moves it through "Show" to "Idle"; a hide trigger
// leads through "Hide" back to "Hidden".
std::shared_ptr<const engine::AnimatorController> GroupAnimationController() {
    static const auto controller = [] {
        // The end events come at 0.45 of a 0.5 second clip, so they are raised before the
        // transition at the clip's end leaves the state. In "Hide" the smoke event comes first,
        // halfway through at 0.25.
        std::vector<engine::AnimationClip> clips{
            {"Idle", 1.0f, true, {}},
            {"Show", 0.5f, false, {{0.45f, "ShowAnimateEnd", {}}}},
            {"Hide", 0.5f, false, {{0.25f, "PlaySmoke", {}}, {0.45f, "HideAnimateEnd", {}}}},
            {"Hidden", 1.0f, true, {}},
        };
        std::vector<engine::AnimatorState> states{
            {"Idle", "Idle", 1.0f, {}},
            {"Show", "Show", 1.0f, {engine::TransitionAtEnd("Idle")}},
            {"Hide", "Hide", 1.0f, {engine::TransitionAtEnd("Hidden")}},
            {"Hidden", "Hidden", 1.0f, {}},
        };
        // The fade and pop keys lead to the same two states, so either value of customAnimateKey
        // works. Their names come from the same EnumName calls that the sweep uses, which keeps
        // trigger and parameter equal.
        return TriggeredController("CellGroup", "Hidden",
                                   {{"SHOW", "Show"},
                                    {engine::EnumName(CellAnimateInKey::FADE_IN), "Show"},
                                    {engine::EnumName(CellAnimateInKey::POP_IN), "Show"},
                                    {engine::EnumName(CellAnimateOutKey::FADE_OUT), "Hide"},
                                    {engine::EnumName(CellAnimateOutKey::POP_OUT), "Hide"}},
                                   std::move(clips), std::move(states));
    }();
    return controller;
}

// The given parent must lie under a canvas for touches to be blocked, since the controller
// searches upwards for one. The cells to animate must be placed below the object made here, since
// a sweep searches its children.
CellGroupAnimateController* BuildCellGroupAnimation(engine::Transform* parent, engine::ObjectTemplate smoke) {
    engine::RectTransform* root = QuorUI::MakeRect("CellGroupAnimate", parent, {1366, 768});
    auto* controller = root->gameObject()->AddComponent<CellGroupAnimateController>();
    controller->customAnimateKey = CellAnimateOutKey::FADE_OUT;
    // Ten cells without buttons are triggered from 0 to 0.9 seconds. The last clip raises its end
    // event 0.45 seconds after its trigger, well within the three seconds of kDoneTimeOut.
    controller->customAnimateDelay = 0.1f;
    controller->isShuffle = false;
    // With smokeParent left unset, the smoke copies are placed under the controller itself.
    controller->smokeParticleSystem = std::move(smoke);
    return controller;
}

HandleHeader* BuildHeader(engine::Transform* parent) {
    engine::RectTransform* root = QuorUI::MakeRect("Header", parent, kHeader);
    auto* header = root->gameObject()->AddComponent<HandleHeader>();
    header->headerTxt = QuorUI::MakeText("HeaderText", root, kHeaderText);
    auto* bar = QuorUI::MakeImage("ProgressFill", root, kProgressFill);
    bar->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    // HandleHeader moves only fillAmount; the filled type and the horizontal method are what turn
    // that number into a bar growing sideways.
    bar->type(engine::Image::Type::Filled);
    bar->fillMethod(engine::Image::FillMethod::Horizontal);
    // Empty until HandleHeader::Setup supplies a target and starts the filling.
    bar->fillAmount(0.0f);
    header->fills = bar;
    // The click listeners are added in HandleHeader::Start, which runs after this function has
    // returned, so it finds both buttons set.
    header->directBtn = MakeButton("DirectButton", root, kHeaderButton, kDirectButtonAt);
    static_cast<engine::Image*>(header->directBtn->targetGraphic())
        ->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/right"));
    header->popup_button = MakeButton("TopicButton", root, kHeaderButton, kTopicButtonAt);
    static_cast<engine::Image*>(header->popup_button->targetGraphic())
        ->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/down"));
    header->topicQuiz = BuildTopicQuiz(root);
    return header;
}

engine::ObjectTemplate ShortcutTileTemplate() { return engine::ObjectTemplate("NewCellItem", &BuildShortcutTile); }

engine::ObjectTemplate PageButtonTemplate() {
    // The tile is made without a parent; whoever instantiates the template decides where it goes.
    return engine::ObjectTemplate("PageButton", [] {
        engine::Button* button = MakeButton("PageButton", nullptr, {334, 450});
        static_cast<engine::Image*>(button->targetGraphic())
            ->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Slot"));
        engine::GameObject* obj = button->gameObject();
        // The button uses the same controller as the cells, so the sweep can send it the same
        // triggers when it is the previous or next button.
        AddAnimator(obj, GroupAnimationController());
        obj->AddComponent<PageButtonItem>();
        // The rocket is a child with its own animator because HomeRocket takes the animator of its
        // own object. Its triggers therefore leave the button's show and hide states alone.
        engine::GameObject* rocket = QuorUI::MakeRect("Rocket", button->transform(), {200, 300})->gameObject();
        AddAnimator(rocket, RocketController());
        rocket->AddComponent<HomeRocket>();
        return obj;
    });
}

ProcessRocket* BuildProcessRocket(engine::Transform* parent) {
    engine::RectTransform* root = QuorUI::MakeRect("ProcessRocket", parent, {200, 300});
    engine::GameObject* rocket = QuorUI::MakeRect("Rocket", root, {200, 300})->gameObject();
    AddAnimator(rocket, RocketController());
    rocket->AddComponent<HomeRocket>();
    // Added last, when the "Rocket" child with its animator and HomeRocket already exists.
    return root->gameObject()->AddComponent<ProcessRocket>();
}

TopicLayoutController* BuildTopicList(engine::Transform* parent, engine::ObjectTemplate titleRow,
                                      engine::ObjectTemplate groupRow) {
    engine::RectTransform* root = QuorUI::MakeRect("TopicList", parent, {360, 700});
    auto* scroll = root->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical(true);
    // The list scrolls up and down only; viewport and root have the same size, so the whole panel
    // is the visible window.
    scroll->horizontal(false);
    engine::RectTransform* viewport = QuorUI::MakeRect("Viewport", root, {360, 700});
    // The content starts without height and is the part that the scroll view moves inside the
    // viewport.
    engine::RectTransform* content = QuorUI::MakeRect("Content", viewport, {360, 0});
    content->gameObject()->AddComponent<engine::VerticalLayoutGroup>()->spacing(15.0f);
    scroll->viewport(viewport);
    scroll->content(content);
    auto* list = root->gameObject()->AddComponent<TopicLayoutController>();
    list->ElementsPoolCapacity = 8;
    // The lambda captures copies of both row templates, because it is run for tiles made after
    // this function's parameters are gone.
    list->Template = engine::ObjectTemplate("TopicItem", [titleRow, groupRow] {
        engine::RectTransform* item = QuorUI::MakeRect("TopicItem", nullptr, {TopicItemElement::kWidth, 185});
        auto* element = item->gameObject()->AddComponent<TopicItemElement>();
        // This spacing separates the rows inside one topic; the content's layout above uses the
        // same 15 between topics.
        element->Layout()->spacing(15.0f);
        element->topicTxt = MakeText("TopicText", item, {300, 50});
        // Only the templates are handed over here; no title or group row is created with the item.
        element->titleCell = titleRow;
        element->cellPanel = groupRow;
        element->lockGroupObj = QuorUI::MakeWith<engine::Image>("Lock", item, {60, 60})->gameObject();
        return item->gameObject();
    });
    return list;
}

NewHomePagePanel* BuildNewHomePagePanel(engine::Transform* parent, std::string builtInCells) {
    engine::RectTransform* root = QuorUI::MakeRect("NewHomePagePanel", parent, {1366, 768});
    auto* panel = root->gameObject()->AddComponent<NewHomePagePanel>();
    panel->mainBg = QuorUI::MakeWith<engine::Image>("Background", root, {1366, 768});
    // The list holds a single sprite, so 0 is its only valid index.
    panel->backGrounds = {engine::Resources::Load<engine::Sprite>("Backgrounds/Home")};
    // The shortcut cells' frames, in the order their colour codes choose them.
    panel->topicFrames = {
        engine::Resources::Load<engine::Sprite>("UI/Frames/0"), engine::Resources::Load<engine::Sprite>("UI/Frames/1"),
        engine::Resources::Load<engine::Sprite>("UI/Frames/2"), engine::Resources::Load<engine::Sprite>("UI/Frames/3"),
        engine::Resources::Load<engine::Sprite>("UI/Frames/4"), engine::Resources::Load<engine::Sprite>("UI/Frames/5"),
        engine::Resources::Load<engine::Sprite>("UI/Frames/6"), engine::Resources::Load<engine::Sprite>("UI/Frames/7")};
    // The text was taken by value, so it can be moved into the panel without a second copy.
    panel->tempJsonEng = std::move(builtInCells);
    // Made after the background, so the list is drawn in front of it. The page list supplies the
    // scrolling and takes its tiles from the shortcut template.
    panel->layoutController = HomePageBuilder::BuildPageList<NewHomePageLayoutController>(root, ShortcutTileTemplate());
    return panel;
}

NewHomepageManager* BuildNewHomepageManager(engine::Transform* parent) {
    engine::RectTransform* root = QuorUI::MakeRect("NewHomepageManager", parent, {1366, 768});
    auto* manager = root->gameObject()->AddComponent<NewHomepageManager>();
    // The manager's own rectangle serves as its canvas area, so the parts made below are children
    // of canvasUI.
    manager->canvasUI = root;
    manager->gemText = MakeText("GemText", root, {160, 50});
    manager->sideMunuBtn = MakeButton("SideMenuButton", root, {90, 90});
    // Built after the gem text and the menu button, so the account panels come later among the
    // siblings and cover both when open.
    const newLearningPath::HomeAccountPanels account = newLearningPath::HomeAccountPanels::Build(root);
    // The struct is a local that only carries the results; the manager keeps the three panels
    // after it is gone.
    manager->profilePanel = account.profile;
    manager->settingPanel = account.setting;
    manager->sharePopup = account.share;
    return manager;
}

} // namespace NewHomeBuilders
