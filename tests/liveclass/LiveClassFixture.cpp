/*
 * Runs the live-class scene against a loopback REST server and an in-process realtime database.
 * The constructor registers the routes, templates and scene builder; OpenScene then loads the
 * scene, and JoinClass feeds one class both to the join route and to the controller. StartStreamAt
 * and SeekAndCheck work on the joined room's stream. The route handlers read the fixture's JSON
 * strings at request time, so a test can change an answer after construction.
 */
#include "tests/liveclass/LiveClassFixture.h"

#include "liveclass/net/LiveNetworking.h"
#include "liveclass/scene/LiveClassScene.h"

#include "tests/support/LoopbackMedia.h"

#include "app/AppServices.h"

#include "learning/ResultPopups.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Strings.h"

namespace liveclass_testing {

std::filesystem::path Clip(const std::string& name) {
    return std::filesystem::path(STANDIN_CONTENT) / "media" / "clips" / (name + ".mp4");
}

LiveClassFixture::LiveClassFixture() {
    service.AddParent("parent-tok", "pid");
    // Only the development address leads to the in-process database; a client using the production
    // setting would not reach it.
    Setting("realtime_db_development", service.Address());
    Setting("realtime_db_production", "ws://127.0.0.1:1/");
    server.On("GET", "/api/live/join", [this](const testing_support::RecordedRequest&) {
        testing_support::Reply reply(200, classJson);
        reply.contentType = "application/json";
        return reply;
    });
    // The lobby's lists: the week's classes, the on-demand groups, and the history or, with
    // ?status=booked, the booked classes.
    const auto json = [](const std::string& body) {
        testing_support::Reply reply(200, body);
        reply.contentType = "application/json";
        return reply;
    };
    // Each handler holds its own copy of json, since the local lambda is gone once the constructor
    // returns.
    server.On("GET", "/api/live/bytime", [this, json](const testing_support::RecordedRequest&) { return json(week); });
    server.On("GET", "/api/live/groups",
              [this, json](const testing_support::RecordedRequest&) { return json(groups); });
    server.On("GET", "/api/live/history", [this, json](const testing_support::RecordedRequest& request) {
        // Only the presence of status counts: its value is not compared with "booked".
        return json(request.Query("status") ? booked : history);
    });
    server.OnRegex("GET", "/pic/.*", [](const testing_support::RecordedRequest&) {
        // Every name gets the same picture, so tests tell pictures apart by request path.
        testing_support::Reply reply(200, testing_support::PngBytes(8, 4));
        reply.contentType = "image/png";
        return reply;
    });
    server.OnRegex("GET", "/snd/.*", [](const testing_support::RecordedRequest&) {
        testing_support::Reply reply(200, testing_support::WavBytes(0.2f, 16000));
        reply.contentType = "audio/wav";
        return reply;
    });
    // A bundle host of the data folder, so that the scene's services find their bundles.
    LocalTexts("", server.BaseUrl() + "/content/");
    static const bool kReleaseBuild = false;
    backend_testing::AnswerServerUp(server, kReleaseBuild);
    AnswerTheRest();
    Net();
    ResultPopups::RegisterTemplates();
    LiveClassScene::RegisterTemplates();
    // The name must match the one OpenScene loads.
    vorlex::RegisterSceneWithServices("VorlexLiveClass", &LiveClassScene::Build);
}

// A failed ASSERT here leaves only this helper; the calling test carries on unless it checks for
// fatal failures.
void LiveClassFixture::OpenScene() {
    engine::SceneManager::LoadScene("VorlexLiveClass");
    ASSERT_TRUE(Await([] {
        auto* control = engine::Object::FindObjectOfType<LiveClass::LiveControl>();
        return control && control->lobby && control->lobby->gameObject()->activeSelf();
    }));
}

// classJson is replaced before the controller joins, so the route serves the same class that was
// parsed here. The wait ends at once if classRoomData still holds a value from an earlier join.
void LiveClassFixture::JoinClass(const std::string& json) {
    classJson = json;
    auto room = engine::JsonUtility::FromJson<LiveClass::ClassRoom>(json);
    ASSERT_TRUE(room);
    Control().JoinClass(*room);
    ASSERT_TRUE(Await([this] { return Room().classRoomData.has_value(); }, 20000));
}

// The seek waits until the media can play, and isStart comes last so that the class does not count
// as started at another position.
void LiveClassFixture::StartStreamAt(double seconds, const std::string& clip) {
    engine::MediaPlayer& stream = *Room().streaming;
    ASSERT_TRUE(stream.OpenMedia(Clip(clip).string(), false));
    ASSERT_TRUE(Await([&stream] { return stream.CanPlay(); }));
    stream.Seek(seconds);
    Room().isStart = true;
}

// Needs an open stream. Stepping a full check interval reaches a check wherever the frame count
// stands: after SeekAndCheck(5.1), a star timed 00:00:05,900 has run.
void LiveClassFixture::SeekAndCheck(double seconds) {
    Room().streaming->Seek(seconds);
    Step(LiveClass::LiveClassRoom::kCheckEveryFrames);
}

std::vector<testing_support::RecordedRequest> LiveClassFixture::On(const std::string& path) const {
    return backend_testing::RequestsOn(server, path);
}

// The pieces are joined without escaping: actions and resources must be complete JSON arrays, and
// startTime and the clip paths must be valid inside a quoted string.
std::string LiveClassFixture::ClassJson(const std::string& actions, const std::string& resources,
                                        const std::string& startTime) {
    return R"({"class_id":"c-9","class_code":"K1","title":"Pets","teacher_name":"Ms Ann","start_time":")" + startTime +
           R"(","messages_endpont":"m1","action_endpoint":"a1","members_endpoint":"u1","interaction_endpoint":"i1",)"
           R"("action_feedback_endpoint":"f1","live_uri":")" +
           Clip("live_stream").string() + R"(","waiting_video":")" + Clip("live_waiting").string() +
           R"(","resources":)" + resources + R"(,"action_templates":)" + actions + "}";
}

std::string LiveClassFixture::PictureUri(const std::string& name) const {
    return server.BaseUrl() + "/pic/" + name + ".png";
}

LiveClass::LiveClassRoom& LiveClassFixture::Room() { return *Control().classRoom; }
// Passing true includes inactive objects in the search. The result is dereferenced unchecked, so
// the scene must be loaded before Control or Room is called.
LiveClass::LiveControl& LiveClassFixture::Control() {
    return *engine::Object::FindObjectOfType<LiveClass::LiveControl>(true);
}
LiveClass::LiveDataControl& LiveClassFixture::Data() { return *LiveClass::LiveDataControl::Instance(); }

} // namespace liveclass_testing
