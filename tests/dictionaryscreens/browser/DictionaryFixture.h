#pragma once
#include "dictionaryscreens/browser/DicCategoryDisplay.h"
#include "dictionaryscreens/browser/DicManager.h"
#include "dictionaryscreens/browser/DicWord.h"
#include "dictionary/TopicTool.h"

#include "app/AppScenes.h"
#include "tests/activities/frame/FingerTap.h"
#include "foundation/sound/SoundManager.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Texture2D.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dictionary_testing {

using DicLibrary::DicManager;
using DicLibrary::PageState;
using testing_support::RecordedRequest;
using testing_support::Reply;
using Texts = std::vector<std::string>;

std::string Png();

// The Dictionary scene of the app against a loopback server with two
// categories: Animals (groups "pets big" before "pets") and Food (groups
// "fruit" before "fruit salad").
class DictionaryFixture : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    DictionaryFixture();

    std::string Card(const std::string& id, const std::string& word, const std::string& ch = "") const;

    static DicManager& Browser();
    // A finger on the object through the engine's input.
    void Tap(engine::GameObject& object);
    template <typename Component>
    void Tap(const engine::Ref<Component>& component) {
        ASSERT_TRUE(component);
        Tap(*component->gameObject());
    }
    std::size_t Requests(const std::string& path, const std::string& id) const;
    std::size_t GroupRequests(const std::string& id) const;
    // Taps the category button of that name.
    void OpenCategory(const std::string& name);
    bool AwaitWords();
    Texts Words() const;
    void TapTag(const std::string& name);
    void Search(const std::string& text);

    std::string slowId;
    std::optional<std::string> foodGroups; // the groups answer of Food in place of its own
    std::atomic<bool> refuseStars{false};  // the star post is answered with a server error
};

} // namespace dictionary_testing
