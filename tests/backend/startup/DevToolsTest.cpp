/*
 * Drives the developer overlay and the watermark through real frames against a loopback server. A
 * version record is served first, then an object is built with the component, then frames are
 * stepped until the component has reacted. The overlay depends on three inputs the tests vary: the
 * record's test-mode list, the server kind held by the network manager and the platform. The
 * watermark depends on the stored server kind alone, so its test serves nothing.
 */
#include "backend/startup/DevTools.h"
#include "backend/startup/VorlexVersions.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/RequestFixture.h"

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Reply;
using ServerAddress = VorlexNetworkManager::ServerAddress;

class DevToolsTest : public backend_testing::RequestFixture {
protected:
    // The tests compare against this version: it is what the served lists name or leave out, and
    // what the label and watermark texts contain.
    DevToolsTest() { engine::Application::version("3.2.1"); }

    // Serves a version record whose test-mode list is `report`.
    static void ServeReport(testing_support::LoopbackServer& to, const std::string& report) {
        // The status route answers true, so the server counts as available; the record itself
        // comes from the second route.
        to.On("GET", "/api/server_status", Reply(200, R"({"status":true})"));
        to.On("GET", "/api/server", Reply(200, R"({"version":["3.2.1"],"report":)" + report + "}"));
    }

    // An overlay object, with or without a text label.
    engine::GameObject* Overlay(bool withText) {
        engine::GameObject* object = engine::GameObject::Create("Reporter");
        // The label goes on before DevTools, so the overlay finds it from its first frame on.
        if (withText) object->AddComponent<engine::Text>();
        object->AddComponent<DevTools>();
        return object;
    }
};

// The overlay follows the test-mode list once the version record is in,
// with or without a text label.
TEST_F(DevToolsTest, TheOverlayIsShownOnlyInTestModeVersions) {
    // A list naming 3.2.1 keeps the overlay, while one naming 3.2.0 or nothing hides it. The label
    // must make no difference, hence the last row repeats the first without one.
    struct Case {
        const char* report;
        bool withText;
        bool shown;
    };
    const Case cases[] = {
        {R"(["3.2.1"])", true, true},
        {R"(["3.2.0"])", true, false},
        {R"([])", false, false},
        {R"(["3.2.1"])", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.report) + (c.withText ? " with a label" : " without a label"));
        Relaunch();
        // Set again for every case, because the fixture's constructor runs once for the whole loop
        // and Relaunch comes between.
        engine::Application::version("3.2.1");
        LocalDataPlayer::Server(static_cast<int>(ServerAddress::Local));
        testing_support::LoopbackServer versions;
        ServeReport(versions, c.report);
        // The address must be in place before Net() is first used in this run, so that the
        // requests go to this case's server.
        Setting("local_api", versions.BaseUrl() + "/api/");
        Net();
        engine::GameObject* object = Overlay(c.withText);
        Step();
        EXPECT_TRUE(object->activeSelf()); // until the record is in
        // Without this wait the two rows that expect a visible overlay would pass simply because
        // it starts out active.
        ASSERT_TRUE(Await([] { return !VorlexVersions::Instance()->JsonVersionData.empty(); }));
        Step(3);
        EXPECT_EQ(object->activeSelf(), c.shown);
        // Removes the overlay before its server goes out of scope and before the next case builds
        // another object of the same name.
        engine::Object::DestroyImmediate(object);
    }
}

// The label is "V.", the application version, a space and one letter for the server kind, so
// version 3.2.1 on the Development server reads "V.3.2.1 D".
TEST_F(DevToolsTest, TheLabelShowsTheVersionAndTheServerKind) {
    ServeReport(server, "[]");
    struct Case {
        ServerAddress kind;
        const char* label;
    };
    const Case cases[] = {
        {ServerAddress::Development, "V.3.2.1 D"}, {ServerAddress::Production, "V.3.2.1 P"},
        {ServerAddress::AWS, "V.3.2.1 A"},         {ServerAddress::Local, "V.3.2.1 L"},
        {ServerAddress::Internal, "V.3.2.1 I"},
    };
    Net();
    engine::GameObject* object = Overlay(true);
    Step();
    for (const Case& c : cases) {
        // Only the kind is switched on the live manager; calling TextVersion directly then
        // rebuilds the text, so no relaunch is needed between rows.
        Net().serverAddress = c.kind;
        object->GetComponent<DevTools>()->TextVersion();
        EXPECT_EQ(object->GetComponent<engine::Text>()->text(), c.label);
    }
}

TEST_F(DevToolsTest, SpacePausesGameTimeOnlyInTheEditor) {
    // The list names the running version, so the overlay stays active and goes on receiving frames
    // once the record arrives.
    ServeReport(server, R"(["3.2.1"])");
    Net();
    Overlay(false);
    // One full keystroke: a frame with the key down and a frame with it up. Without the release
    // the second call would not count as a new press.
    auto pressSpace = [&] {
        engine::Input::PressKey(engine::KeyCode::Space);
        Step();
        engine::Input::ReleaseKey(engine::KeyCode::Space);
        Step();
    };
    engine::Application::platform(engine::RuntimePlatform::LinuxEditor);
    // The first press takes the time scale from 1 to 0 and the second takes it back, so the key is
    // a toggle.
    pressSpace();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    pressSpace();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // The scale is 1 again at this point, so a press that still worked on a device would show up
    // as 0.
    engine::Application::platform(engine::RuntimePlatform::Android);
    pressSpace();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DevToolsTest, TheWatermarkMarksEveryServerButProduction) {
    for (ServerAddress kind : {ServerAddress::Production, ServerAddress::Development, ServerAddress::Local}) {
        SCOPED_TRACE(static_cast<int>(kind));
        LocalDataPlayer::Server(static_cast<int>(kind));
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<WaterMark>();
        Step();
        // The lookup uses the child name WaterMask, which differs from the component's name
        // WaterMark.
        engine::Transform* mark = canvas->transform()->Find("WaterMask");
        if (kind == ServerAddress::Production) {
            EXPECT_EQ(mark, nullptr);
        } else {
            ASSERT_NE(mark, nullptr);
            auto* rect = static_cast<engine::RectTransform*>(mark);
            // Both anchors and the pivot sit at the lower left corner, so the box starts 75 units
            // from the canvas's left edge on its bottom edge and spans x 75 to 1075 and y 0 to
            // 100.
            EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.0f, 0.0f));
            EXPECT_EQ(rect->anchorMax(), engine::Vector2(0.0f, 0.0f));
            EXPECT_EQ(rect->pivot(), engine::Vector2(0.0f, 0.0f));
            EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(75.0f, 0.0f));
            EXPECT_EQ(rect->sizeDelta(), engine::Vector2(1000.0f, 100.0f));
            auto* label = mark->gameObject()->GetComponent<engine::Text>();
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), "Developing 3.2.1");
            EXPECT_TRUE(label->resizeTextForBestFit());
            EXPECT_EQ(label->resizeTextMaxSize(), 50);
            EXPECT_EQ(label->color(), engine::Color(1.0f, 0.0f, 0.0f, 0.1f));
            EXPECT_EQ(label->alignment(), engine::TextAnchor::LowerLeft);
            // The mark covers a wide strip of the canvas, so it must not catch touches meant for
            // the controls beneath it.
            EXPECT_FALSE(label->raycastTarget());
            EXPECT_NE(label->font(), nullptr);
        }
        engine::Object::DestroyImmediate(canvas);
    }
}

} // namespace
