/*
 * Colours the tabs of a panel, switches their notification dots and wires the panel's buttons. A
 * selected tab repaints its own icon and label, while the group turns off the dot at the selected
 * index. Other code lights a dot through the panel, which forwards to the group. Start attaches
 * the listeners, so the tab sound and the close button work only after it has run.
 */
#include "home/scene/NavigationPanel.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/ColorExtensions.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

template <typename T>
T* OfChild(const engine::Transform* parent, int index) {
    // A missing child gives null instead of an out-of-range lookup: with one child, index 1 stops
    // here because 1 <= 1.
    if (parent->childCount() <= index) return nullptr;
    return parent->GetChild(index)->GetComponent<T>();
}

} // namespace

engine::Image* NavTabButton::icon() {
    // A reference set beforehand wins; otherwise the child is looked up on first use and kept.
    if (!_icon) _icon = OfChild<engine::Image>(transform(), 0);
    return _icon.get();
}

engine::Text* NavTabButton::text() {
    if (!_text) _text = OfChild<engine::Text>(transform(), 1);
    return _text.get();
}

void NavTabButton::Select() {
    TabButton::Select();
    Paint("#9349E8", "#6E6F72");
}

void NavTabButton::Deselect() {
    TabButton::Deselect();
    Paint("#B3B3B3", "#9A9A99");
}

void NavTabButton::Paint(const char* iconHex, const char* textHex) {
    if (engine::Image* image = icon()) image->color(ColorExtensions::HexToColor(iconHex));
    if (engine::Text* label = text()) label->color(ColorExtensions::HexToColor(textHex));
}

void NavTabGroup::ShowNotification(int i, bool isOn) {
    // A group may have fewer dots than tabs. The negative test comes before the cast, which would
    // turn -1 into a huge index.
    if (i < 0 || i >= static_cast<int>(notificationIcon.size()) || !notificationIcon[static_cast<std::size_t>(i)]) return;
    notificationIcon[static_cast<std::size_t>(i)]->SetActive(isOn);
}

void NavTabGroup::OnTabSelected(Quor::TabSystem::TabButton* button) {
    TabGroup::OnTabSelected(button);
    ShowNotification(TabIndex(), false);
}

NavigationPanel* NavigationPanel::Instance() {
    if (!_Instance) _Instance = engine::Object::FindObjectOfType<NavigationPanel>();
    return _Instance.get();
}

void NavigationPanel::ShowNotification(int i) {
    if (tabGroup) tabGroup->ShowNotification(i, true);
}

void NavigationPanel::OnChangeIndex(int) { QuorUI::PlayNamedSound("SFX_ClickSelect"); }

void NavigationPanel::Start() {
    if (tabGroup) tabGroup->onSelectedIndex.AddListener([this](int index) { OnChangeIndex(index); });
    if (closeButton)
        closeButton->onClick().AddListener([this] {
            Hide();
            SoundClick("SFX_ClickCancel");
        });
    // Read once at start, so a later change of the mode does not show or hide this tab.
    if (announceButton) announceButton->gameObject()->SetActive(!LocalDataPlayer::ChangeMode());
}
