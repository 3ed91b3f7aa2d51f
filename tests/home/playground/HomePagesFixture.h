#pragma once
#include "home/scene/GameManager.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"

#include "backend/storage/PlayerDataManager.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/VorlexDialog.h"
#include "learning/ActivityDataManager.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace home_testing {

// The story-game unit: lesson "Greetings" holds g1 and g2 (g2 with a lesson
// video on the loopback server), lesson "Colours" holds g3.
std::string StoryGames(const std::string& videoUrl);

// The home scene with the mini-chat and playground pages filled in, for a
// signed-in child; the topic bar is a recorder of its topics and actions.
// The loopback server answers the story games, the played ones, the
// playground cards, the media categories and the icon; "{}" to the rest.
class HomePagesFixture : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    using Topic = std::pair<std::string, std::function<void()>>;

    HomePagesFixture();

    // Opens the home scene on a page and waits until it has taken the loading screen away.
    void OpenHome(newLearningPath::Page page);
    // Waits until the mini-chat panel has applied both answers on the played
    // games: choosing the page asks once and the panel's first frame again,
    // before the first answer is in. Each answer sets the lesson grid up anew.
    bool AwaitMiniChatLoaded();
    static newLearningPath::GameManager& Home();

    std::vector<std::string> TopicKeys() const;

    ActivityDataManager& Store();
    // The requests the server received on a path.
    std::size_t Asked(const std::string& path) const;

    int playedStatus = 200;
    std::string played = R"(["g2"])";
    std::string playgroundCards = R"({"cards":[]})";
    std::vector<Topic> topics;
    int lessonSetups = 0;
};

} // namespace home_testing
