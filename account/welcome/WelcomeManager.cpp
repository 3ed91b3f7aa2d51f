/*
 * Decides which page or scene a visitor gets and moves the pages to match. Start hides the loading
 * cover and calls CheckFlow, and the pages call CheckFlow again after a login or a registration,
 * so the stored sign-in carries the state from step to step. SwitchPage records the current page
 * in targetPage and targetIndex, and the direction of a slide comes from comparing the old index
 * with the new one.
 */
#include "account/welcome/WelcomeManager.h"

#include "account/BoardingManager.h"
#include "account/onboarding/PageFeedback.h"
#include "account/panels/SelectChild.h"
#include "account/welcome/ChildPages.h"
#include "account/welcome/PageBehaviour.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/VorlexVersions.h"
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"
#include "foundation/sound/SoundManager.h"
#include "learning/ActivityDataManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Task.h"
#include "engine/math/Random.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <stdexcept>

namespace newUI::Welcome {

namespace {

using Onboarding::PageFeedback::HideLoading;
using Onboarding::PageFeedback::ShowLoading;

// The number of avatar pictures a new child draws from.
constexpr int kAvatars = 9;

void OpenHome() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("ClickGo");
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
        loading->LoadScene(SceneName::newLearningPath);
    else
        engine::Debug::LogError("WelcomeManager: no LoadingSceneManager to open the home scene");
}

// The picked child's learning-path data, then the home scene. A load that
// fails takes the overlay away and says so rather than leaving the parent
// behind a spinner.
engine::Task<void> LoadPickedChild() {
    ShowLoading();
    const bool loaded = co_await ActivityDataManager::Instance()->Init(true, true);
    // Taken down before the result is looked at, so neither outcome leaves the overlay up.
    HideLoading();
    if (!loaded) {
        Onboarding::PageFeedback::ShowMessage(VorlexDialog::Type::Fail, "message_Fail");
        co_return;
    }
    OpenHome();
}

} // namespace

void WelcomeManager::Start() {
    if (versionText) versionText->text(VorlexVersions::Instance()->GetVersionText());
    // Hidden before routing, because CheckFlow may start a new load through the same manager.
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide();
    CheckFlow();
}

void WelcomeManager::CheckFlow() {
    if (LocalDataPlayer::ParentToken().empty()) {
        SwitchPage(Page::LandingPage);
        engine::Debug::Log("Null Account");
        return;
    }
    if (LocalDataPlayer::ChildToken().empty()) {
        const auto account = LocalDataPlayer::UserData();
        // A missing account is treated like one without children: the child-name page opens.
        if (!account || account->children.empty()) return SwitchPage(Page::ChildNamePage);
        // Hides the page at once but keeps targetPage and targetIndex, so a later SwitchPage still
        // takes its direction from this page.
        HidePage(-1);
        return OpenChildPicker();
    }
    const auto child = LocalDataPlayer::ChildrenProfile();
    AnalyticsManager::Instance()->RegisterChild(child ? child->firstname : std::string());
    OpenHome();
}

void WelcomeManager::OpenChildPicker() {
    Account::SelectChild* picker = Account::SelectChild::Create();
    if (!picker) return engine::Debug::LogWarning("WelcomeManager: no child picker to open");
    picker->Show([] { LoadPickedChild(); });
}

PageBehaviour* WelcomeManager::PageOf(Page page) const {
    switch (page) {
    case Page::LandingPage: return landingPage.get();
    case Page::LoginPage: return loginPage.get();
    case Page::RegisterPage: return registerPage.get();
    case Page::ChildNamePage: return childNamePage.get();
    case Page::ChildOldPage: return childOldPage.get();
    case Page::SelectGuide: return selectGuide.get();
    case Page::HelpChildPage: return helpChildPage.get();
    }
    // Reached only by a number cast to Page that matches no case; a page left unset in the scene
    // returns null instead.
    throw std::out_of_range("page");
}

void WelcomeManager::SwitchPage(Page page) {
    // The old page leaves before targetPage and targetIndex are replaced, since both slides
    // compare with the old index. From 0 to 1 the old page goes out left and the new one comes
    // from the right; from 2 to 0 both move to the right. The first switch starts from -1, so even
    // page 0 comes from the right.
    HidePage(static_cast<int>(page));
    targetPage = PageOf(page);
    if (targetPage) targetPage->TweenShow(targetIndex < static_cast<int32_t>(page));
    targetIndex = static_cast<int32_t>(page);
}

void WelcomeManager::HidePage(int nextIndex) {
    if (!targetPage) return;
    if (nextIndex == -1) targetPage->Hide();
    else targetPage->TweenHide(targetIndex >= nextIndex);
}

void WelcomeManager::CreateFirstChild(std::function<void()> callback) {
    ChildrenProfile profile;
    // A page that is not set gives an empty name here and guideTour 0 below.
    profile.firstname = childNamePage ? childNamePage->GetValue() : std::string();
    profile.guideTour = selectGuide && selectGuide->GetValue() ? 1 : 0;
    profile.avatarIndex = engine::Random::Range(0, kAvatars);
    Onboarding::BoardingManager::AddFirstChild(profile, std::move(callback));
}

} // namespace newUI::Welcome
