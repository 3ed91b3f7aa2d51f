/*
 * Builds the room panel and its cell in code and registers both as templates. RegisterPanel hands
 * over BuildPanel, which in turn registers BuildCell, so the cell's template is in place once a
 * panel has been built. Each builder creates the objects and stores them in the fields of
 * BGRoomManager or RoomPerItem, which work through those fields later. Parts made later under the
 * same parent are drawn over earlier ones, so the order of creation matters. The board and the
 * dialog both start hidden.
 */
#include "playroom/room/backgrounds/BGRoomManager.h"
#include "playroom/room/backgrounds/RoomBackgrounds.h"
#include "playroom/room/backgrounds/RoomPerItem.h"
#include "backend/localization/UILocalization.h"
#include "foundation/sound/SFXData.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UiLayout.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <utility>

namespace PlayRoom::RoomBackgrounds {
namespace {

using QuorUI::At;
using QuorUI::Fill;

// Above the room's interface and its quest panels, below the total rewards' card.
constexpr int kPanelOrder = 30;
constexpr const char* kCellTemplate = "Prefabs/RoomPanel/ItemRoom";
// The board with its row of cells, 140 apart so that their centres lie one path step apart.
constexpr QuorUI::RectLayout kBoard = At({0.0f, 0.0f}, {1200.0f, 560.0f});
// Three cells take 3 × 300 + 2 × 140 = 1180, which fits the row's width of 1200; a fourth would
// not fit at this size.
constexpr QuorUI::RectLayout kRow = At({0.0f, 0.0f}, {1200.0f, 340.0f});
constexpr engine::Vector2 kCellSize{300.0f, 300.0f};
// Derived from the path's step, 440 - 300 = 140, so a change of the cell's width keeps the centres
// one step apart.
constexpr float kCellGap = BGRoomManager::kCellStep - kCellSize.x;
// Both strips of the path start from this layout with a width of zero and show nothing until they
// are given one. Between the centres of three cells the path is 2 × 440 = 880 long.
constexpr QuorUI::RectLayout kRoad = At({0.0f, 0.0f}, {0.0f, 18.0f});
constexpr QuorUI::RectLayout kClose = At({530.0f, 210.0f}, {90.0f, 90.0f});
// A cell: the thumbnail over its title, the lock and the marker of the room in use in its corners.
constexpr QuorUI::RectLayout kThumbnail = At({0.0f, 30.0f}, {260.0f, 146.0f});
// Larger than the cell by 20 each way, so 10 stick out on every side as the frame of a selected
// cell.
constexpr QuorUI::RectLayout kBorder = At({0.0f, 0.0f}, {320.0f, 320.0f});
constexpr QuorUI::RectLayout kTitle = At({0.0f, -120.0f}, {280.0f, 44.0f});
// Takes nearly the same place as the title, so the two would overlap if both showed; BuildCell
// switches the description off.
constexpr QuorUI::RectLayout kDescription = At({0.0f, -125.0f}, {280.0f, 40.0f});
constexpr QuorUI::RectLayout kMarker = At({-120.0f, 120.0f}, {64.0f, 64.0f});
// Has the same centre as the thumbnail, so the lock covers the middle of the picture.
constexpr QuorUI::RectLayout kLock = At({0.0f, 30.0f}, {110.0f, 110.0f});
// The dialog: the current room and the new one side by side over its two buttons.
constexpr QuorUI::RectLayout kDialog = At({0.0f, 0.0f}, {900.0f, 460.0f});
// Both pictures keep the 16:9 shape of the backgrounds, as 360 × 9 / 16 is 202.5. The old room
// spans -390 to -30 and the new one 30 to 390, which leaves 60 between them.
constexpr QuorUI::RectLayout kOldRoom = At({-210.0f, 50.0f}, {360.0f, 202.0f});
constexpr QuorUI::RectLayout kNewRoom = At({210.0f, 50.0f}, {360.0f, 202.0f});
// Lies under the new room's picture, as the cancel button lies under the old one's.
constexpr QuorUI::RectLayout kConfirm = At({150.0f, -160.0f}, {240.0f, 80.0f});
constexpr QuorUI::RectLayout kCancel = At({-150.0f, -160.0f}, {240.0f, 80.0f});
constexpr int kFont = 26;

constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kBoardColour{1.0f, 0.96f, 0.86f, 1.0f};
constexpr engine::Color kRoadColour{0.8f, 0.74f, 0.62f, 1.0f};
constexpr engine::Color kFilledColour{0.98f, 0.72f, 0.2f, 1.0f};
constexpr engine::Color kBorderColour{0.3f, 0.65f, 0.95f, 1.0f};
constexpr engine::Color kConfirmColour{0.48f, 0.75f, 0.26f, 1.0f};
constexpr engine::Color kCancelColour{0.91f, 0.34f, 0.48f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.2f, 0.15f, 1.0f};

// The keys are spelled like the names declared for BgRoomSoundType; keep the two in step when a
// sound is added or renamed.
const std::pair<const char*, const char*> kSounds[] = {
    {"confirm", "Sounds/SFX/ok"}, {"choose", "Sounds/SFX/select"}, {"cancel", "Sounds/SFX/cancel"}};

std::shared_ptr<engine::Sprite> Load(const std::string& name) { return engine::Resources::Load<engine::Sprite>(name); }

engine::Image* Picture(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                       const std::string& sprite, engine::Color colour = engine::Color::white()) {
    engine::Image* image = QuorUI::MakeImage(name, parent, layout);
    // An empty name leaves the image without a sprite: the board, the road and the dialog are
    // plain colour, and the thumbnail and the two room pictures get theirs later.
    if (!sprite.empty()) image->sprite(Load(sprite));
    image->color(colour);
    // Decoration must not catch clicks, or a thumbnail would take them from the cell's button
    // beneath it.
    image->raycastTarget(false);
    return image;
}

// A label centred in its rectangle that shows the translation of the key its caller sets.
Localization::UILocalization* Label(const std::string& name, engine::Transform* parent,
                                    const QuorUI::RectLayout& layout) {
    engine::Text* text = QuorUI::MakeCentredLabel(name, parent, layout, kFont);
    text->color(kInk);
    // Returns the localization component rather than the text, so that a caller can set its Key;
    // BuildCell fetches the text from the same object.
    return text->gameObject()->AddComponent<Localization::UILocalization>();
}

engine::Button* Coloured(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                         engine::Color colour) {
    engine::Button* button = QuorUI::MakeButton(name, parent, layout);
    // The cast is unchecked and relies on MakeButton giving its button an Image as target graphic.
    auto* image = static_cast<engine::Image*>(button->targetGraphic());
    image->sprite(Load("UI/Button"));
    image->color(colour);
    return button;
}

engine::GameObject* BuildCell() {
    // The root has no parent, as it serves as a template. It comes from MakeImage and not from
    // Picture, which would switch off the clicks that the button needs.
    engine::Image* back = QuorUI::MakeImage("ItemRoom", nullptr, At({}, kCellSize));
    back->sprite(Load("UI/Panels/Slot"));
    engine::GameObject* object = back->gameObject();
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    engine::Button* button = object->AddComponent<engine::Button>();
    button->targetGraphic(back);
    auto* cell = object->AddComponent<RoomPerItem>();
    cell->roomBtn = button;
    engine::Image* border = Picture("Border", rect, kBorder, "UI/Panels/Slot", kBorderColour);
    // Keeps the border behind the thumbnail, the title and the marks, whatever is added to the
    // cell before it.
    border->transform()->SetAsFirstSibling();
    border->gameObject()->SetActive(false);
    cell->selectBgBorder = border->gameObject();
    cell->sprImg = Picture("Thumbnail", rect, kThumbnail, "");
    auto* title = Label("Title", rect, kTitle);
    cell->title_txt = title->GetComponent<engine::Text>();
    cell->text_title_UIlocallize = title;
    auto* description = Label("Description", rect, kDescription);
    cell->description_txt = description->GetComponent<engine::Text>();
    description->gameObject()->SetActive(false);
    cell->text_description_UIlocallize = description;
    engine::Image* lock = Picture("Lock", rect, kLock, "UI/Icons/lock");
    cell->slotLock = lock->gameObject();
    // A child of the lock that fills it, so the number appears and disappears with the lock.
    cell->slotLock_txt = QuorUI::MakeCentredLabel("Number", lock->transform(), Fill(), kFont, "");
    lock->gameObject()->SetActive(false);
    engine::Image* marker = Picture("CurrentRoom", rect, kMarker, "UI/Icons/star");
    marker->gameObject()->SetActive(false);
    cell->currentRoomImgObj = marker->gameObject();
    return object;
}

engine::GameObject* BuildPanel() {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("RoomPanel", kPanelOrder);
    // The manager sits on the canvas object, which is not deactivated here, so it stays active
    // while the board and the dialog are hidden.
    auto* manager = canvas->gameObject()->AddComponent<BGRoomManager>();
    manager->bgRoomSound = std::make_shared<SFXData>();
    // Loads the clips as the panel is built, in the order of the table.
    for (const auto& [key, clip] : kSounds)
        manager->bgRoomSound->data.push_back({key, engine::Resources::Load<engine::AudioClip>(clip)});

    // Covers the whole screen and is the parent of the board, so switching roomCanvas off hides
    // the shade, the path, the cells and the close button together.
    engine::Image* shade = QuorUI::MakeImage("RoomCanvas", canvas->transform(), Fill());
    shade->color(kShade);
    manager->roomCanvas = shade->gameObject();
    engine::Image* board = Picture("Board", shade->transform(), kBoard, "", kBoardColour);
    engine::Image* road = Picture("RoadBack", board->transform(), kRoad, "", kRoadColour);
    manager->line_BgRoadBack = static_cast<engine::RectTransform*>(road->transform());
    // Made after the back strip, so the filled part covers it and the rest of the path shows the
    // back's colour.
    engine::Image* filled = Picture("RoadFront", board->transform(), kRoad, "", kFilledColour);
    filled->type(engine::Image::Type::Filled);
    filled->fillMethod(engine::Image::FillMethod::Horizontal);
    manager->line_BgRoadFront = static_cast<engine::RectTransform*>(filled->transform());
    // Follows the two strips, so the cells hide the stretches of the path that run behind them.
    engine::RectTransform* row = QuorUI::MakeRect("Content", board->transform(), kRow);
    QuorUI::Arrange<engine::HorizontalLayoutGroup>(row, kCellGap);
    manager->itemsContentPanel = row;
    // An existing template of this name is used again, so building the panel twice does not
    // register the cell twice.
    manager->itemRoom = engine::ObjectTemplate::FindOrRegister(kCellTemplate, &BuildCell);
    engine::Button* close = QuorUI::MakeButton("CloseButton", board->transform(), kClose);
    static_cast<engine::Image*>(close->targetGraphic())->sprite(Load("UI/Icons/close"));
    manager->closeBtn = close;

    // A child of the canvas and not of the shade: it is drawn over the board and opens and closes
    // independently of roomCanvas.
    engine::Image* dialog = Picture("ConfirmPanel", canvas->transform(), kDialog, "", kBoardColour);
    // Undoes what Picture set, so that a click beside the dialog's buttons stops at the dialog and
    // does not reach a cell behind it.
    dialog->raycastTarget(true);
    manager->confirmPanelObj = dialog->gameObject();
    manager->oldBg = Picture("OldRoom", dialog->transform(), kOldRoom, "");
    manager->selectBg = Picture("NewRoom", dialog->transform(), kNewRoom, "");
    manager->confirmBtn = Coloured("ConfirmButton", dialog->transform(), kConfirm, kConfirmColour);
    // The key is looked up by the localization component, so the button's caption follows the
    // language.
    Label("Text", manager->confirmBtn->transform(), Fill())->Key = "Confirm";
    manager->cancelBtn = Coloured("CancelButton", dialog->transform(), kCancel, kCancelColour);
    Label("Text", manager->cancelBtn->transform(), Fill())->Key = "Cancel";
    // Hidden last, once every field is filled; an instance therefore starts closed and has to be
    // opened by its manager.
    dialog->gameObject()->SetActive(false);
    shade->gameObject()->SetActive(false);
    return canvas->gameObject();
}

} // namespace

// Passes the builder, not a finished panel. A repeated call finds the name registered and keeps
// the first entry.
void RegisterPanel() { engine::ObjectTemplate::FindOrRegister(BGRoomManager::kTemplate, &BuildPanel); }

} // namespace PlayRoom::RoomBackgrounds
