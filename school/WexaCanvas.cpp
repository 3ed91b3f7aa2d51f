/*
 * Builds the school overlay in code and opens its two summaries from server answers. Create makes
 * the canvas, the status line and both panels, which start hidden. ShowSummaryFormResult needs one
 * request, the class report; ShowSummaryFormAssignment asks for the report and then for the
 * student's attempts. Each answer is parsed before a panel is activated and filled, so an
 * unreadable one is logged and opens nothing. The callbacks are bound to the overlay and carry
 * copies of what they need, since the caller's arguments may be gone by then.
 */
#include "school/WexaCanvas.h"
#include "school/ScoreData.h"
#include "school/RankItem.h"
#include "school/StudyItem.h"
#include "school/SummaryForAssignmentPanel.h"
#include "school/SummaryPanel.h"
#include "school/WexaStorage.h"
#include "school/WexaNetworkManager.h"
#include "school/WaitingCover.h"
#include "school/WexaDataCenter.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/PersistentOverlay.h"
#include "backend/storage/LocalDataPlayer.h"
#include "dictionary/DicScorePercent.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/SceneManager.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace WEXA {

namespace {

constexpr engine::Vector2 kOverlayLayout{1280.0f, 720.0f};
constexpr QuorUI::RectLayout kStatus = QuorUI::At({0.0f, 330.0f}, {700.0f, 50.0f});
constexpr QuorUI::RectLayout kSummary = QuorUI::At({0.0f, 0.0f}, {900.0f, 620.0f});
constexpr QuorUI::RectLayout kScoreRing = QuorUI::At({-280.0f, 140.0f}, {200.0f, 200.0f});
constexpr QuorUI::RectLayout kScore = QuorUI::At({-280.0f, 140.0f}, {200.0f, 60.0f});
constexpr QuorUI::RectLayout kBestBar = QuorUI::At({120.0f, 200.0f}, {400.0f, 30.0f});
constexpr QuorUI::RectLayout kBest = QuorUI::At({370.0f, 200.0f}, {100.0f, 40.0f});
constexpr QuorUI::RectLayout kAverageBar = QuorUI::At({120.0f, 100.0f}, {400.0f, 30.0f});
constexpr QuorUI::RectLayout kAverage = QuorUI::At({370.0f, 100.0f}, {100.0f, 40.0f});
constexpr QuorUI::RectLayout kWords = QuorUI::At({0.0f, -120.0f}, {800.0f, 260.0f});
constexpr QuorUI::RectLayout kConfirm = QuorUI::At({0.0f, -270.0f}, {200.0f, 60.0f});
constexpr QuorUI::RectLayout kWordText = QuorUI::At({-150.0f, 0.0f}, {300.0f, 40.0f});
constexpr QuorUI::RectLayout kWordGauge = QuorUI::At({200.0f, 0.0f}, {300.0f, 30.0f});
// With the spacing of 6 a row repeats every 50 units: five rows take 244 of the 260 units kWords
// gives them, six would need 294.
constexpr engine::Vector2 kWordSize{800.0f, 44.0f};
constexpr float kWordSpacing = 6.0f;
constexpr const char* kWordTemplate = "Wexa/SummaryWord";
constexpr const char* kRankTemplate = "Wexa/RankLine";
constexpr engine::Vector2 kRankSize{780.0f, 48.0f};
constexpr QuorUI::RectLayout kRankIcon = QuorUI::At({-350.0f, 0.0f}, {44.0f, 44.0f});
constexpr QuorUI::RectLayout kRankAvatar = QuorUI::At({-290.0f, 0.0f}, {44.0f, 44.0f});
constexpr QuorUI::RectLayout kRankName = QuorUI::At({-60.0f, 0.0f}, {360.0f, 44.0f});
constexpr QuorUI::RectLayout kRankScore = QuorUI::At({300.0f, 0.0f}, {120.0f, 44.0f});
// Only the position of this layout is used; the size comes with the row made from the rank
// template.
constexpr QuorUI::RectLayout kRankMe = QuorUI::At({0.0f, -105.0f}, kRankSize);
// The x values of the two tabs equal kChosenTabX and kOtherTabX, so the built state already
// matches a chosen word tab. Switching tabs rewrites x but leaves the y values given here.
constexpr QuorUI::RectLayout kWordTab = QuorUI::At({70.0f, 250.0f}, {140.0f, 50.0f});
constexpr QuorUI::RectLayout kRankTab = QuorUI::At({90.0f, 190.0f}, {140.0f, 50.0f});
constexpr QuorUI::RectLayout kSummaryCard = QuorUI::At({320.0f, 170.0f}, {180.0f, 200.0f});
// The ranking's pictures: icons of the first three ranks and five backgrounds, the last of
// which serves every further rank.
constexpr const char* kRankIcons[] = {"Wexa/Rank/rank_1", "Wexa/Rank/rank_2", "Wexa/Rank/rank_3"};
constexpr const char* kRankBackgrounds[] = {"Wexa/Rank/bg_1", "Wexa/Rank/bg_2", "Wexa/Rank/bg_3", "Wexa/Rank/bg_4",
                                            "Wexa/Rank/bg_5"};

engine::Image* Filled(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout) {
    engine::Image* fill = QuorUI::MakeImage(name, parent, layout);
    // fillAmount has an effect only on an image of the Filled type. The fill starts empty and
    // grows as the scores count up.
    fill->type(engine::Image::Type::Filled);
    fill->fillAmount(0.0f);
    fill->raycastTarget(false);
    return fill;
}

engine::Slider* Bar(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout) {
    auto* bar = QuorUI::MakeWith<engine::Slider>(name, parent, layout);
    // The slider serves as a gauge, so the user must not be able to drag it.
    bar->interactable(false);
    return bar;
}

// One word of the summary: the word and its gauge.
engine::GameObject* WordRow() {
    // Built without a parent because it is the model for a template; the copies get the word list
    // as their parent.
    engine::RectTransform* row = QuorUI::MakeRect("Word", nullptr, kWordSize);
    auto* item = row->gameObject()->AddComponent<WordItem>();
    item->txtPhone = QuorUI::MakeText("Text", row, kWordText);
    engine::Image* fill = Filled("Gauge", row, kWordGauge);
    // The gauge sits on the very image it fills.
    auto* gauge = fill->gameObject()->AddComponent<DicScorePercent>();
    gauge->fillImage = fill;
    item->dicScorePercent = gauge;
    return row->gameObject();
}

// The parts both summaries have: the three scores and the list of words.
template <typename Panel>
Panel* BuildSummary(const std::string& name, engine::Transform* canvas) {
    engine::Image* page = QuorUI::MakeImage(name, canvas, kSummary);
    auto* panel = page->gameObject()->AddComponent<Panel>();
    engine::Transform* at = page->transform();
    panel->fillScoreImg = Filled("ScoreRing", at, kScoreRing);
    panel->piScoreText = QuorUI::MakeText("Score", at, kScore);
    panel->scoreSlider = Bar("BestBar", at, kBestBar);
    panel->scoreText = QuorUI::MakeText("Best", at, kBest);
    panel->averageSlider = Bar("AverageBar", at, kAverageBar);
    panel->averageText = QuorUI::MakeText("Average", at, kAverage);
    auto* words = QuorUI::MakeWith<engine::VerticalLayoutGroup>("Words", at, kWords);
    words->spacing(kWordSpacing);
    // The layout group only places the rows. With child control on, it would override the size
    // each row brings along.
    words->childControlHeight(false);
    words->childControlWidth(false);
    panel->wordList = words->transform();
    // Both summaries pass through here with the same name, so the second one finds the template
    // that the first registered.
    panel->wordItemPf = engine::ObjectTemplate::FindOrRegister(kWordTemplate, WordRow);
    // The page stays hidden until an answer has arrived to fill it.
    page->gameObject()->SetActive(false);
    return panel;
}

// One line of the ranking: the rank's icon or number, the name, the score and its background.
engine::GameObject* RankRow() {
    engine::Image* row = QuorUI::MakeImage("Rank", nullptr, QuorUI::At({0.0f, 0.0f}, kRankSize));
    row->raycastTarget(false);
    auto* item = row->gameObject()->AddComponent<RankItem>();
    item->bgImage = row;
    item->rankIcon = QuorUI::MakeImage("RankIcon", row->transform(), kRankIcon);
    // Icon and number share one place, since a line shows one or the other.
    item->rankNumber = QuorUI::MakeText("RankNumber", row->transform(), kRankIcon);
    item->avatarImage = QuorUI::MakeImage("Avatar", row->transform(), kRankAvatar);
    item->nameText = QuorUI::MakeText("Name", row->transform(), kRankName);
    item->scoreText = QuorUI::MakeText("Score", row->transform(), kRankScore);
    // The order of both lists matters: they are filled from the first rank downwards.
    for (const char* key : kRankIcons) item->spritesRank.push_back(engine::Resources::Load<engine::Sprite>(key));
    for (const char* key : kRankBackgrounds) item->spritesBg.push_back(engine::Resources::Load<engine::Sprite>(key));
    return row->gameObject();
}

SummaryForAssignmentPanel* BuildAssignmentSummary(engine::Transform* canvas) {
    auto* panel = BuildSummary<SummaryForAssignmentPanel>("SummaryAssignmentPanel", canvas);
    engine::Transform* at = panel->transform();
    // The group sits on the word list alone, so the three scores stay visible whichever tab is
    // chosen.
    panel->wordTable = panel->wordList->gameObject()->AddComponent<engine::CanvasGroup>();
    // Takes the same area as the word list, so the tabs swap the tables in place. Being made
    // later, it lies above the words, which is why the hidden table must not block input.
    auto* ranks = QuorUI::MakeWith<engine::CanvasGroup>("RankTable", at, kWords);
    panel->rankTable = ranks;
    // The extra level lets ProcessRank shorten the list from below without moving the own line,
    // which hangs on the table itself.
    auto* scroll = QuorUI::MakeRect("RankScroll", ranks->transform(), QuorUI::Fill());
    panel->scrollRankObj = scroll;
    auto* list = QuorUI::MakeWith<engine::VerticalLayoutGroup>("RankList", scroll, QuorUI::Fill());
    list->childControlHeight(false);
    list->childControlWidth(false);
    panel->rankList = list->transform();
    panel->rankPf = engine::ObjectTemplate::FindOrRegister(kRankTemplate, RankRow);
    // The own line is one lasting copy of the rank template. It is not entered in active, so a new
    // Setup refills it instead of destroying it.
    engine::GameObject* me = engine::Object::Instantiate(panel->rankPf, ranks->transform());
    me->name("RankMe");
    // The cast relies on the template's root being a UI object, as the image made in RankRow is.
    static_cast<engine::RectTransform*>(me->transform())->anchoredPosition(kRankMe.position);
    panel->meRankObj = me;
    panel->rankMe = me->GetComponent<RankItem>();
    // The buttons have to be in place before the panel's Start runs, since it connects only those
    // it finds.
    panel->wordBtn = QuorUI::MakeButton("WordTab", at, kWordTab);
    panel->rankBtn = QuorUI::MakeButton("RankTab", at, kRankTab);
    panel->acceptBtn = QuorUI::MakeButton("AcceptButton", at, kConfirm);
    engine::GameObject* card = StudyItem::Card(at, kSummaryCard);
    panel->studyItem = card->GetComponent<StudyItem>();
    return panel;
}

} // namespace

void WexaCanvas::Create() {
    // A second call while an overlay exists does nothing, so callers need not check first.
    if (instance) return;
    engine::Canvas* canvas = QuorUI::MakeCanvas("WexaCanvas", kOverlayLayout, kSortingOrder);
    auto* overlay = canvas->gameObject()->AddComponent<WexaCanvas>();
    engine::Text* status = QuorUI::MakeText("Status", canvas->transform(), kStatus);
    status->raycastTarget(false);
    // The status line stays off until ShowStatus turns it on.
    status->enabled(false);
    overlay->statusText = status;
    overlay->summaryPanel = BuildSummary<SummaryPanel>("SummaryPanel", canvas->transform());
    overlay->summaryAssignment = BuildAssignmentSummary(canvas->transform());
    // As a child of the summary panel, the button appears and disappears with it.
    overlay->rankConfirmButton = QuorUI::MakeButton("ConfirmButton", overlay->summaryPanel->transform(), kConfirm);
}

// Hands over the same instance that Create tests.
void WexaCanvas::Awake() { RegisterPersistentOverlay(instance, this); }

void WexaCanvas::Start() {
    // The overlay outlives a scene change, so an open summary would otherwise stay on top of the
    // next scene.
    LoadingSceneManager::OnStartLoadScene.Add(this, [this] { HideRanking(); });
    if (!rankConfirmButton) return;
    rankConfirmButton->onClick().AddListener(this, [this] {
        HideRanking();
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Click");
        // On the school home, closing the panel is enough. The test compares names, so the
        // enumerator WexaHome has to be spelled like the scene.
        if (engine::SceneManager::GetActiveScene().name() == engine::EnumName(SceneName::WexaHome)) return;
        if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::WexaHome);
    });
}

void WexaCanvas::ShowStatus() {
    if (!statusText) return;
    // The line is switched on before the data is looked up, so without a live data centre or a
    // chosen student it shows the text it already had.
    statusText->enabled(true);
    if (!WexaDataCenter::IsLive()) return;
    if (const auto& student = WexaDataCenter::Instance()->SelectionStudent)
        statusText->text(student->name + " - " + student->school);
}

void WexaCanvas::HideRanking() {
    // Affects the summary after a practice; the assignment summary is closed by its own accept
    // button. The word items remain until the next Setup.
    if (summaryPanel) summaryPanel->gameObject()->SetActive(false);
}

void WexaCanvas::ShowSummaryFormResult(const StudentAssignment& assignment) {
    WaitingCover(true);
    WexaNetworkManager::Instance()->GetAssignmentReport(
        assignment.assignment_id, engine::BindTo(this, [this, assignment](const std::string& json) {
            // The cover is lifted before the answer is parsed, so the early returns below cannot
            // leave the screen covered.
            WaitingCover(false);
            auto report = engine::JsonUtility::FromJson<ScoreData>(json);
            if (!report) {
                engine::Debug::LogError("WexaCanvas: the class report cannot be read: " + report.error());
                return;
            }
            if (!summaryPanel) return;
            summaryPanel->gameObject()->SetActive(true);
            summaryPanel->Setup(assignment, assignment.student_id, *report);
        }));
}

void WexaCanvas::ShowSummaryFormAssignment(const AssignmentData& data, const std::string& student_id) {
    WexaStorage::SendUnsent();
    WaitingCover(true);
    WexaNetworkManager::Instance()->GetAssignmentReport(
        data._id, engine::BindTo(this, [this, data, student_id](const std::string& json) {
            // The cover spans the first request; the second one runs without it.
            WaitingCover(false);
            auto report = engine::JsonUtility::FromJson<ScoreData>(json);
            if (!report) {
                engine::Debug::LogError("WexaCanvas: the class report cannot be read: " + report.error());
                return;
            }
            WexaNetworkManager::Instance()->GetAssignmentReportByStudent(
                data._id, student_id,
                engine::BindTo(this, [this, data, student_id, report = *report](const std::string& text) {
                    auto attempts = engine::JsonUtility::FromJson<std::vector<StudentAssignment>>(text);
                    if (!attempts) {
                        engine::Debug::LogError("WexaCanvas: the attempts cannot be read: " + attempts.error());
                        return;
                    }
                    // The last entry counts as the latest attempt, so this depends on the order of
                    // the answer. A student without attempts gets a default StudentAssignment, and
                    // the panel still opens with the best score and the class average.
                    const StudentAssignment last = attempts->empty() ? StudentAssignment{} : attempts->back();
                    if (!summaryAssignment) return;
                    summaryAssignment->gameObject()->SetActive(true);
                    auto user = LocalDataPlayer::WexaUserData();
                    // student_id comes from the caller, as a default attempt does not carry it.
                    // The ranking is enabled for a teacher; missing user data counts as no teacher
                    // and hides the tab.
                    summaryAssignment->Setup(last, student_id, report, user && user->IsTeacher());
                    summaryAssignment->SetupStudyItem(data);
                }));
        }));
}

// The component sits on the canvas object, so the status line and both summaries go with it.
void WexaCanvas::Dispose() { engine::Object::Destroy(gameObject()); }

} // namespace WEXA
