/*
 * Builds the mini-chat page in code: a hidden page object that carries the panel, with two scroll
 * grids below it whose controllers get a template for their tiles. One generic helper assembles
 * either grid and hands it back inactive. The page builder then switches on the lesson grid alone
 * and stores both controllers in the panel, which later swaps them. The tile functions are not
 * called here but passed by address to the templates.
 */
#include "home/minichat/MiniChatBuilder.h"

#include "home/minichat/MCGridControllers.h"
#include "home/minichat/MiniChatPanel.h"
#include "home/playground/PlaygroundBuilders.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace newLearningPath {

namespace {

// The grids' frames and tiles are plausible sizes; the look is the scene's.
constexpr engine::Vector2 kPageSize{1280.0f, 720.0f};
constexpr engine::Vector2 kGridSize{1100.0f, 520.0f};
constexpr engine::Vector2 kLessonTile{300.0f, 225.0f};
constexpr engine::Vector2 kActivityTile{240.0f, 240.0f};
// Three lesson tiles and two gaps of 40 take 3 * 300 + 2 * 40 = 980 of the grid's width of 1100.
constexpr int kLessonColumns = 3;
// Four activity tiles and three gaps take 4 * 240 + 3 * 40 = 1080 of 1100, so a fifth column would
// not fit.
constexpr int kActivityColumns = 4;

engine::GameObject* BuildLessonTile() {
    engine::RectTransform* tile = QuorUI::MakeRect("MCLessonItem", nullptr, kLessonTile);
    auto* background = tile->gameObject()->AddComponent<engine::Image>();
    tile->gameObject()->AddComponent<engine::Button>();
    auto* element = tile->gameObject()->AddComponent<MCLessonItemElement>();
    element->bgColor = background;
    auto* picture = QuorUI::MakeWith<engine::RawImage>("Image", tile, {kLessonTile.x, kLessonTile.y - 50.0f});
    // Touches must fall through the picture and the name to the background, which shares its
    // object with the button.
    picture->raycastTarget(false);
    element->img = picture;
    auto* name = QuorUI::MakeWith<engine::Text>("Text", tile, {kLessonTile.x, 50.0f});
    // With centred anchor and pivot, -225 / 2 + 25 = -87.5 puts the 50 high name flush with the
    // tile's lower edge.
    name->rectTransform()->anchoredPosition({0.0f, -kLessonTile.y / 2 + 25.0f});
    name->raycastTarget(false);
    element->text = name;
    return tile->gameObject();
}

engine::GameObject* BuildActivityTile() {
    // The activity tile is the chat room tile with one more component, so a change to
    // BuildChatRoomItem shows here too.
    engine::GameObject* tile = BuildChatRoomItem();
    tile->AddComponent<MCActivityItemElement>();
    return tile;
}

// A vertical scroll view of `columns` columns whose grid controller makes
// its tiles from `tile`.
template <typename Controller>
Controller* BuildGrid(const std::string& name, engine::Transform* parent, int columns, engine::Vector2 cell,
                      engine::ObjectTemplate tile) {
    engine::RectTransform* view = QuorUI::MakeRect(name, parent, kGridSize);
    // The controller wakes once its template is set.
    view->gameObject()->SetActive(false);
    // Alpha 0 keeps the image invisible while it still catches drags that start between the tiles.
    view->gameObject()->AddComponent<engine::Image>()->color({1, 1, 1, 0});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal(false);
    scroll->movementType(engine::ScrollRect::MovementType::Clamped);
    engine::RectTransform* viewport = QuorUI::MakeRect("Viewport", view, kGridSize);
    scroll->viewport(viewport);
    // The content starts without height; anchored and pivoted at its top edge, it grows downwards
    // as rows are added.
    engine::RectTransform* content = QuorUI::MakeRect("Content", viewport, {kGridSize.x, 0.0f});
    content->anchorMin({0.5f, 1.0f});
    content->anchorMax({0.5f, 1.0f});
    content->pivot({0.5f, 1.0f});
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize(cell);
    grid->spacing({40.0f, 40.0f});
    grid->constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->constraintCount(columns);
    scroll->content(content);
    auto* controller = view->gameObject()->AddComponent<Controller>();
    controller->Template = std::move(tile);
    // Three rows of tiles and one row of space elements: 9 and 3 for the lessons, 12 and 4 for the
    // activities.
    controller->ElementsPoolCapacity = columns * 3;
    controller->SpaceElementsPoolCapacity = columns;
    return controller;
}

} // namespace

engine::GameObject* BuildMiniChatPage(engine::Transform* parent) {
    engine::GameObject* page = QuorUI::MakeRect("MiniChatPanel", parent, kPageSize)->gameObject();
    // Switched off before the panel is added, so the panel does not wake until the page is shown,
    // when both grid fields are set.
    page->SetActive(false);
    auto* panel = page->AddComponent<MiniChatPanel>();
    engine::Transform* root = page->transform();
    auto* lessons = BuildGrid<MCLessonGridController>("LessonGrid", root, kLessonColumns, kLessonTile,
                                                      engine::ObjectTemplate("MCLessonItem", &BuildLessonTile));
    // This sets only the grid's own flag; it becomes active in the scene together with the page.
    // The activity grid stays off until a lesson is selected.
    lessons->gameObject()->SetActive(true);
    panel->lessonGridController = lessons;
    panel->activityGridController =
        BuildGrid<MCActivityGridController>("ActivityGrid", root, kActivityColumns, kActivityTile,
                                            engine::ObjectTemplate("MCActivityItem", &BuildActivityTile));
    return page;
}

} // namespace newLearningPath
