/*
 * Tests the onboarding flow from the stored sign-in state through its pages to the home scene, and
 * the rules of the manager and of fading pages on their own. The scene tests script the server's
 * answers and the stored tokens first and open the scene afterwards, because the route is chosen
 * from them. The later tests build a manager or a page by hand and use recording subclasses to see
 * which hooks run, and in which order.
 */
#include "account/onboarding/LevelPage.h"
#include "account/onboarding/NamePage.h"
#include "account/onboarding/TweenAlphaPage.h"
#include "account/onboarding/VideoPage.h"
#include "tests/account/onboarding/OnboardingFixture.h"

#include "engine/app/Screen.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

namespace {

using namespace onboarding_testing;
using Strings = std::vector<std::string>;

class BoardingManagerTest : public OnboardingFixture {};

// Every stored sign-in state the scene can start from, and where it ends.
TEST_F(BoardingManagerTest, CheckFlowRoutesEachStoredStateToItsPageOrTheHomeScene) {
    struct Case {
        const char* what;
        bool parent, child;
        const char* code;
        Strings children;
        const char* invitationAnswer;  // answer of the add-invitation-code route
        const char* page;              // the page that ends up shown, or "" for the home scene
        const char* dialog;
    };
    // The parent token is looked at first: without it the welcome page appears although the child
    // token, the code and a child are stored. A missing code is requested from the server, and
    // without a child token an account with no children goes to the level page.
    const Case cases[] = {
        {"no parent token", false, true, "INV", {"kid-1"}, "", "WelcomePage", ""},
        {"everything stored", true, true, "INV", {"kid-1"}, "", "", ""},
        {"no invitation code, one is added", true, true, "", {"kid-1"}, R"({"message":"Success"})", "", ""},
        {"no invitation code, the server refuses one", true, true, "", {"kid-1"}, R"({"message":"Failed"})",
         "WelcomePage", "No invitation code"},
        {"a parent without children", true, false, "INV", {}, "", "LevelPage", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The server keeps its requests over all cases, so the checks below look only at those
        // from this index on.
        const std::size_t start = server.RequestCount();
        Answer("POST", "/api/invitation/code/addInvitationCode", Reply(200, c.invitationAnswer));
        Answer("GET", "/api/users/data",
               Reply(200, R"({"_id":"pid","username":"kim","token":"parent-tok","invitation_code":"NEW-1"})"));
        Store(c.parent, c.child, c.code, c.children);
        OpenScene();
        if (*c.page) {
            ASSERT_TRUE(AwaitPage(c.page));
            EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
            EXPECT_EQ(Manager().canvasScaler->referenceResolution(), (engine::Vector2{768, 1366}));
        } else {
            ASSERT_TRUE(AwaitScene("newLearningPath"));
        }
        if (*c.dialog) {
            ASSERT_TRUE(AwaitDialog(c.dialog));
            PressOk();
        }
        if (*c.invitationAnswer) {
            const std::vector<RecordedRequest> added = On("/api/invitation/code/addInvitationCode", start);
            ASSERT_EQ(added.size(), 1u);
            EXPECT_EQ(added[0].method, "POST");
            EXPECT_EQ(added[0].Header("Authorization"), "parent-tok");
            EXPECT_EQ(added[0].Header("Content-Type"), "application/json");
            // The account is fetched again only after the code was added, which is how NEW-1 gets
            // into the stored data. After a refusal there is no fetch and the stored code stays
            // empty.
            EXPECT_EQ(On("/api/users/data", start).size(), *c.dialog ? 0u : 1u);
            EXPECT_EQ(LocalDataPlayer::UserData()->invitation_code, *c.dialog ? "" : "NEW-1");
        }
        // Leaves the scene, so that the next case opens it afresh with its own stored state.
        engine::SceneManager::LoadScene("SplashScene");
        Step(2);
    }
}

// A stored parent token without a child token and an account with children:
// the page set goes away, the picker opens in landscape, and the pick leads
// on to the home scene.
TEST_F(BoardingManagerTest, AParentWithChildrenButNoChosenChildGoesThroughThePickerToTheHomeScene) {
    Store(true, false, "INV", {"kid-1", "kid-2"});
    OpenScene();
    ASSERT_EQ(pickerOpenings.size(), 1u);
    EXPECT_TRUE(ShownPages().empty());
    EXPECT_FALSE(Manager().gameObject()->activeSelf());
    // The picker needs landscape, so both the screen and the reference size turn: 768 by 1366
    // becomes 1366 by 768.
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Manager().canvasScaler->referenceResolution(), (engine::Vector2{1366, 768}));

    PickChild();
    ASSERT_TRUE(AwaitScene("newLearningPath"));
    EXPECT_GE(On("/api/learningpath/user").size(), 1u) << "the picked child's progress was loaded again";
}

// The road of a new parent after registration: level, name, the first child
// created, the video, and on to the home scene once the account has its code.
TEST_F(BoardingManagerTest, ANewParentCreatesTheFirstChildWithTheIdTheServerGaveIt) {
    struct Case {
        const char* what;
        const char* addAnswer;
    };
    // The list answers an older child first: it must not be taken for the new one.
    const Case cases[] = {
        {"the answer names the new child", R"({"_id":"new-kid","firstname":"Mali Rose"})"},
        {"the answer names no child: the list is matched", R"({"message":"created"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t start = server.RequestCount();
        Answer("POST", "/api/users/children", Reply(200, c.addAnswer));
        // Both "Mali Rose" entries match the name, so taking the first match would select old-kid.
        // The token request checked below must carry new-kid in either case.
        Answer("GET", "/api/users/children",
               Reply(200, R"([{"_id":"old-kid","firstname":"Mali Rose"},{"_id":"new-kid","firstname":"Mali Rose"},
                              {"_id":"other","firstname":"Ton"}])"));
        Answer("POST", "/api/users/children/gettoken",
               Reply(200, R"({"token":"new-child-tok","children_data":{"_id":"new-kid","firstname":"Mali Rose"}})"));
        Answer("POST", "/api/invitation/code/addInvitationCode", Reply(200, "Success"));
        Answer("GET", "/api/users/data",
               Reply(200, R"({"_id":"pid","token":"parent-tok","invitation_code":"NEW-1","children":["new-kid"]})"));
        // The parent is stored without a child token, a code or children, which leads to the level
        // page.
        Store(true, false, "");
        OpenScene();
        ASSERT_TRUE(AwaitPage("LevelPage"));
        Click(PageOf<Onboarding::LevelPage>().choiceIII);
        ASSERT_TRUE(AwaitPage("NamePage"));

        auto& names = PageOf<Onboarding::NamePage>();
        // A name made only of spaces counts as empty, so pressing next must not send a request.
        Type(names.nameField, "   ");
        Click(names.nextBtn);
        Step(5);
        EXPECT_TRUE(On("/api/users/children", start).empty()) << "a name of spaces creates nothing";

        Type(names.nameField, "Mali Rose");
        Click(names.nextBtn);
        ASSERT_TRUE(AwaitPage("VideoPage"));
        // The child's token is requested once with the id found for the new child, and the token
        // in the answer becomes the stored one.
        const std::vector<RecordedRequest> token = On("/api/users/children/gettoken", start);
        ASSERT_EQ(token.size(), 1u);
        EXPECT_EQ(token[0].formFields, (testing_support::NameValues{{"id", "new-kid"}}));
        EXPECT_EQ(LocalDataPlayer::ChildToken(), "new-child-tok");

        const std::vector<RecordedRequest> adds = On("/api/users/children", start);
        // Creating a child and listing the children share this path, so more than one request may
        // be found. The creation comes first, which is why the front one is examined.
        ASSERT_GE(adds.size(), 1u);
        const RecordedRequest added = adds.front();
        EXPECT_EQ(added.method, "POST");
        auto body = engine::JsonUtility::Parse(added.body);
        ASSERT_TRUE(body);
        EXPECT_EQ((*body)["parent_id"], "pid");
        EXPECT_EQ((*body)["firstname"], "Mali Rose");
        // The third choice on the level page is sent as 2, because the levels count from 0.
        EXPECT_EQ((*body)["levelSkill"], 2);
        EXPECT_EQ((*body)["birthdate"], 0);
        // The test picks no avatar, so it checks only that the index lies in the range of the nine
        // pictures, 0 to 8.
        EXPECT_GE((*body)["avatarIndex"].get<int>(), 0);
        EXPECT_LE((*body)["avatarIndex"].get<int>(), 8);
        EXPECT_TRUE((*body)["guideTour"] == 0 || (*body)["guideTour"] == 1);

        Click(PageOf<Onboarding::VideoPage>().skipBtn);
        ASSERT_TRUE(AwaitScene("newLearningPath"));
        engine::SceneManager::LoadScene("SplashScene");
        Step(2);
    }
}

// A page that records its hooks, for the manager's own rules.
class RecordingPage : public Onboarding::PageBehaviour {
public:
    void Show() override {
        calls.push_back("Show");
        // The base method still runs after the call is noted, so the page really becomes active
        // and the manager's effect on it can be checked.
        PageBehaviour::Show();
    }
    void Hide() override {
        calls.push_back("Hide");
        PageBehaviour::Hide();
    }
    Strings calls;
};

TEST_F(BoardingManagerTest, SwitchingPagesAndOrientationsFollowsTheManagersRules) {
    auto* manager = engine::GameObject::Create("Manager")->AddComponent<BoardingManager>();
    auto* scaler = manager->gameObject()->AddComponent<engine::CanvasScaler>();
    manager->canvasScaler = scaler;
    auto* page = engine::GameObject::Create("Page")->AddComponent<RecordingPage>();
    manager->welcomePage = page;

    manager->HidePage(0);
    EXPECT_TRUE(page->calls.empty()) << "nothing to hide before the first page";
    manager->SwitchPage(Onboarding::Page::WelcomePage);
    // Switching to the page already shown is not skipped: it is hidden and shown again, hence
    // Show, Hide, Show.
    manager->SwitchPage(Onboarding::Page::WelcomePage);
    EXPECT_EQ(page->calls, (Strings{"Show", "Hide", "Show"}));
    EXPECT_TRUE(page->gameObject()->activeSelf());

    // A size that neither orientation uses. If it survives the call, the manager did not touch the
    // scaler; if it changes, the manager did.
    scaler->referenceResolution({100, 100});
    manager->SwitchOrientation(Onboarding::Orientation::Portrait);
    EXPECT_EQ(scaler->referenceResolution(), (engine::Vector2{100, 100})) << "the orientation was already portrait";
    manager->SwitchOrientation(Onboarding::Orientation::Landscape);
    EXPECT_EQ(scaler->referenceResolution(), (engine::Vector2{1366, 768}));
    // Values without a page or an orientation of their own are rejected with an exception rather
    // than ignored.
    EXPECT_THROW(manager->SwitchOrientation(Onboarding::Orientation::Unknown), std::invalid_argument);
    EXPECT_THROW(manager->SwitchPage(static_cast<Onboarding::Page>(9)), std::invalid_argument);
}

class CountingFadePage : public Onboarding::TweenAlphaPage {
public:
    // Only records the flag: true once the fade-in has finished, false as soon as hiding begins.
    void OnShowStay(bool isShow) override { stays.push_back(isShow); }
    std::vector<bool> stays;
};

TEST_F(BoardingManagerTest, AFadePageFadesInThenReportsAndFadesOutBeforeItHides) {
    engine::GameObject* object = engine::GameObject::Create("Fade");
    // The object starts inactive, so Show itself has to activate it. No CanvasGroup is added here,
    // yet one must be found after Show.
    object->SetActive(false);
    auto* page = object->AddComponent<CountingFadePage>();
    page->Show();
    auto* group = object->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(object->activeSelf());
    // Nine steps are 0.15 s, about the middle of the fade, so the limits are wide. Twelve more
    // bring it to 0.35 s, when it must be complete.
    Step(9);  // 0.15 s
    EXPECT_GT(group->alpha(), 0.2f);
    EXPECT_LT(group->alpha(), 0.8f);
    EXPECT_TRUE(page->stays.empty());
    Step(12);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(page->stays, std::vector<bool>{true});

    page->Hide();
    EXPECT_EQ(page->stays, (std::vector<bool>{true, false}));
    Step(9);
    EXPECT_TRUE(object->activeSelf()) << "still fading out";
    Step(12);
    // The object goes inactive only once the alpha has reached 0; doing so earlier would cut the
    // fade short.
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(group->alpha(), 0.0f);
}

} // namespace
