/*
 * Builds the quiz race scene in code and wires its parts together. Build registers the object
 * templates first, because the world looks them up by name, and then creates the manager on an
 * inactive object. The builders that follow take the manager by reference and fill its fields; the
 * world comes before the cards, which need its player manager, and the question panel and caption
 * come before them too. Only when these fields are set is the manager activated. Module hands
 * Build and the template registration to the caller, so templates can also be registered without
 * building the scene.
 */
#include "games/quiz/quiz_to_goal/QuizToGoalScene.h"
#include "games/quiz/quiz_to_goal/AnswerCard.h"
#include "games/quiz/quiz_to_goal/AnswerHandle.h"
#include "games/quiz/quiz_to_goal/FinishLine.h"
#include "games/quiz/quiz_to_goal/ProgressBar.h"
#include "games/quiz/quiz_to_goal/QTGActivity.h"
#include "games/quiz/quiz_to_goal/QTGGameManager.h"
#include "games/quiz/quiz_to_goal/QTGPlayerManager.h"
#include "games/quiz/quiz_to_goal/QuestionPopup.h"
#include "games/quiz/quiz_to_goal/TextPopUp.h"
#include "games/runner/runner/SoundControl.h"

#include "learning/ActivitySceneParts.h"
#include "learning/slots/NewSlotRewardToBag.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/CZParallax.h"
#include "foundation/ui/ScrollRectSnapLoop.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace QuizToGoalScene {
namespace {

using QuizToGoal::ProgressBar;

// The interface is laid out in this space and measured from its centre, so x runs from -640 to 640
// and y from -360 to 360.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr float kCameraDistance = 20.0f;
// The view is 12 units high. On a 16:9 screen it reaches about 10.7 to each side, so the start at
// x -8 and the finish at 6 are both in view.
constexpr float kViewHalfHeight = 6.0f;
// The lanes, in world units: rival 1 on top, the player in the middle, rival 2 below.
constexpr float kStartX = -8.0f;
// Neighbouring lanes lie 0.9 apart, with the player's lane halfway between the rivals'.
constexpr float kTopLaneY = 1.5f;
constexpr float kMiddleLaneY = 0.6f;
constexpr float kBottomLaneY = -0.3f;
constexpr float kFinishX = 6.0f;
constexpr engine::Vector3 kLaneSignAt{-6.5f, 1.5f, 0.0f};
// Same height as the sign's first place, so it slides straight left by 5.5 units. At x -12 it is
// past the view's edge when the race hides it.
constexpr engine::Vector3 kLaneSignExit{-12.0f, 1.5f, 0.0f};
constexpr engine::Vector3 kBackgroundScale{3.4f, 3.4f, 1.0f};
constexpr engine::Vector3 kRacerScale{0.7f, 0.7f, 1.0f};
// At z -1 the ground lies nearer to the camera than the theme picture at z 10.
constexpr engine::Vector3 kGroundAt{0.0f, -3.2f, -1.0f};
constexpr engine::Vector2 kGroundBox{6.4f, 1.0f};
constexpr float kGroundSpeed = 1.5f;
// Tall enough for the three lanes: centred at y 0.6, the box spans -1.9 to 3.1, while the lanes
// lie between -0.3 and 1.5.
constexpr engine::Vector2 kFinishBox{0.4f, 5.0f};
constexpr engine::Vector2 kRacerBox{0.8f, 0.8f};
// Must agree with the number pictures below, of which there are three in each set.
constexpr int kCountdownSteps = 3;
constexpr std::size_t kCards = 4;
// Cards 190 wide leave gaps of 40. Four of them take 3 x 230 + 190 = 880, which fits the row's
// 960.
constexpr float kCardStep = 230.0f;
constexpr engine::Vector2 kCardSize{190.0f, 190.0f};
// Centred at -245 and 230 high, the row ends at -360, the lower edge of the layout.
constexpr QuorUI::RectLayout kRow = QuorUI::At({0.0f, -245.0f}, {960.0f, 230.0f});
constexpr QuorUI::RectLayout kPanel = QuorUI::At({0.0f, 255.0f}, {720.0f, 170.0f});
// Positions inside the panel count from the panel's centre. The face ends at x -235 and the text
// box begins at -220, so the two do not overlap.
constexpr QuorUI::RectLayout kQuestion = QuorUI::At({40.0f, 0.0f}, {520.0f, 140.0f});
constexpr QuorUI::RectLayout kFace = QuorUI::At({-290.0f, 0.0f}, {110.0f, 110.0f});
constexpr QuorUI::RectLayout kVoice = QuorUI::At({-200.0f, -60.0f}, {60.0f, 60.0f});
constexpr QuorUI::RectLayout kRepeat = QuorUI::At({310.0f, -50.0f}, {70.0f, 70.0f});
// The caption's upper edge is at 140 + 30 = 170, just where the question panel ends.
constexpr QuorUI::RectLayout kCaption = QuorUI::At({0.0f, 140.0f}, {500.0f, 60.0f});
constexpr QuorUI::RectLayout kCounter = QuorUI::At({540.0f, 300.0f}, {80.0f, 60.0f});
constexpr QuorUI::RectLayout kCounterOf = QuorUI::At({600.0f, 300.0f}, {80.0f, 60.0f});
constexpr QuorUI::RectLayout kProgressPanel = QuorUI::At({-470.0f, 300.0f}, {300.0f, 40.0f});
constexpr QuorUI::RectLayout kChoice = QuorUI::At({0.0f, 0.0f}, {900.0f, 560.0f});
constexpr QuorUI::RectLayout kPrompt = QuorUI::At({0.0f, 220.0f}, {700.0f, 70.0f});
constexpr QuorUI::RectLayout kPreview = QuorUI::At({0.0f, 60.0f}, {220.0f, 220.0f});
constexpr float kChoiceStep = 200.0f;
constexpr engine::Vector2 kChoiceButton{140.0f, 140.0f};
constexpr float kChoiceRowY = -120.0f;
// Positions on the choice screen count from its own centre; the play button's lower edge, -225 -
// 55 = -280, meets the edge of the 560-high screen.
constexpr QuorUI::RectLayout kPlay = QuorUI::At({0.0f, -225.0f}, {110.0f, 110.0f});
constexpr QuorUI::RectLayout kCountdown = QuorUI::At({0.0f, 60.0f}, {200.0f, 280.0f});
constexpr QuorUI::RectLayout kStartSign = QuorUI::At({0.0f, 60.0f}, {300.0f, 300.0f});
constexpr QuorUI::RectLayout kReplay = QuorUI::At({-120.0f, -280.0f}, {110.0f, 110.0f});
constexpr QuorUI::RectLayout kMenu = QuorUI::At({120.0f, -280.0f}, {110.0f, 110.0f});
constexpr QuorUI::RectLayout kPercent = QuorUI::At({0.0f, 40.0f}, {420.0f, 260.0f});
constexpr engine::Vector2 kSkip{120.0f, 80.0f};
// Two button widths in from the right and one height down from the top: 640 - 240 = 400 and 360 -
// 80 = 280.
constexpr engine::Vector2 kSkipAt{kLayout.x / 2.0f - 2.0f * kSkip.x, kLayout.y / 2.0f - kSkip.y};
constexpr int kTextSize = 40;
// Fully transparent, because the blockers are there to take taps and not to be seen.
constexpr engine::Color kBlocker{0.0f, 0.0f, 0.0f, 0.0f};

// This order is the character index used throughout: pictures, previews, choice buttons and both
// lists of racer templates follow it, so a change here must be made in kRacerPictures too.
constexpr std::array<const char*, 3> kRacers = {"Pira", "Dovo", "Frillo"};
// Backgrounds, goals, themePrefabs and goy share this order by index, and SetupGoy in the race
// relies on it as well.
constexpr std::array<const char*, 4> kThemes = {"RaceTrack", "Water", "Sand", "RacingTrack"};
constexpr std::array<const char*, 3> kRacerPictures = {"Avatar/Pira", "Avatar/Dovo", "Avatar/Frillo"};
constexpr std::array<const char*, 4> kBackgrounds = {
    "Scenes/Games/QuizToGoal/BackgroundRaceTrack", "Scenes/Games/QuizToGoal/BackgroundWater",
    "Scenes/Games/QuizToGoal/BackgroundSand", "Scenes/Games/QuizToGoal/BackgroundRacingTrack"};
constexpr std::array<const char*, 4> kGoals = {"Scenes/Games/QuizToGoal/GoalRaceTrack",
                                               "Scenes/Games/QuizToGoal/GoalWater", "Scenes/Games/QuizToGoal/GoalSand",
                                               "Scenes/Games/QuizToGoal/GoalRacingTrack"};
// Question, select, correct, incorrect: the same order as the statuses in QuestionPopup, which
// picks a face by index.
constexpr std::array<const char*, 4> kFaces = {
    "Scenes/Games/QuizToGoal/FaceQuestion", "Scenes/Games/QuizToGoal/FaceSelect", "Scenes/Games/QuizToGoal/FaceCorrect",
    "Scenes/Games/QuizToGoal/FaceIncorrect"};
constexpr std::array<const char*, 3> kNumbers = {"Scenes/Games/QuizToGoal/Number1", "Scenes/Games/QuizToGoal/Number2",
                                                 "Scenes/Games/QuizToGoal/Number3"};
constexpr std::array<const char*, 3> kNumbersChinese = {"Scenes/Games/QuizToGoal/NumberChinese1",
                                                        "Scenes/Games/QuizToGoal/NumberChinese2",
                                                        "Scenes/Games/QuizToGoal/NumberChinese3"};
// Template puts this prefix before a short name. The reward bag and confetti names below are
// already complete and go to Find directly.
constexpr const char* kTemplates = "QuizToGoal/";
constexpr const char* kRewardBag = "QuizToGoal/RewardBag";
constexpr const char* kConfetti = "QuizToGoal/Confetti";

// A picture of the built-in resources, named whole.
std::shared_ptr<engine::Sprite> Picture(const std::string& path) {
    return engine::Resources::Load<engine::Sprite>(path);
}

std::shared_ptr<engine::AudioClip> Sound(const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("Sounds/SFX/") + name);
}

// The position is set after parenting, so it is relative to the parent; without a parent it is a
// place in the world.
engine::GameObject* Thing(const std::string& name, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent, false);
    object->transform()->localPosition(at);
    return object;
}

// Returns the renderer so that a caller can set the drawing order in the same expression.
engine::SpriteRenderer* Drawn(engine::GameObject* object, std::shared_ptr<engine::Sprite> sprite) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite(std::move(sprite));
    return renderer;
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                       const std::string& picture) {
    engine::Image* image = QuorUI::MakeImage(name, parent, layout);
    image->sprite(Picture(picture));
    return image;
}

engine::Button* PictureButton(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                              const std::string& picture) {
    engine::Button* button = QuorUI::MakeButton(name, parent, layout);
    if (auto* image = button->GetComponent<engine::Image>()) image->sprite(Picture(picture));
    return button;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                    const std::string& text = {}) {
    engine::Text* label = QuorUI::MakeText(name, parent, layout, text);
    label->fontSize(kTextSize);
    label->alignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// The racers' poses: run and idle by the bool "IsRun", the triggered action and sad poses, and
// the end poses the race plays by name.
std::shared_ptr<const engine::AnimatorController> RacerAnimation() {
    // Built on the first call and shared by the racers from then on, which is why it is handed out
    // as const.
    static const auto controller = [] {
        using Type = engine::AnimatorControllerParameterType;
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "QuizToGoalRacer";
        // The race sets these parameters by name through SetRun and Trigger, so a renamed one must
        // be changed there too.
        made->parameters = {{"IsRun", Type::Bool}, {"IsAction", Type::Trigger}, {"IsSad", Type::Trigger}};
        // Each entry gives name, length in seconds, whether it loops, and its events. Action and
        // Sad play once; the rest loop.
        made->animationClips = {{"Idle", 1.0f, true, {}}, {"Run", 0.5f, true, {}},     {"Action", 0.6f, false, {}},
                                {"Sad", 1.0f, false, {}}, {"Victory", 1.0f, true, {}}, {"Bye", 1.0f, true, {}},
                                {"Win", 1.0f, true, {}},  {"Lose", 1.0f, true, {}}};
        using Mode = engine::AnimatorConditionMode;
        const auto run = engine::TransitionWhen("Run", Mode::If, "IsRun");
        const auto stop = engine::TransitionWhen("Idle", Mode::IfNot, "IsRun");
        // Action ends in Run whatever the racer did before. If IsRun is false, Run then passes
        // straight on to Idle, so a standing racer comes back to rest.
        const auto back = engine::TransitionAtEnd("Run");
        const auto action = engine::TransitionWhen("Action", Mode::If, "IsAction");
        const auto sad = engine::TransitionWhen("Sad", Mode::If, "IsSad");
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        layer.defaultState = "Idle";
        // Sad, Victory, Bye, Win and Lose have no transitions of their own, so they hold until a
        // state is played by name or a trigger fires. Setting IsRun does not end them.
        layer.states = {{"Idle", "Idle", 1.0f, {run}},      {"Run", "Run", 1.0f, {stop}},
                        {"Action", "Action", 1.0f, {back}}, {"Sad", "Sad", 1.0f, {}},
                        {"Victory", "Victory", 1.0f, {}},   {"Bye", "Bye", 1.0f, {}},
                        {"Win", "Win", 1.0f, {}},           {"Lose", "Lose", 1.0f, {}}};
        // These two can start from whichever state is showing, so the race need not bring a racer
        // to Idle or Run first.
        layer.anyStateTransitions = {action, sad};
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

// An animator of named one-shot states over a resting one.
std::shared_ptr<const engine::AnimatorController>
Shows(const char* name, std::vector<std::string> states,
      std::vector<std::pair<std::string, engine::AnimatorControllerParameterType>> parameters = {}) {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = name;
    // Parameters are only declared here; no transition made by this function reads them.
    for (const auto& [parameter, type] : parameters) made->parameters.push_back({parameter, type});
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    made->animationClips.push_back({"Idle", 1.0f, true, {}});
    layer.states.push_back({"Idle", "Idle", 1.0f, {}});
    // Each state is a half-second clip that falls back to Idle at its end, so it can be played
    // again by name. An empty list leaves Idle alone.
    for (const std::string& state : states) {
        made->animationClips.push_back({state, 0.5f, false, {}});
        layer.states.push_back({state, state, 1.0f, {engine::TransitionAtEnd("Idle")}});
    }
    made->layers.push_back(std::move(layer));
    return made;
}

void Animated(engine::GameObject* object, std::shared_ptr<const engine::AnimatorController> controller) {
    object->AddComponent<engine::Animator>()->runtimeAnimatorController(std::move(controller));
}

// A running character: its picture, its poses and the jet pack this game hides.
engine::GameObject* BuildRunner(std::size_t index) {
    const char* name = kRacers[index];
    // With the suffix of an instance this becomes the name that TurnIf compares, so the race's
    // turns depend on this spelling.
    engine::GameObject* root = engine::GameObject::Create(std::string(name) + "_RunningGame_Variant");
    root->transform()->localScale(kRacerScale);
    Drawn(root, Picture(kRacerPictures[index]));
    Animated(root, RacerAnimation());
    engine::GameObject* jetPack = Thing("JetPack", root->transform(), {-0.6f, 0.0f, 0.1f});
    // The race finds the packs by this tag and hides them once the racers are made.
    jetPack->tag("JetPack");
    Drawn(jetPack, Picture("Scenes/Games/QuizToGoal/JetPack"));
    return root;
}

// A racing car: its body, two wheels that turn and its smoke, with the driver's poses.
engine::GameObject* BuildCar(std::size_t index) {
    const char* name = kRacers[index];
    // Named differently from the runner, so the turns meant for running figures do not touch a
    // car.
    engine::GameObject* root = engine::GameObject::Create(std::string(name) + "_RacingCar");
    root->transform()->localScale(kRacerScale);
    // The animator sits on the root although the picture is on the Driver child; the race finds it
    // because its search begins at the racer itself.
    Animated(root, RacerAnimation());
    Drawn(Thing("Driver", root->transform(), {0.0f, 0.5f, 0.0f}), Picture(kRacerPictures[index]));
    // SetupWheels and StartCar look for Car, Wheel and SmokeWhite by name among the root's direct
    // children, so neither names nor nesting can change here alone. The falling z puts the body
    // before the driver and the wheels before the body.
    Drawn(Thing("Car", root->transform(), {0.0f, 0.0f, -0.1f}), Picture("Scenes/Games/QuizToGoal/Car"));
    for (float x : {-0.45f, 0.45f}) {
        engine::GameObject* wheel = Thing("Wheel", root->transform(), {x, -0.45f, -0.2f});
        Drawn(wheel, Picture("Scenes/Games/QuizToGoal/Wheel"));
        // The wheels stand still until StartCar gives them their speed.
        wheel->AddComponent<Quor::Core::Component::Rotate>()->speed = 0.0f;
    }
    auto* smoke = Thing("SmokeWhite", root->transform(), {-0.9f, -0.3f, 0.0f})->AddComponent<engine::ParticleSystem>();
    // Keeps the smoke from starting when the car appears; StartCar plays it when the race begins.
    smoke->main().playOnAwake = false;
    return root;
}

// A theme's background: the sky and a ground strip that scrolls with the race.
engine::GameObject* BuildTheme(std::size_t index) {
    // Holds the picture alone. The ground is a template of its own, so one ground serves the four
    // themes.
    engine::GameObject* root = engine::GameObject::Create(std::string("Theme") + kThemes[index]);
    root->transform()->localScale(kBackgroundScale);
    Drawn(root, Picture(kBackgrounds[index]));
    return root;
}

// Used twice: as the first piece of ground in the world and as the strip template given to its
// CZParallax.
engine::GameObject* BuildGround() {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    Drawn(ground, Picture("Scenes/Games/QuizToGoal/Ground"))->sortingOrder(1);
    auto* box = ground->AddComponent<engine::BoxCollider2D>();
    box->size(kGroundBox);
    // A trigger reports contact without pushing, so the ground does not hold up or stop a racer.
    box->isTrigger(true);
    return ground;
}

engine::GameObject* BuildConfetti() {
    engine::GameObject* root = engine::GameObject::Create("Confetti");
    auto* particles = root->AddComponent<engine::ParticleSystem>();
    // Plays through once for each instance instead of raining on.
    particles->main().loop = false;
    return root;
}

// The playground's percent reward: a card that counts up to the score, then the buttons.
engine::GameObject* BuildRewardBag() {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("CanvasRewardBag", 20, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    auto* bag = root->gameObject()->AddComponent<NewSlotRewardToBag>();
    engine::Image* card = Picture("PercentCard", root, kPercent, "Scenes/Games/QuizToGoal/PercentCard");
    // Hidden at first. Activating the card starts its animator in Show, and that sets the count
    // going.
    card->gameObject()->SetActive(false);
    auto* progress = card->gameObject()->AddComponent<NewProgressReward>();
    progress->_newRewardBag = root->gameObject();
    // The card's showing starts the count at its end.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "PercentCard";
    // The event time equals the clip length, so setIsInit is called when the half second is over.
    // It goes by name and must match the method it is meant for.
    controller->animationClips = {{"Show", 0.5f, false, {{0.5f, "setIsInit", {}}}}};
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Show";
    layer.states = {{"Show", "Show", 1.0f, {}}};
    controller->layers.push_back(std::move(layer));
    Animated(card->gameObject(), std::move(controller));
    bag->percentReward = card->gameObject();
    // Starts at 0, the value the count begins from.
    bag->_results = Label("Percent", card->rectTransform(), QuorUI::Fill(), "0");
    return root->gameObject();
}

// Runs from Build and may also be run through Module, so it uses FindOrRegister, which keeps a
// template that is already there.
void RegisterTemplates() {
    for (std::size_t i = 0; i < kRacers.size(); ++i) {
        // The index is captured by value because the builder runs later, when the loop variable is
        // gone. Index 0 gives QuizToGoal/Pira here and QuizToGoal/PiraCar below.
        engine::ObjectTemplate::FindOrRegister(std::string(kTemplates) + kRacers[i], [i] { return BuildRunner(i); });
        engine::ObjectTemplate::FindOrRegister(std::string(kTemplates) + kRacers[i] + "Car",
                                               [i] { return BuildCar(i); });
    }
    for (std::size_t i = 0; i < kThemes.size(); ++i)
        engine::ObjectTemplate::FindOrRegister(std::string(kTemplates) + kThemes[i], [i] { return BuildTheme(i); });
    engine::ObjectTemplate::FindOrRegister(std::string(kTemplates) + "Ground", &BuildGround);
    engine::ObjectTemplate::FindOrRegister(kConfetti, &BuildConfetti);
    engine::ObjectTemplate::FindOrRegister(kRewardBag, &BuildRewardBag);
}

// Takes the short name: Ground finds QuizToGoal/Ground. It needs RegisterTemplates to have run.
engine::ObjectTemplate Template(const std::string& name) { return engine::ObjectTemplate::Find(kTemplates + name); }

// Makes an empty marker at the top level of the scene, for code that needs just a place.
engine::Transform* Point(const char* name, engine::Vector3 at) { return Thing(name, nullptr, at)->transform(); }

engine::GameObject* Trigger(const char* name, const char* tag, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->tag(tag);
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->size(size);
    box->isTrigger(true);
    // Kinematic, so the box follows the racer it is parented to and is not pulled by physics. The
    // finish line's own box has no body, so the moving side carries it.
    object->AddComponent<engine::Rigidbody2D>()->bodyType(engine::RigidbodyType2D::Kinematic);
    return object;
}

// Must run before BuildCards, which copies the manager's qtgPlayerManager into each card.
void BuildWorld(QTGGameManager& manager) {
    engine::GameObject* camera = Thing("Main Camera", nullptr, {0.0f, 0.0f, -kCameraDistance});
    camera->tag("MainCamera");
    auto* view = camera->AddComponent<engine::Camera>();
    // Without perspective, depth does not change a thing's size, so z can be used purely for
    // ordering.
    view->orthographic(true);
    view->orthographicSize(kViewHalfHeight);
    // At z 10, the farthest back of the things placed in this world.
    manager.themeParent = Point("Theme", {0.0f, 0.0f, 10.0f});
    for (std::size_t i = 0; i < kThemes.size(); ++i) manager.themePrefabs[i] = Template(kThemes[i]);
    engine::GameObject* ground = engine::Object::Instantiate(Template("Ground"));
    ground->transform()->position(kGroundAt);
    auto* scroll = ground->AddComponent<CZParallax>();
    scroll->ParallaxSpeed = kGroundSpeed;
    scroll->stripTemplate = Template("Ground");
    engine::GameObject* sign = Thing("LaneNumber", nullptr, kLaneSignAt);
    Drawn(sign, Picture("Scenes/Games/QuizToGoal/LaneNumber"))->sortingOrder(2);
    manager.laneNumber = sign;
    manager.laneNumberPos = Point("LaneNumberPos", kLaneSignExit);
    // The start markers seed the targets the racers chase, while TopLane and BottomLane place the
    // rivals at spawn. Each pair shares its x and y, so a rival does not drift sideways before its
    // first step.
    manager.startPos = Point("StartPos", {kStartX, kMiddleLaneY, 0.0f});
    manager.topStartPos = Point("TopStartPos", {kStartX, kTopLaneY, 0.0f});
    manager.bottomStartPos = Point("BottomStartPos", {kStartX, kBottomLaneY, 0.0f});
    manager.topLane = Point("TopLane", {kStartX, kTopLaneY, 0.0f});
    manager.bottomLane = Point("BottomLane", {kStartX, kBottomLaneY, 0.0f});
    manager.finishLinePos = Point("FinishLinePos", {kFinishX, kMiddleLaneY, 0.0f});
    // Racers are created under this object with their local place kept, so the player starts at x
    // -8 on the middle lane; SetupCharacter then changes only the depth.
    engine::GameObject* racers = Thing("Racers", nullptr, {kStartX, kMiddleLaneY, 0.0f});
    manager.qtgPlayerManager = racers->AddComponent<QTGPlayerManager>();
    manager.boxCollider2DPlayer = Trigger("BoxCollider2DPlayer", "Player", kRacerBox);
    manager.boxCollider2DRival = Trigger("BoxCollider2DRival", "Monster", kRacerBox);
    // The offset becomes local to the player when the race attaches the arrow. Under the racer's
    // scale of 0.7 it hangs 1.2 x 0.7 = 0.84 above it.
    engine::GameObject* arrow = Thing("CharacterArrow", nullptr, {0.0f, 1.2f, 0.0f});
    Drawn(arrow, Picture("Scenes/Games/QuizToGoal/Arrow"))->sortingOrder(3);
    arrow->SetActive(false);
    manager.characterArrow = arrow;
    // Both lists are filled in one pass, so a character index means the same racer on foot and in
    // a car.
    for (const char* racer : kRacers) {
        manager.characterPrefab.push_back(Template(racer));
        manager.characterRacingPrefab.push_back(Template(std::string(racer) + "Car"));
    }
    engine::GameObject* finish = Thing("FinishLine", nullptr, {kFinishX, kMiddleLaneY, 0.0f});
    Drawn(finish, Picture("Scenes/Games/QuizToGoal/FinishLine"))->sortingOrder(1);
    auto* line = finish->AddComponent<engine::BoxCollider2D>();
    line->size(kFinishBox);
    line->isTrigger(true);
    Animated(finish, Shows("FinishLine", {"Finishline_Anim"}));
    finish->AddComponent<FinishLine>();
    // A child of the line, so it is shown and hidden with it. Its world height is 0.6 - 1.2 =
    // -0.6, just under the bottom lane.
    engine::GameObject* bottom = Thing("FinishLineBot", finish->transform(), {0.0f, -1.2f, 0.0f});
    bottom->AddComponent<engine::BoxCollider2D>()->isTrigger(true);
    Animated(bottom, Shows("FinishLineBot", {"Finishline_Anim_Bottom"}));
    bottom->AddComponent<FinishLineBot>();
    // Stays hidden until the race has taken the racers back for the final dash.
    finish->SetActive(false);
    manager.finishLine = finish;
    for (std::size_t i = 0; i < kThemes.size(); ++i) {
        // The goals stand 1.5 units beyond the line, at x 7.5. The four share that place, and
        // SetupGoy turns on the one that matches the theme.
        engine::GameObject* goal = Thing(std::string("Goal") + kThemes[i], nullptr, {kFinishX + 1.5f, 1.8f, 0.0f});
        Drawn(goal, Picture(kGoals[i]))->sortingOrder(2);
        goal->SetActive(false);
        manager.goy[i] = goal;
    }
    auto* effect = Thing("ParticleFX", nullptr, {0.0f, 2.0f, 0.0f})->AddComponent<ParticleFX>();
    effect->manager = &manager;
    // The confetti's name is already complete, so it must not go through Template, which would add
    // the prefix twice.
    effect->particleFx = engine::ObjectTemplate::Find(kConfetti);
    effect->particleClone = effect->transform();
}

QuestionPopup* BuildPanel(engine::RectTransform* root, QTGGameManager& manager) {
    engine::Image* panel = Picture("QuestionPopup", root, kPanel, "Scenes/Games/QuizToGoal/Panel");
    auto* popup = panel->gameObject()->AddComponent<QuestionPopup>();
    popup->manager = &manager;
    // The controller holds Idle and the Bool named Show, which QuestionPopup sets when it opens
    // and closes.
    Animated(panel->gameObject(),
             Shows("QuestionPopup", {}, {{"Show", engine::AnimatorControllerParameterType::Bool}}));
    popup->qAnim = panel->GetComponent<engine::Animator>();
    popup->questionText = Label("QuestionText", panel->rectTransform(), kQuestion);
    manager.emojiDisplay = Picture("Emoji", panel->rectTransform(), kFace, kFaces[0]);
    // Pushed in the order of kFaces, since QuestionPopup picks the sprite by the index of its
    // status.
    for (const char* face : kFaces) manager.emojiDrLorra.push_back(Picture(face));
    engine::Image* voice = Picture("IconVoice", panel->rectTransform(), kVoice, "Scenes/Games/QuizToGoal/Voice");
    voice->gameObject()->SetActive(false);
    popup->iconVoice = voice->rectTransform();
    popup->repeatQuestion =
        PictureButton("RepeatQuestion", panel->rectTransform(), kRepeat, "Scenes/Games/QuizToGoal/Repeat");
    // Hidden until the first reading is over; HideIconVoice then shows it.
    popup->repeatQuestion->gameObject()->SetActive(false);
    return popup;
}

void BuildProgress(engine::RectTransform* root, QTGGameManager& manager, QuestionPopup& popup) {
    engine::Image* panel = Picture("ProgressPanel", root, kProgressPanel, "Scenes/Games/QuizToGoal/ProgressBack");
    auto* slider = QuorUI::MakeWith<engine::Slider>("Progress", panel->rectTransform(), QuorUI::Fill());
    engine::Image* fill = Picture("Fill", slider->GetComponent<engine::RectTransform>(), QuorUI::Fill(),
                                  "Scenes/Games/QuizToGoal/ProgressFill");
    slider->fillRect(fill->rectTransform());
    // The bar displays progress, so the player cannot drag it.
    slider->interactable(false);
    auto* bar = slider->gameObject()->AddComponent<ProgressBar>();
    bar->manager = &manager;
    bar->progressBar = slider;
    bar->minProgress = 0;
    // The popup turns the panel on at its first reading, so the bar does not show during character
    // choice or countdown.
    panel->gameObject()->SetActive(false);
    popup.progressbarPanel = panel->gameObject();
}

// Needs the popup and the caption ready, because each card keeps a pointer to both. The cards
// enter the handle's list from left to right.
AnswerHandle* BuildCards(engine::RectTransform* root, QTGGameManager& manager, QuestionPopup& popup,
                         TextPopUp& caption) {
    engine::RectTransform* row = QuorUI::MakeRect("AnswerRow", root, kRow);
    auto* handle = row->gameObject()->AddComponent<AnswerHandle>();
    handle->questionPopup = &popup;
    handle->manager = &manager;
    for (std::size_t i = 0; i < kCards; ++i) {
        // Centres the cards on the row: (i - 1.5) x 230 gives -345, -115, 115 and 345.
        const float x = (static_cast<float>(i) - (static_cast<float>(kCards) - 1.0f) / 2.0f) * kCardStep;
        engine::RectTransform* slot =
            QuorUI::MakeRect("AnswerCard" + std::to_string(i), row->transform(), QuorUI::At({x, 0.0f}, kCardSize));
        slot->gameObject()->SetActive(false);
        auto* card = slot->gameObject()->AddComponent<AnswerCard>();
        engine::Button* body = PictureButton("Card", slot, QuorUI::Fill(), "Scenes/Games/QuizToGoal/Card");
        card->btn = body;
        card->card = body->GetComponent<engine::RectTransform>();
        card->img = Picture("Answer", card->card.get(), QuorUI::At({0.0f, 0.0f}, {160.0f, 160.0f}),
                            "Scenes/Games/QuizToGoal/Card");
        card->star_card = Picture("StarCard", card->card.get(), QuorUI::Fill(), "Scenes/Games/QuizToGoal/CardBack");
        card->correct_card = Picture("CorrectCard", card->card.get(), QuorUI::At({60.0f, 60.0f}, {70.0f, 70.0f}),
                                     "Scenes/Games/QuizToGoal/Right");
        card->Incorrect_card = Picture("IncorrectCard", card->card.get(), QuorUI::At({60.0f, 60.0f}, {70.0f, 70.0f}),
                                       "Scenes/Games/QuizToGoal/Wrong");
        // These pictures lie over the card's button. Without this they would take the taps meant
        // for it.
        for (auto* child :
             {card->img.get(), card->star_card.get(), card->correct_card.get(), card->Incorrect_card.get()})
            child->raycastTarget(false);
        card->correct_card->gameObject()->SetActive(false);
        card->Incorrect_card->gameObject()->SetActive(false);
        // Blocks this one card. It is made after the button in the same slot, so it lies over it
        // when shown.
        engine::Image* blocker = QuorUI::MakeImage("PanelBlock", slot, QuorUI::Fill());
        blocker->color(kBlocker);
        blocker->gameObject()->SetActive(false);
        card->panel_block = blocker->rectTransform();
        card->questionPopup = &popup;
        card->sfxClick = Sound("click");
        card->qTGPlayerManager = manager.qtgPlayerManager;
        card->manager = &manager;
        card->text_popup = &caption;
        card->answerHandle = handle;
        handle->answerCards.push_back(card);
    }
    // Covers the whole row with the same rectangle and is made after it, so it lies over the four
    // cards. The popup shows it while a question is read.
    engine::Image* block = QuorUI::MakeImage("BlockAllCard", root, kRow);
    block->color(kBlocker);
    block->gameObject()->SetActive(false);
    popup.blockAllCard = block->gameObject();
    return handle;
}

// Makes a preview and a button for each racer on a screen that stays hidden until it is needed.
void BuildChoice(engine::RectTransform* root, QTGGameManager& manager) {
    engine::Image* screen = Picture("SelectCharacterPopUp", root, kChoice, "Scenes/Games/QuizToGoal/ChoicePanel");
    engine::RectTransform* own = screen->rectTransform();
    Label("Prompt", own, kPrompt, "Select your character");
    for (std::size_t i = 0; i < kRacers.size(); ++i) {
        engine::Image* preview = QuorUI::MakeImage(std::string("Preview") + kRacers[i], own, kPreview);
        preview->sprite(Picture(kRacerPictures[i]));
        // The first racer's preview is the one shown at the start, and the others wait for a
        // choice.
        preview->gameObject()->SetActive(i == 0);
        // CloneRival also uses this list to bound its search for rivals, so it needs one entry for
        // each racer.
        manager.characters.push_back(preview->gameObject());
        // Gives -200, 0 and 200, which centres three buttons; a fourth racer would need another
        // middle than 1.
        const float x = (static_cast<float>(i) - 1.0f) * kChoiceStep;
        engine::Button* button = QuorUI::MakeButton(std::string("Character") + std::to_string(i), own,
                                                    QuorUI::At({x, kChoiceRowY}, kChoiceButton));
        button->GetComponent<engine::Image>()->sprite(Picture(kRacerPictures[i]));
        // The index is copied for each button, but the manager is held by reference and must
        // outlive the buttons.
        button->onClick().AddListener(&manager,
                                      [&manager, i] { manager.ChangeCharacter(static_cast<std::int32_t>(i)); });
    }
    manager.playBtn = PictureButton("PlayButton", own, kPlay, "Scenes/Games/QuizToGoal/Play");
    screen->gameObject()->SetActive(false);
    manager.selectCharacterPopUp = screen->gameObject();
}

void BuildCountdown(engine::RectTransform* root, QTGGameManager& manager) {
    manager.countdownTime = kCountdownSteps;
    for (std::size_t n = 0; n < kNumbers.size(); ++n) {
        // Index n holds the picture for n + 1, so the number 3 is found at index 2. The Chinese
        // set is filled in step with it.
        manager.countdownImgNumber.push_back(Picture(kNumbers[n]));
        manager.countdownImgNumberChinese.push_back(Picture(kNumbersChinese[n]));
    }
    manager.countdownImgstart = Picture("Scenes/Games/QuizToGoal/Start");
    manager.countdownImgstartChinese = Picture("Scenes/Games/QuizToGoal/StartChinese");
    // Begins with the picture for 3, the first number of a three-step countdown.
    manager.countDownDisplayNumber = Picture("CountDownNumber", root, kCountdown, "Scenes/Games/QuizToGoal/Number3");
    manager.countDownDisplayNumber->gameObject()->SetActive(false);
    manager.countdownwDisplayStart = Picture("CountDownStart", root, kStartSign, "Scenes/Games/QuizToGoal/Start");
    manager.countdownwDisplayStart->gameObject()->SetActive(false);
}

void BuildEnd(engine::RectTransform* root, QTGGameManager& manager) {
    manager.rePlayGame = PictureButton("RePlayGame", root, kReplay, "Scenes/Games/QuizToGoal/Replay");
    manager.rePlayGame->gameObject()->SetActive(false);
    manager.toMenuBtn = PictureButton("ToMenu", root, kMenu, "Scenes/Games/QuizToGoal/Menu");
    manager.toMenuBtn->gameObject()->SetActive(false);
    // Only the template is stored; the bag itself is not created while the scene is being built.
    manager.canvasRewardBag = engine::ObjectTemplate::Find(kRewardBag);
}

} // namespace

void Build(engine::Scene) {
    // Has to come first, since the builders below look up templates by name.
    RegisterTemplates();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* managerObject = engine::GameObject::Create("QTGGameManager");
    // Kept inactive while its fields are filled, so that the manager does not start up with empty
    // references.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<QTGGameManager>();
    auto* sounds = managerObject->AddComponent<SoundControl>();
    // The two languages have keys of their own but share one sound.
    sounds->soundData.data = {{"CountDown", Sound("pop")}, {"CountDownChinese", Sound("pop")}};
    manager->soundControl = sounds;
    manager->clickSfx = Sound("click");
    manager->confirmSfx = Sound("ok");
    manager->cheer = Sound("celebrate");
    manager->moveForward = Sound("slide");
    manager->bgm = engine::Resources::Load<engine::AudioClip>("Sounds/BGM/bgm_run");
    BuildWorld(*manager);

    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("QuizToGoalCanvas", 0, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    QuestionPopup* popup = BuildPanel(root, *manager);
    manager->questionPopup = popup;
    engine::Text* caption = Label("Caption", root, kCaption);
    auto* textPopUp = caption->gameObject()->AddComponent<TextPopUp>();
    textPopUp->m_text = caption;
    // The caption's Show state plays for half a second and then returns to Idle, so it can be
    // played again for the next text.
    Animated(caption->gameObject(), Shows("Caption", {"Show"}));
    textPopUp->text_anim = caption->GetComponent<engine::Animator>();
    manager->currentQuestionText = Label("CurrentQuestion", root, kCounter);
    manager->maxQuestionText = Label("MaxQuestion", root, kCounterOf);
    BuildProgress(root, *manager, *popup);
    manager->answerHandle = BuildCards(root, *manager, *popup, *textPopUp);
    BuildCountdown(root, *manager);
    BuildChoice(root, *manager);
    BuildEnd(root, *manager);
    ActivitySceneParts::AddHomeSkip(root, kSkip, kSkipAt);
    // The fields set above are in place now, so the manager can begin.
    managerObject->SetActive(true);

    auto* activity = ActivitySceneParts::AddActivity<QTGActivity>(root->gameObject());
    activity->manager = manager;
}

// Ties the scene's name, its builder and the game key together for whatever starts the game.
GameModule Module() {
    return {.name = "QuizToGoal",
            .scene = engine::EnumName(SceneName::QuizToGoal),
            .build = &Build,
            .gameTypes = {QTGGameManager::kGameKey},
            .registerTemplates = &RegisterTemplates};
}

} // namespace QuizToGoalScene
