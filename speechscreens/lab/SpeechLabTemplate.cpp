/*
 * Builds the speech-lab panel and its rows and tiles in code and registers them as named
 * templates. Build makes the root with its manager, the round and the buttons, then has
 * BuildResult and BuildLibrary add the two overlays; the parts hand their components to the
 * manager, which ties them together. The root is switched off before the manager is added, so the
 * references are complete before the panel comes into use. WordRow and PhonicRow also serve the
 * speaking game's result screens, so a change to a row shows there too.
 */
#include "speechscreens/lab/SpeechLabTemplate.h"
#include "speechscreens/lab/LabLayouts.h"
#include "speechscreens/lab/SpLGame.h"
#include "speechscreens/lab/SpLLibraryGridController.h"
#include "speechscreens/lab/SpLLibraryPanel.h"
#include "speechscreens/lab/SpLManager.h"
#include "speechscreens/lab/SpLResult.h"
#include "speechscreens/lab/SpLResultItem.h"
#include "speechscreens/lab/WordRecordManager.h"

#include "speechscreens/buttons/SpeakButtonTemplates.h"

#include "dictionary/DicScorePercent.h"
#include "dictionary/DictProgressBar.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace SpeechLabTemplate {

namespace {

using namespace SpeechLabAddOn;

// The panel on the app's 1280 x 720 layout.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// Offsets count from the centre of the 1280 x 720 panel, so the visible x runs from -640 to 640
// and y from -360 to 360. The two corner buttons, 100 wide at 440 and 560, leave 20 between them
// and end at 610.
constexpr QuorUI::RectLayout kProgress = QuorUI::At({0.0f, 320.0f}, {800.0f, 30.0f});
constexpr QuorUI::RectLayout kPicture = QuorUI::At({0.0f, 90.0f}, {360.0f, 360.0f});
constexpr QuorUI::RectLayout kWord = QuorUI::At({0.0f, -140.0f}, {600.0f, 80.0f});
constexpr engine::Vector2 kMicRest{0.0f, -260.0f};
constexpr QuorUI::RectLayout kLibraryButton = QuorUI::At({560.0f, 300.0f}, {100.0f, 100.0f});
constexpr QuorUI::RectLayout kRecordsButton = QuorUI::At({440.0f, 300.0f}, {100.0f, 100.0f});
// The result popup and its parts.
constexpr QuorUI::RectLayout kResultWord = QuorUI::At({0.0f, 280.0f}, {600.0f, 70.0f});
constexpr QuorUI::RectLayout kGauge = QuorUI::At({-380.0f, 120.0f}, {300.0f, 40.0f});
constexpr QuorUI::RectLayout kGaugeText = QuorUI::At({-380.0f, 60.0f}, {200.0f, 60.0f});
constexpr QuorUI::RectLayout kCountTime = QuorUI::At({-380.0f, -40.0f}, {120.0f, 60.0f});
constexpr QuorUI::RectLayout kRows = QuorUI::At({200.0f, 0.0f}, {640.0f, 520.0f});
constexpr QuorUI::RectLayout kContinue = QuorUI::At({-380.0f, -260.0f}, {240.0f, 90.0f});
// Same place as kContinue: the two are meant to show one at a time, and BuildResult starts with
// this one off.
constexpr QuorUI::RectLayout kDone = QuorUI::At({-380.0f, -260.0f}, {240.0f, 90.0f});
constexpr float kRowSpacing = 8.0f;
// One result row.
constexpr engine::Vector2 kRowSize{640.0f, 60.0f};
// Across a row 640 wide the parts cover -308 to -252, -240 to -40, -30 to 230 and 240 to 320, so
// the percentage ends at the row's right edge. Without a picture the other parts keep their
// places.
constexpr QuorUI::RectLayout kRowPicture = QuorUI::At({-280.0f, 0.0f}, {56.0f, 56.0f});
constexpr QuorUI::RectLayout kRowWord = QuorUI::At({-140.0f, 0.0f}, {200.0f, 56.0f});
constexpr QuorUI::RectLayout kRowBar = QuorUI::At({100.0f, 0.0f}, {260.0f, 24.0f});
constexpr QuorUI::RectLayout kRowScore = QuorUI::At({280.0f, 0.0f}, {80.0f, 56.0f});
// The tag library.
constexpr QuorUI::RectLayout kGrid = QuorUI::At({0.0f, -20.0f}, {1100.0f, 560.0f});
constexpr QuorUI::RectLayout kCloseLibrary = QuorUI::At({580.0f, 310.0f}, {80.0f, 80.0f});
constexpr engine::Vector2 kTile{240.0f, 240.0f};
constexpr QuorUI::RectLayout kTileCover = QuorUI::At({0.0f, 20.0f}, {200.0f, 180.0f});
constexpr QuorUI::RectLayout kTileCaption = QuorUI::At({0.0f, -100.0f}, {220.0f, 40.0f});
// Four tiles of 240 with three gaps of 30 take 1050 of the grid's 1100; a fifth column would need
// 1320.
constexpr int kTileColumns = 4;
constexpr float kTileSpacing = 30.0f;

// The fill of the progress bar and the score gauge.
constexpr engine::Color kFill{0.48f, 0.75f, 0.26f, 1.0f};
// FindOrRegister goes by these names, so each kind of row needs its own, even the topic and phonic
// rows, which are built alike.
constexpr const char* kRowTemplate = "SpeechLab/ResultRow";
constexpr const char* kTopicTemplate = "SpeechLab/TopicRow";
constexpr const char* kPhonicTemplate = "SpeechLab/PhonicRow";
constexpr const char* kTileTemplate = "SpeechLab/TagTile";

std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("Sounds/SFX/" + name);
}

// A row: picture (word rows only), text, bar and percentage.
engine::GameObject* BuildRow(const std::string& name, bool withPicture) {
    // Built without a parent, as the code that copies the row chooses where it goes.
    engine::RectTransform* root = QuorUI::MakeRect(name, nullptr, kRowSize);
    auto* item = root->gameObject()->AddComponent<SpLResultItem>();
    if (withPicture) {
        item->img = QuorUI::MakeImage("Picture", root, kRowPicture);
        item->img->raycastTarget(false);
    }
    item->wordText = QuorUI::MakeText("Word", root, kRowWord);
    item->slider = QuorUI::MakeWith<engine::Slider>("Bar", root, kRowBar);
    item->scoreText = QuorUI::MakeText("Score", root, kRowScore);
    // Off while it serves as a template; SpeechLabResultWord::Build, for one, switches its copy on
    // after Setup.
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

engine::GameObject* BuildTile() {
    engine::Button* button = QuorUI::MakeButton("TagTile", nullptr, kTile);
    button->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    auto* tile = button->gameObject()->AddComponent<SpLLibraryItemElement>();
    tile->selectBtn = button;
    tile->img = QuorUI::MakeWith<engine::RawImage>("Cover", button->transform(), kTileCover);
    // Cover and caption lie over the button, so they must let touches through to it.
    tile->img->raycastTarget(false);
    tile->text = QuorUI::MakeText("Caption", button->transform(), kTileCaption);
    tile->text->raycastTarget(false);
    return button->gameObject();
}

void BuildResult(SpLManager& manager, engine::Transform* root) {
    engine::RectTransform* popup = QuorUI::MakeRect("ResultPopup", root, QuorUI::Fill());
    // Hidden by place and not by switching off, unlike the library: the popup starts at the
    // manager's kHidden offset and stays switched on itself.
    popup->anchoredPosition({0.0f, SpLManager::kHidden});
    popup->gameObject()->AddComponent<engine::Image>()->sprite(
        engine::Resources::Load<engine::Sprite>("Backgrounds/SpeechLab"));
    auto* result = popup->gameObject()->AddComponent<SpLResult>();
    result->wordText = QuorUI::MakeText("Word", popup, kResultWord);
    engine::Image* fill = QuorUI::MakeImage("Gauge", popup, kGauge);
    fill->type(engine::Image::Type::Filled);
    fill->fillAmount(0.0f);
    fill->color(kFill);
    // DicScorePercent sits on the bar and gets both the bar and the number, so the popup deals
    // with one object for the two.
    auto* gauge = fill->gameObject()->AddComponent<DicScorePercent>();
    gauge->fillImage = fill;
    gauge->percentText = QuorUI::MakeText("GaugeText", popup, kGaugeText);
    result->scorePercent = gauge;
    result->countTimeText = QuorUI::MakeText("CountTime", popup, kCountTime);
    result->rowList = LabLayouts::Rows("Rows", popup, kRows, kRowSpacing);
    result->itemPf = WordRow();
    result->itemTopicPf =
        engine::ObjectTemplate::FindOrRegister(kTopicTemplate, [] { return BuildRow("TopicRow", false); });
    result->itemPhonicPf = PhonicRow();
    result->continueBtn = QuorUI::MakeButton("ContinueButton", popup, kContinue);
    result->doneBtn = QuorUI::MakeButton("DoneButton", popup, kDone);
    for (engine::Button* button : {result->continueBtn.get(), result->doneBtn.get()})
        button->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    result->doneBtn->gameObject()->SetActive(false);
    // No Chinese praise recordings of our own: the English ones stand in.
    result->perfect = result->perfectChi = Sound("praise_perfect");
    result->goodJob = result->goodJobChi = Sound("praise_good");
    result->normal = result->normalChi = Sound("praise_normal");
    result->tryAgain = result->tryAgainChi = Sound("praise_try");
    result->clipResultStar = Sound("result_star");
    manager.resultPanel = result;
}

void BuildLibrary(SpLManager& manager, engine::Transform* root) {
    engine::RectTransform* panel = QuorUI::MakeRect("Library", root, QuorUI::Fill());
    // Switched off before its components are added, so that it is not running while it is still
    // being put together.
    panel->gameObject()->SetActive(false);
    panel->gameObject()->AddComponent<engine::Image>()->sprite(
        engine::Resources::Load<engine::Sprite>("Backgrounds/SpeechLab"));
    auto* library = panel->gameObject()->AddComponent<SpLLibraryPanel>();
    engine::RectTransform* content = LabLayouts::ScrollContent("TagGrid", panel, kGrid);
    // ScrollContent returns the innermost rect, and two steps up is the scroll view itself. The
    // controller goes there and the grid on the content, so a change of nesting in LabLayouts has
    // to be followed here.
    engine::GameObject* view = content->parent()->parent()->gameObject();
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize(kTile);
    grid->spacing({kTileSpacing, kTileSpacing});
    grid->constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->constraintCount(kTileColumns);
    auto* controller = view->AddComponent<SpLLibraryGridController>();
    controller->Template = engine::ObjectTemplate::FindOrRegister(kTileTemplate, BuildTile);
    // Twelve tiles, three rows. A view 560 high never touches more: a fourth row would need two
    // whole tiles and three gaps, 2 x 240 + 3 x 30 = 570. Work this out again when kGrid, kTile or
    // kTileSpacing changes.
    controller->ElementsPoolCapacity = kTileColumns * 3;
    controller->SpaceElementsPoolCapacity = kTileColumns;
    library->gridController = controller;
    engine::Button* close = QuorUI::MakeButton("CloseLibrary", panel, kCloseLibrary);
    close->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/back"));
    // The handler keeps a reference to the manager, which must live as long as the button; both
    // belong to the same root.
    close->onClick().AddListener([&manager] { manager.HideLibrary(); });
    manager.library = library;
}

engine::GameObject* Build() {
    engine::RectTransform* root = QuorUI::MakeRect("SpeechLebAddOn", nullptr, kLayout);
    // kLayout is the size to start from; stretching lets the panel follow the canvas it is put
    // under.
    QuorUI::Stretch(root);
    root->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<engine::Image>()->sprite(
        engine::Resources::Load<engine::Sprite>("Backgrounds/SpeechLab"));
    auto* manager = root->gameObject()->AddComponent<SpLManager>();

    engine::Image* progress = QuorUI::MakeImage("Progress", root, kProgress);
    progress->type(engine::Image::Type::Filled);
    progress->fillAmount(0.0f);
    progress->color(kFill);
    auto* bar = progress->gameObject()->AddComponent<DictProgressBar>();
    bar->fillImage = progress;
    manager->dictProgressBar = bar;

    // Picture, word and microphone sit under one rect, so the round can be handled as a unit apart
    // from the corner buttons.
    engine::RectTransform* round = QuorUI::MakeRect("Round", root, QuorUI::Fill());
    auto* game = round->gameObject()->AddComponent<SpLGame>();
    game->imgCard = QuorUI::MakeImage("Picture", round, kPicture);
    game->imgCard->preserveAspect(true);
    game->wordText = QuorUI::MakeText("Word", round, kWord);
    game->speakButton = SpeakButtonTemplates::MakeSttButtonV2("Mic", round, kMicRest);
    manager->gamePanel = game;

    // The tag library's star and the recorded words' speaker.
    engine::Button* open = QuorUI::MakeButton("LibraryButton", root, kLibraryButton);
    open->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/star"));
    open->onClick().AddListener([manager] { manager->ShowLibrary(); });
    // The child's recorded words open over the panel.
    engine::Button* records = QuorUI::MakeButton("RecordsButton", root, kRecordsButton);
    records->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/speaker"));
    records->onClick().AddListener([root] { WordRecordManager::Open(root); });

    // Added last, as later siblings are drawn over earlier ones: result and library must cover the
    // round and the corner buttons.
    BuildResult(*manager, root);
    BuildLibrary(*manager, root);
    return root->gameObject();
}

} // namespace

engine::ObjectTemplate WordRow() {
    return engine::ObjectTemplate::FindOrRegister(kRowTemplate, [] { return BuildRow("WordRow", true); });
}

// Serves the lab's popup and the one-word result. SpeechLabResultWord looks for the SpLResultItem
// that BuildRow puts on the row; without it the row would get neither text nor score.
engine::ObjectTemplate PhonicRow() {
    return engine::ObjectTemplate::FindOrRegister(kPhonicTemplate, [] { return BuildRow("PhonicRow", false); });
}

// The name comes from SpLManager, so a lookup by kTemplatePath and this builder cannot drift
// apart.
engine::ObjectTemplate Register() { return engine::ObjectTemplate::FindOrRegister(SpLManager::kTemplatePath, Build); }

} // namespace SpeechLabTemplate
