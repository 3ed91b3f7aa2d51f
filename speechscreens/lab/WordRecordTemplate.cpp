/*
 * Builds the recorded-words panel in code and registers it as an object template. Build lays out
 * the panel and hands its containers, buttons and the tile and row templates to WordRecordManager,
 * which later instantiates those templates once per tile or word. The three roots are left
 * inactive, so the code that copies them fills the copy first and then activates it. Register has
 * to run before WordRecordManager::Open, which only looks the panel up by its path.
 */
#include "speechscreens/lab/WordRecordTemplate.h"
#include "speechscreens/lab/LabLayouts.h"
#include "speechscreens/lab/WordRecordManager.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace WordRecordTemplate {

namespace {

constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// Wide enough for the four tiles in one line: 4 x 250 plus 3 gaps of 20 is 1060 of 1100. A fifth
// tile would need 1330 and wrap.
constexpr QuorUI::RectLayout kTiles = QuorUI::At({0.0f, 230.0f}, {1100.0f, 160.0f});
constexpr engine::Vector2 kTile{250.0f, 150.0f};
constexpr float kTileSpacing = 20.0f;
constexpr QuorUI::RectLayout kTileScore = QuorUI::At({0.0f, 25.0f}, {230.0f, 70.0f});
constexpr QuorUI::RectLayout kTileStandard = QuorUI::At({0.0f, -40.0f}, {230.0f, 50.0f});
// As wide as a row. With 60 per row and a gap of 6, six rows and part of a seventh fit into the
// height of 420.
constexpr QuorUI::RectLayout kList = QuorUI::At({0.0f, -90.0f}, {900.0f, 420.0f});
constexpr engine::Vector2 kRow{900.0f, 60.0f};
constexpr float kRowSpacing = 6.0f;
constexpr QuorUI::RectLayout kRowWord = QuorUI::At({-250.0f, 0.0f}, {360.0f, 56.0f});
constexpr QuorUI::RectLayout kRowScore = QuorUI::At({150.0f, 0.0f}, {160.0f, 56.0f});
constexpr QuorUI::RectLayout kRowRepeat = QuorUI::At({370.0f, 0.0f}, {120.0f, 56.0f});
constexpr QuorUI::RectLayout kLoadMore = QuorUI::At({0.0f, -320.0f}, {260.0f, 70.0f});
constexpr QuorUI::RectLayout kExit = QuorUI::At({580.0f, 310.0f}, {80.0f, 80.0f});

constexpr const char* kTileTemplate = "WordRecord/Tile";
constexpr const char* kRowTemplate = "WordRecord/Row";

engine::GameObject* BuildTile() {
    engine::RectTransform* root = QuorUI::MakeRect("RecordTile", nullptr, kTile);
    root->gameObject()->AddComponent<engine::Image>();
    auto* tile = root->gameObject()->AddComponent<Recorder>();
    tile->scoreText = QuorUI::MakeText("Score", root, kTileScore);
    tile->standardText = QuorUI::MakeText("Standard", root, kTileStandard);
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

engine::GameObject* BuildRow() {
    engine::RectTransform* root = QuorUI::MakeRect("WordRow", nullptr, kRow);
    auto* row = root->gameObject()->AddComponent<WordRecorder>();
    row->word = QuorUI::MakeText("Word", root, kRowWord);
    row->scoreText = QuorUI::MakeText("Score", root, kRowScore);
    // No listener is added here, as it would belong to the template; WordRecorder::Start adds one
    // on each copy, bound to that copy.
    row->repeatBtn = QuorUI::MakeButton("RepeatButton", root, kRowRepeat);
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

engine::GameObject* Build() {
    engine::RectTransform* root = QuorUI::MakeRect("WordRecordPanel", nullptr, kLayout);
    QuorUI::Stretch(root);
    // Stays inactive in the template; Open activates the copy it makes.
    root->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<engine::Image>();
    auto* manager = root->gameObject()->AddComponent<WordRecordManager>();

    engine::RectTransform* tiles = QuorUI::MakeRect("Tiles", root, kTiles);
    auto* grid = tiles->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // The grid forces its cell size on its children, so it must equal the size for which the
    // tile's two texts were placed.
    grid->cellSize(kTile);
    grid->spacing({kTileSpacing, kTileSpacing});
    manager->records = tiles;
    manager->recordClone = engine::ObjectTemplate::FindOrRegister(kTileTemplate, BuildTile);

    engine::RectTransform* content = LabLayouts::ScrollContent("WordList", root, kList);
    LabLayouts::StackRows(content, kRowSpacing);
    // Rows go into the scrolled content, not the list's frame, so that they are stacked and move
    // with it.
    manager->words = content;
    manager->wordRecordClone = engine::ObjectTemplate::FindOrRegister(kRowTemplate, BuildRow);

    manager->loadMoreBtn = QuorUI::MakeButton("LoadMoreButton", root, kLoadMore);
    manager->exitBtn = QuorUI::MakeButton("ExitButton", root, kExit);
    return root->gameObject();
}

} // namespace

// Uses the same path constant that Open looks up, so the two cannot drift apart.
engine::ObjectTemplate Register() {
    return engine::ObjectTemplate::FindOrRegister(WordRecordManager::kTemplatePath, Build);
}

} // namespace WordRecordTemplate
