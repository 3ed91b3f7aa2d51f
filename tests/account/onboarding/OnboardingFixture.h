#pragma once
#include "account/BoardingManager.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace onboarding_testing {

using testing_support::RecordedRequest;
using testing_support::Reply;

// The onboarding scene of a running app: the REST client on a loopback
// server, the loading screen, an English table of the pages'
// messages and the learning-path routes that the hand-over to the home
// scene loads. The child picker is a stand-in whose pick the test makes.
class OnboardingFixture : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    OnboardingFixture();

    // What the server answers on a route from now on; "{}" where none is set.
    void Answer(const std::string& method, const std::string& path, Reply reply);

    // The stored sign-in state the scene starts from.
    static void Store(bool parent, bool child, const std::string& code, std::vector<std::string> children = {});

    // Opens the onboarding scene and lets its manager start.
    void OpenScene();

    static BoardingManager& Manager();
    // The names of the pages on screen.
    static std::vector<std::string> ShownPages();
    template <typename T>
    static T& PageOf() {
        return *engine::Object::FindObjectOfType<T>(true);
    }
    bool AwaitPage(const std::string& name);
    bool AwaitScene(const std::string& name);

    static std::string ShownDialog();
    bool AwaitDialog(const std::string& text);
    static void PressOk();
    static void Click(const engine::Ref<engine::Button>& button);
    static void Type(const engine::Ref<engine::InputField>& field, const std::string& text);

    // The requests the server received on a path, in order, from the
    // request numbered `from` on.
    std::vector<RecordedRequest> On(const std::string& path, std::size_t from = 0) const;

    // The picker's stand-in choosing a child: the child's token and profile
    // are stored, then the opener hears back.
    void PickChild();

    std::vector<BoardingManager::PickedCallback> pickerOpenings;

private:
    // Shared with the server's handler, which can still be answering a
    // request on its own thread while the fixture is torn down.
    struct Answers {
        std::mutex mutex;
        std::map<std::string, Reply> replies;
    };
    std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
};

} // namespace onboarding_testing
