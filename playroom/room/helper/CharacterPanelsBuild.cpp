/*
 * Builds the need panel and the character card under the room's display and connects them to it.
 * BuildCharacterPanels makes an inactive root, adds the Character_Helper and has the two builders
 * fill its fields; it then stores three callbacks in hud.parts, through which the display drives
 * the helper, and activates the root last. The lists are filled in index order, by character type,
 * need or card slot, so an entry's position tells what it belongs to.
 */
#include "playroom/room/helper/CharacterPanelsBuild.h"

#include "playroom/characters/CharacterNames.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/helper/CharacterShortHelper.h"
#include "playroom/room/helper/Character_Helper.h"

#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <utility>

namespace Zerezore3V {
namespace {

using QuorUI::RectLayout;

constexpr engine::Vector2 kNeedPanelAnchor{0.0f, 0.5f};
constexpr engine::Vector2 kCardAnchor{0.0f, 1.0f};
constexpr engine::Vector2 kNeedPanelSize{300.0f, 420.0f};
// Clear of the character icon at the top left corner.
constexpr float kCardX = 300.0f;
constexpr engine::Vector2 kCardSize{260.0f, 110.0f};
constexpr engine::Vector2 kGaugeSize{170.0f, 26.0f};
constexpr float kGaugeGap = 56.0f;
constexpr float kFirstGaugeY = 120.0f;
constexpr engine::Vector2 kNeedIcon{44.0f, 44.0f};
constexpr engine::Vector2 kStepButton{70.0f, 70.0f};
constexpr engine::Vector2 kCardIcon{90.0f, 90.0f};
constexpr engine::Vector2 kCardBar{130.0f, 20.0f};
constexpr engine::Vector2 kCardLabel{130.0f, 24.0f};
constexpr int kCardFont = 20;
constexpr engine::Color kHelperColour{1.0f, 1.0f, 1.0f, 0.9f};
constexpr engine::Color kFrameColour{0.35f, 0.35f, 0.4f, 1.0f};
engine::Image* PanelPicture(const std::string& name, engine::Transform* parent, const RectLayout& layout,
                            std::shared_ptr<engine::Sprite> sprite) {
    engine::Image* image = QuorUI::MakeImage(name, parent, layout);
    image->sprite(std::move(sprite));
    // These pictures are decoration: pointer hits pass through them, so they do not take taps
    // meant for what lies behind.
    image->raycastTarget(false);
    return image;
}

// A bar filled from the left inside its frame.
engine::Image* PanelBar(const std::string& name, engine::Transform* parent, const RectLayout& layout,
                        engine::Image** frame = nullptr) {
    engine::Image* outline =
        PanelPicture(name + "Frame", parent, layout, engine::Resources::Load<engine::Sprite>("UI/Panels/Round"));
    outline->color(kFrameColour);
    engine::Image* bar = PanelPicture(name, outline->transform(), QuorUI::Fill(),
                                      engine::Resources::Load<engine::Sprite>("UI/Panels/Round"));
    // With the filled type and the horizontal method, the fill amount alone shows how full a need
    // is, and the bar's rect stays as it is.
    bar->type(engine::Image::Type::Filled);
    bar->fillMethod(engine::Image::FillMethod::Horizontal);
    if (frame) *frame = outline;
    return bar;
}

engine::Button* StepButton(const std::string& name, engine::Transform* parent, float x,
                           std::shared_ptr<engine::Sprite> arrow) {
    // -(420 - 70) / 2 = -175 sets the button on the panel's lower edge, and the + 10 lifts it to
    // -165, leaving a margin of 10.
    engine::Button* button = QuorUI::MakeButton(
        name, parent, QuorUI::At({x, -(kNeedPanelSize.y - kStepButton.y) / 2.0f + 10.0f}, kStepButton));
    // The cast is unchecked and relies on MakeButton giving the button an Image as its target
    // graphic.
    static_cast<engine::Image*>(button->targetGraphic())->sprite(std::move(arrow));
    return button;
}

void BuildNeedPanel(Character_Helper& helper, const InterfaceControl& hud, engine::Transform* root) {
    // Anchored to the middle of the left edge and centred 150 to the left of it, so the 300 wide
    // panel starts out wholly beyond the edge.
    engine::Image* panel = QuorUI::MakeImage("NeedPanel", root,
                                             {.anchorMin = kNeedPanelAnchor,
                                              .anchorMax = kNeedPanelAnchor,
                                              .position = {-kNeedPanelSize.x / 2.0f, 0.0f},
                                              .size = kNeedPanelSize});
    panel->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Hud"));
    panel->color(kHelperColour);
    helper.outlinePanel = static_cast<engine::RectTransform*>(panel->transform());
    // The room's characters, one icon each; a type the room is not set for hides its icon.
    for (int type = 0; type <= static_cast<int>(CharacterType::Quibb); ++type) {
        const std::string name = CharacterName(static_cast<CharacterType>(type));
        // Steps of 40 for 36 wide icons leave gaps of 4: type 0 is at x -120, type 1 at -80.
        engine::Image* icon = QuorUI::MakeImage(
            name + "Icon", panel->transform(),
            QuorUI::At({-120.0f + 40.0f * static_cast<float>(type), kNeedPanelSize.y / 2.0f - 30.0f}, {36.0f, 36.0f}));
        // A type with no sprite still gets its icon object, so characterObjectIcons keeps one
        // entry per type and its index stays the type's number.
        if (static_cast<std::size_t>(type) < helper.characterSpriteIcons.size())
            icon->sprite(helper.characterSpriteIcons[static_cast<std::size_t>(type)]);
        icon->raycastTarget(false);
        helper.characterObjectIcons.emplace_back(icon->gameObject());
    }
    engine::RectTransform* status = QuorUI::MakeRect("Status", panel->transform(), QuorUI::Fill());
    helper.statusPanel = status->gameObject();
    // One gauge per need, beside the display's icon of the need.
    for (std::size_t need = 0; need < static_cast<std::size_t>(CharacterDailyLife::kNeedCount); ++need) {
        // Rows run downwards from the first: need 0 is at 120, need 1 at 64, need 2 at 8.
        const float y = kFirstGaugeY - kGaugeGap * static_cast<float>(need);
        const auto& icons = hud.NeedResources();
        // A need beyond the end of the display's list gets a picture without a sprite; its gauge
        // is still added, so progressBars stays indexed by need.
        PanelPicture("NeedIcon", status, QuorUI::At({-100.0f, y}, kNeedIcon),
                     need < icons.size() ? icons[need].icon : nullptr);
        helper.progressBars.emplace_back(PanelBar("Gauge", status, QuorUI::At({30.0f, y}, kGaugeSize)));
    }
    helper.outlineColorDefault = kFrameColour;
    helper.leftButton =
        StepButton("LeftButton", panel->transform(), -90.0f, engine::Resources::Load<engine::Sprite>("UI/Icons/left"));
    helper.rightButton =
        StepButton("RightButton", panel->transform(), 90.0f, engine::Resources::Load<engine::Sprite>("UI/Icons/right"));
    // Closed until the display's showNeed callback activates it.
    panel->gameObject()->SetActive(false);
}

CharacterShortHelper* BuildCard(Character_Helper& helper, engine::Transform* root) {
    engine::Image* back = QuorUI::MakeImage("CharacterCard", root,
                                            {.anchorMin = kCardAnchor,
                                             .anchorMax = kCardAnchor,
                                             .position = {kCardX, Character_Helper::kCardHiddenY},
                                             .size = kCardSize});
    back->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Hud"));
    back->color(kHelperColour);
    // The card is laid out before it wakes.
    back->gameObject()->SetActive(false);
    auto* card = back->gameObject()->AddComponent<CharacterShortHelper>();
    engine::Button* select =
        QuorUI::MakeButton("SelectCharacter", back->transform(), QuorUI::At({-75.0f, 0.0f}, kCardIcon));
    card->selectCharacterButton = select;
    card->icon = static_cast<engine::Image*>(select->targetGraphic());
    for (int slot = 0; slot < 2; ++slot) {
        // Slot 0 has its label at 30 and its bar at 6, slot 1 at -25 and -49: 55 between slots, 24
        // between a label and its bar.
        const float y = 30.0f - 55.0f * static_cast<float>(slot);
        engine::Text* label =
            QuorUI::MakeCentredLabel("NeedName", back->transform(), QuorUI::At({50.0f, y}, kCardLabel), kCardFont, {});
        card->progressTexts.emplace_back(label);
        card->progressImages.emplace_back(
            PanelBar("NeedBar", back->transform(), QuorUI::At({50.0f, y - 24.0f}, kCardBar)));
    }
    card->charHelper = &helper;
    // The root above is still inactive, so this only sets the card's own flag; the card wakes when
    // BuildCharacterPanels activates the root.
    back->gameObject()->SetActive(true);
    return card;
}

} // namespace

Character_Helper* BuildCharacterPanels(InterfaceControl& hud) {
    engine::RectTransform* root = QuorUI::MakeRect("CharacterHelper", hud.transform(), QuorUI::Fill());
    // Held inactive so that Character_Helper wakes with its panels, icons and callbacks already in
    // place.
    root->gameObject()->SetActive(false);
    auto* helper = root->gameObject()->AddComponent<Character_Helper>();
    // The display's faces of the characters, one per type that has one.
    helper->characterSpriteIcons = hud.characterSprites;
    // Must follow the copy of the sprites, which the icon loop reads from the helper and not from
    // the display.
    BuildNeedPanel(*helper, hud, root);
    helper->characterInfo = BuildCard(*helper, root);
    hud.characterNeedPanel = helper;
    // The card that comes back tells the selected character's needs again, unless the need panel
    // is open and tells them.
    hud.parts.showHideCharacterIcon = engine::BindTo(helper, [helper](bool isShow) {
        helper->ShowHideCharacterIcon(isShow);
        // activeSelf is the panel's own flag, so it tells open from closed whatever the state of
        // the objects above it.
        const bool panelOpen = helper->outlinePanel && helper->outlinePanel->gameObject()->activeSelf();
        if (isShow && !panelOpen && helper->characterInfo) helper->characterInfo->Show();
    });
    // The display opens the panel object before it slides the panel in.
    hud.parts.showNeed = engine::BindTo(helper, [helper](float duration, CharacterDailyLife::NeedType need) {
        if (helper->outlinePanel) helper->outlinePanel->gameObject()->SetActive(true);
        // The need is passed on as its number, matching the order in which the gauges were added.
        helper->Show(duration, static_cast<int>(need));
    });
    hud.parts.hideNeed = engine::BindTo(helper, [helper] { helper->Hide(); });
    root->gameObject()->SetActive(true);
    return helper;
}

} // namespace Zerezore3V
