/*
 * Prepares an app with no stored tokens whose requests all go to a loopback server with a table of
 * canned replies. A test usually sets replies with Answer and an account with Store, opens the
 * scene, then acts through Click, Type and PressOk and waits for a page, dialog or scene. The
 * child picker is replaced by a list of callbacks that PickChild answers.
 */
#include "tests/account/onboarding/OnboardingFixture.h"

#include "account/onboarding/OnboardingScene.h"
#include "account/onboarding/PageBehaviour.h"
#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/files/Files.h"
#include "engine/ui/Text.h"

namespace onboarding_testing {

OnboardingFixture::OnboardingFixture() {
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
            // The key is method and path without the query, such as "GET /api/storygame". A
            // request nobody prepared gets an empty JSON object with 200, so a test has to name
            // only the replies it cares about.
            return found != answers->replies.end() ? found->second : Reply(200, "{}");
        });
    Answer("GET", "/api/learningpath/user", Reply(200, R"(["a1"])"));
    Answer("GET", "/api/storygame", Reply(200, "[]"));
    Net();
    // Opening the picker only stores its callback. The flow then stands still until the test calls
    // PickChild, and the size of the list tells how often the picker was opened.
    BoardingManager::openChildPicker = [this](BoardingManager::PickedCallback picked) {
        pickerOpenings.push_back(std::move(picked));
    };
    engine::SceneManager::RegisterScene("Onboarding", &Onboarding::BuildOnboardingScene);
    // Tokens are stored data, so they are cleared here to start each test signed out.
    LocalDataPlayer::ParentToken("");
    LocalDataPlayer::ChildToken("");
}

void OnboardingFixture::Answer(const std::string& method, const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(answers_->mutex);
    // A second answer for the same method and path replaces the first, which lets a test turn a
    // failure into a success before a retry.
    answers_->replies.insert_or_assign(method + " " + path, std::move(reply));
}

// The two flags set only the tokens: Store(true, false, ...) is a signed-in parent with no child
// chosen, though the account, profile and game data are stored all the same. Fresh objects are
// made on each call, so nothing carries over from an earlier account.
void OnboardingFixture::Store(bool parent, bool child, const std::string& code, std::vector<std::string> children) {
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

void OnboardingFixture::OpenScene() {
    engine::SceneManager::LoadScene("Onboarding");
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
    // failure.
    ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<BoardingManager>(true) != nullptr; }));
    Step(2);
}

// Needs the scene to be open, as the manager is looked up on each call and dereferenced.
BoardingManager& OnboardingFixture::Manager() { return *engine::Object::FindObjectOfType<BoardingManager>(true); }

std::vector<std::string> OnboardingFixture::ShownPages() {
    std::vector<std::string> shown;
    for (auto* page : engine::Object::FindObjectsOfType<Onboarding::PageBehaviour>(false))
        shown.push_back(page->gameObject()->name());
    return shown;
}

bool OnboardingFixture::AwaitPage(const std::string& name) {
    // Compares the whole list, so the wait goes on while a second page is still shown beside the
    // named one.
    return Await([&] { return ShownPages() == std::vector<std::string>{name}; }, 600);
}

bool OnboardingFixture::AwaitScene(const std::string& name) {
    return Await([&] { return ActiveScene() == name; }, 3000);
}

std::string OnboardingFixture::ShownDialog() {
    VorlexService::DialogHandleUI* view = VorlexDialog::Dialog();
    // No dialog, no text field and a hidden dialog all read as empty text, so AwaitDialog("")
    // waits until no message is shown.
    return view && view->contentText && view->gameObject()->activeInHierarchy() ? view->contentText->text() : "";
}

bool OnboardingFixture::AwaitDialog(const std::string& text) {
    return Await([&] { return ShownDialog() == text; }, 600);
}

void OnboardingFixture::PressOk() { VorlexDialog::Dialog()->positiveBtn->onClick().Invoke(); }

void OnboardingFixture::Click(const engine::Ref<engine::Button>& button) { button->onClick().Invoke(); }

void OnboardingFixture::Type(const engine::Ref<engine::InputField>& field, const std::string& text) {
    field->text(text);
}

// `from` counts in the log of all requests, not among the matches. With 5 requests recorded,
// passing 5 returns only matches from the sixth on; a value past the end gives an empty list.
std::vector<RecordedRequest> OnboardingFixture::On(const std::string& path, std::size_t from) const {
    std::vector<RecordedRequest> found;
    const std::vector<RecordedRequest> all = server.Requests();
    for (std::size_t i = from; i < all.size(); ++i)
        if (all[i].path == path) found.push_back(all[i]);
    return found;
}

void OnboardingFixture::PickChild() {
    ASSERT_FALSE(pickerOpenings.empty());
    // The token is stored before the callback runs, so the code that continues from there already
    // finds a chosen child. The latest opening is answered, and its callback stays in the list.
    LocalDataPlayer::ChildToken("child-tok");
    pickerOpenings.back()();
}

} // namespace onboarding_testing
