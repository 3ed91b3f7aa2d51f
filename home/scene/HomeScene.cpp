#include "home/scene/HomeScene.h"

#include "account/panels/ProfilePanel.h"
#include "account/panels/SettingPanel.h"
#include "account/parentsettings/PopupDeletePanel.h"
#include "account/popups/SharePopup.h"
#include "account/welcome/NotifyIcon.h"
#include "backend/startup/GameConfig.h"
#include "foundation/ui/SetSoundMusicBundle.h"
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

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

namespace newLearningPath {

namespace {

// The layout is the scene's own: a 1280 x 720 landscape screen, header along
// the top, bottom bar along the bottom, each control at its own place. Buttons
// of the scene are 100 x 60; rows of them step by 120 across; panels cover the
// whole screen.
constexpr QuorUI::RectLayout kFullScreen = QuorUI::At({}, {1280.0f, 720.0f});
constexpr engine::Vector2 kTabButtonSize{100.0f, 60.0f};
constexpr float kButtonStep = 120.0f;
// The buttons of the header and the bottom bar are round icons, one picture a button.
constexpr engine::Vector2 kBarButtonSize{64.0f, 64.0f};

// The bottom bar: the three page tabs from the left, then the shortcut buttons
// from the centre, the last one a step from the right edge.
constexpr QuorUI::RectLayout kBottomBar = QuorUI::At({0.0f, -320.0f}, {1280.0f, 80.0f});
constexpr float kFirstTabX = -560.0f;
constexpr float kFirstShortcutX = -40.0f;

// The header: a row of buttons with the gem count and the inbox badge.
constexpr float kHeaderY = 320.0f;
constexpr float kNavigationTopicX = -560.0f;
constexpr float kTutorialX = -440.0f;
constexpr float kInboxX = 440.0f;
constexpr float kSideMenuX = 560.0f;
constexpr QuorUI::RectLayout kInboxBadge = QuorUI::At({24.0f, 24.0f}, {20.0f, 20.0f});
// The badge is a red dot: the round button's picture tinted.
constexpr engine::Color kBadgeColour{0.9f, 0.2f, 0.25f, 1.0f};
constexpr QuorUI::RectLayout kGemText = QuorUI::At({300.0f, kHeaderY}, {120.0f, 60.0f});
constexpr QuorUI::RectLayout kGemIcon = QuorUI::At({210.0f, kHeaderY}, {48.0f, 48.0f});
constexpr int kGemFontSize = 32;

// A full-screen panel's tab strip and close button.
constexpr QuorUI::RectLayout kNavTabs = QuorUI::At({0.0f, 300.0f}, {1280.0f, 80.0f});
constexpr QuorUI::RectLayout kAnnounceTab = QuorUI::At({-400.0f, 0.0f}, kTabButtonSize);
constexpr engine::Vector2 kPanelClose{560.0f, 300.0f};

// The news popup: its picture over its text, the go button below.
constexpr QuorUI::RectLayout kNewsPopup = QuorUI::At({}, {900.0f, 600.0f});
constexpr QuorUI::RectLayout kNewsImage = QuorUI::At({0.0f, 60.0f}, {800.0f, 400.0f});
constexpr QuorUI::RectLayout kNewsText = QuorUI::At({0.0f, -180.0f}, {800.0f, 80.0f});
constexpr engine::Vector2 kNewsGo{0.0f, -250.0f};
constexpr engine::Vector2 kNewsClose{400.0f, 260.0f};

// The canvases' sorting orders: pages, panels over them, popups over both.
constexpr int kMainOrder = 0;
constexpr int kPanelsOrder = 10;
constexpr int kPopupsOrder = 30;

// The home's music, set in the scene: one of the tunes the games' music sets share, looping at
// the volume of those sets.
const std::vector<std::string> kHomeMusic{"bgm_play", "bgm_quiz"};
constexpr float kHomeMusicVolume = 0.6f;

using Icon = engine::AssetHandle<engine::Sprite>;
namespace Resources = engine::Resources;

// A button of the header or the bottom bar: the round icon of what it opens.
engine::Button* BarButton(const std::string& name, engine::Transform* parent, engine::Vector2 position, Icon icon) {
    engine::Button* button = QuorUI::MakeButton(name, parent, kBarButtonSize, position);
    static_cast<engine::Image*>(button->targetGraphic())->sprite(std::move(icon));
    return button;
}

// The home's ground behind every page: the first child of the main canvas, drawn first.
void BuildBackground(engine::Transform* canvas) {
    engine::Image* ground = QuorUI::MakeImage("HomeBackground", canvas, kFullScreen);
    ground->sprite(engine::Resources::Load<engine::Sprite>("Backgrounds/Home"));
    ground->raycastTarget(false);
}

// A slot for a panel another part of the app owns; hidden until opened.
engine::GameObject* Slot(const std::string& name, engine::Transform* parent, const PanelSeam& seam, bool active) {
    engine::GameObject* obj = QuorUI::MakeRect(name, parent, kFullScreen)->gameObject();
    obj->SetActive(active);
    seam.Build(*obj);
    return obj;
}

void BuildBottomBar(engine::Transform* canvas, GameManager& manager) {
    engine::GameObject* bar = QuorUI::MakeRect("TabMenu", canvas, kBottomBar)->gameObject();
    auto* group = bar->AddComponent<Quor::TabSystem::TabGroup>();
    manager.tabGroup = group;
    auto* control = bar->AddComponent<TabControl>();
    const char* tabs[] = {"HomePageTab", "MiniChatTab", "PlaygroundTab"};
    const Icon icons[] = {Resources::Load<engine::Sprite>("UI/Icons/home"),
                          Resources::Load<engine::Sprite>("UI/Icons/chat"),
                          Resources::Load<engine::Sprite>("UI/Icons/star")};
    for (int i = 0; i < 3; ++i) {
        const engine::Vector2 at{kFirstTabX + kButtonStep * static_cast<float>(i), 0.0f};
        engine::Image* image = QuorUI::MakeImage(tabs[i], bar->transform(), QuorUI::At(at, kBarButtonSize));
        image->sprite(icons[i]);
        engine::GameObject* tab = image->gameObject();
        auto* button = tab->AddComponent<Quor::TabSystem::TabButton>();
        button->tabGroup = group;
        group->tabButtons.emplace_back(button);
    }
    control->homePageBtn = group->tabButtons[0]->gameObject();
    control->minichatBtn = group->tabButtons[1]->gameObject();
    control->playgroundBtn = group->tabButtons[2]->gameObject();
    engine::Transform* row = bar->transform();
    const auto shortcut = [row](const char* name, int i, Icon icon) {
        return BarButton(name, row, {kFirstShortcutX + kButtonStep * static_cast<float>(i), 0.0f}, std::move(icon));
    };
    control->chatRoomBtn = shortcut("ChatRoomBtn", 0, Resources::Load<engine::Sprite>("UI/Icons/play"));
    control->liveClassBtn = shortcut("LiveClassBtn", 1, Resources::Load<engine::Sprite>("UI/Icons/board"));
    control->NewliveClassBtn = shortcut("NewLiveClassBtn", 2, Resources::Load<engine::Sprite>("UI/Icons/camera"));
    control->pronunciationBtn = shortcut("PronunciationBtn", 3, Resources::Load<engine::Sprite>("UI/Icons/microphone"));
    control->shortStoryBtn = shortcut("ShortStoryBtn", 4, Resources::Load<engine::Sprite>("UI/Icons/book"));
    control->liveSteamBtn = shortcut("LiveStreamBtn", 5, Resources::Load<engine::Sprite>("UI/Icons/screen"));
}

void BuildHeader(engine::Transform* canvas, GameManager& manager) {
    manager.navigationTopicBtn = BarButton("NavigationTopicBtn", canvas, {kNavigationTopicX, kHeaderY},
                                           Resources::Load<engine::Sprite>("UI/Icons/grid"));
    manager.tutorialBtn =
        BarButton("TutorialBtn", canvas, {kTutorialX, kHeaderY}, Resources::Load<engine::Sprite>("UI/Icons/help"));
    engine::Button* inbox =
        BarButton("InboxBtn", canvas, {kInboxX, kHeaderY}, Resources::Load<engine::Sprite>("UI/Icons/mail"));
    manager.inboxButton = inbox;
    engine::Image* badge = QuorUI::MakeImage("InboxNoti", inbox->transform(), kInboxBadge);
    badge->sprite(Resources::Load<engine::Sprite>("UI/Panels/Round"));
    badge->color(kBadgeColour);
    badge->raycastTarget(false);
    badge->gameObject()->AddComponent<NotifyIcon>();
    manager.inboxNoti = badge->gameObject();
    manager.sideMunuBtn =
        BarButton("SideMenuBtn", canvas, {kSideMenuX, kHeaderY}, Resources::Load<engine::Sprite>("UI/Icons/menu"));
    engine::Image* gemIcon = QuorUI::MakeImage("GemIcon", canvas, kGemIcon);
    gemIcon->sprite(Resources::Load<engine::Sprite>("UI/Icons/coin"));
    gemIcon->raycastTarget(false);
    engine::Text* gem = QuorUI::MakeText("GemText", canvas, kGemText);
    gem->alignment(engine::TextAnchor::MiddleLeft);
    gem->fontSize(kGemFontSize);
    gem->raycastTarget(false);
    manager.gemText = gem;
}

NavigationPanel* BuildNavigationPanel(engine::Transform* canvas) {
    engine::GameObject* obj = QuorUI::MakeRect("NavigationPanel", canvas, kFullScreen)->gameObject();
    obj->SetActive(false);
    auto* panel = obj->AddComponent<NavigationPanel>();
    engine::GameObject* tabs = QuorUI::MakeRect("NavTabs", obj->transform(), kNavTabs)->gameObject();
    panel->tabGroup = tabs->AddComponent<NavTabGroup>();
    panel->closeButton = QuorUI::MakeButton("CloseBtn", obj->transform(), kTabButtonSize, kPanelClose);
    engine::GameObject* announce = QuorUI::MakeImage("AnnounceTab", tabs->transform(), kAnnounceTab)->gameObject();
    auto* tab = announce->AddComponent<NavTabButton>();
    tab->tabGroup = panel->tabGroup;
    panel->tabGroup->tabButtons.emplace_back(tab);
    panel->announceButton = tab;
    // The topic selection is the panel's page: a chosen group closes the panel.
    IslandsBuilders::BuildTopicSelectPanel(obj->transform())->navigationPanel = panel;
    return panel;
}

NewsPopup* BuildNewsPopup(engine::Transform* canvas) {
    engine::GameObject* obj = QuorUI::MakeRect("NewsPopup", canvas, kNewsPopup)->gameObject();
    obj->SetActive(false);
    auto* news = obj->AddComponent<NewsPopup>();
    news->img = QuorUI::MakeImage("Image", obj->transform(), kNewsImage);
    news->text = QuorUI::MakeText("Text", obj->transform(), kNewsText);
    news->btn = QuorUI::MakeButton("GoBtn", obj->transform(), kTabButtonSize, kNewsGo);
    news->close = QuorUI::MakeButton("CloseBtn", obj->transform(), kTabButtonSize, kNewsClose);
    return news;
}

// The island route map: the row of islands, asleep until the panel first slides in.
NavIslandsPanel* BuildNavIslandsPanel(engine::Transform* canvas) {
    engine::GameObject* obj = QuorUI::MakeRect("NavIslandsPanel", canvas, kFullScreen)->gameObject();
    obj->SetActive(false);
    auto* panel = obj->AddComponent<NavIslandsPanel>();
    IslandsBuilders::BuildIslands(obj->transform());
    panel->closeBtn = QuorUI::MakeButton("CloseBtn", obj->transform(), kTabButtonSize, kPanelClose);
    return panel;
}

// The classic home: header, tabs and the three pages, run by GameManager.
void BuildClassicHome() {
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();

    engine::Canvas* main = QuorUI::MakeScreenCanvas("CanvasNewUI", kMainOrder);
    manager->canvasNewUI = main;
    engine::Transform* mainRoot = main->transform();
    BuildBackground(mainRoot);
    manager->homePagePanel = BuildHomePagePanel(mainRoot);
    manager->miniChatPanel = BuildMiniChatPage(mainRoot);
    manager->playgroundContentManager = BuildPlaygroundPage(mainRoot);
    BuildHeader(mainRoot, *manager);
    BuildBottomBar(mainRoot, *manager);

    engine::Canvas* panels = QuorUI::MakeScreenCanvas("CanvasUI", kPanelsOrder);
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

    engine::Canvas* popups = QuorUI::MakeScreenCanvas("CanvasUI2", kPopupsOrder);
    manager->canvasUI2 = popups;
    manager->newsPopup = BuildNewsPopup(popups->transform());
}

// The newer home: the shortcut cells with their header and rocket, the
// islands with the marketing strip, the topic selection and the one-click
// button, run by NewHomepageManager.
void BuildNewerHome() {
    engine::Transform* mainRoot = QuorUI::MakeScreenCanvas("CanvasNewUI", kMainOrder)->transform();
    BuildBackground(mainRoot);
    NewHomeBuilders::BuildNewHomePagePanel(NewHomeBuilders::BuildCellGroupAnimation(mainRoot)->transform(), "[]");
    NewHomeBuilders::BuildHeader(mainRoot);
    NewHomeBuilders::BuildProcessRocket(mainRoot);
    IslandsBuilders::BuildIslands(mainRoot);
    IslandsBuilders::BuildMarketingStrip(mainRoot);
    IslandsBuilders::BuildTopicSelectPanel(mainRoot);
    OneClickBuilder::BuildOneClickButton(mainRoot);
    NewHomeBuilders::BuildNewHomepageManager(QuorUI::MakeScreenCanvas("CanvasUI", kPanelsOrder)->transform());
}

} // namespace

void HomeScene::Build(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* music = engine::GameObject::Create("HomeMusic")->AddComponent<SetSoundMusicBundle>();
    music->music = kHomeMusic;
    music->musicVolume = kHomeMusicVolume;
    if (GameConfig::Instance()->Config().new_homepage) BuildNewerHome();
    else BuildClassicHome();
}

} // namespace newLearningPath
