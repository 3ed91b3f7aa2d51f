#include "account/BoardingManager.h"

#include "account/onboarding/LevelPage.h"
#include "account/onboarding/NamePage.h"
#include "account/onboarding/PageBehaviour.h"
#include "account/onboarding/PageFeedback.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/VorlexVersions.h"
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "learning/ActivityDataManager.h"

#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Task.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/core/PerEngine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Onboarding {

namespace {

using PageFeedback::HideLoading;
using PageFeedback::ShowLoading;

void OpenHome() {
    AnalyticsManager::Instance()->RegisterChild(LocalDataPlayer::ChildrenProfile()->firstname);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("ClickGo");
    // A school user in school mode starts in the school's own home.
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
        loading->LoadScene(LocalDataPlayer::ActiveWexa() ? SceneName::WexaHome : SceneName::newLearningPath);
    else
        engine::Debug::LogError("BoardingManager: no LoadingSceneManager to open the home scene");
}

// The child's learning-path data through the store of the learning path.
engine::Task<void> LoadLearningPath(bool reload, BoardingManager::LoadCallback done) {
    const bool loaded = co_await ActivityDataManager::Instance()->Init(reload, reload);
    done(loaded);
}

// The id the add-child answer names, or "" when it names none.
std::string AnsweredId(const std::string& answer) {
    auto parsed = engine::JsonUtility::FromJson<ChildrenProfile>(answer);
    return parsed ? parsed->_id : std::string();
}

// The child just created in a list of the parent's children: the last one of
// that name the stored account did not list yet. "" when there is none.
std::string MatchNewChild(const std::vector<ChildrenProfile>& children, const std::string& firstname) {
    const auto account = LocalDataPlayer::UserData();
    const std::vector<std::string> known = account ? account->children : std::vector<std::string>();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (child->firstname == firstname && std::find(known.begin(), known.end(), child->_id) == known.end())
            return child->_id;
    return {};
}

} // namespace

void BoardingManager::Start() {
    if (versionText) versionText->text(VorlexVersions::Instance()->GetVersionText());
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide();
    CheckFlow();
}

void BoardingManager::CheckFlow() {
    if (LocalDataPlayer::ParentToken().empty()) {
        engine::Debug::Log("Null Account");
        SwitchPage(Page::WelcomePage);
        return;
    }
    const auto account = LocalDataPlayer::UserData();
    if (!LocalDataPlayer::ChildToken().empty()) {
        if (account && !account->invitation_code.empty())
            PreLoadData();
        else
            AddInvitationCode();
        return;
    }
    if (account && !account->children.empty()) {
        HidePage(-1);
        SelectChild();
    } else {
        SwitchPage(Page::LevelPage);
    }
}

void BoardingManager::AddInvitationCode() {
    auto refused = [this] {
        PageFeedback::ShowMessage(VorlexDialog::Type::System, "message_AddInvitationCodeFail");
        SwitchPage(Page::WelcomePage);
    };
    VorlexNetworkManager::Instance()->AddInvitationCode(engine::BindTo(this, [this, refused](std::string answer) {
        if (answer.find("Success") == std::string::npos) return refused();
        VorlexNetworkManager::Instance()->GetUserData(engine::BindTo(this, [this, refused](std::string) {
            // An account fetched again still without its code would be asked
            // for one for ever: it counts as refused.
            const auto account = LocalDataPlayer::UserData();
            if (!account || account->invitation_code.empty()) return refused();
            CheckFlow();
        }));
    }));
}

PageBehaviour* BoardingManager::PageOf(Page page) const {
    switch (page) {
    case Page::WelcomePage: return welcomePage.get();
    case Page::PreLoginPage: return preLoginPage.get();
    case Page::LoginPage: return loginPage.get();
    case Page::RegisterPage: return registerPage.get();
    case Page::LevelPage: return levelPage.get();
    case Page::NamePage: return namePage.get();
    case Page::VideoPage: return videoPage.get();
    }
    throw std::invalid_argument("page");
}

void BoardingManager::SwitchPage(Page page) {
    engine::Debug::Log("SwitchPage :" + engine::EnumName(page));
    HidePage(static_cast<int>(page));
    targetPage = PageOf(page);
    SwitchOrientation(Orientation::Portrait);
    if (targetPage) targetPage->Show();
}

void BoardingManager::HidePage(int nextIndex) {
    // The page is let go before it hides: a page whose hiding continues the
    // flow (the video page) then finds no current page to hide again.
    engine::Ref<PageBehaviour> current = std::exchange(targetPage, engine::Ref<PageBehaviour>());
    if (current) current->Hide();
    // The whole page set goes away behind the child picker, also when no
    // page was shown yet.
    if (nextIndex == -1) gameObject()->SetActive(false);
}

void BoardingManager::SwitchOrientation(Orientation target) {
    if (target == orientation) return;
    engine::Vector2 resolution;
    switch (target) {
    case Orientation::Landscape:
        engine::Screen::orientation(engine::ScreenOrientation::LandscapeLeft);
        resolution = {1366, 768};
        break;
    case Orientation::Portrait:
        engine::Screen::orientation(engine::ScreenOrientation::Portrait);
        resolution = {768, 1366};
        break;
    default: throw std::invalid_argument("target");
    }
    orientation = target;
    if (canvasScaler) canvasScaler->referenceResolution(resolution);
}

void BoardingManager::SelectChild() {
    SwitchOrientation(Orientation::Landscape);
    if (!openChildPicker) {
        engine::Debug::LogWarning("BoardingManager: no child picker to open");
        return;
    }
    // The loading cover is shown and hidden whether or not the manager is still there.
    auto checkFlow = engine::BindTo(this, [this] { CheckFlow(); });
    openChildPicker([checkFlow] {
        ShowLoading();
        LoadLearningPath(true, [checkFlow](bool loaded) {
            if (!loaded) return;
            HideLoading();
            checkFlow();
        });
    });
}

bool BoardingManager::PreLoadData() {
    const auto account = LocalDataPlayer::UserData();
    if (LocalDataPlayer::ParentToken().empty() || LocalDataPlayer::ChildToken().empty() || !account ||
        account->invitation_code.empty())
        return false;
    // The school home needs nothing of the learning path's data.
    if (LocalDataPlayer::ActiveWexa()) {
        OpenHome();
        return true;
    }
    LoadCallback done = [](bool success) {
        if (success) OpenHome();
        else engine::Debug::LogWarning("BoardingManager: the learning-path data did not load");
    };
    if (loadLearningPath) loadLearningPath(std::move(done));
    else LoadLearningPath(false, std::move(done));
    return true;
}

void BoardingManager::CreateFirstChild(std::function<void()> callback) {
    ChildrenProfile profile;
    profile.firstname = namePage ? namePage->GetValue() : std::string();
    profile.levelSkill = levelPage ? levelPage->GetValue() : 0;
    profile.guideTour = engine::Random::Range(0, 2);
    profile.avatarIndex = engine::Random::Range(0, 9);
    AddFirstChild(profile, std::move(callback));
}

void BoardingManager::AddFirstChild(const ChildrenProfile& profile, std::function<void()> callback) {
    ShowLoading();
    const std::string parentId = LocalDataPlayer::ParentID();
    VorlexNetworkManager::Instance()->AddChild(parentId, profile, [parentId, name = profile.firstname,
                                                                   callback](std::string answer) {
        // The answer names the new child; an answer that does not is matched
        // against the parent's list by name, among the ids not known before.
        if (std::string id = AnsweredId(answer); !id.empty()) return TakeNewChild(id, callback);
        auto pick = [name, callback](std::string list) {
            auto children = engine::JsonUtility::FromJson<std::vector<ChildrenProfile>>(list);
            const std::string id = children ? MatchNewChild(*children, name) : std::string();
            if (id.empty()) return engine::Debug::LogWarning("BoardingManager: the new child is not in the list");
            TakeNewChild(id, callback);
        };
        VorlexNetworkManager::Instance()->GetChildren(parentId, std::move(pick), nullptr);
    });
}

void BoardingManager::TakeNewChild(const std::string& childId, std::function<void()> callback) {
    VorlexNetworkManager::Instance()->GetChildToken(childId, [callback = std::move(callback)](std::string) {
        HideLoading();
        AnalyticsManager::Instance()->AssignChildProperty();
        QuorSafetyAction::SafeInvoke(callback);
    });
}

} // namespace Onboarding

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics boardingManagerStatics(Onboarding::BoardingManager::loadLearningPath,
                                                                       Onboarding::BoardingManager::openChildPicker);

} // namespace
