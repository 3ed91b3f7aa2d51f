#pragma once
#include "foundation/ui/TabGroup.h"
#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

// A tab of the navigation panel that marks its state by the colours of its
// icon and text.
class NavTabButton : public Quor::TabSystem::TabButton {
public:
    engine::Ref<engine::Image> _icon;  // unset: the image of the first child
    engine::Ref<engine::Text> _text;   // unset: the text of the second child

    engine::Image* icon();
    engine::Text* text();

    void Select() override;
    void Deselect() override;

private:
    void Paint(const char* iconHex, const char* textHex);
};

// The navigation panel's tabs, with one notification dot per tab index; a
// selected tab's dot goes out.
class NavTabGroup : public Quor::TabSystem::TabGroup {
public:
    std::vector<engine::Ref<engine::GameObject>> notificationIcon;

    void ShowNotification(int i, bool isOn);
    void OnTabSelected(Quor::TabSystem::TabButton* button) override;
};

// The slide-in panel of the home page opened by the topic navigation button.
class NavigationPanel : public UIPanelBehaviour {
public:
    static NavigationPanel* Instance();

    engine::Ref<NavTabGroup> tabGroup;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<NavTabButton> announceButton;

    void ShowNotification(int i);
    void OnChangeIndex(int index);

protected:
    void Start() override;

private:
    static inline engine::Ref<NavigationPanel> _Instance;
};
