#include "school/WexaCanvas.h"
#include "school/ScoreData.h"
#include "school/SummaryPanel.h"
#include "school/WexaNetworkManager.h"
#include "school/WaitingCover.h"
#include "seams/school/WexaAnalytics.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/PersistentOverlay.h"
#include "dictionary/DicScorePercent.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/SceneManager.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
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
constexpr engine::Vector2 kWordSize{800.0f, 44.0f};
constexpr float kWordSpacing = 6.0f;
constexpr const char* kWordTemplate = "Wexa/SummaryWord";

engine::Image* Filled(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout) {
    engine::Image* fill = QuorUI::MakeImage(name, parent, layout);
    fill->type(engine::Image::Type::Filled);
    fill->fillAmount(0.0f);
    fill->raycastTarget(false);
    return fill;
}

engine::Slider* Bar(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout) {
    auto* bar = QuorUI::MakeWith<engine::Slider>(name, parent, layout);
    bar->interactable(false);
    return bar;
}

// One word of the summary: the word and its gauge.
engine::GameObject* WordRow() {
    engine::RectTransform* row = QuorUI::MakeRect("Word", nullptr, kWordSize);
    auto* item = row->gameObject()->AddComponent<WordItem>();
    item->txtPhone = QuorUI::MakeText("Text", row, kWordText);
    engine::Image* fill = Filled("Gauge", row, kWordGauge);
    auto* gauge = fill->gameObject()->AddComponent<DicScorePercent>();
    gauge->fillImage = fill;
    item->dicScorePercent = gauge;
    return row->gameObject();
}

SummaryPanel* BuildSummary(engine::Transform* canvas) {
    engine::Image* page = QuorUI::MakeImage("SummaryPanel", canvas, kSummary);
    auto* panel = page->gameObject()->AddComponent<SummaryPanel>();
    engine::Transform* at = page->transform();
    panel->fillScoreImg = Filled("ScoreRing", at, kScoreRing);
    panel->piScoreText = QuorUI::MakeText("Score", at, kScore);
    panel->scoreSlider = Bar("BestBar", at, kBestBar);
    panel->scoreText = QuorUI::MakeText("Best", at, kBest);
    panel->averageSlider = Bar("AverageBar", at, kAverageBar);
    panel->averageText = QuorUI::MakeText("Average", at, kAverage);
    auto* words = QuorUI::MakeWith<engine::VerticalLayoutGroup>("Words", at, kWords);
    words->spacing(kWordSpacing);
    words->childControlHeight(false);
    words->childControlWidth(false);
    panel->wordList = words->transform();
    panel->wordItemPf = engine::ObjectTemplate::FindOrRegister(kWordTemplate, WordRow);
    page->gameObject()->SetActive(false);
    return panel;
}

} // namespace

void WexaCanvas::Create() {
    if (instance) return;
    engine::Canvas* canvas = QuorUI::MakeCanvas("WexaCanvas", kOverlayLayout, kSortingOrder);
    auto* overlay = canvas->gameObject()->AddComponent<WexaCanvas>();
    engine::Text* status = QuorUI::MakeText("Status", canvas->transform(), kStatus);
    status->raycastTarget(false);
    status->enabled(false);
    overlay->statusText = status;
    overlay->summaryPanel = BuildSummary(canvas->transform());
    overlay->rankConfirmButton = QuorUI::MakeButton("ConfirmButton", overlay->summaryPanel->transform(), kConfirm);
}

void WexaCanvas::Awake() { RegisterPersistentOverlay(instance, this); }

void WexaCanvas::Start() {
    LoadingSceneManager::OnStartLoadScene.Add(this, [this] { HideRanking(); });
    if (!rankConfirmButton) return;
    rankConfirmButton->onClick().AddListener(this, [this] {
        HideRanking();
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Click");
        if (engine::SceneManager::GetActiveScene().name() == engine::EnumName(SceneName::WexaHome)) return;
        if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::WexaHome);
    });
}

void WexaCanvas::ShowStatus() {
    if (!statusText) return;
    statusText->enabled(true);
    if (const auto& student = WexaDataCenter::SelectionStudent)
        statusText->text(student->name + " - " + student->school);
}

void WexaCanvas::HideRanking() {
    if (summaryPanel) summaryPanel->gameObject()->SetActive(false);
}

void WexaCanvas::ShowSummaryFormResult(const StudentAssignment& assignment) {
    WaitingCover(true);
    WexaNetworkManager::Instance()->GetAssignmentReport(
        assignment.assignment_id, engine::BindTo(this, [this, assignment](const std::string& json) {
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

} // namespace WEXA
