#include "home/scene/HomeScene.h"

#include "account/panels/ProfilePanel.h"
#include "account/panels/SettingPanel.h"
#include "account/parentsettings/PopupDeletePanel.h"
#include "account/popups/SharePopup.h"
#include "account/welcome/NotifyIcon.h"
#include "backend/startup/GameConfig.h"
#include "foundation/ui/TabGroup.h"
#include "foundation/ui/UiBuild.h"
#include "home/islands/IslandsBuilders.h"
#include "home/islands/NavIslandsPanel.h"
#include "home/islands/TopicSelectPanel.h"
#include "home/minichat/MiniChatBuilder.h"
#include "home/newhome/CellGroupAnimateController.h"
#include "home/newhome/NewHomeBuilders.h"
#include "home/oneclick/OneClickBuilder.h"
#include "home/page/HomePageBuilder.h"
#include "home/playground/PlaygroundBuilders.h"
#include "home/scene/GameManager.h"
#include "home/scene/HomeAccountPanels.h"
#include "home/scene/HomePanels.h"
#include "home/scene/NavigationPanel.h"
#include "home/scene/TabControl.h"
#include "learning/entry/NewsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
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

// Buttons of the scene are 100 x 60.
constexpr engine::Vector2 kButtonSize{100.0f, 60.0f};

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
    control->chatRoomBtn = QuorUI::MakeButton("ChatRoomBtn", row, kButtonSize, {0.0f, 0.0f});
    control->liveClassBtn = QuorUI::MakeButton("LiveClassBtn", row, kButtonSize, {120.0f, 0.0f});
    control->NewliveClassBtn = QuorUI::MakeButton("NewLiveClassBtn", row, kButtonSize, {240.0f, 0.0f});
    control->pronunciationBtn = QuorUI::MakeButton("PronunciationBtn", row, kButtonSize, {360.0f, 0.0f});
    control->shortStoryBtn = QuorUI::MakeButton("ShortStoryBtn", row, kButtonSize, {480.0f, 0.0f});
    control->liveSteamBtn = QuorUI::MakeButton("LiveStreamBtn", row, kButtonSize, {600.0f, 0.0f});
}

void BuildHeader(engine::Transform* canvas, GameManager& manager) {
    manager.navigationTopicBtn = QuorUI::MakeButton("NavigationTopicBtn", canvas, kButtonSize, {-560.0f, 320.0f});
    manager.tutorialBtn = QuorUI::MakeButton("TutorialBtn", canvas, kButtonSize, {-440.0f, 320.0f});
    engine::Button* inbox = QuorUI::MakeButton("InboxBtn", canvas, kButtonSize, {440.0f, 320.0f});
    manager.inboxButton = inbox;
    engine::GameObject* badge = Rect("InboxNoti", inbox->transform(), {40.0f, 20.0f}, {20.0f, 20.0f});
    badge->AddComponent<engine::Image>()->raycastTarget(false);
    badge->AddComponent<NotifyIcon>();
    manager.inboxNoti = badge;
    manager.sideMunuBtn = QuorUI::MakeButton("SideMenuBtn", canvas, kButtonSize, {560.0f, 320.0f});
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
    panel->closeButton = QuorUI::MakeButton("CloseBtn", obj->transform(), kButtonSize, {560.0f, 300.0f});
    engine::GameObject* announce = Rect("AnnounceTab", tabs->transform(), {-400.0f, 0.0f}, {100.0f, 60.0f});
    announce->AddComponent<engine::Image>();
    auto* tab = announce->AddComponent<NavTabButton>();
    tab->tabGroup = panel->tabGroup;
    panel->tabGroup->tabButtons.emplace_back(tab);
    panel->announceButton = tab;
    // The topic selection is the panel's page: a chosen group closes the panel.
    IslandsBuilders::BuildTopicSelectPanel(obj->transform())->navigationPanel = panel;
    return panel;
}

NewsPopup* BuildNewsPopup(engine::Transform* canvas) {
    engine::GameObject* obj = Rect("NewsPopup", canvas, {0.0f, 0.0f}, {900.0f, 600.0f});
    obj->SetActive(false);
    auto* news = obj->AddComponent<NewsPopup>();
    news->img = Rect("Image", obj->transform(), {0.0f, 60.0f}, {800.0f, 400.0f})->AddComponent<engine::Image>();
    news->text = Rect("Text", obj->transform(), {0.0f, -180.0f}, {800.0f, 80.0f})->AddComponent<engine::Text>();
    news->btn = QuorUI::MakeButton("GoBtn", obj->transform(), kButtonSize, {0.0f, -250.0f});
    news->close = QuorUI::MakeButton("CloseBtn", obj->transform(), kButtonSize, {400.0f, 260.0f});
    return news;
}

// The island route map: the row of islands, asleep until the panel first slides in.
NavIslandsPanel* BuildNavIslandsPanel(engine::Transform* canvas) {
    engine::GameObject* obj = Rect("NavIslandsPanel", canvas, {0.0f, 0.0f}, {1280.0f, 720.0f});
    obj->SetActive(false);
    auto* panel = obj->AddComponent<NavIslandsPanel>();
    IslandsBuilders::BuildIslands(obj->transform());
    panel->closeBtn = QuorUI::MakeButton("CloseBtn", obj->transform(), kButtonSize, {560.0f, 300.0f});
    return panel;
}

// The inbox badge follows the open home scene controller's new-message flag.
void ConnectInboxBadge() {
    NotifyIcon::isNewMessage = [] {
        auto* home = engine::Object::FindObjectOfType<GameManager>(true);
        return home && home->IsNewMessage();
    };
    NotifyIcon::listenNewMessage = [](std::function<void(bool)> listener) -> NotifyIcon::Unsubscribe {
        auto* home = engine::Object::FindObjectOfType<GameManager>(true);
        if (!home) return nullptr;
        const engine::ListenerId id = home->OnNewMessage.Add(std::move(listener));
        return [controller = engine::Ref<GameManager>(home), id] {
            if (controller) controller->OnNewMessage.Remove(id);
        };
    };
}

// The classic home: header, tabs and the three pages, run by GameManager.
void BuildClassicHome() {
    ConnectInboxBadge();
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
    const HomeAccountPanels account = HomeAccountPanels::Build(panelRoot);
    manager->profilePanel = account.profile;
    manager->settingPanel = account.setting;
    manager->sharePopup = account.share;
    manager->popupDeletePanel = account.deletion;
    manager->navIslandsPanel = BuildNavIslandsPanel(panelRoot);
    manager->m_InboxScript = Slot("InboxPanel", panelRoot, HomePanels::inbox, false);
    manager->_npPanel = BuildNavigationPanel(panelRoot);

    engine::Canvas* popups = MakeCanvas("CanvasUI2", 30);
    manager->canvasUI2 = popups;
    manager->newsPopup = BuildNewsPopup(popups->transform());
}

// The newer home: the shortcut cells with their header and rocket, the
// islands with the marketing strip, the topic selection and the one-click
// button, run by NewHomepageManager.
void BuildNewerHome() {
    engine::Transform* mainRoot = MakeCanvas("CanvasNewUI", 0)->transform();
    NewHomeBuilders::BuildNewHomePagePanel(NewHomeBuilders::BuildCellGroupAnimation(mainRoot)->transform(), "[]");
    NewHomeBuilders::BuildHeader(mainRoot);
    NewHomeBuilders::BuildProcessRocket(mainRoot);
    IslandsBuilders::BuildIslands(mainRoot);
    IslandsBuilders::BuildMarketingStrip(mainRoot);
    IslandsBuilders::BuildTopicSelectPanel(mainRoot);
    OneClickBuilder::BuildOneClickButton(mainRoot);
    NewHomeBuilders::BuildNewHomepageManager(MakeCanvas("CanvasUI", 10)->transform());
}

} // namespace

void HomeScene::Build(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    if (GameConfig::Instance()->Config().new_homepage) BuildNewerHome();
    else BuildClassicHome();
}

} // namespace newLearningPath
