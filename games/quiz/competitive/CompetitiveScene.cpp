/*
 * Builds the competition menu's scene and the object templates it and the race are made from, in
 * code. Build registers the templates, makes the canvas, and has BuildMenu lay out the menu and
 * hand its parts to the QuizMenuManager. The race is itself a template, built by BuildQuizPanel,
 * which joins timer, UI and manager to one another and gives the UI the smaller templates to
 * clone. Templates are found by name, so they must be registered before a builder looks them up.
 * The managers' objects stay inactive until their fields are set.
 */
#include "games/quiz/competitive/CompetitiveScene.h"
#include "games/quiz/competitive/AutoQuestion.h"
#include "games/quiz/competitive/PlayerData.h"
#include "games/quiz/competitive/QuizGameCompetitiveManager.h"
#include "games/quiz/competitive/QuizMenuManager.h"
#include "games/quiz/competitive/RaceParts.h"
#include "games/quiz/competitive/SearchScript.h"
#include "games/quiz/competitive/TimerCompetitive.h"
#include "games/quiz/competitive/UIManager.h"

#include "account/panels/PanelLayout.h"
#include "activities/conversation/talk/ScoreObject.h"
#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButton.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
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
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace CompetitiveScene {
namespace {

using namespace QuizGameCompetitive2;

// The keys under which RegisterTemplates files the builders and the layouts below find them again.
// The same constant has to serve both sides, as a lookup by another name would miss its template.
constexpr const char* kEntry = "Competitive/Entry";
constexpr const char* kRow = "Competitive/Row";
constexpr const char* kCard = "Competitive/Card";
constexpr const char* kRival = "Competitive/Rival";
constexpr const char* kLine = "Competitive/Line";
constexpr const char* kWordGroup = "Competitive/WordGroup";
constexpr const char* kLetter = "Competitive/Letter";
constexpr const char* kScore = "Competitive/Score";
constexpr const char* kResult = "Competitive/Result";

// The canvas's layout size. Positions count from the centre, so x runs from -640 to 640 and y from
// -360 to 360.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr int kFont = 28;
constexpr int kSmallFont = 22;
// The menu: the competitions on the left, the leaderboard on the right, the child's card and
// the play button below.
constexpr QuorUI::RectLayout kSearch = QuorUI::At({-380.0f, 280.0f}, {400.0f, 56.0f});
// The list reaches from y -260 to 240 and the search bar above it from 252 to 308, which leaves a
// gap of 12. Changing the height of one means moving the other.
constexpr QuorUI::RectLayout kList = QuorUI::At({-380.0f, -10.0f}, {400.0f, 500.0f});
constexpr QuorUI::RectLayout kBoard = QuorUI::At({250.0f, 40.0f}, {640.0f, 560.0f});
constexpr QuorUI::RectLayout kOwnCard = QuorUI::At({250.0f, -300.0f}, {640.0f, 80.0f});
constexpr QuorUI::RectLayout kPlay = QuorUI::At({-380.0f, -300.0f}, {260.0f, 80.0f});
constexpr QuorUI::RectLayout kLooking = QuorUI::At({0.0f, 200.0f}, {800.0f, 80.0f});
constexpr QuorUI::RectLayout kShownPlayers = QuorUI::At({0.0f, -40.0f}, {1100.0f, 200.0f});
constexpr engine::Vector2 kEntrySize{400.0f, 64.0f};
constexpr engine::Vector2 kRowSize{640.0f, 72.0f};
constexpr engine::Vector2 kShownCard{240.0f, 200.0f};
// A card: its medal, rank, picture, name and score in a row.
constexpr QuorUI::RectLayout kMedal = QuorUI::At({-290.0f, 0.0f}, {48.0f, 48.0f});
// The same rectangle as the medal's: the rank is written over the medal, so the two have to move
// together.
constexpr QuorUI::RectLayout kRank = QuorUI::At({-290.0f, 0.0f}, {48.0f, 48.0f});
constexpr QuorUI::RectLayout kAvatar = QuorUI::At({-220.0f, 0.0f}, {60.0f, 60.0f});
constexpr QuorUI::RectLayout kName = QuorUI::At({-40.0f, 0.0f}, {280.0f, 56.0f});
constexpr QuorUI::RectLayout kScoreAt = QuorUI::At({260.0f, 0.0f}, {100.0f, 56.0f});
constexpr engine::Vector2 kBarAt{80.0f, -24.0f};
// The race: the cards down the left, the question in the middle, its words below it.
constexpr QuorUI::RectLayout kTime = QuorUI::At({0.0f, 320.0f}, {140.0f, 50.0f});
constexpr engine::Vector2 kTimeBarAt{0.0f, 280.0f};
constexpr QuorUI::RectLayout kRaceCards = QuorUI::At({-400.0f, -20.0f}, {640.0f, 520.0f});
// Equal to kRaceCards on purpose of position: a place inside the lines' holder is the same screen
// place inside the cards' column. Change both together.
constexpr QuorUI::RectLayout kRaceLines = QuorUI::At({-400.0f, -20.0f}, {640.0f, 520.0f});
constexpr QuorUI::RectLayout kQuestion = QuorUI::At({260.0f, 110.0f}, {600.0f, 320.0f});
constexpr QuorUI::RectLayout kQuestionText = QuorUI::At({0.0f, 130.0f}, {580.0f, 60.0f});
constexpr QuorUI::RectLayout kQuestionImage = QuorUI::At({0.0f, -20.0f}, {220.0f, 220.0f});
constexpr QuorUI::RectLayout kWords = QuorUI::At({260.0f, -130.0f}, {600.0f, 120.0f});
constexpr QuorUI::RectLayout kScoreHolder = QuorUI::At({260.0f, -220.0f}, {300.0f, 50.0f});
constexpr QuorUI::RectLayout kPlayButton = QuorUI::At({140.0f, -300.0f}, {120.0f, 90.0f});
// Anchored to the middle of the bottom edge with the pivot at its top, so at y 0 the holder covers
// 0 to -160, just out of sight. A y of 160 would bring it fully into view.
constexpr QuorUI::RectLayout kSpeakHolder{.anchorMin = {0.5f, 0.0f},
                                          .anchorMax = {0.5f, 0.0f},
                                          .pivot = {0.5f, 1.0f},
                                          .position = {380.0f, 0.0f},
                                          .size = {160.0f, 160.0f}};
constexpr QuorUI::RectLayout kTimeUp = QuorUI::At({0.0f, 0.0f}, {600.0f, 200.0f});
constexpr QuorUI::RectLayout kCelebrate = QuorUI::At({0.0f, 0.0f}, {400.0f, 400.0f});
constexpr QuorUI::RectLayout kResultRows = QuorUI::At({0.0f, 60.0f}, {700.0f, 400.0f});
constexpr QuorUI::RectLayout kReturn = QuorUI::At({0.0f, -280.0f}, {280.0f, 80.0f});
// The group is 110 high, from -55 to 55. The letters take -8 to 48 and the syllable's score -54 to
// -18, so both fit without touching.
constexpr engine::Vector2 kGroupSize{140.0f, 110.0f};
constexpr QuorUI::RectLayout kLetters = QuorUI::At({0.0f, 20.0f}, {140.0f, 56.0f});
constexpr QuorUI::RectLayout kSyllable = QuorUI::At({0.0f, -36.0f}, {120.0f, 36.0f});
// Five letters of 28 fill the 140 of kLetters when the row has no spacing; longer groups need more
// room than the group's width.
constexpr engine::Vector2 kLetterSize{28.0f, 56.0f};
constexpr engine::Vector2 kResultRowSize{700.0f, 72.0f};

constexpr engine::Color kPanel{0.98f, 0.95f, 0.85f, 1.0f};
constexpr engine::Color kRowColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kButtonColour{0.45f, 0.65f, 0.95f, 1.0f};
// Black at 60 percent, so a panel in this colour darkens what lies behind it but leaves it
// visible.
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kNumber{0.2f, 0.2f, 0.3f, 1.0f};

std::shared_ptr<engine::AudioClip> Sound(const char* path) { return engine::Resources::Load<engine::AudioClip>(path); }

// Returns the object it was given, so that a part can be hidden and stored in a field in one
// expression.
engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

// The layout group places the children, so a position given to a child of the column does not
// decide where it ends up; the order in which children are added does.
engine::RectTransform* Column(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& at) {
    engine::RectTransform* column = QuorUI::MakeRect(name, parent, at);
    column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    return column;
}

engine::RectTransform* Row(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& at) {
    engine::RectTransform* row = QuorUI::MakeRect(name, parent, at);
    row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    return row;
}

// The label is made as the button's first child. BuildEntry reads it back with GetChild(0), so
// nothing may be added to the button before it.
engine::Button* LabelledButton(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& at,
                               const std::string& label) {
    engine::Button* button = QuorUI::MakeButton(name, parent, at);
    button->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    button->image()->color(kButtonColour);
    QuorUI::MakeCentredLabel("Label", button->transform(), QuorUI::Fill(), kFont, label);
    return button;
}

// A player's card of that size: background, medal, rank, picture, name, score and, in the race, a bar.
engine::GameObject* BuildCard(const char* name, engine::Vector2 size, bool bar) {
    // Made without a parent, as a template's root or for a caller that attaches it later. The
    // children are added in drawing order: the rank comes after the medal and therefore lies on
    // top of it.
    engine::Image* back = QuorUI::MakeImage(name, nullptr, QuorUI::At({0.0f, 0.0f}, size));
    back->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Card"));
    back->color(kRowColour);
    auto* card = back->gameObject()->AddComponent<PlayerData>();
    card->background = back;
    card->imageNo = QuorUI::MakeImage("Medal", back->transform(), kMedal);
    card->textNo = QuorUI::MakeCentredLabel("Rank", back->transform(), kRank, kFont);
    card->textNo->color(kNumber);
    card->profileImage = QuorUI::MakeImage("Avatar", back->transform(), kAvatar);
    card->playerName = QuorUI::MakeText("Name", back->transform(), kName);
    card->playerName->fontSize(kFont);
    card->scoreText = QuorUI::MakeCentredLabel("Score", back->transform(), kScoreAt, kFont, "0");
    // Without a bar, scoreBar stays unset, so code that also handles menu cards has to test it
    // first, as AutoQuestion::Update does.
    if (bar) {
        engine::Slider* slider = PanelLayout::MakeSlider("ScoreBar", back->transform(), kBarAt);
        slider->maxValue(100.0f);
        slider->value(0.0f);
        // The bar displays a score and must not follow a finger; its value is changed from code.
        slider->interactable(false);
        card->scoreBar = slider;
    }
    return back->gameObject();
}

engine::GameObject* BuildEntry() {
    // The label starts empty, and its text component is kept in quizName so that the name can be
    // filled in for each clone.
    engine::Button* button = LabelledButton("Quiz", nullptr, QuorUI::At({0.0f, 0.0f}, kEntrySize), "");
    auto* data = button->gameObject()->AddComponent<QuizData>();
    data->button = button;
    // The search reads the entry's name from its first child, the label.
    data->quizName = button->transform()->GetChild(0)->GetComponent<engine::Text>();
    return button->gameObject();
}

engine::GameObject* BuildRival() {
    engine::GameObject* card = BuildCard("Rival", {600.0f, 80.0f}, true);
    // The opponent's quizUI, time and card are left unset here and have to be given to the clone.
    // Until Begin is called its MaxCount is 0, so Update returns at once and the card stays still.
    card->AddComponent<AutoQuestion>();
    return card;
}

engine::GameObject* BuildLine() {
    engine::Image* line = QuorUI::MakeImage("Line", nullptr, QuorUI::At({0.0f, 0.0f}, {600.0f, 4.0f}));
    line->color({1.0f, 1.0f, 1.0f, 0.6f});
    // A line is decoration; with this off, presses go through it to what lies beneath.
    line->raycastTarget(false);
    return line->gameObject();
}

engine::GameObject* BuildWordGroup() {
    engine::RectTransform* root = QuorUI::MakeRect("WordGroup", nullptr, kGroupSize);
    auto* group = root->gameObject()->AddComponent<GroupWordData>();
    group->groupWord = Row("Letters", root, kLetters)->gameObject();
    engine::RectTransform* syllableHolder = QuorUI::MakeRect("Syllable", root, kSyllable);
    // The score part sits on a child of the holder, and the holder is what groupSyllable names and
    // hides. Background, text and smoke therefore appear together when the holder is switched on.
    engine::Image* back = QuorUI::MakeImage("Score", syllableHolder, QuorUI::Fill());
    auto* syllable = back->gameObject()->AddComponent<SyllableData>();
    syllable->background = back;
    syllable->syllableText = QuorUI::MakeCentredLabel("Text", back->transform(), QuorUI::Fill(), kSmallFont);
    syllable->smokeFX = back->gameObject()->AddComponent<engine::ParticleSystem>();
    group->groupSyllable = Hidden(syllableHolder->gameObject());
    return root->gameObject();
}

engine::GameObject* BuildLetter() {
    // The root has the fixed letter size and the label fills it, so the row of a word group lines
    // up letters of equal width whatever the character.
    engine::RectTransform* root = QuorUI::MakeRect("Letter", nullptr, kLetterSize);
    auto* letter = root->gameObject()->AddComponent<WordData>();
    letter->wordText = QuorUI::MakeCentredLabel("Text", root, QuorUI::Fill(), kFont);
    letter->wordText->color(kNumber);
    return root->gameObject();
}

engine::GameObject* BuildScore() {
    engine::RectTransform* root = QuorUI::MakeRect("ScoreObject", nullptr, {300.0f, 50.0f});
    auto* score = root->gameObject()->AddComponent<ScoreObject>();
    engine::Slider* slider = PanelLayout::MakeSlider("Slider", root, {-40.0f, 0.0f});
    // The scale runs to 100, the same as on the race cards' bars, so a score reads alike on both.
    slider->maxValue(100.0f);
    slider->interactable(false);
    score->slider = slider;
    score->textScore = QuorUI::MakeCentredLabel("Text", root, QuorUI::At({200.0f, 0.0f}, {90.0f, 50.0f}), kFont, "0");
    return root->gameObject();
}

engine::GameObject* BuildResultRow() {
    engine::Image* back = QuorUI::MakeImage("ResultRow", nullptr, QuorUI::At({0.0f, 0.0f}, kResultRowSize));
    back->color(kRowColour);
    auto* row = back->gameObject()->AddComponent<PlayerResult>();
    row->background = back;
    row->no = QuorUI::MakeCentredLabel("No", back->transform(), QuorUI::At({-300.0f, 0.0f}, {60.0f, 60.0f}), kFont);
    row->playerName =
        QuorUI::MakeCentredLabel("Name", back->transform(), QuorUI::At({-40.0f, 0.0f}, {380.0f, 60.0f}), kFont);
    row->score =
        QuorUI::MakeCentredLabel("Score", back->transform(), QuorUI::At({260.0f, 0.0f}, {120.0f, 60.0f}), kFont);
    // The fields hold references, so get() gives the loop plain pointers of one type. They must be
    // assigned before this line, since each pointer is used at once.
    for (engine::Text* text : {row->no.get(), row->playerName.get(), row->score.get()}) text->color(kNumber);
    return back->gameObject();
}

// Makes the controller for the time-up text in code. Clip and state both take their name from
// TimerCompetitive::kTimeUpState, so renaming the constant keeps them matched. Idle is listed
// first and names no clip, so that state has nothing to move.
std::shared_ptr<const engine::AnimatorController> TimeUpAnimation() {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = TimerCompetitive::kTimeUpState;
    made->animationClips = {{TimerCompetitive::kTimeUpState, 1.0f, false, {}}};
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.states = {{"Idle", "", 1.0f, {}}, {TimerCompetitive::kTimeUpState, TimerCompetitive::kTimeUpState, 1.0f, {}}};
    made->layers.push_back(std::move(layer));
    return made;
}

engine::GameObject* BuildQuizPanel() {
    engine::Image* root = QuorUI::MakeImage("QuizPanel", nullptr, QuorUI::Fill());
    root->sprite(engine::Resources::Load<engine::Sprite>("Backgrounds/Quiz"));
    engine::GameObject* panel = root->gameObject();
    // Kept inactive while its components are added, so they do not start with fields still unset.
    // The last lines switch it on again.
    panel->SetActive(false);
    engine::RectTransform* rect = root->rectTransform();
    auto* timer = panel->AddComponent<TimerCompetitive>();
    auto* ui = panel->AddComponent<UIManager>();
    auto* manager = panel->AddComponent<QuizGameCompetitiveManager>();
    // The three components point at one another, as each needs the other two or is needed by them:
    // the manager drives timer and UI, and both of those hold a way back.
    manager->timer = timer;
    manager->quizUI = ui;
    ui->quizManager = manager;
    ui->timer = timer;
    timer->quizUI = ui;

    timer->progressBar = PanelLayout::MakeSlider("TimeBar", rect, kTimeBarAt);
    timer->progressBar->interactable(false);
    timer->uiText = QuorUI::MakeCentredLabel("TimeText", rect, kTime, kFont);
    timer->whistleSFX = Sound("Sounds/SFX/fail");

    // The lines' holder is made before the cards' column, and earlier siblings are drawn first, so
    // the lines run behind the cards.
    ui->questionLineParent = QuorUI::MakeRect("Lines", rect, kRaceLines);
    engine::RectTransform* cards = Column("Cards", rect, kRaceCards);
    // The child's own card comes straight from BuildCard and not from the rival template, which
    // would bring an AutoQuestion that answers by itself. It becomes the column's first child, so
    // rivals added to the same column follow below it.
    auto* own = BuildCard("PlayerCard", {600.0f, 80.0f}, true)->GetComponent<PlayerData>();
    // Passing false keeps the card's local size and scale under the new parent instead of
    // preserving its world placement.
    own->transform()->SetParent(cards, false);
    own->background->color({0.0f, 1.0f, 0.0f, 1.0f});
    ui->player = own;
    ui->rivalParent = cards;
    ui->rivalClone = engine::ObjectTemplate::Find(kRival);
    ui->questionLineUIClone = engine::ObjectTemplate::Find(kLine);

    engine::Image* question = QuorUI::MakeImage("QuestionPanel", rect, kQuestion);
    question->color(kPanel);
    auto* stt = question->gameObject()->AddComponent<SetDataTypeStt>();
    stt->question_text = QuorUI::MakeCentredLabel("QuestionText", question->transform(), kQuestionText, kFont);
    stt->question_text->color(kNumber);
    stt->question_image = QuorUI::MakeImage("QuestionImage", question->transform(), kQuestionImage);
    ui->clonePanelStt = stt;
    Hidden(question->gameObject());

    engine::RectTransform* words = Row("Words", rect, kWords);
    // One object plays two parts: it is the parent of the cloned word groups and also the view
    // that is shown or hidden. Switching scrollViewEng off therefore hides the groups in it too.
    ui->groupwordParent = words;
    ui->scrollViewEng = Hidden(words->gameObject());
    ui->groupwordClone = engine::ObjectTemplate::Find(kWordGroup);
    ui->wordCloneEng = engine::ObjectTemplate::Find(kLetter);
    ui->scoreParent = QuorUI::MakeRect("ScoreHolder", rect, kScoreHolder);
    ui->scoreClone = engine::ObjectTemplate::Find(kScore);

    engine::Button* play = QuorUI::MakeButton("PlayButton", rect, kPlayButton);
    play->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/speaker"));
    ui->playButton = play;
    // The speak button waits below the bottom edge until it slides in.
    engine::RectTransform* speakHolder = QuorUI::MakeRect("SpeakHolder", rect, kSpeakHolder);
    ui->SpeakButton = SpeakButtonTemplates::MakeSttButton("SpeakButton", speakHolder, {0.0f, 0.0f});
    ui->micpopup = Sound("Sounds/SFX/slide");
    ui->correct = Sound("Sounds/SFX/correct");
    ui->incorrect = Sound("Sounds/SFX/wrong");
    ui->celebrateSound = Sound("Sounds/SFX/celebrate");
    engine::Image* celebrate = QuorUI::MakeImage("Celebrate", rect, kCelebrate);
    celebrate->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/star"));
    // The star covers the middle of the screen, so it must let presses through while it is shown.
    celebrate->raycastTarget(false);
    ui->celebrate = Hidden(celebrate->gameObject());

    engine::Image* timeUp = QuorUI::MakeImage("TimeUpPanel", rect, QuorUI::Fill());
    timeUp->color(kDim);
    engine::Text* timeUpText = QuorUI::MakeCentredLabel("TextTimeup", timeUp->transform(), kTimeUp, 72, "Time up!");
    // The animator sits on the text inside the panel hidden below, and an animator on an inactive
    // object does not play. The panel has to be active before the state is started.
    timer->textTimeup = timeUpText->gameObject()->AddComponent<engine::Animator>();
    timer->textTimeup->runtimeAnimatorController(TimeUpAnimation());
    timer->timeupPanel = Hidden(timeUp->gameObject());

    // The last full-size child, so once shown it is drawn over the race and over the time-up
    // panel.
    engine::Image* result = QuorUI::MakeImage("ResultPanel", rect, QuorUI::Fill());
    result->sprite(engine::Resources::Load<engine::Sprite>("Backgrounds/Quiz"));
    ui->playerScoreParent = Column("Rows", result->transform(), kResultRows);
    ui->playerScoreClone = engine::ObjectTemplate::Find(kResult);
    engine::Button* back = LabelledButton("ReturnButton", result->transform(), kReturn, "Back");
    ui->returnButton = back;
    // Hidden separately from the panel around it: showing resultPanel reveals the rows, while the
    // way back appears after returnButton itself is switched on.
    Hidden(back->gameObject());
    ui->resultPanel = Hidden(result->gameObject());
    // Goes last, when the fields are set. Parts hidden above keep their own inactive flag and stay
    // out of sight.
    panel->SetActive(true);
    return panel;
}

void BuildMenu(engine::RectTransform* root, QuizMenuManager& menu) {
    engine::InputField* search = PanelLayout::MakeInput("SearchBar", root, kSearch.size, kSearch.position);
    // The placeholder is held as a general graphic, so it is cast to a text first; one of another
    // kind is left as it is.
    if (auto* placeholder = dynamic_cast<engine::Text*>(search->placeholder())) placeholder->text("Search");
    engine::RectTransform* list = Column("Contents", root, kList);
    // The list's first child is the entry's look, never shown; the entries follow it.
    engine::GameObject* entryLook = engine::Object::Instantiate(engine::ObjectTemplate::Find(kEntry), list);
    entryLook->name("Quiz");
    entryLook->SetActive(false);
    // The script sits on the list it filters. It gets the same object as contents that the manager
    // gets as quizParent, so the entries the manager adds are those the search looks through.
    auto* searchScript = list->gameObject()->AddComponent<SearchScript>();
    searchScript->contents = list;
    searchScript->searchBar = search;
    menu.searchScript = searchScript;
    menu.quizClone = engine::ObjectTemplate::Find(kEntry);
    menu.quizParent = list;

    menu.rivalParent = Column("Leaderboard", root, kBoard);
    menu.rivalClone = engine::ObjectTemplate::Find(kRow);
    menu.spriteNo = {engine::Resources::Load<engine::Sprite>("UI/Frames/0"),
                     engine::Resources::Load<engine::Sprite>("UI/Frames/3"),
                     engine::Resources::Load<engine::Sprite>("UI/Frames/2")};
    // The child's card is a clone of the leaderboard's row, so both look alike and neither has a
    // score bar. Just the position is taken from kOwnCard; the size stays the template's 640 by
    // 72.
    engine::GameObject* own = engine::Object::Instantiate(engine::ObjectTemplate::Find(kRow), root);
    own->name("PlayerCard");
    own->GetComponent<engine::RectTransform>()->anchoredPosition(kOwnCard.position);
    menu.playerData = own->GetComponent<PlayerData>();
    menu.playQuiz = LabelledButton("PlayButton", root, kPlay, "Play");

    engine::Image* looking = QuorUI::MakeImage("LookingPlayerPanel", root, QuorUI::Fill());
    looking->color(kDim);
    // The message starts active and the row of players inactive, so showing lookingPlayerPanel
    // first presents the waiting text alone.
    menu.loadingPanel =
        QuorUI::MakeCentredLabel("LoadingPanel", looking->transform(), kLooking, kFont, "Looking for players...")
            ->gameObject();
    engine::RectTransform* shown = Row("ShowPlayerPanel", looking->transform(), kShownPlayers);
    menu.showPlayerPanel = Hidden(shown->gameObject());
    menu.playerShowParent = shown;
    menu.playerShowClone = engine::ObjectTemplate::Find(kCard);
    menu.lookingPlayerPanel = Hidden(looking->gameObject());

    // An empty full-size holder, made after the other menu parts, so what is put under it is drawn
    // above them.
    menu.path = QuorUI::MakeRect("Path", root, QuorUI::Fill());
    menu.QuizPanel = engine::ObjectTemplate::Find(kQuizPanel);
}

} // namespace

// Both Build and the module's registerTemplates entry lead here, so the calls use FindOrRegister,
// which is fit for being repeated. The race panel comes last because its builder looks up the
// rival, line, word group, letter, score and result templates by name.
void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(kEntry, &BuildEntry);
    // BuildCard takes arguments and a template's builder takes none, so a lambda fixes the name,
    // the size and the missing bar.
    engine::ObjectTemplate::FindOrRegister(kRow, [] { return BuildCard("Row", kRowSize, false); });
    engine::ObjectTemplate::FindOrRegister(kCard, [] { return BuildCard("Card", kShownCard, false); });
    engine::ObjectTemplate::FindOrRegister(kRival, &BuildRival);
    engine::ObjectTemplate::FindOrRegister(kLine, &BuildLine);
    engine::ObjectTemplate::FindOrRegister(kWordGroup, &BuildWordGroup);
    engine::ObjectTemplate::FindOrRegister(kLetter, &BuildLetter);
    engine::ObjectTemplate::FindOrRegister(kScore, &BuildScore);
    engine::ObjectTemplate::FindOrRegister(kResult, &BuildResultRow);
    engine::ObjectTemplate::FindOrRegister(kQuizPanel, &BuildQuizPanel);
}

void Build(engine::Scene) {
    // Has to come first: BuildMenu clones the entry and the row straight away and stores further
    // templates in the manager.
    RegisterTemplates();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("QuizMenuCanvas", 0, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    // The first child of the canvas, so the rest of the menu is drawn over it.
    QuorUI::MakeImage("Background", root, QuorUI::Fill())
        ->sprite(engine::Resources::Load<engine::Sprite>("Backgrounds/Quiz"));
    engine::GameObject* managerObject = engine::GameObject::Create("QuizMenuManager");
    // The manager is added to an inactive object and switched on after BuildMenu has filled its
    // fields, so its start-up code finds the lists, buttons and templates in place.
    managerObject->SetActive(false);
    auto* menu = managerObject->AddComponent<QuizMenuManager>();
    BuildMenu(root, *menu);
    managerObject->SetActive(true);
}

// Hands the app the two entry points as function pointers. The scene's name is derived from the
// SceneName value, so it follows the enum, while the game's name is a separate string.
GameModule Module() {
    return {.name = "QuizMenuCompetitive2",
            .scene = engine::EnumName(SceneName::QuizMenuCompetitive2),
            .build = &Build,
            .registerTemplates = &RegisterTemplates};
}

} // namespace CompetitiveScene
