#pragma once
#include "foundation/core/Singleton.h"
#include "foundation/ui/TabGroup.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/text/DateTime.h"

#include <functional>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Text;
class Transform;
} // namespace engine

class NavIslandsPanel;
class NavigationPanel;
class NewsPopup;
class PopupDeletePanel;
class SharePopup;
namespace newUI {
class ProfilePanel;
class SettingPanel;
} // namespace newUI

namespace newLearningPath {

// The pages of the home scene, in the order of the bottom tab group.
enum class Page { HOMEPAGE = 0, MINICHAT = 1, PLAYGROUND = 2 };

// The controller of the home scene: loads the child's learning-path data,
// shows the page of the bottom tab group, greets the child with the arrival
// popups, runs the header buttons and keeps the inbox's new-message flag.
class GameManager : public Singleton<GameManager> {
public:
    // Raised with true when a new inbox message arrives and with false when
    // the inbox is opened while the flag was set.
    using NotifyEvent = engine::Event<bool>;

    // The first visit of this run has been handled (set before its popups).
    static inline bool isFirstTime = false;
    // When the first-visit popups were processed; zero until then.
    static inline engine::DateTime onFirstTimeStay;
    // The page the scene opens; written by the game director before a load.
    static inline Page lastPage = Page::HOMEPAGE;

    // The seconds the popup canvas ignores touches on a first visit before the
    // tutorial of the learning path has been seen.
    static constexpr float kFirstVisitWait = 3.0f;
    // A later visit this many minutes after the first one asks for a rating.
    static constexpr double kRateAfterMinutes = 5.0;

    // Set in the scene.
    engine::Ref<Quor::TabSystem::TabGroup> tabGroup;
    engine::Ref<engine::Canvas> canvasNewUI;
    engine::Ref<engine::Canvas> canvasUI2;
    engine::Ref<engine::Transform> canvasUI;
    engine::Ref<engine::Button> sideMunuBtn;
    engine::Ref<engine::Button> navigationTopicBtn;
    engine::Ref<engine::Button> inboxButton;
    engine::Ref<engine::GameObject> inboxNoti;
    engine::Ref<engine::Button> tutorialBtn;
    engine::Ref<engine::Text> gemText;
    engine::Ref<NavigationPanel> _npPanel;
    engine::Ref<engine::GameObject> homePagePanel;
    engine::Ref<newUI::ProfilePanel> profilePanel;
    engine::Ref<newUI::SettingPanel> settingPanel;
    engine::Ref<SharePopup> sharePopup;
    engine::Ref<NewsPopup> newsPopup;
    engine::Ref<NavIslandsPanel> navIslandsPanel;
    // The account-deletion panel over the profile panel's content.
    engine::Ref<PopupDeletePanel> popupDeletePanel;
    // Slots of the panels other parts of the app own (see HomePanels).
    engine::Ref<engine::GameObject> miniChatPanel;
    engine::Ref<engine::GameObject> playgroundContentManager;
    engine::Ref<engine::GameObject> m_InboxScript;

    NotifyEvent OnNewMessage;

    bool IsNewMessage() const { return isNewMessage_; }
    void IsNewMessage(bool value) { isNewMessage_ = value; }

    void RegisterEvent();
    // Awaits the learning-path data, then selects lastPage and takes the
    // loading screen away with the arrival popups as its completion.
    engine::Task<void> LoadActivityData();
    // Raises std::out_of_range for a page outside the enumeration, after the panels were switched.
    void OnChangePage(Page page);
    void ProcessDisplayPopup();
    void RefreshGemText();
    void OnHaveNewMessage();
    void OpenChat();
    void CloseChat();
    void ShowSetting();
    void ShowProfile();
    void SharePopupShow();
    void ShowNavigationPanel();
    void HideNavIsland();
    void SetActiveUIObject(bool enabled);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ProcessFistTime();
    void ProcessCelebrateTrophy();
    engine::IEnumerator FirstVisitWait();
    void SetPopupInput(bool enabled);
    engine::Transform* PopupCanvas() const;

    bool isNewMessage_ = false;
    std::function<void()> unsubscribeNewMessage_;
};

} // namespace newLearningPath
