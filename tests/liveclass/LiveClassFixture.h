#pragma once
#include "liveclass/control/LiveControl.h"
#include "liveclass/control/LiveDataControl.h"
#include "liveclass/room/LiveClassRoom.h"

#include "tests/backend/RequestFixture.h"
#include "tests/support/LoopbackDatabase.h"

#include <filesystem>
#include <string>
#include <vector>

namespace liveclass_testing {

// A clip of the stand-in's content (made at build time), by name.
std::filesystem::path Clip(const std::string& name);

// The live-class scene against a loopback REST server and the realtime database in-process, for
// the signed-in parent "pid". The join route answers `classJson`; pictures are served below
// "/pic/" and sounds below "/snd/".
class LiveClassFixture : public backend_testing::RequestFixture {
protected:
    LiveClassFixture();

    // Opens the scene and waits for the lobby.
    void OpenScene();
    // Joins the class of `json` (a ClassRoom) through the controller and waits for the classroom's setup.
    void JoinClass(const std::string& json);
    // Opens the stream (a clip of the stand-in's content) paused at `seconds` and marks the class
    // started, as the periodic check does once the start time has passed.
    void StartStreamAt(double seconds, const std::string& clip = "live_stream");
    // Moves the paused stream and steps through one periodic check.
    void SeekAndCheck(double seconds);
    // The requests on a path.
    std::vector<testing_support::RecordedRequest> On(const std::string& path) const;
    // The class of the tests: the endpoints, the stream and `actions`/`resources` (JSON arrays).
    static std::string ClassJson(const std::string& actions, const std::string& resources = "[]",
                                 const std::string& startTime = "2099-01-01T00:00:00");
    std::string PictureUri(const std::string& name) const;

    LiveClass::LiveClassRoom& Room();
    LiveClass::LiveControl& Control();
    LiveClass::LiveDataControl& Data();

    testing_support::LoopbackDatabase service;
    std::string classJson = ClassJson("[]");
    // The answers of the lobby's lists (JSON arrays).
    std::string week = "[]";
    std::string groups = "[]";
    std::string history = "[]";
    std::string booked = "[]";
};

} // namespace liveclass_testing
