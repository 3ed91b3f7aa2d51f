#include "backend/notifications/FirebaseSolutionCenter.h"
#include "backend/notifications/ProcessDeepLinkMngr.h"
#include "backend/notifications/ProcessDeepLinkNotification.h"
#include "backend/notifications/MonitoringEventCenter.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PushMessaging.h"

#include <gtest/gtest.h>

namespace {

using engine::Application;
using engine::PushMessaging;
using Data = engine::OrderedMap<std::string, std::string>;
using Strings = std::vector<std::string>;

TEST(ProcessDeepLinkMngrTest, TheCommandIsTheTextBetweenTheFirstAndASecondQuestionMark) {
    testing_support::LogCapture logs;
    engine::Engine engine;
    Application::absoluteURL("vorlex://open?invite=abc");
    auto* links = engine::GameObject::Create("Links")->AddComponent<ProcessDeepLinkMngr>();
    EXPECT_EQ(ProcessDeepLinkMngr::Instance(), links);
    EXPECT_TRUE(logs.Contains("[ProcessDeepLinkMngr] process dl UIL :vorlex://open?invite=abc"));
    EXPECT_EQ(links->deeplinkCMD, "invite=abc");

    struct Case {
        std::string url;
        std::string cmd;
    };
    const Case cases[] = {
        {"scheme://host?name=value", "name=value"},
        {"scheme://host?a?b", "a"},
        {"scheme://host", "a"}, // no "?": the command stays
        {"scheme://host?", ""},
    };
    for (const Case& c : cases) {
        Application::ActivateDeepLink(c.url);
        EXPECT_EQ(links->deeplinkURL, c.url);
        EXPECT_EQ(links->deeplinkCMD, c.cmd) << c.url;
    }

    auto* later = engine::GameObject::Create("More links")->AddComponent<ProcessDeepLinkMngr>();
    Application::ActivateDeepLink("scheme://host?x=1");
    EXPECT_EQ(ProcessDeepLinkMngr::Instance(), links);
    EXPECT_EQ(later->deeplinkURL, "");
    EXPECT_EQ(links->deeplinkCMD, "x=1");
}

class ProcessDeepLinkNotificationTest : public backend_testing::RequestFixture {
protected:
    ProcessDeepLinkNotificationTest() {
        server.On("GET", "/api/chat_system/private", testing_support::Reply(200, R"({"messages":["x"]})"));
        AnswerTheRest();
        Net();
        ProcessDeepLinkNotification::code_LiveClass.clear();
        ProcessDeepLinkNotification::openChat = [this] {
            ++chatsOpened;
            requestsWhenChatOpened = server.RequestCount();
        };
        ProcessDeepLinkNotification::loadScene = [this](SceneName scene) { scenes.push_back(scene); };
        MonitoringEventCenter::privateConversation.clear();
        auto* center = FirebaseSolutionCenter::Instance();
        Await([&] { return center->isFirebaseInitialized; }, 200);
    }

    static void Receive(Data data) { PushMessaging::DeliverMessage({std::move(data)}); }
    static std::size_t Queued() { return FirebaseSolutionCenter::Instance()->firebaseMessages.size(); }

    ProcessDeepLinkNotification* OpenHome() {
        auto* router = engine::GameObject::Create("Home")->AddComponent<ProcessDeepLinkNotification>();
        Step();
        return router;
    }

    // The texts posted into the private conversation, in the order received.
    Strings Posted() const {
        Strings texts;
        for (const auto& request : server.Requests())
            if (request.path == "/api/chat_system/private/ai") texts.push_back(request.body);
        return texts;
    }

    int chatsOpened = 0;
    std::size_t requestsWhenChatOpened = 0;
    std::vector<SceneName> scenes;
};

TEST_F(ProcessDeepLinkNotificationTest, InboxTextsArePostedOneAfterAnotherThenTheInboxOpensOnce) {
    Receive({{"inbox_text", "one"}});
    Receive({{"inbox_text", "two"}, {"live_class", "C1"}}); // an inbox text first of all
    OpenHome();
    ASSERT_TRUE(Await([&] { return chatsOpened > 0; }));
    Settle();
    EXPECT_EQ(Posted(), (Strings{R"({"message":"one","sender_id":"system","client_id":"pid"})",
                                 R"({"message":"two","sender_id":"system","client_id":"pid"})"}));
    // Each text: its post and the conversation read again after it, all before the inbox
    // opens; the inbox refresh of each goes out beside them, its answer awaited by nobody.
    EXPECT_GE(requestsWhenChatOpened, 4u);
    EXPECT_TRUE(Await([&] { return server.RequestCount() >= 6u; }));
    EXPECT_EQ(server.RequestCount(), 6u);
    // The second text waits for the first one's post and the reload after it (the unawaited
    // inbox refreshes may arrive before or after either).
    const auto requests = server.Requests();
    const auto at = [&](auto found, std::size_t from) {
        for (std::size_t i = from; i < requests.size(); ++i)
            if (found(requests[i])) return i;
        return requests.size();
    };
    const std::size_t firstPost = at([](const auto& r) { return r.body.find("\"one\"") != std::string::npos; }, 0);
    const std::size_t reload =
        at([](const auto& r) { return r.method == "GET" && r.path == "/api/chat_system/private"; }, firstPost + 1);
    const std::size_t secondPost = at([](const auto& r) { return r.body.find("\"two\"") != std::string::npos; }, 0);
    EXPECT_LT(reload, secondPost);
    EXPECT_LT(secondPost, requests.size());
    EXPECT_EQ(chatsOpened, 1);
    EXPECT_TRUE(scenes.empty());
    EXPECT_EQ(MonitoringEventCenter::privateConversation, R"({"messages":["x"]})");
    EXPECT_EQ(Queued(), 0u);
}

// A message without data is skipped; one without an action (or with an empty inbox text) is
// dropped and ends the drain, so the next message waits for the next one received.
TEST_F(ProcessDeepLinkNotificationTest, AMessageWithoutAnActionIsDroppedAndStopsTheDrain) {
    FirebaseSolutionCenter::Instance()->firebaseMessages.push_back({}); // no data at all
    Receive({{"promo", "x"}});
    Receive({{"inbox_text", ""}});
    Receive({{"live_class", "C9"}});
    Receive({{"inbox_text", "later"}});
    OpenHome();
    EXPECT_EQ(Queued(), 3u); // the empty text, the class and the later text
    EXPECT_TRUE(scenes.empty());

    Receive({{"other", "y"}}); // drains the empty text only
    EXPECT_EQ(Queued(), 3u);
    EXPECT_TRUE(scenes.empty());

    Receive({{"other", "z"}}); // drains the class, whose switch stops the drain
    EXPECT_EQ(scenes, std::vector<SceneName>{SceneName::VorlexLiveClass});
    EXPECT_EQ(ProcessDeepLinkNotification::code_LiveClass, "C9");
    EXPECT_EQ(Queued(), 3u);
    Settle();
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(chatsOpened, 0);
}

TEST_F(ProcessDeepLinkNotificationTest, AMessageArrivingWhileHomeIsOpenIsHandledAtOnceUntilHomeCloses) {
    auto* router = OpenHome();
    Receive({{"promo", "x"}});
    EXPECT_EQ(Queued(), 0u);
    Receive({{"live_class", "C2"}});
    EXPECT_EQ(scenes, std::vector<SceneName>{SceneName::VorlexLiveClass});
    EXPECT_EQ(ProcessDeepLinkNotification::code_LiveClass, "C2");

    engine::Object::Destroy(router->gameObject());
    Step();
    Receive({{"live_class", "C3"}});
    EXPECT_EQ(Queued(), 1u);
    EXPECT_EQ(scenes.size(), 1u);
}

} // namespace
