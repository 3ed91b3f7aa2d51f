#include "home/scene/HomeScene.h"

#include "account/panels/ProfilePanel.h"
#include "account/panels/SettingPanel.h"
#include "account/popups/SharePopup.h"
#include "foundation/ui/TabGroup.h"
#include "home/minichat/MiniChatBuilder.h"
#include "home/page/HomePageBuilder.h"
#include "home/playground/PlaygroundBuilders.h"
#include "home/scene/GameManager.h"
#include "home/scene/HomePanels.h"
#include "home/scene/NavigationPanel.h"
#include "home/scene/TabControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace newLearningPath {

namespace {

// The layout is the scene's own: a 1280 x 720 landscape screen, header along
// the top, bottom bar along the bottom, each control at its own place.
engine::GameObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                         engine::Vector2 size) {
    auto* obj = engine::GameObject::CreateWith<engine::RectTransform>(name);
    auto* rect = static_cast<engine::RectTransform*>(obj->transform());
    if (parent) rect->SetParent(parent, false);
    rect->anchoredPosition(position);
    rect->sizeDelta(size);
    return obj;
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 position) {
    engine::GameObject* obj = Rect(name, parent, position, {100.0f, 60.0f});
    obj->AddComponent<engine::Image>();
    return obj->AddComponent<engine::Button>();
}

engine::Canvas* MakeCanvas(const std::string& name, int order) {
    auto* obj = engine::GameObject::CreateWith<engine::RectTransform>(name);
    auto* canvas = obj->AddComponent<engine::Canvas>();
    canvas->sortingOrder(order);
    obj->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

// A slot for a panel another part of the app owns; hidden until opened.
engine::GameObject* Slot(const std::string& name, engine::Transform* parent, const PanelSeam& seam, bool active) {
    engine::GameObject* obj = Rect(name, parent, {0.0f, 0.0f}, {1280.0f, 720.0f});
    obj->SetActive(active);
    seam.Build(*obj);
    return obj;
}

SharePopup* BuildSharePopup(engine::Transform* canvas) {
    engine::GameObject* obj = Rect("SharePopup", canvas, {0.0f, 0.0f}, {1280.0f, 720.0f});
    obj->SetActive(false);
    auto* popup = obj->AddComponent<SharePopup>();
    popup->btn = MakeButton("ShareBtn", obj->transform(), {0.0f, -100.0f});
    popup->close = MakeButton("CloseBtn", obj->transform(), {560.0f, 300.0f});
    return popup;
}

void BuildBottomBar(engine::Transform* canvas, GameManager& manager) {
    engine::GameObject* bar = Rect("TabMenu", canvas, {0.0f, -320.0f}, {1280.0f, 80.0f});
    auto* group = bar->AddComponent<Quor::TabSystem::TabGroup>();
    manager.tabGroup = group;
    auto* control = bar->AddComponent<TabControl>();
    const char* tabs[] = {"HomePageTab", "MiniChatTab", "PlaygroundTab"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* tab = Rect(tabs[i], bar->transform(), {-560.0f + 120.0f * static_cast<float>(i), 0.0f},
                                       {100.0f, 60.0f});
        tab->AddComponent<engine::Image>();
        auto* button = tab->AddComponent<Quor::TabSystem::TabButton>();
        button->tabGroup = group;
        group->tabButtons.emplace_back(button);
    }
    control->homePageBtn = group->tabButtons[0]->gameObject();
    control->minichatBtn = group->tabButtons[1]->gameObject();
    control->playgroundBtn = group->tabButtons[2]->gameObject();
    engine::Transform* row = bar->transform();
    control->chatRoomBtn = MakeButton("ChatRoomBtn", row, {0.0f, 0.0f});
    control->liveClassBtn = MakeButton("LiveClassBtn", row, {120.0f, 0.0f});
    control->NewliveClassBtn = MakeButton("NewLiveClassBtn", row, {240.0f, 0.0f});
    control->pronunciationBtn = MakeButton("PronunciationBtn", row, {360.0f, 0.0f});
    control->shortStoryBtn = MakeButton("ShortStoryBtn", row, {480.0f, 0.0f});
    control->liveSteamBtn = MakeButton("LiveStreamBtn", row, {600.0f, 0.0f});
}

void BuildHeader(engine::Transform* canvas, GameManager& manager) {
    manager.navigationTopicBtn = MakeButton("NavigationTopicBtn", canvas, {-560.0f, 320.0f});
    manager.tutorialBtn = MakeButton("TutorialBtn", canvas, {-440.0f, 320.0f});
    engine::Button* inbox = MakeButton("InboxBtn", canvas, {440.0f, 320.0f});
    manager.inboxButton = inbox;
    engine::GameObject* badge = Rect("InboxNoti", inbox->transform(), {40.0f, 20.0f}, {20.0f, 20.0f});
    badge->AddComponent<engine::Image>()->raycastTarget(false);
    manager.inboxNoti = badge;
    manager.sideMunuBtn = MakeButton("SideMenuBtn", canvas, {560.0f, 320.0f});
    auto* gem = Rect("GemText", canvas, {300.0f, 320.0f}, {120.0f, 60.0f})->AddComponent<engine::Text>();
    gem->raycastTarget(false);
    manager.gemText = gem;
}

NavigationPanel* BuildNavigationPanel(engine::Transform* canvas) {
    engine::GameObject* obj = Rect("NavigationPanel", canvas, {0.0f, 0.0f}, {1280.0f, 720.0f});
    obj->SetActive(false);
    auto* panel = obj->AddComponent<NavigationPanel>();
    engine::GameObject* tabs = Rect("NavTabs", obj->transform(), {0.0f, 300.0f}, {1280.0f, 80.0f});
    panel->tabGroup = tabs->AddComponent<NavTabGroup>();
    panel->closeButton = MakeButton("CloseBtn", obj->transform(), {560.0f, 300.0f});
    engine::GameObject* announce = Rect("AnnounceTab", tabs->transform(), {-400.0f, 0.0f}, {100.0f, 60.0f});
    announce->AddComponent<engine::Image>();
    auto* tab = announce->AddComponent<NavTabButton>();
    tab->tabGroup = panel->tabGroup;
    panel->tabGroup->tabButtons.emplace_back(tab);
    panel->announceButton = tab;
    return panel;
}

} // namespace

void HomeScene::Build(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();

    engine::Canvas* main = MakeCanvas("CanvasNewUI", 0);
    manager->canvasNewUI = main;
    engine::Transform* mainRoot = main->transform();
    manager->homePagePanel = BuildHomePagePanel(mainRoot);
    manager->miniChatPanel = BuildMiniChatPage(mainRoot);
    manager->playgroundContentManager = BuildPlaygroundPage(mainRoot);
    BuildHeader(mainRoot, *manager);
    BuildBottomBar(mainRoot, *manager);

    engine::Canvas* panels = MakeCanvas("CanvasUI", 10);
    engine::Transform* panelRoot = panels->transform();
    manager->canvasUI = panelRoot;
    manager->profilePanel = newUI::ProfilePanel::Build(panelRoot);
    manager->settingPanel = newUI::SettingPanel::Build(panelRoot);
    manager->sharePopup = BuildSharePopup(panelRoot);
    manager->navIslandsPanel = Slot("NavIslandsPanel", panelRoot, HomePanels::navIslands, false);
    manager->m_InboxScript = Slot("InboxPanel", panelRoot, HomePanels::inbox, false);
    manager->_npPanel = BuildNavigationPanel(panelRoot);

    engine::Canvas* popups = MakeCanvas("CanvasUI2", 30);
    manager->canvasUI2 = popups;
    manager->newsPopup = Slot("NewsPopup", popups->transform(), HomePanels::news, false);
}

} // namespace newLearningPath
