#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/text/EnumNames.h"

#include <functional>
#include <string>

struct ChildrenProfile;

namespace engine {
class CanvasScaler;
class Text;
} // namespace engine

namespace Onboarding {

class PageBehaviour;
class LevelPage;
class NamePage;

// The pages the manager routes to. The age and congratulations pages have
// no value: the manager holds them but never routes to them.
enum class Page { WelcomePage = 0, PreLoginPage = 1, LoginPage = 2, RegisterPage = 3, LevelPage = 4, NamePage = 5, VideoPage = 6 };
ENGINE_ENUM_NAMES(Page, {Page::WelcomePage, "WelcomePage"}, {Page::PreLoginPage, "PreLoginPage"},
                  {Page::LoginPage, "LoginPage"}, {Page::RegisterPage, "RegisterPage"}, {Page::LevelPage, "LevelPage"},
                  {Page::NamePage, "NamePage"}, {Page::VideoPage, "VideoPage"})

// The numbers are the screen-orientation codes of portrait and landscape-left.
enum class Orientation { Unknown = 0, Portrait = 1, Landscape = 3 };

// The onboarding scene's owner: decides from the stored sign-in state which
// page shows (CheckFlow), switches pages and orientations, creates the first
// child and hands a fully signed-in device over to the home scene.
class BoardingManager : public Singleton<BoardingManager> {
public:
    using LoadCallback = std::function<void(bool)>;
    using PickedCallback = std::function<void()>;

    // Shows one page, hiding the current one; every page shows in portrait.
    // A value outside the enumeration raises std::invalid_argument.
    void SwitchPage(Page page);
    // Evaluated afresh from the stored state on every call: no parent token
    // shows the welcome page; both tokens hand over to the home scene (adding
    // the account's invitation code first when it has none); a parent token
    // alone opens the child picker when the account has children, else the
    // level page.
    void CheckFlow();
    // Hides the current page, if any; -1 also deactivates the manager's
    // object, which holds the page set.
    void HidePage(int nextIndex);
    // Nothing when already applied; Unknown raises std::invalid_argument.
    void SwitchOrientation(Orientation target);
    // Opens the child picker in landscape; once a child is picked, reloads the
    // learning-path data and runs CheckFlow.
    void SelectChild();
    // Creates the first child from the level and name pages and makes it the
    // active child; `callback` runs once it is.
    void CreateFirstChild(std::function<void()> callback);
    // Adds `profile` as a child of the signed-in parent behind the loading
    // overlay and makes it the active child, taking its id from the server's
    // answer (or, when the answer names none, from the parent's list of
    // children); `callback` runs once its token is stored. Failed requests
    // take the REST client's own error handling.
    static void AddFirstChild(const ChildrenProfile& profile, std::function<void()> callback);

    // False, doing nothing else, unless the stored parent token, child token
    // and account invitation code are all present. Otherwise starts loading
    // the child's learning-path data and returns true at once; a load that
    // succeeds registers the child with analytics, plays "ClickGo" and opens
    // newLearningPath through the loading screen. A failed load does nothing
    // more.
    static bool PreLoadData();

    // Replaces the load of the child's learning-path data that PreLoadData
    // starts (ActivityDataManager::Init) when set; tests script its outcome.
    static inline std::function<void(LoadCallback)> loadLearningPath;
    // Opens the child picker and calls back once a child is picked and made
    // active. Set by the subsystem that owns the child picker; without it
    // the picker cannot open and a warning is logged.
    static inline std::function<void(PickedCallback)> openChildPicker;

    // Set in the scene.
    engine::Ref<PageBehaviour> welcomePage, preLoginPage, loginPage, registerPage, agePage, congratsPage, videoPage;
    engine::Ref<LevelPage> levelPage;
    engine::Ref<NamePage> namePage;
    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::CanvasScaler> canvasScaler;

    engine::Ref<PageBehaviour> targetPage;
    Orientation orientation = Orientation::Unknown;

protected:
    void Start() override;

private:
    PageBehaviour* PageOf(Page page) const;
    void AddInvitationCode();
    static void TakeNewChild(const std::string& childId, std::function<void()> callback);
};

} // namespace Onboarding

// The start-up and the app's scene table reach the manager by this name.
using BoardingManager = Onboarding::BoardingManager;
