/*
 * Serves home topics and their groups from JSON that the test builds, and loads them through the
 * home data code. Topic fills two stores, the topic list and a map of groups by id, which the
 * routes read when a request arrives. Call it before Load or LoadStops, which start the load and
 * wait for it to finish or to stop short.
 */
#include "tests/learning/HomeFixture.h"

namespace learning_testing {

HomeFixture::HomeFixture(const std::function<void(testing_support::LoopbackServer&)>& routes) {
    backend_testing::ChooseNewChild("kid");
    engine::GameObject::Create("Dialog")->AddComponent<VorlexDialog>()->dialogObj =
        VorlexService::RegisterDialogTemplate();
    auto& scenes = GameConfig::Instance()->configData.sceneConfig;
    scenes.insert_or_assign("QUIZ", SceneConfig{"QUIZ", {"QuizGame"}, "Games/TestGame"});
    scenes.insert_or_assign("VIDEO", SceneConfig{"VIDEO", {"MovieGame"}, "Games/TestGame"});
    server.On("GET", "/api/learningpath/level",
              [this](const testing_support::RecordedRequest&) { return testing_support::Reply(200, levels); });
    server.On("GET", "/api/homepage/topic", [this](const testing_support::RecordedRequest&) {
        return testing_support::Reply(200, topics.empty() ? "[]" : "[" + topics + "]");
    });
    // An id that Topic never stored, or a request without an id, is answered with an empty object
    // and status 200, not with an error.
    server.On("GET", "/api/homepage/homegroupdata", [this](const testing_support::RecordedRequest& request) {
        auto found = groups.find(request.Query("id").value_or(""));
        return testing_support::Reply(200, found == groups.end() ? "{}" : found->second);
    });
    // The server answers a stored game state with the record it now holds.
    server.On("POST", "/api/childgamedata", [](const testing_support::RecordedRequest& request) {
        return testing_support::Reply(200, request.body);
    });
    // The test's own routes go in after the fixture's and before AnswerTheRest and Net.
    if (routes) routes(server);
    AnswerTheRest();
    Net();
    Step();
}

// Each call appends one topic, whose title is also its id. A group id used twice appears in both
// topics, but the map keeps only the later group.
void HomeFixture::Topic(const std::string& title, const std::vector<GroupSpec>& specs) {
    std::string list;
    for (const GroupSpec& spec : specs) {
        std::string cells;
        for (const std::string& cell : spec.cells) cells += std::string(cells.empty() ? "" : ",") + cell;
        // The cells are pasted in as raw JSON. Id 7, no quiz and two cells {} give
        // {"_id":"7","title":"Group 7","is_quiz":false,"cell_datas":[{},{}]}.
        const std::string group = R"({"_id":")" + spec.id + R"(","title":"Group )" + spec.id + R"(","is_quiz":)" +
                                  (spec.quiz ? "true" : "false") + R"(,"cell_datas":[)" + cells + "]}";
        groups[spec.id] = group;
        list += std::string(list.empty() ? "" : ",") + group;
    }
    topics += std::string(topics.empty() ? "" : ",") + R"({"_id":")" + title + R"(","title":")" + title +
              R"(","group_datas":[)" + list + "]}";
}

bool HomeFixture::Load(bool forceReload) {
    bool done = false;
    Home().Init([&done] { done = true; }, forceReload);
    return Await([&done] { return done; });
}

// True only if the given end came and the load never reported completion. Settle runs before the
// check so that a late completion still counts against it.
bool HomeFixture::LoadStops(const std::function<bool()>& ended) {
    bool done = false;
    Home().Init([&done] { done = true; }, false);
    const bool stopped = Await(ended);
    Settle();
    return stopped && !done;
}

bool HomeFixture::DialogShown() { return static_cast<bool>(VorlexDialog::Instance()->dialog); }

std::string HomeFixture::DialogText() { return VorlexDialog::Dialog()->contentText->text(); }

std::vector<testing_support::RecordedRequest> HomeFixture::On(const std::string& path) const {
    return backend_testing::RequestsOn(server, path);
}

} // namespace learning_testing
