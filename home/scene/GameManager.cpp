/*
 * Runs the home scene from its start to its teardown. Start resets the per-visit state, connects
 * the inbox and buttons, and launches LoadActivityData, which opens the remembered page and then
 * hides the loading screen. Once that is gone, ProcessDisplayPopup chooses between the first-visit
 * popups and those of a later visit. Page changes, from tabs or from the game director, pass
 * through OnChangePage, which keeps the static lastPage up to date. Scene references are mostly
 * checked before use, so a layout may leave panels out.
 */
#include "home/scene/GameManager.h"

#include "account/ParentVerify.h"
#include "account/panels/ProfilePanel.h"
#include "account/panels/SettingPanel.h"
#include "account/parentsettings/PopupDeletePanel.h"
#include "account/popups/SharePopup.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/startup/StoreReview.h"
#include "backend/storage/DeviceConfig.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "home/islands/NavIslandsPanel.h"
#include "home/minichat/MiniChatPanel.h"
#include "home/offers/OfferPopups.h"
#include "home/playground/PlaygroundContentManager.h"
#include "home/scene/HomePanels.h"
#include "home/scene/JewelText.h"
#include "home/scene/NavigationPanel.h"
#include "home/scene/SideMenuEnglish.h"
#include "learning/ActivityDataManager.h"
#include "learning/ActivityManager.h"
#include "learning/CelebrateTrophy.h"
#include "learning/HomeDataCenter.h"
#include "learning/entry/NewsPopup.h"
#include "learning/entry/TutorialVideoPopup.h"
#include "seams/school/WexaAnalytics.h"
#include "backend/notifications/MonitoringEventCenter.h"

#include "engine/app/Application.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Texture2D.h"
#include "engine/core/Debug.h"
#include "engine/text/Clock.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "engine/core/PerEngine.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace newLearningPath {

namespace {

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

} // namespace

void GameManager::Start() {
    ActivityManager::game_count = 0;
    // Cleared before the subscription below, so a message reported while subscribing is kept and
    // shows in the badge.
    isNewMessage_ = false;
    ActivityDataManager::Instance()->StoryType(ActivityDataManager::PlaygroundStoryType::NONE);

    QuorSafetyAction::SafeInvoke(HomePanels::registerInboxNotification);
    MonitoringEventCenter::UpdateChatEvent();
    if (!LocalDataPlayer::ActiveWexa() && !LocalDataPlayer::ChangeMode())
        QuorSafetyAction::SafeInvoke(HomePanels::monthlyEvent);
    if (HomePanels::subscribeNewMessage) {
        // Keeps the returned unsubscriber for OnDestroy; it stays empty when no inbox service is
        // set.
        unsubscribeNewMessage_ = HomePanels::subscribeNewMessage(engine::BindTo(this, [this] { OnHaveNewMessage(); }));
    }

    AnalyticsManager::Instance()->LearingPath();
    if (popupDeletePanel) popupDeletePanel->CheckDeletionAccount();
    QuorSafetyAction::SafeInvoke(WEXA::WexaAnalytics::TrackEndAllGames);

    if (inboxNoti) inboxNoti->SetActive(isNewMessage_);
    RegisterEvent();
    // Not awaited: Start goes on and shows the inbox button while the data is still loading.
    StartTask(LoadActivityData());
    SetShown(inboxButton, true);
}

void GameManager::OnDestroy() {
    Singleton<GameManager>::OnDestroy();
    // The member is emptied before the call, so the unsubscriber cannot run twice.
    if (unsubscribeNewMessage_) std::exchange(unsubscribeNewMessage_, nullptr)();
}

void GameManager::RegisterEvent() {
    // The tab index is cast straight to Page, so the order of the tab buttons must match the
    // enumeration: index 2 is PLAYGROUND.
    if (tabGroup) tabGroup->onSelectedIndex.AddListener([this](int index) { OnChangePage(static_cast<Page>(index)); });
    if (navigationTopicBtn) navigationTopicBtn->onClick().AddListener([this] { ShowNavigationPanel(); });
    if (tutorialBtn)
        tutorialBtn->onClick().AddListener([this] {
            QuorUI::PlayNamedSound("SFX_ClickSelect");
            if (TutorialVideoPopup* popup = TutorialVideoPopup::Create(PopupCanvas())) popup->Show();
        });
    if (inboxButton)
        inboxButton->onClick().AddListener([this] {
            QuorUI::PlayNamedSound("SFX_ClickSelect");
            OpenChat();
        });
    if (sideMunuBtn)
        sideMunuBtn->onClick().AddListener([this] {
            QuorUI::PlayNamedSound("SFX_ClickSelect");
            engine::GameObject* menu = engine::Object::Instantiate(SideMenuEnglish::Template(), canvasUI.get());
            if (auto* side = menu->GetComponent<SideMenuBehaviour>()) side->TweenIn();
        });
}

engine::Task<void> GameManager::LoadActivityData() {
    const bool loaded = co_await ActivityDataManager::Instance()->Init(true, false);
    // When loading fails, none of the steps below run: no page is selected, no popup appears and
    // the loading screen is not hidden from here.
    if (!loaded) co_return;
    // The tab group passes over hidden tabs (the playground tab always is), and
    // its selection event switches pages: the page to open is kept first.
    const Page page = lastPage;
    if (tabGroup) tabGroup->SetSelectIndex(static_cast<int>(page));
    // Opens the kept page explicitly, because the selection above may have landed on another tab
    // and changed lastPage. With PLAYGROUND kept, this call brings the scene back to it.
    OnChangePage(page);
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
        loading->Hide(engine::BindTo(this, [this] { ProcessDisplayPopup(); }));
}

// Switches the panels and shared mode first, then starts the page's content, and records the page
// last. The mini chat and the playground both count as PLAYGROUND for unitInfoType; only the home
// page sets LEARNING_PATH.
void GameManager::OnChangePage(Page page) {
    QuorUI::PlayNamedSound("Switch");
    const bool home = page == Page::HOMEPAGE;
    SetShown(navigationTopicBtn, home);
    PlayerDataManager::Instance()->unitInfoType = home ? ActivityDataManager::UnitInfoType::LEARNING_PATH
                                                       : ActivityDataManager::UnitInfoType::PLAYGROUND;
    HomeDataCenter::Instance()->IsActive(home);
    if (homePagePanel) homePagePanel->SetActive(home);
    if (playgroundContentManager) playgroundContentManager->SetActive(page == Page::PLAYGROUND);
    if (miniChatPanel) miniChatPanel->SetActive(page == Page::MINICHAT);
    switch (page) {
    case Page::HOMEPAGE:
        break;
    case Page::MINICHAT:
        // Called after the panel was activated, and again each time the page is opened, so
        // Initiate has to bear repeated calls.
        if (auto* panel = miniChatPanel ? miniChatPanel->GetComponent<MiniChatPanel>() : nullptr) panel->Initiate();
        break;
    case Page::PLAYGROUND:
        if (auto* cards = playgroundContentManager ? playgroundContentManager->GetComponent<PlaygroundContentManager>()
                                                   : nullptr)
            cards->Initiate();
        break;
    default:
        throw std::out_of_range("page " + std::to_string(static_cast<int>(page)));
    }
    // Reached only for a valid page; after the exception above, lastPage still names the previous
    // one.
    lastPage = page;
}

// Runs once the loading screen has gone. The first arrival of a run leads to the offers and news,
// later ones to the trophy and perhaps the rating request.
void GameManager::ProcessDisplayPopup() {
    engine::Debug::LogWarning("ProcessDisplayPopup");
    RefreshGemText();
    // True means the first visit is already over. After 65 minutes the total is 65 and passes the
    // limit of 5, while the minutes part alone would be 5 and fail it.
    if (isFirstTime) {
        SetShown(tutorialBtn, true);
        ProcessCelebrateTrophy();
        // Whole minutes since the first visit, not the minutes part of the span.
        if ((engine::Clock::Now() - onFirstTimeStay).TotalMinutes() > kRateAfterMinutes) StoreReview::RateApp();
        return;
    }
    // Set before the wait and the popups, so leaving the scene during them still makes the next
    // arrival a later visit.
    isFirstTime = true;
    if (DeviceConfig::Instance()->TutorialLearningPath()) {
        ProcessFistTime();
        return;
    }
    SetShown(tutorialBtn, false);
    // Touches on the popup canvas stay off until FirstVisitWait turns them on again after
    // kFirstVisitWait seconds.
    SetPopupInput(false);
    StartCoroutine(FirstVisitWait());
}

engine::IEnumerator GameManager::FirstVisitWait() {
    co_await engine::WaitForSeconds(kFirstVisitWait);
    SetShown(tutorialBtn, true);
    // Input must be back before the popups appear, since they are placed on this same canvas.
    SetPopupInput(true);
    ProcessFistTime();
}

engine::Transform* GameManager::PopupCanvas() const { return canvasUI2 ? canvasUI2->transform() : nullptr; }

// Switches only the raycaster, so the canvas keeps drawing while it ignores touches.
void GameManager::SetPopupInput(bool enabled) {
    if (!canvasUI2) return;
    if (auto* raycaster = canvasUI2->GetComponent<engine::GraphicRaycaster>()) raycaster->enabled(enabled);
}

// Shows the unwatched offers and, independently, the news; both can be opened in one visit.
void GameManager::ProcessFistTime() {
    if (std::vector<OfferPopupData> offers = OfferPopups::UnwatchedData(); !offers.empty())
        if (OfferPopups* popup = OfferPopups::Create(PopupCanvas())) popup->Setup(std::move(offers));
    if (GameConfig::Instance()->Config().is_news_system) {
        DeviceConfig& device = *DeviceConfig::Instance();
        const std::string& version = engine::Application::version();
        std::vector<std::string> seen = device.NewsVersion();
        // News appears once per app version. If the list holds A and the app is now B, B is added
        // and the popup shows; the next check finds B and skips it. An unset list counts as
        // unseen.
        if (!device.config.newsVersion || std::find(seen.begin(), seen.end(), version) == seen.end()) {
            seen.push_back(version);
            device.NewsVersion(std::move(seen));
            if (newsPopup) newsPopup->Show();
        }
    }
    // Starts the time span that later visits measure for the rating request.
    onFirstTimeStay = engine::Clock::Now();
}

void GameManager::ProcessCelebrateTrophy() {
    const std::optional<UnitInfo>& ended = ActivityDataManager::Instance()->EndedUnit();
    if (!ended) return;
    // The unit's name is copied into the callback, because the texture may arrive after the ended
    // unit has changed.
    auto show = engine::BindTo(this, [this, name = ended->name](std::shared_ptr<engine::Texture2D> texture) {
        engine::GameObject* trophy = engine::Object::Instantiate(CelebrateTrophy::Template(), PopupCanvas());
        if (auto* celebrate = trophy->GetComponent<CelebrateTrophy>()) celebrate->Setup(name, std::move(texture));
    });
    // Without a picture address the trophy is shown at once with no texture; otherwise it waits
    // for the download.
    if (engine::IsNullOrWhiteSpace(ended->img_uri)) show(nullptr);
    else DownloadFuntion::Instance()->LoadTexture(ended->img_uri, show);
}

void GameManager::RefreshGemText() { ShowJewels(gemText.get()); }

void GameManager::OnHaveNewMessage() {
    isNewMessage_ = true;
    OnNewMessage.Invoke(true);
    if (inboxNoti) inboxNoti->SetActive(true);
}

// Everything below depends on the parent check: if it fails, the inbox stays closed and the
// message flag, badge and read mark are untouched.
void GameManager::OpenChat() {
    ParentVerify::Show(true, engine::BindTo(this, [this](bool passed) {
                           if (!passed) return;
                           if (m_InboxScript) HomePanels::inbox.Open(*m_InboxScript);
                           // Raised before the flag is cleared, so a listener that asks
                           // IsNewMessage() during the event still gets true.
                           if (isNewMessage_) OnNewMessage.Invoke(false);
                           isNewMessage_ = false;
                           QuorSafetyAction::SafeInvoke(HomePanels::markInboxRead);
                           AnalyticsManager::Instance()->TrackViewPostBox();
                           if (inboxNoti) inboxNoti->SetActive(false);
                       }));
}

void GameManager::CloseChat() {
    if (m_InboxScript) HomePanels::inbox.Close(*m_InboxScript);
}

void GameManager::ShowSetting() {
    if (settingPanel) settingPanel->Show();
}

void GameManager::ShowProfile() {
    if (!profilePanel) return;
    // Filled from the stored child profile before each showing, so the panel does not keep an
    // earlier child's data.
    profilePanel->Setup(LocalDataPlayer::ChildrenProfile());
    profilePanel->Show();
}

void GameManager::SharePopupShow() {
    QuorUI::PlayNamedSound("SFX_SlideIn");
    if (sharePopup) sharePopup->Show();
}

void GameManager::ShowNavigationPanel() {
    QuorUI::PlayNamedSound("SFX_ClickSelect");
    // lastPage doubles as the current page here; on the other pages a call only plays the click
    // sound.
    if (lastPage == Page::HOMEPAGE && _npPanel) _npPanel->Show();
}

void GameManager::HideNavIsland() {
    if (navIslandsPanel) navIslandsPanel->Hide();
}

void GameManager::SetActiveUIObject(bool enabled) {
    if (canvasNewUI) canvasNewUI->enabled(enabled);
}

} // namespace newLearningPath

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics gameManagerStatics(newLearningPath::GameManager::isFirstTime,
                                                                   newLearningPath::GameManager::onFirstTimeStay,
                                                                   newLearningPath::GameManager::lastPage);

} // namespace
