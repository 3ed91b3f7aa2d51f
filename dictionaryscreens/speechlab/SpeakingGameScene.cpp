/*
 * Builds the speaking game's screen in code, or hands the scene to the speech lab's builder when a
 * home redirect did not come from a speaking-game cell. One game component is the hub: helpers
 * make a part, fill its fields and return it, and the builder stores it on the game. Order
 * matters: the game's object stays inactive until its fields are set, the panels and the gauge
 * exist before the picker's builder reads them, and later siblings are drawn over earlier ones.
 */
#include "dictionaryscreens/speechlab/SpeakingGameScene.h"
#include "dictionaryscreens/speechlab/DicJoinWithCode.h"
#include "dictionaryscreens/speechlab/DicPopupChat.h"
#include "dictionaryscreens/speechlab/DicSpkPhonic.h"
#include "dictionaryscreens/speechlab/DicVovodeGame.h"
#include "dictionaryscreens/speechlab/DictTagPopup.h"
#include "dictionaryscreens/speechlab/SpeakingHomeCell.h"
#include "dictionaryscreens/speechlab/SpeakingPickerScene.h"
#include "dictionaryscreens/speechlab/SpeakingSmallScreens.h"

#include "dictionary/DicScorePercent.h"
#include "dictionary/DictProgressBar.h"
#include "dictionaryscreens/browser/DictShowStar.h"

#include "foundation/ui/UiBuild.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButton.h"
#include "speechscreens/lab/SpLManager.h"
#include "speechscreens/lab/SpeakingScreens.h"
#include "speechscreens/lab/SpeechLabResultWord.h"
#include "speechscreens/lab/SpeechLabScene.h"
#include "speechscreens/lab/SpeechLebHeaderBar.h"
#include "speechscreens/lab/SpeechLebMicHandle.h"
#include "speechscreens/lab/SpeechLebResultPanel.h"
#include "speechscreens/lab/SpeechLabTemplate.h"
#include "speechscreens/lab/WordRecordTemplate.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"

namespace SpeakingGameScene {

namespace {

using DicSpeaking::DicSpkPhonic;
using DicSpeaking::DicSpkPhonicItem;
using DicSpeaking::DictPhonicGroup;

// The canvas's layout size. Counted from the centre, x runs from -640 to 640 and y from -360 to
// 360: the code button at x 540, 180 wide, reaches 630 and just fits.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr QuorUI::RectLayout kTitle = QuorUI::At({0.0f, 320.0f}, {600.0f, 70.0f});
constexpr QuorUI::RectLayout kCodeButton = QuorUI::At({540.0f, 320.0f}, {180.0f, 60.0f});
constexpr engine::Color kCodeButtonColour{0.96f, 0.65f, 0.14f, 1.0f};
constexpr QuorUI::RectLayout kCodePopup = QuorUI::At({0.0f, 0.0f}, {600.0f, 360.0f});
constexpr QuorUI::RectLayout kCodeField = QuorUI::At({0.0f, 40.0f}, {420.0f, 80.0f});
constexpr QuorUI::RectLayout kJoin = QuorUI::At({-110.0f, -100.0f}, {180.0f, 70.0f});
constexpr QuorUI::RectLayout kClose = QuorUI::At({110.0f, -100.0f}, {180.0f, 70.0f});
constexpr QuorUI::RectLayout kGuide = QuorUI::At({-540.0f, -40.0f}, {160.0f, 200.0f});
constexpr QuorUI::RectLayout kBubble = QuorUI::At({0.0f, 150.0f}, {260.0f, 90.0f});
constexpr QuorUI::RectLayout kArrow = QuorUI::At({0.0f, 100.0f}, {20.0f, 20.0f});
constexpr QuorUI::RectLayout kBar = QuorUI::At({0.0f, 320.0f}, {800.0f, 24.0f});
constexpr QuorUI::RectLayout kWordPanel = QuorUI::At({0.0f, 80.0f}, {700.0f, 260.0f});
// Same centre and height as the word panel, so the two overlap while both are active.
constexpr QuorUI::RectLayout kImagePanel = QuorUI::At({0.0f, 80.0f}, {360.0f, 260.0f});
constexpr QuorUI::RectLayout kPhonicPanel = QuorUI::At({0.0f, -40.0f}, {600.0f, 100.0f});
constexpr QuorUI::RectLayout kWordText = QuorUI::At({0.0f, 80.0f}, {600.0f, 70.0f});
// The same rectangle as kPhonicPanel and under the same parent, so the whole-word row covers
// exactly the phonics panel's place. Change the two together.
constexpr QuorUI::RectLayout kWholeWord = QuorUI::At({0.0f, -40.0f}, {600.0f, 100.0f});
constexpr QuorUI::RectLayout kToggle = QuorUI::At({560.0f, 300.0f}, {80.0f, 50.0f});
constexpr engine::Vector2 kSpeakAt{0.0f, -260.0f};
constexpr QuorUI::RectLayout kPhonicBtn = QuorUI::At({-200.0f, -260.0f}, {100.0f, 100.0f});
constexpr QuorUI::RectLayout kFullWordBtn = QuorUI::At({200.0f, -260.0f}, {100.0f, 100.0f});
constexpr QuorUI::RectLayout kNext = QuorUI::At({520.0f, -260.0f}, {160.0f, 90.0f});
constexpr QuorUI::RectLayout kReplay = QuorUI::At({-520.0f, -260.0f}, {160.0f, 90.0f});
constexpr QuorUI::RectLayout kSkip = QuorUI::At({560.0f, 200.0f}, {120.0f, 70.0f});
constexpr QuorUI::RectLayout kRecordReplay = QuorUI::At({-360.0f, -260.0f}, {100.0f, 90.0f});
constexpr QuorUI::RectLayout kCount = QuorUI::At({520.0f, -180.0f}, {80.0f, 60.0f});
constexpr QuorUI::RectLayout kPercent = QuorUI::At({0.0f, 240.0f}, {300.0f, 24.0f});
constexpr QuorUI::RectLayout kLetterText = QuorUI::At({0.0f, 0.0f}, {40.0f, 80.0f});
// Centred at -44 and 4 high, the line spans -46 to -42, just below a letter whose 80 units end at
// -40.
constexpr QuorUI::RectLayout kRedLine = QuorUI::At({0.0f, -44.0f}, {40.0f, 4.0f});
constexpr engine::Vector2 kLetter{40.0f, 80.0f};
constexpr engine::Vector2 kStar{60.0f, 60.0f};
constexpr float kStarsY = 180.0f;
constexpr float kStarGap = 70.0f;
// The star positions in BuildStars are centred for three; another count needs another offset
// there.
constexpr int kStars = 3;
constexpr const char* kLetterTemplate = "SpeechLab/SpeakingLetter";
constexpr const char* kGroupTemplate = "SpeechLab/SpeakingGroup";
constexpr const char* kSpaceTemplate = "SpeechLab/SpeakingSpace";
constexpr const char* kSpaceLineTemplate = "SpeechLab/SpeakingSpaceLine";

// A letter item: its text, and the button that plays its suggestion sound.
engine::GameObject* Letter(const std::string& name) {
    // No parent, because this is a template to clone and not an object of the screen. The button
    // is the item's root, so the whole 40 by 80 area takes the press.
    engine::Button* button = QuorUI::MakeButton(name, nullptr, kLetter);
    auto* item = button->gameObject()->AddComponent<DicSpkPhonicItem>();
    item->txtMain = QuorUI::MakeText("Text", button->transform(), kLetterText);
    item->showVideoBtn = button;
    return button->gameObject();
}

// The template of a letter group. Its message transform is its own root, and its red line starts
// hidden, so a fresh clone shows no mark.
engine::GameObject* Group() {
    engine::RectTransform* root = QuorUI::MakeRect("Group", nullptr, kLetter);
    auto* group = root->gameObject()->AddComponent<DictPhonicGroup>();
    group->messageTransform = root;
    QuorUI::MakeImage("RedLine", root, kRedLine)->gameObject()->SetActive(false);
    return root->gameObject();
}

// The class-code popup over the picker, hidden until the code button opens it.
DicSpeaking::DicJoinWithCode* BuildCodePopup(engine::Transform* canvas) {
    // Hung from the canvas and not from the main panel, so hiding the picker's panel does not by
    // itself hide the popup.
    engine::Image* panel = QuorUI::MakeImage("DicJoinWithCode", canvas, kCodePopup);
    auto* popup = panel->gameObject()->AddComponent<DicSpeaking::DicJoinWithCode>();
    engine::Image* field = QuorUI::MakeImage("Code", panel->transform(), kCodeField);
    auto* input = field->gameObject()->AddComponent<engine::InputField>();
    // The field shows what is typed through this text, which fills the field's image.
    input->textComponent(QuorUI::MakeText("Text", field->transform(), QuorUI::Fill()));
    popup->codeInput = input;
    popup->joinBtn = QuorUI::MakeButton("JoinButton", panel->transform(), kJoin);
    popup->closeBtn = QuorUI::MakeButton("CloseButton", panel->transform(), kClose);
    panel->gameObject()->SetActive(false);
    return popup;
}

// The guide's face and its comment bubble beside the word.
DicSpeaking::DicPopupChat* BuildChat(engine::Transform* gamePlay) {
    // One object carries the button, the animator and the three components that work on them.
    // Control passes down a chain: the chat holds the animation control, that holds the face
    // controller, and that holds the animator.
    engine::Button* guide = QuorUI::MakeButton("Guide", gamePlay, kGuide);
    auto* face = guide->gameObject()->AddComponent<FaceAnimation::FaceAnimationController>();
    face->m_Animator = guide->gameObject()->AddComponent<engine::Animator>();
    auto* control = guide->gameObject()->AddComponent<DicSpeaking::DictAnimationControl>();
    control->m_FaceAnimationController = face;
    auto* chat = guide->gameObject()->AddComponent<DicSpeaking::DicPopupChat>();
    chat->animator = control;
    chat->dovoImgBtn = guide;
    engine::Image* bubble = QuorUI::MakeImage("ChatBubble", guide->transform(), kBubble);
    chat->dovoTxt = QuorUI::MakeText("Text", bubble->transform(), QuorUI::Fill());
    chat->dovoChatBuble = bubble->gameObject();
    chat->imgArrow = QuorUI::MakeImage("Arrow", guide->transform(), kArrow)->gameObject();
    // Called last, once the bubble and the arrow are assigned, so the guide starts silent with its
    // parts in place.
    chat->DisableChat();
    return chat;
}

// Makes the word's two panels and the component that fills them. The component sits inside the
// word panel yet also holds that panel as rectWordTransform, so hiding the panel takes the
// component with it.
DicSpkPhonic* BuildPhonics(engine::Transform* gamePlay) {
    engine::RectTransform* wordPanel = QuorUI::MakeRect("WordPanel", gamePlay, kWordPanel);
    engine::RectTransform* imagePanel = QuorUI::MakeRect("ImagePanel", gamePlay, kImagePanel);
    auto* phonic = QuorUI::MakeWith<DicSpkPhonic>("DicSpkPhonic", wordPanel, kPhonicPanel);
    phonic->rectWordTransform = wordPanel;
    phonic->rectImageTransform = imagePanel;
    // The background image and the end-of-word animator go on the panel itself, so they cover or
    // move the word and its letters together.
    phonic->layOut = wordPanel->gameObject()->AddComponent<engine::Image>();
    phonic->ch_txt = QuorUI::MakeText("Word", wordPanel, kWordText);
    phonic->tempPhonic = QuorUI::MakeWith<engine::HorizontalLayoutGroup>("WholeWord", wordPanel, kWholeWord);
    phonic->endWordAnimator = wordPanel->gameObject()->AddComponent<engine::Animator>();
    // A template already registered under the name is reused; otherwise the builder given here is
    // registered. Building the screen a second time therefore adds no second template.
    phonic->tempObj = engine::ObjectTemplate::FindOrRegister(kLetterTemplate, [] { return Letter("Letter"); });
    // Space and space line have the letter's shape and the same component; they differ from it in
    // the object name and in the template they are registered under.
    phonic->space = engine::ObjectTemplate::FindOrRegister(kSpaceTemplate, [] { return Letter("space"); });
    phonic->spaceLine = engine::ObjectTemplate::FindOrRegister(kSpaceLineTemplate, [] { return Letter("spaceLine"); });
    phonic->tempGroup = engine::ObjectTemplate::FindOrRegister(kGroupTemplate, Group);
    auto* toggle = QuorUI::MakeWith<engine::Toggle>("PhonicToggle", gamePlay, kToggle);
    // Set before the toggle is handed over, so the phonics component starts from the off state.
    toggle->isOn(false);
    phonic->phonicToggle = toggle;
    return phonic;
}

DictShowStar* BuildStars(engine::Transform* gamePlay) {
    engine::RectTransform* row = QuorUI::MakeRect("Stars", gamePlay, QuorUI::Fill());
    auto* stars = row->gameObject()->AddComponent<DictShowStar>();
    for (int i = 0; i < kStars; ++i) {
        // Subtracting 1 centres the three stars: i = 0, 1, 2 gives x = -70, 0 and 70.
        const engine::Vector2 at{(static_cast<float>(i) - 1.0f) * kStarGap, kStarsY};
        engine::Image* empty = QuorUI::MakeImage("Empty" + std::to_string(i), row, QuorUI::At(at, kStar));
        empty->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/star-blank"));
        // The lit star is made after the empty one at the same place, so it is drawn on top;
        // hiding it uncovers the blank.
        engine::Image* lit = QuorUI::MakeImage("Star" + std::to_string(i), row, QuorUI::At(at, kStar));
        lit->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/star"));
        // Both lists grow in the same pass, so one index means the same star in each.
        stars->emtryStar.emplace_back(empty);
        stars->slotStar.emplace_back(lit);
    }
    return stars;
}

} // namespace

// Assembles the whole screen. The event system comes first because the buttons, toggles and fields
// get their input through it.
void BuildSpeakingGame() {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeCanvas("SpeechLabCanvas", kLayout, 0);
    engine::Transform* root = canvas->transform();
    SpeakingScreens::MakeGround(root);
    SpeakingScreens::MakeSlideMarkers(root);

    engine::GameObject* object = engine::GameObject::Create("DicVovodeGame");
    // Inactive while the fields are filled, so the game's start-up code does not run against null
    // parts. The last line of this function activates it.
    object->SetActive(false);
    auto* game = object->AddComponent<DicSpeaking::DicVovodeGame>();

    // The title hangs from the root, beside the two panels, so it stays when either of them is
    // hidden.
    engine::Text* title = QuorUI::MakeText("Title", root, kTitle);
    auto* header = title->gameObject()->AddComponent<SpeechLeb::SpeechLebHeaderBar>();
    header->nameText = title;
    game->titleObj = title->gameObject();

    engine::RectTransform* mainPanel = QuorUI::MakeRect("MainPanel", root, QuorUI::Fill());
    game->mainPanel = mainPanel->gameObject();
    game->codeBtn = QuorUI::MakeButton("ClassCodeButton", mainPanel, kCodeButton);
    game->codeBtn->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    game->codeBtn->image()->color(kCodeButtonColour);

    engine::RectTransform* gamePlay = QuorUI::MakeRect("GamePlayPanel", root, QuorUI::Fill());
    game->gamePlayPanel = gamePlay->gameObject();
    engine::Image* barFill = QuorUI::MakeImage("ProgressBar", gamePlay, kBar);
    // The fill amount has an effect only on an image of the filled type. At 0 the bar starts
    // empty.
    barFill->type(engine::Image::Type::Filled);
    barFill->fillAmount(0.0f);
    auto* bar = barFill->gameObject()->AddComponent<DictProgressBar>();
    bar->fillImage = barFill;
    game->progressBar = bar;
    // Has to come before the picture, whose parent is the image panel made in this call.
    game->dicSpkPhonic = BuildPhonics(gamePlay);
    engine::Button* picture =
        QuorUI::MakeButton("WordImage", game->dicSpkPhonic->rectImageTransform.get(), QuorUI::Fill());
    // The picture and its button are one object: the image component shows the word, the button
    // takes the press.
    game->wordImage = picture->GetComponent<engine::Image>();
    game->wordImageBtn = picture;
    game->showStar = BuildStars(gamePlay);
    game->dicPopupChat = BuildChat(gamePlay);
    engine::Image* percentFill = QuorUI::MakeImage("Percent", gamePlay, kPercent);
    percentFill->type(engine::Image::Type::Filled);
    auto* percent = percentFill->gameObject()->AddComponent<DicScorePercent>();
    percent->fillImage = percentFill;
    // Set before the picker's builder runs: it places the details button on this gauge, and leaves
    // that button out when the gauge is null.
    game->scorePercent = percent;

    engine::RectTransform* handleRoot = QuorUI::MakeRect("MicHandle", gamePlay, QuorUI::Fill());
    auto* handle = handleRoot->gameObject()->AddComponent<SpeechLeb::SpeechLebMicHandle>();
    // One speak button is shared by the mic handle and the game, so both act on the same recording
    // control.
    SttButton* speak = SpeakButtonTemplates::MakeSttButton("SpeakButton", handleRoot, kSpeakAt);
    handle->speakButton = speak;
    handle->phonicWordBtn = QuorUI::MakeButton("PhonicButton", handleRoot, kPhonicBtn);
    handle->phonicFullWordBtn = QuorUI::MakeButton("FullWordButton", handleRoot, kFullWordBtn);
    game->micHandle = handle;
    game->sttButton = speak;

    game->nextBtn = QuorUI::MakeButton("NextButton", gamePlay, kNext);
    game->replayBtn = QuorUI::MakeButton("ReplayButton", gamePlay, kReplay);
    game->skipBtn = QuorUI::MakeButton("SkipButton", gamePlay, kSkip);
    game->recordReplayBtn = QuorUI::MakeButton("RecordReplayButton", gamePlay, kRecordReplay);
    game->countText = QuorUI::MakeText("Count", gamePlay, kCount);

    // These overlays are made after both panels, so they are drawn above them, and the code popup
    // lies above the two result screens.
    game->resultWord = SpeakingScreens::MakeResultWord(root);
    game->resultPanel = SpeakingScreens::MakeResultPopup(root);
    game->dicJoinWithCode = BuildCodePopup(root);
    // Needs gamePlayPanel and scorePercent already on the game. It sets dictTagPopup and
    // dicPhonePopup in return.
    SpeakingPickerScene::Build(*game, mainPanel, root);
    SpeakingSmallScreens::Build(root, mainPanel, gamePlay, *game);
    // With all the parts above wired, the game may start. A part added after this line could be
    // missed by its start-up code.
    object->SetActive(true);
}

// Chooses between two screens. A home redirect without a SpeechLab cell gives the lab's panel; a
// redirect from such a cell, no redirect, or an unset redirect hook gives the speaking game. The
// hook is tested before it is called, since calling an empty one would fail.
void Build(engine::Scene scene) {
    // A lesson's speech-lab game brings its own panel over the scene; a home cell of the speaking
    // game opens the game itself.
    if (LoadingSceneManager::isHomeRedirect && LoadingSceneManager::isHomeRedirect() &&
        !DicSpeaking::SpeakingHomeCell()) {
        // The return after this call keeps the two screens from being built over each other.
        SpeechLabScene::Build(scene);
        return;
    }
    BuildSpeakingGame();
}

GameModule Module() {
    // The scene name is taken from the enumerator, so renaming that enumerator also changes the
    // scene this module answers to.
    return {.name = "SL",
            .scene = engine::EnumName(SceneName::SpeechLab),
            .build = &Build,
            .gameTypes = {"SL"},
            .templates = {SpeechLabAddOn::SpLManager::kTemplatePath},
            .registerTemplates = [] {
                // Registers what the lab's panel and its recorded-words screen clone. The speaking
                // game's letter and group templates are not listed here, as BuildPhonics registers
                // them when it needs them.
                SpeechLabTemplate::Register();
                WordRecordTemplate::Register();
            }};
}

} // namespace SpeakingGameScene
