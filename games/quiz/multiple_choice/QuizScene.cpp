/*
 * Builds the quiz's scene in code and offers it as a game module. Build registers the panel
 * templates first, then makes the manager, the screen with its countdown and the result screen,
 * and wires them to each other through their public fields. Children are made back to front, since
 * a later sibling lies in front of an earlier one. The manager's object stays inactive until its
 * fields are filled and is switched on near the end. The question panels are only registered as
 * templates here; QuizGameUI clones one a question.
 */
#include "games/quiz/multiple_choice/QuizScene.h"
#include "games/quiz/multiple_choice/ChoiceScript.h"
#include "games/quiz/multiple_choice/Progress.h"
#include "games/quiz/multiple_choice/QuizGameActivity.h"
#include "games/quiz/multiple_choice/QuizGameManager.h"
#include "games/quiz/multiple_choice/QuizGameUI.h"
#include "games/quiz/multiple_choice/QuizLayouts.h"

#include "learning/ActivitySceneParts.h"
#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButton.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace QuizScene {
namespace {

using namespace Quiz;

// Positions count from the parent's centre with y pointing up, so the screen reaches from -640 to
// 640 and from -360 to 360.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// The question panel: its text on top, its picture in the middle, the choices in a row below.
constexpr QuorUI::RectLayout kQuestionText = QuorUI::At({0.0f, 250.0f}, {900.0f, 80.0f});
constexpr QuorUI::RectLayout kQuestionImage = QuorUI::At({0.0f, 70.0f}, {300.0f, 260.0f});
constexpr QuorUI::RectLayout kRepeat = QuorUI::At({520.0f, 250.0f}, {80.0f, 80.0f});
constexpr engine::Vector2 kChoiceSize{280.0f, 150.0f};
constexpr float kChoiceStep = 320.0f;
// With a height of 150 the row spans -285 to -135, clear of the question's picture, which ends at
// -60, and of the progress bar, which starts at -318.
constexpr float kChoiceY = -210.0f;
constexpr QuorUI::RectLayout kChoicePicture = QuorUI::At({0.0f, 0.0f}, {130.0f, 130.0f});
// Upper right corner of the choice: 110 + 25 = 135 stays inside the half width of 140, and 50 + 25
// = 75 meets its top edge.
constexpr QuorUI::RectLayout kMark = QuorUI::At({110.0f, 50.0f}, {50.0f, 50.0f});
// The screen.
constexpr QuorUI::RectLayout kTopic = QuorUI::At({0.0f, 320.0f}, {500.0f, 60.0f});
constexpr QuorUI::RectLayout kProgress = QuorUI::At({0.0f, -330.0f}, {800.0f, 24.0f});
constexpr QuorUI::RectLayout kSegmentRect = QuorUI::At({0.0f, 0.0f}, {60.0f, 24.0f});
constexpr QuorUI::RectLayout kCircle = QuorUI::At({0.0f, 0.0f}, {240.0f, 240.0f});
constexpr QuorUI::RectLayout kRocket = QuorUI::At({0.0f, -220.0f}, {120.0f, 120.0f});
constexpr QuorUI::RectLayout kStartPicture = QuorUI::At({0.0f, 0.0f}, {420.0f, 200.0f});
// Anchored at the bottom edge with the pivot on its own top, so the whole holder hangs below the
// screen. The button moves inside it, and the holder stays.
constexpr QuorUI::RectLayout kSpeakButton{
    .anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .pivot = {0.5f, 1.0f}, .size = {160.0f, 160.0f}};
// The result screen.
constexpr QuorUI::RectLayout kListenPanel = QuorUI::At({0.0f, 60.0f}, {460.0f, 300.0f});
// Spans x from 28 to 488 and so overlaps the centred listen panel, which reaches 230; it starts
// hidden, and the manager holds the listen panel's RectTransform.
constexpr QuorUI::RectLayout kPronouncePanel = QuorUI::At({258.0f, 60.0f}, {460.0f, 300.0f});
constexpr QuorUI::RectLayout kScore = QuorUI::At({0.0f, 30.0f}, {300.0f, 120.0f});
constexpr QuorUI::RectLayout kScoreLine = QuorUI::At({0.0f, -90.0f}, {420.0f, 60.0f});
constexpr QuorUI::RectLayout kEmoji = QuorUI::At({-480.0f, -200.0f}, {140.0f, 140.0f});
constexpr QuorUI::RectLayout kDovo = QuorUI::At({480.0f, -200.0f}, {8.0f, 8.0f});
constexpr QuorUI::RectLayout kEncouragement = QuorUI::At({0.0f, -200.0f}, {700.0f, 120.0f});
constexpr QuorUI::RectLayout kButtons = QuorUI::At({0.0f, -310.0f}, {900.0f, 80.0f});
constexpr engine::Vector2 kButtonSize{240.0f, 70.0f};
constexpr float kButtonStep = 300.0f;
constexpr engine::Vector2 kSkip{120.0f, 80.0f};
// From the top right corner two widths in and one height down: 640 - 240 = 400 and 360 - 80 = 280.
constexpr engine::Vector2 kSkipAt{kLayout.x / 2.0f - 2.0f * kSkip.x, kLayout.y / 2.0f - kSkip.y};
// Sets both the number of circles and the screen's countdownTime, so each count finds its circle.
constexpr int kCountdownSteps = 3;

constexpr engine::Color kPanelColour{0.98f, 0.95f, 0.85f, 1.0f};
constexpr engine::Color kChoiceColour{0.45f, 0.65f, 0.95f, 1.0f};
constexpr engine::Color kSegmentColour{0.8f, 0.8f, 0.8f, 1.0f};
constexpr engine::Color kBackground{0.55f, 0.8f, 0.95f, 1.0f};
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.5f};
constexpr engine::Color kCircleColour{1.0f, 0.75f, 0.25f, 1.0f};
constexpr engine::Color kMarkColour{0.2f, 0.75f, 0.3f, 1.0f};

// A plain picture of our own, named for what it shows.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(8, 8);
    auto sprite = engine::Sprite::Create(texture, {0.0f, 0.0f, 8.0f, 8.0f}, {0.5f, 0.5f});
    // The texture gets no pixels here, so the name is what tells one such sprite from another.
    sprite->name(name);
    return sprite;
}

std::shared_ptr<engine::AudioClip> Sound(const char* path) { return engine::Resources::Load<engine::AudioClip>(path); }

// An animator with one state of `seconds`, played on demand.
std::shared_ptr<const engine::AnimatorController> OneState(const char* state, float seconds) {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = state;
    made->animationClips = {{state, seconds, false, {}}};
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    // Idle names no clip and gives the object a state to rest in; the other state bears the clip's
    // name, so both must come from the same string.
    layer.states = {{"Idle", "", 1.0f, {}}, {state, state, 1.0f, {}}};
    made->layers.push_back(std::move(layer));
    return made;
}

void AddAnimator(engine::GameObject* object, const char* state, float seconds) {
    object->AddComponent<engine::Animator>()->runtimeAnimatorController(OneState(state, seconds));
}

// Makes option k of the row and gives back its ChoiceScript. For picture choices the Image is
// appended to pictures, so calling in order of k keeps pictures[k] matched to option k, which
// MakePanel relies on.
ChoiceScript* MakeChoice(engine::Transform* parent, std::size_t k, bool picture,
                         std::vector<engine::Ref<engine::Image>>& pictures) {
    // Centres the row on 0: with three options, k of 0, 1 and 2 gives (k - 1) * 320, so -320, 0
    // and 320.
    const float x = (static_cast<float>(k) - static_cast<float>(kChoiceOptions - 1) / 2.0f) * kChoiceStep;
    engine::Button* button = QuorUI::MakeButton(std::to_string(k), parent, QuorUI::At({x, kChoiceY}, kChoiceSize));
    button->image()->color(kChoiceColour);
    auto* choice = button->gameObject()->AddComponent<ChoiceScript>();
    AddAnimator(button->gameObject(), ChoiceScript::kWrongState, 0.5f);
    if (picture) {
        engine::Image* shown = QuorUI::MakeImage("Picture", button->transform(), kChoicePicture);
        // Switched off for taps so that the button below receives them; the label and the mark do
        // the same.
        shown->raycastTarget(false);
        pictures.emplace_back(shown);
    } else {
        // MakePanel looks for a Text among the option's children and writes the choice into it.
        QuorUI::MakeText("Text", button->transform(), QuorUI::Fill())->raycastTarget(false);
    }
    engine::Image* mark = QuorUI::MakeImage("Correct", button->transform(), kMark);
    mark->color(kMarkColour);
    mark->raycastTarget(false);
    mark->gameObject()->SetActive(false);
    choice->correct = mark->gameObject();
    return choice;
}

// Builds one question template. Layout is the component type that MakePanel later finds through
// its base QuizLayout; parts left out stay empty and are skipped there. Only a layout with choices
// gets a repeat button, so the spoken one has neither.
template <typename Layout>
engine::GameObject* BuildLayout(const char* name, bool questionPicture, bool choices, bool pictureChoices) {
    engine::RectTransform* root = QuorUI::MakeRect(name, nullptr, QuorUI::Fill());
    QuorUI::MakeImage("Panel", root, QuorUI::Fill())->color(kPanelColour);
    auto* layout = root->gameObject()->AddComponent<Layout>();
    layout->question_text = QuorUI::MakeText("QuestionText", root, kQuestionText);
    if (questionPicture) layout->question_image = QuorUI::MakeImage("QuestionImage", root, kQuestionImage);
    if (choices) {
        layout->repeatBtn = QuorUI::MakeButton("RepeatButton", root, kRepeat);
        for (std::size_t k = 0; k < kChoiceOptions; ++k)
            layout->choice_option.emplace_back(MakeChoice(root, k, pictureChoices, layout->img));
    }
    return root->gameObject();
}

engine::GameObject* BuildSegment() {
    engine::Image* segment = QuorUI::MakeImage("Segment", nullptr, kSegmentRect);
    segment->color(kSegmentColour);
    return segment->gameObject();
}

engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

// Makes the countdown's parts, all below one panel, so hiding that panel in CountdownToStart
// removes them together.
void BuildCountdown(engine::RectTransform* screen, QuizGameUI& ui) {
    // The count-down comes before the quiz's ground is shown: it is drawn on the same ground.
    engine::Image* panel = QuorUI::MakeImage("CountdownPanel", screen, QuorUI::Fill());
    panel->sprite(engine::Resources::Load<engine::Sprite>("Backgrounds/Quiz"));
    ui.countdown_panel = Hidden(panel->gameObject());
    // Counts up from 1 so that the circle numbered 3 lands at index 2, where CountdownToStart
    // looks for it when countdownTime is 3.
    for (int step = 1; step <= kCountdownSteps; ++step) {
        engine::Image* circle = QuorUI::MakeImage("Circle" + std::to_string(step), panel->rectTransform(), kCircle);
        circle->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Round"));
        circle->color(kCircleColour);
        QuorUI::MakeText("Number", circle->rectTransform(), QuorUI::Fill(), std::to_string(step))->raycastTarget(false);
        ui.circleDownload.emplace_back(Hidden(circle->gameObject()));
    }
    engine::Image* rocket = QuorUI::MakeImage("Rocket", panel->rectTransform(), kRocket);
    rocket->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/up"));
    // Left active, so it shows with the panel until CountdownToStart hides it after the last
    // count.
    ui.rocketLoad = rocket->gameObject();
    ui.particleStar = QuorUI::MakeRect("Stars", panel->rectTransform(), QuorUI::Fill())
                          ->gameObject()
                          ->AddComponent<engine::ParticleSystem>();
    engine::Image* start = QuorUI::MakeImage("StartPicture", panel->rectTransform(), kStartPicture);
    ui.countdownwDisplayStart = start;
    Hidden(start->gameObject());
    ui.countdownImgstart = Picture("start");
    ui.countdownImgstartChinese = Picture("start_zh");
}

// Returns the score's Text and hands out the smaller text through line. BuildResult gets the panel
// as the score's parent, so the score must remain a direct child of it.
engine::Text* ScorePanel(const char* name, engine::RectTransform* parent, const QuorUI::RectLayout& at,
                         engine::Text*& line, const std::string& title) {
    engine::Image* panel = QuorUI::MakeImage(name, parent, at);
    panel->color(kPanelColour);
    AddAnimator(panel->gameObject(), "popup", 0.5f);
    QuorUI::MakeText("Title", panel->rectTransform(), QuorUI::At({0.0f, 120.0f}, {420.0f, 50.0f}), title);
    line = QuorUI::MakeText("Line", panel->rectTransform(), kScoreLine);
    return QuorUI::MakeText("Score", panel->rectTransform(), kScore, "0");
}

void BuildResult(engine::RectTransform* canvas, QuizGameManager& manager, QuizGameUI& ui) {
    engine::Image* result = QuorUI::MakeImage("ResultPanel", canvas, QuorUI::Fill());
    result->color(kBackground);
    engine::RectTransform* root = result->rectTransform();
    // Overwritten by each ScorePanel call, so it is stored in the manager before the next one.
    engine::Text* line = nullptr;
    manager.quizScoreText = ScorePanel("ListenScorePanel", root, kListenPanel, line, "Quiz");
    manager.quizScoreMin = line;
    manager.listenScorePanel = manager.quizScoreText->transform()->parent()->GetComponent<engine::RectTransform>();
    manager.pronounScoreText = ScorePanel("PronounScorePanel", root, kPronouncePanel, line, "Speaking");
    manager.pronounWord = line;
    manager.pronounScorePanel = Hidden(manager.pronounScoreText->transform()->parent()->gameObject());
    manager.emojiImage = QuorUI::MakeImage("Emoji", root, kEmoji);
    manager.emoji = Hidden(manager.emojiImage->gameObject());
    // The order low, middle, high follows the bands 0, 1 and 2 of QuizGameManager::Band.
    for (const char* name : {"emoji_low", "emoji_middle", "emoji_high"}) manager.drLorraImg.push_back(Picture(name));
    manager.dovo = QuorUI::MakeImage("Dovo", root, kDovo)->gameObject();
    manager.encouragementText = QuorUI::MakeText("EncouragementText", root, kEncouragement);
    Hidden(manager.encouragementText->gameObject());
    engine::RectTransform* buttons = QuorUI::MakeRect("BtnBottom", root, kButtons);
    manager.btnBottom = Hidden(buttons->gameObject());
    const char* names[] = {"RetakeButton", "ExitButton", "NextButton"};
    const char* labels[] = {"Again", "Home", "Next"};
    engine::Button* made[3] = {};
    for (int i = 0; i < 3; ++i) {
        made[i] = QuorUI::MakeButton(names[i], buttons,
                                     QuorUI::At({(static_cast<float>(i) - 1.0f) * kButtonStep, 0.0f}, kButtonSize));
        made[i]->image()->color(kChoiceColour);
        QuorUI::MakeText("Label", made[i]->transform(), QuorUI::Fill(), labels[i])->raycastTarget(false);
    }
    // These two get their listeners in QuizGameUI::Start, so they must be set before it runs; the
    // third is wired here, to the manager.
    ui.retakeBtn = made[0];
    ui.exit = made[1];
    made[2]->onClick().AddListener(&manager, [manager = engine::Ref<QuizGameManager>(&manager)] {
        if (manager) manager->GameOver();
    });
    manager.resultPanel = Hidden(result->gameObject());
}

} // namespace

// Runs from Build and is also given out by Module, so it may run more than once; FindOrRegister
// looks a name up before registering it.
void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(kImageText,
                                           [] { return BuildLayout<SetDataTypeA>("ImageText", true, true, false); });
    engine::ObjectTemplate::FindOrRegister(kImageImage,
                                           [] { return BuildLayout<SetDataTypeB>("ImageImage", true, true, true); });
    engine::ObjectTemplate::FindOrRegister(kTextImage,
                                           [] { return BuildLayout<SetDataTypeC>("TextImage", false, true, true); });
    engine::ObjectTemplate::FindOrRegister(kStt, [] { return BuildLayout<SetDataTypeD>("Stt", true, false, false); });
    engine::ObjectTemplate::FindOrRegister(kSegment, &BuildSegment);
}

void Build(engine::Scene) {
    // Must come first: the Find calls below look up the names registered here.
    RegisterTemplates();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("QuizCanvas", 0, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();

    engine::GameObject* managerObject = engine::GameObject::Create("QuizGameManager");
    // Kept inactive while Build fills the fields, so Start does not run on a half-wired manager.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<QuizGameManager>();
    manager->victory = Sound("Sounds/SFX/celebrate");
    manager->soundResult = Sound("Sounds/SFX/result_star");

    // The screen's children are made in drawing order: ground, topics, main panel, countdown,
    // speak button and, in front, the blocker.
    engine::RectTransform* screen = QuorUI::MakeRect("QuizScreen", root, QuorUI::Fill());
    auto* ui = screen->gameObject()->AddComponent<QuizGameUI>();
    engine::Image* background = QuorUI::MakeImage("QuizBg", screen, QuorUI::Fill());
    background->sprite(engine::Resources::Load<engine::Sprite>("Backgrounds/Quiz"));
    ui->quizBg = Hidden(background->gameObject());
    ui->topicEng = Hidden(QuorUI::MakeText("TopicEng", screen, kTopic, "Quiz")->gameObject());
    ui->topicChi = Hidden(QuorUI::MakeText("TopicChi", screen, kTopic, "测验")->gameObject());
    engine::RectTransform* main = QuorUI::MakeRect("MainPanel", screen, QuorUI::Fill());
    manager->mainPanel = Hidden(main->gameObject());
    engine::RectTransform* bar = QuorUI::MakeRect("Progress", main, kProgress);
    bar->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    auto* progress = bar->gameObject()->AddComponent<Progress>();
    progress->barClone = engine::ObjectTemplate::Find(kSegment);
    ui->musicCreator = Hidden(QuorUI::MakeRect("MusicCreator", screen, QuorUI::Fill())->gameObject());
    BuildCountdown(screen, *ui);
    // The speak button waits below the screen's bottom edge until it slides in.
    engine::RectTransform* speakHolder = QuorUI::MakeRect("SpeakHolder", screen, kSpeakButton);
    SttButton* speak = SpeakButtonTemplates::MakeSttButton("SpeakButton", speakHolder, {0.0f, 0.0f});
    ui->SpeakButton = speak;
    engine::Image* blocker = QuorUI::MakeImage("ChoiceBlocker", screen, QuorUI::Fill());
    // Fully transparent, yet it still covers the choices and takes their taps while active.
    blocker->color({0.0f, 0.0f, 0.0f, 0.0f});
    ui->choiceBlocker = Hidden(blocker->gameObject());
    ui->quizManager = manager;
    ui->progress = progress;
    ui->countdownTime = kCountdownSteps;
    ui->countDown = Sound("Sounds/SFX/pop");
    ui->correct = Sound("Sounds/SFX/correct");
    ui->incorrect = Sound("Sounds/SFX/wrong");
    ui->micpopup = Sound("Sounds/SFX/slide");
    ui->clonePanelImagetext = engine::ObjectTemplate::Find(kImageText);
    ui->clonePanelImageimage = engine::ObjectTemplate::Find(kImageImage);
    ui->clonePanelTextimage = engine::ObjectTemplate::Find(kTextImage);
    ui->clonePanelStt = engine::ObjectTemplate::Find(kStt);

    // Made after the screen, so the result lies in front of it; the dimming panel follows, and the
    // home and skip parts come last.
    BuildResult(root, *manager, *ui);
    engine::Image* dim = QuorUI::MakeImage("AlphaIntroPanel", root, QuorUI::Fill());
    dim->color(kDim);
    manager->alphaIntroPanel = Hidden(dim->gameObject());
    manager->quizUI = ui;
    manager->progressBar = progress;
    // Sits on the manager's own object, apart from the options that MakePanel fills.
    manager->choiceScript = managerObject->AddComponent<ChoiceScript>();
    // The references above are in place now, so the manager may start.
    managerObject->SetActive(true);

    ActivitySceneParts::AddHomeSkip(root, kSkip, kSkipAt);
    auto* activity = ActivitySceneParts::AddActivity<QuizGameActivity>(screen->gameObject());
    activity->manager = manager;
}

// Describes the quiz to the program: the scene name matches the one Retake loads, and gameTypes
// carries the manager's key.
GameModule Module() {
    return {.name = "QuizGame",
            .scene = engine::EnumName(SceneName::QuizGame),
            .build = &Build,
            .gameTypes = {QuizGameManager::kGameKey},
            .registerTemplates = &RegisterTemplates};
}

} // namespace QuizScene
