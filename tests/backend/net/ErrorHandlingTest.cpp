/*
 * Follows a failure from its report text to what the user and the server get to see. CheckError
 * and CheckCodeError sort a report, clear the sign-in for token errors and show a dialog whose OK
 * button leads to the Onboarding scene. LogKeeper takes a separate path: it posts failed asset
 * addresses to the server, keeps a list of them on disk and leaves dialog and sign-in alone even
 * when its own post fails.
 */
#include "backend/net/LogKeeper.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Loader.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/VorlexDialog.h"
#include "seams/school/UserData.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"

#include "engine/files/Files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Auth = VorlexNetworkManager::Auth;
using testing_support::RecordedRequest;
using testing_support::Reply;

// A signed-in app in a scene of its own, with the dialog box, the waiting
// overlay and the scene switch in place.
class ErrorHandlingTest : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    // Builds the scene objects that error handling reaches through Instance(), so they must exist
    // before a test provokes a failure. The spinner is attached to its panel before the
    // LoadingPanel component is added, and Step() runs once everything is in place.
    ErrorHandlingTest() {
        engine::GameObject::Create("Dialog")->AddComponent<VorlexDialog>()->dialogObj =
            VorlexService::RegisterDialogTemplate();
        engine::GameObject* panel = engine::GameObject::Create("LoadingPanel");
        engine::GameObject::Create("Spinner")->transform()->SetParent(panel->transform());
        panel->AddComponent<LoadingPanel>();
        Net();
        Step();
    }

    static bool DialogShown() { return static_cast<bool>(VorlexDialog::Instance()->dialog); }
    static std::string DialogText() { return VorlexDialog::Dialog()->contentText->text(); }
    // True when all three values are empty. A partly cleared state therefore counts as still
    // signed in, which is why the first test also checks the parent token alone.
    static bool SignedOut() {
        return LocalDataPlayer::ParentToken().empty() && LocalDataPlayer::ChildToken().empty() &&
               LocalDataPlayer::ParentID().empty();
    }
    // Filters the server's record by path and keeps the order of arrival, so other traffic does
    // not disturb the counts.
    std::vector<RecordedRequest> ClientLogs() const {
        std::vector<RecordedRequest> posts;
        for (const auto& request : server.Requests())
            if (request.path == "/api/client_log") posts.push_back(request);
        return posts;
    }
};

// The wording of a report decides, and upper and lower case matter: a 500 with "unauthorized" is
// merely unavailable, while "Unauthorized" clears the tokens. Through CheckCodeError, 401 and 403
// clear them without one of the three warnings, and a 500 still clears them if its text holds a
// token phrase.
TEST_F(ErrorHandlingTest, OnlyTokenErrorsClearTheTokens) {
    struct Case {
        std::optional<std::int64_t> status; // CheckCodeError when set
        std::string report;
        bool cleared;
        std::string warning; // the start of the logged warning, "" for none of the three
    };
    std::vector<Case> cases = {
        {{}, "HTTP/1.1 401 Unauthorized\n{}", true, "TokenInvalid: "},
        {{}, "HTTP/1.1 500 Internal Server Error\nunauthorized", false, "Unavailable: "},
        {{}, "HTTP/1.1 400 Bad Request\nemail not verified", false, "Fail verified: "},
        {{}, "Cannot connect to destination host\n", false, "Unavailable: "},
        {403, "HTTP/1.1 403 Forbidden\nToken expired", true, ""},
        {401, "HTTP/1.1 401 Unauthorized\n", true, ""},
        {500, "HTTP/1.1 500 Internal Server Error\nSession key not match", true, "TokenInvalid: "},
        {404, "HTTP/1.1 404 Not Found\n", false, "Unavailable: "},
    };
    // Each phrase is set between other words to show that it is found anywhere in the report and
    // need not be the whole text.
    for (const char* phrase : {"token SignatureExpired", "token invalid", "unauthorise access", "Unauthorized",
                               "Token expired", "Invalid token", "Session key not match", "User not found."})
        cases.push_back({{}, std::string("x ") + phrase + " y", true, "TokenInvalid: "});

    for (const Case& c : cases) {
        // Signs in again on each pass, because the case before may have cleared the tokens. The
        // username is set as well, to show that clearing leaves it in place.
        SignIn();
        LocalDataPlayer::Username("kid");
        auto wexa = std::make_shared<WEXA::UserData>();
        wexa->token = "school-tok";
        LocalDataPlayer::WexaUserData(wexa);
        // Drops earlier lines, so the warnings checked below come from this case.
        log.Clear();
        if (c.status)
            VorlexNetworkManager::CheckCodeError(c.report, *c.status);
        else
            VorlexNetworkManager::CheckError(c.report);

        EXPECT_EQ(SignedOut(), c.cleared) << c.report;
        EXPECT_EQ(LocalDataPlayer::ParentToken().empty(), c.cleared) << c.report;
        EXPECT_EQ(LocalDataPlayer::WexaUserData()->token, c.cleared ? "" : "school-tok") << c.report;
        EXPECT_EQ(LocalDataPlayer::Username(), "kid");
        // Tries all three prefixes, so a wrong extra warning fails as surely as a missing one.
        // With an empty expected warning none of them may appear.
        for (const char* prefix : {"TokenInvalid: ", "Unavailable: ", "Fail verified: "})
            EXPECT_EQ(log.Contains(engine::LogType::Warning, prefix + c.report), prefix == c.warning)
                << prefix << " for " << c.report;
        EXPECT_EQ(DialogText(), c.report) << "every handled failure shows the dialog";
    }
}

// The request has no error callback, so its failure goes to the default handling. The overlay is
// shown first so that the check after OK can prove it was hidden.
TEST_F(ErrorHandlingTest, AFailedRequestShowsTheFailureDialogWhoseOkLeadsToOnboarding) {
    server.On("GET", "/api/game", [](const RecordedRequest&) { return Reply(404, "nope"); });
    AnswerTheRest();
    LoadingPanel::Instance()->Show(true, LoadingPanel::Mode::Normal);
    bool succeeded = false;
    Net().SendWebRequest(VorlexNetworkManager::QueryRequest("GET", Net().Address() + "game", Auth::Child),
                         [&](std::string) { succeeded = true; }, VorlexNetworkManager::TextCallback{});
    ASSERT_TRUE(Await([] { return DialogShown(); }));
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(DialogText(), "HTTP/1.1 404 Not Found\nnope");
    EXPECT_EQ(VorlexDialog::Dialog()->hearderText->text(), "Fail!!");
    EXPECT_EQ(VorlexDialog::Dialog()->positiveBtn->GetComponentInChildren<engine::Text>(true)->text(), "OK");
    EXPECT_FALSE(SignedOut()) << "a 404 is no token error";

    VorlexDialog::Dialog()->positiveBtn->onClick().Invoke();
    // Waits in two stages: first for the scene change to begin, when the overlay must already be
    // hidden, then for Onboarding to become the active scene.
    ASSERT_TRUE(RunUntil([&] { return manager->IsLoading(); }, 30));
    EXPECT_FALSE(LoadingPanel::Instance()->target->activeSelf());
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Onboarding"; }, 300));
}

TEST_F(ErrorHandlingTest, EachFailedAddressIsReportedOnceInItsStorageForm) {
    Setting("image_bucket_location", "https://storage.test/images/");
    DownloadFuntion::cloudfront_image = "https://cdn.test/";
    AnswerTheRest();
    auto* keeper = LogKeeper::Instance();
    keeper->Log("https://cdn.test/a.png", "HTTP/1.1 404 Not Found");
    keeper->Log("https://storage.test/images/a.png", "again");
    keeper->Log("https://cdn.test/a.png", "again");
    ASSERT_TRUE(AwaitRequests(1)); // one post at a time keeps their order
    // Reaches LogKeeper through the loader's event instead of a direct call. An empty message is
    // still reported, as an empty string.
    Quor::Loader::photoAttemptFailed.Invoke("https://other.test/b.png", "");
    ASSERT_TRUE(AwaitRequests(2));
    Settle();

    const auto posts = ClientLogs();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].method, "POST");
    EXPECT_EQ(posts[0].body, R"({"link_error":"https://storage.test/images/a.png","error_message":"HTTP/1.1 404 Not Found"})");
    EXPECT_EQ(posts[0].Header("Authorization"), "parent-tok");
    EXPECT_EQ(posts[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(posts[1].body, R"({"link_error":"https://other.test/b.png","error_message":""})");
    // The list on disk holds the storage form in order of reporting; it is what suppresses repeats
    // after a relaunch.
    EXPECT_EQ(engine::Files::ReadText(dataPath() / "Resources/Save/TextureError.json"),
              R"(["https://storage.test/images/a.png","https://other.test/b.png"])");

    Relaunch(); // the next run reads the list back and reports nothing twice
    Net();
    LogKeeper::Instance()->Log("https://storage.test/images/a.png", "");
    Settle();
    EXPECT_EQ(ClientLogs().size(), 2u);
}

TEST_F(ErrorHandlingTest, AFailedClientLogIsOnlyLoggedAndSchoolModeSendsNothing) {
    // This answer would clear the tokens if it went through CheckError. The checks below show that
    // it does not, and that the log gets the status line without the body.
    server.On("POST", "/api/client_log",
              [](const RecordedRequest&) { return Reply(401, R"({"message":"Unauthorized","token":"x-secret"})"); });
    LogKeeper::Instance()->Log("https://other.test/a.png", "timeout");
    ASSERT_TRUE(AwaitRequests(1));
    Settle();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[Network] the client log failed: HTTP/1.1 401 Unauthorized"));
    EXPECT_FALSE(log.Contains("x-secret"));
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(SignedOut());

    LocalDataPlayer::ActiveWexa(true);
    // Uses a new address, since a repeated one would be silent for being a duplicate and prove
    // nothing about school mode.
    LogKeeper::Instance()->Log("https://other.test/b.png", "timeout");
    Settle();
    EXPECT_EQ(server.RequestCount(), 1u);
}

} // namespace
