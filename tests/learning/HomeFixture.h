#pragma once
#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/VorlexDialog.h"
#include "learning/HomeDataCenter.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace learning_testing {

// One group as both home routes send it: the topic route lists it inside its
// topic, the group route answers it alone.
struct GroupSpec {
    std::string id;
    std::vector<std::string> cells;  // JSON objects
    bool quiz = false;
};

// A cell JSON object with an id and, optionally, more keys.
inline std::string Cell(const std::string& id, const std::string& more = {}) {
    return R"({"_id":")" + id + "\"" + (more.empty() ? "" : "," + more) + "}";
}

// A signed-in child on a new home progress, the dialog box, the scene table
// (VIDEO plays in MovieGame, QUIZ in QuizGame) and the home routes of the
// loopback server, which serve the topics added with Topic.
class HomeFixture : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    // Routes of a test's own are answered before the rest's "{}".
    explicit HomeFixture(const std::function<void(testing_support::LoopbackServer&)>& routes = {}) {
        auto child = std::make_shared<ChildrenProfile>();
        child->_id = "kid";
        LocalDataPlayer::ChildrenProfile(child);
        LocalDataPlayer::ChildrenGameData(std::make_shared<ChildrenGameData>());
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
        server.On("GET", "/api/homepage/homegroupdata", [this](const testing_support::RecordedRequest& request) {
            auto found = groups.find(request.Query("id").value_or(""));
            return testing_support::Reply(200, found == groups.end() ? "{}" : found->second);
        });
        // The server answers a stored game state with the record it now holds.
        server.On("POST", "/api/childgamedata",
                  [](const testing_support::RecordedRequest& request) { return testing_support::Reply(200, request.body); });
        if (routes) routes(server);
        AnswerTheRest();
        Net();
        Step();
    }

    HomeDataCenter& Home() { return *HomeDataCenter::Instance(); }
    static ChildrenGameData& Progress() { return *LocalDataPlayer::ChildrenGameData(); }

    void Topic(const std::string& title, const std::vector<GroupSpec>& specs) {
        std::string list;
        for (const GroupSpec& spec : specs) {
            std::string cells;
            for (const std::string& cell : spec.cells) cells += std::string(cells.empty() ? "" : ",") + cell;
            const std::string group = R"({"_id":")" + spec.id + R"(","title":"Group )" + spec.id +
                                      R"(","is_quiz":)" + (spec.quiz ? "true" : "false") + R"(,"cell_datas":[)" +
                                      cells + "]}";
            groups[spec.id] = group;
            list += std::string(list.empty() ? "" : ",") + group;
        }
        topics += std::string(topics.empty() ? "" : ",") + R"({"_id":")" + title + R"(","title":")" + title +
                  R"(","group_datas":[)" + list + "]}";
    }

    // Runs Init and waits for its callback; false when it never comes.
    bool Load(bool forceReload = false) {
        bool done = false;
        Home().Init([&done] { done = true; }, forceReload);
        return Await([&done] { return done; });
    }
    // Runs an Init that is meant to stop: waits for the sign of its end, then
    // a few frames more, and answers whether the callback stayed away.
    bool LoadStops(const std::function<bool()>& ended) {
        bool done = false;
        Home().Init([&done] { done = true; }, false);
        const bool stopped = Await(ended);
        Settle();
        return stopped && !done;
    }

    static bool DialogShown() { return static_cast<bool>(VorlexDialog::Instance()->dialog); }
    static std::string DialogText() { return VorlexDialog::Dialog()->contentText->text(); }

    std::vector<testing_support::RecordedRequest> On(const std::string& path) const {
        std::vector<testing_support::RecordedRequest> found;
        for (const auto& request : server.Requests())
            if (request.path == path) found.push_back(request);
        return found;
    }

    std::string levels = R"([{"name":"L1","length":1},{"name":"L2","length":1}])";
    std::string topics;
    std::map<std::string, std::string> groups;
};

} // namespace learning_testing
