/*
 * Builds a picker's widgets in code, fills its row with one toggle item per picture, and turns a
 * tap into an index for listeners. Layout makes the frame and stores the item template; Create
 * copies that template into the row and wires each toggle; SetDefaultIndex then marks one copy and
 * moves the row. Create has to run before SetDefaultIndex is given an index of zero or more,
 * because the index is checked against the items that exist.
 */
#include "account/parentsettings/SelectImageItemPopup.h"

#include "account/panels/PanelLayout.h"
#include "account/parentsettings/ToggleImageItem.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <stdexcept>

namespace {

constexpr engine::Vector2 kItemSize{180, 220};

// One item: a background that is the toggle's graphic, a pointer, the
// picture and the caption below it.
engine::GameObject* BuildItem() {
    using namespace PanelLayout;
    auto* background = QuorUI::MakeWith<engine::Image>("Item", nullptr, kItemSize);
    auto* toggle = background->gameObject()->AddComponent<engine::Toggle>();
    toggle->targetGraphic(background);
    // Off from the start, so a new row has nothing chosen until SetDefaultIndex or a tap.
    toggle->SetIsOnWithoutNotify(false);
    auto* item = background->gameObject()->AddComponent<ToggleImageItem>();
    item->background = background;
    item->targer = toggle;
    engine::RectTransform* pointer =
        QuorUI::MakeRect("Pointer", background->transform(), QuorUI::At({0, 125}, {40, 30}));
    item->pointer = pointer->gameObject();
    item->img = QuorUI::MakeImage("Image", background->transform(), QuorUI::At({0, 20}, {150, 150}));
    item->text = QuorUI::MakeText("Caption", background->transform(), QuorUI::At({0, -85}, {170, 40}));
    return background->gameObject();
}

} // namespace

SelectImageItemPopup* SelectImageItemPopup::Build(engine::Transform* parent) {
    engine::RectTransform* root = QuorUI::MakeRect("SelectImageItemPopup", parent, {1280, 720});
    auto* popup = root->gameObject()->AddComponent<SelectImageItemPopup>();
    Layout(*popup, root);
    return popup;
}

// Kept apart from Build so that a derived picker can put its own component on root and still get
// the same widgets.
void SelectImageItemPopup::Layout(SelectImageItemPopup& popup, engine::RectTransform* root) {
    using namespace PanelLayout;
    popup.closeBtn = MakeButton("Close", root, {80, 80}, {580, 300});
    auto* scroll = QuorUI::MakeWith<engine::ScrollRect>("Scroll", root, {1100, 260});
    auto* view = QuorUI::MakeWith<engine::Mask>("Viewport", scroll->transform(), {1100, 260})->rectTransform();
    // The mask clips to the graphic on its own object, so the viewport needs an image.
    view->gameObject()->AddComponent<engine::Image>();
    auto* row = QuorUI::MakeWith<engine::HorizontalLayoutGroup>("Content", view, {1100, 260});
    engine::RectTransform* rowRect = row->rectTransform();
    // The row grows to the right from the viewport's left edge.
    rowRect->anchorMin({0, 0.5f});
    rowRect->anchorMax({0, 0.5f});
    rowRect->pivot({0, 0.5f});
    rowRect->anchoredPosition({0, 0});
    // Above and below, 20 + 220 + 20 gives 260, the height of the viewport, so an item fills the
    // row exactly.
    row->padding(engine::RectOffset(20, 20, 20, 20));
    row->spacing(20);
    // With control and expansion off, the group only positions the items and each keeps its 180 by
    // 220 size. SetDefaultIndex counts on equal widths.
    row->childControlWidth(false);
    row->childControlHeight(false);
    row->childForceExpandWidth(false);
    row->childForceExpandHeight(false);
    // The row is as wide as its items, so the scroll area can reach the last one.
    row->gameObject()->AddComponent<engine::ContentSizeFitter>()->horizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* group = row->gameObject()->AddComponent<engine::ToggleGroup>();
    // No choice at all is a valid state, which a negative default index relies on.
    group->allowSwitchOff(true);
    scroll->viewport(view);
    scroll->content(rowRect);
    scroll->vertical(false);
    popup.viewport = view;
    popup.content = rowRect;
    popup.item = engine::ObjectTemplate("ToggleImageItem", &BuildItem);
    root->gameObject()->SetActive(false);
}

void SelectImageItemPopup::Start() {
    // Closing this way raises no OnSelection, so the earlier choice stands.
    closeBtn->onClick().AddListener([this] { Hide(); });
}

void SelectImageItemPopup::Create(const Sprites& sprites, const std::vector<std::string>& texts) {
    for (const auto& old : list)
        if (old) engine::Object::Destroy(old->gameObject());
    // Emptied at once, so list holds only the new items even while the old objects are still in
    // the row.
    list.clear();
    auto* group = content->GetComponent<engine::ToggleGroup>();
    for (size_t i = 0; i < sprites.size(); ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(item, content.get());
        copy->SetActive(true);
        auto* entry = copy->GetComponent<ToggleImageItem>();
        if (group) entry->targer->group(group);
        // Destroyed items leave the row at the end of the frame; by the time
        // an item is tapped its position among the row's children is i.
        entry->targer->onValueChanged.AddListener(copy, [this, copy](bool isOn) {
            // A toggle going off, because another was picked or it was tapped again, reports
            // nothing and leaves the picker open.
            if (!isOn) return;
            SoundClick("SFX_ClickApply");
            // When three items are replaced, the first new one is child 3 until the frame ends and
            // child 0 afterwards, so the position is read at the tap and not stored here.
            OnSelection.Invoke(copy->transform()->GetSiblingIndex());
            Hide();
        });
        // Pictures beyond the end of texts get an empty caption.
        entry->Setup(sprites[i], i < texts.size() ? texts[i] : std::string());
        list.emplace_back(entry);
    }
}

void SelectImageItemPopup::SetDefaultIndex(int32_t index) {
    // The size is cast to a signed type because an unsigned comparison would turn -1 into a huge
    // number and throw. On an empty list, -1 passes and 0 throws.
    if (index >= static_cast<int32_t>(list.size()))
        throw std::out_of_range("SetDefaultIndex: index " + std::to_string(index) + " of " +
                                std::to_string(list.size()) + " items");
    if (index < 0) return;
    ToggleImageItem& chosen = *list[static_cast<size_t>(index)];
    // Done silently, since a notification would run the tap listener, report a choice and close
    // the picker.
    chosen.targer->SetIsOnWithoutNotify(true);
    const auto* layout = content->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    const float margins = layout ? static_cast<float>(layout->padding().horizontal()) : 0.0f;
    const float spacing = layout ? layout->spacing() : 0.0f;
    const float width = chosen.GetComponent<engine::RectTransform>()->rect().width;
    const float i = static_cast<float>(index);
    // The row's left edge is placed so that the item's right edge ends one right padding short of
    // the viewport's. For index 5 the sum is 180 * 6 + 40 + 20 * 5 = 1220, so a viewport of 1100
    // puts the row at -120; the item ends at 1200 in the row and at 1080 in the viewport.
    content->anchoredPosition({viewport->rect().width - (width * (i + 1) + margins + spacing * i), 0});
}
