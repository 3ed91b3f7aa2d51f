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
    explicit HomeFixture(const std::function<void(testing_support::LoopbackServer&)>& routes = {});

    HomeDataCenter& Home() { return *HomeDataCenter::Instance(); }
    static ChildrenGameData& Progress() { return *LocalDataPlayer::ChildrenGameData(); }

    void Topic(const std::string& title, const std::vector<GroupSpec>& specs);

    // Runs Init and waits for its callback; false when it never comes.
    bool Load(bool forceReload = false);
    // Runs an Init that is meant to stop: waits for the sign of its end, then
    // a few frames more, and answers whether the callback stayed away.
    bool LoadStops(const std::function<bool()>& ended);

    static bool DialogShown();
    static std::string DialogText();

    std::vector<testing_support::RecordedRequest> On(const std::string& path) const;

    std::string levels = R"([{"name":"L1","length":1},{"name":"L2","length":1}])";
    std::string topics;
    std::map<std::string, std::string> groups;
};

} // namespace learning_testing
