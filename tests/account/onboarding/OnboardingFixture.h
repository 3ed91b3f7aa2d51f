#pragma once
#include "account/BoardingManager.h"
#include "account/onboarding/OnboardingScene.h"
#include "account/onboarding/PageBehaviour.h"
#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/VorlexDialog.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/files/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <functional>
#include <map>
#include <mutex>
#include <memory>
#include <string>
#include <vector>

namespace onboarding_testing {

using testing_support::RecordedRequest;
using testing_support::Reply;

// The onboarding scene of a running app: the REST client on a loopback
// server, the loading screen, an English table of the pages'
// messages and the learning-path routes that the hand-over to the home
// scene loads. The child picker is a stand-in whose pick the test makes.
class OnboardingFixture : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    OnboardingFixture() {
        engine::Files::WriteText(dataPath() / "Localization" / "English.csv",
                                 "key,en\r\n"
                                 "message_usernameLess4Char,Name too short\r\n"
                                 "message_passLess4Char,Password too short\r\n"
                                 "message_confirmPassNotMatch,Passwords differ\r\n"
                                 "message_wraning_input_signup,Sign up with an e-mail address\r\n"
                                 "message_AddInvitationCodeFail,No invitation code\r\n"
                                 "ForgotPass_SendPassEmail,Mail sent\r\n"
                                 "ForgotPass_Invalid user and email,Unknown address\r\n"
                                 "ForgotUser_Sent to email,Look in your mail\r\n"
                                 "ForgotUser_Invalid email,No account has that address\r\n");
        for (const char* method : {"GET", "POST", "PUT", "DELETE"})
            server.OnRegex(method, ".*", [answers = answers_](const RecordedRequest& request) {
                std::lock_guard<std::mutex> lock(answers->mutex);
                auto found = answers->replies.find(request.method + " " + request.path);
                return found != answers->replies.end() ? found->second : Reply(200, "{}");
            });
        Answer("GET", "/api/learningpath/user", Reply(200, R"(["a1"])"));
        Answer("GET", "/api/storygame", Reply(200, "[]"));
        Net();
        BoardingManager::openChildPicker = [this](BoardingManager::PickedCallback picked) {
            pickerOpenings.push_back(std::move(picked));
        };
        engine::SceneManager::RegisterScene("Onboarding", &Onboarding::BuildOnboardingScene);
        LocalDataPlayer::ParentToken("");
        LocalDataPlayer::ChildToken("");
    }

    // What the server answers on a route from now on; "{}" where none is set.
    void Answer(const std::string& method, const std::string& path, Reply reply) {
        std::lock_guard<std::mutex> lock(answers_->mutex);
        answers_->replies.insert_or_assign(method + " " + path, std::move(reply));
    }

    // The stored sign-in state the scene starts from.
    static void Store(bool parent, bool child, const std::string& code, std::vector<std::string> children = {}) {
        LocalDataPlayer::ParentToken(parent ? "parent-tok" : "");
        LocalDataPlayer::ChildToken(child ? "child-tok" : "");
        auto account = std::make_shared<UserData>();
        account->_id = "pid";
        account->invitation_code = code;
        account->children = std::move(children);
        LocalDataPlayer::UserData(account);
        auto profile = std::make_shared<ChildrenProfile>();
        profile->_id = "kid-1";
        profile->firstname = "Mali";
        LocalDataPlayer::ChildrenProfile(profile);
        LocalDataPlayer::ChildrenGameData(std::make_shared<ChildrenGameData>());
    }

    // Opens the onboarding scene and lets its manager start.
    void OpenScene() {
        engine::SceneManager::LoadScene("Onboarding");
        ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<BoardingManager>(true) != nullptr; }));
        Step(2);
    }

    static BoardingManager& Manager() { return *engine::Object::FindObjectOfType<BoardingManager>(true); }
    // The names of the pages on screen.
    static std::vector<std::string> ShownPages() {
        std::vector<std::string> shown;
        for (auto* page : engine::Object::FindObjectsOfType<Onboarding::PageBehaviour>(false))
            shown.push_back(page->gameObject()->name());
        return shown;
    }
    template <typename T>
    static T& PageOf() {
        return *engine::Object::FindObjectOfType<T>(true);
    }
    bool AwaitPage(const std::string& name) {
        return Await([&] { return ShownPages() == std::vector<std::string>{name}; }, 600);
    }
    bool AwaitScene(const std::string& name) {
        return Await([&] { return ActiveScene() == name; }, 3000);
    }

    static std::string ShownDialog() {
        VorlexService::DialogHandleUI* view = VorlexDialog::Dialog();
        return view && view->contentText && view->gameObject()->activeInHierarchy() ? view->contentText->text() : "";
    }
    bool AwaitDialog(const std::string& text) { return Await([&] { return ShownDialog() == text; }, 600); }
    static void PressOk() { VorlexDialog::Dialog()->positiveBtn->onClick().Invoke(); }
    static void Click(const engine::Ref<engine::Button>& button) { button->onClick().Invoke(); }
    static void Type(const engine::Ref<engine::InputField>& field, const std::string& text) { field->text(text); }

    // The requests the server received on a path, in order, from the
    // request numbered `from` on.
    std::vector<RecordedRequest> On(const std::string& path, std::size_t from = 0) const {
        std::vector<RecordedRequest> found;
        const std::vector<RecordedRequest> all = server.Requests();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].path == path) found.push_back(all[i]);
        return found;
    }

    // The picker's stand-in choosing a child: the child's token and profile
    // are stored, then the opener hears back.
    void PickChild() {
        ASSERT_FALSE(pickerOpenings.empty());
        LocalDataPlayer::ChildToken("child-tok");
        pickerOpenings.back()();
    }

    std::vector<BoardingManager::PickedCallback> pickerOpenings;

private:
    // Shared with the server's handler, which can still be answering a
    // request on its own thread while the fixture is torn down.
    struct Answers {
        std::mutex mutex;
        std::map<std::string, Reply> replies;
    };
    std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
};

} // namespace onboarding_testing
