/*
 * Opens the app's Dictionary scene against a loopback server and gives tests short helpers for
 * tapping, searching and reading the list. The routes are set up before the scene loads, so its
 * first requests find their answers, and construction ends only after the categories have arrived
 * or the wait has failed. Taps go through the engine's input, while the words are read from the
 * list's data. Two fields let a test delay or replace a group answer after set-up.
 */
#pragma once
#include "dictionary/browser/DicCategoryDisplay.h"
#include "dictionary/browser/DicManager.h"
#include "dictionary/browser/DicWord.h"
#include "dictionary/TopicTool.h"

#include "app/AppScenes.h"
#include "tests/activities/cards/FingerTap.h"
#include "foundation/sound/SoundManager.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Texture2D.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace dictionary_testing {

using DicLibrary::DicManager;
using DicLibrary::PageState;
using testing_support::RecordedRequest;
using testing_support::Reply;
using Texts = std::vector<std::string>;

// One small texture, encoded in memory, serves as the picture for each word, so no image files are
// needed.
inline std::string Png() {
    engine::Texture2D texture(4, 4);
    const std::vector<std::uint8_t> bytes = texture.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

// The Dictionary scene of the app against a loopback server with two
// categories: Animals (groups "pets big" before "pets") and Food (groups
// "fruit" before "fruit salad").
class DictionaryFixture : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    DictionaryFixture() {
        vorlex::RegisterAppScenes();
        server.On("GET", "/api/library/getLibraryId",
                  Reply(200, R"([{"category":"Animals","library_id":"L1"},{"category":"Food","library_id":"L2"}])"));
        // The answer is built anew for each request, so slowId and foodGroups work even when a
        // test sets them after the scene has loaded. Any id other than L1 gets the Food groups.
        server.On("GET", "/api/library/getGroupByLibraryId", [this](const RecordedRequest& request) {
            const std::string id = request.Query("_id").value_or("");
            Reply reply(200, id == "L1"
                                 ? R"({"groups":[{"name":"pets big","words":[)" + Card("w-dog", "dog") +
                                       R"(]},{"name":"pets","words":[)" + Card("w-cat", "cat", "mao") + "]}]}"
                                 : R"({"groups":[{"name":"fruit","words":[)" + Card("w-apple", "apple") +
                                       R"(]},{"name":"fruit salad","words":[)" + Card("w-pear", "pear") + "]}]}");
            // Only the body is replaced; the status stays 200.
            if (id == "L2" && foodGroups) reply.body = *foodGroups;
            if (id == slowId) reply.WithDelay(std::chrono::milliseconds(300));
            return reply;
        });
        // The same row is sent for either category. In Food no card has the id w-cat, so it
        // changes nothing there.
        server.On("GET", "/api/gamedata/dictionary/getWordsByCategoryId",
                  Reply(200, R"([{"word_id":"w-cat","word":"cat","star":"2"}])"));
        server.On("POST", "/api/gamedata/dictionary/upsertGameDataDictionary", Reply(200, "{}"));
        server.On("GET", "/api/dicphonic", Reply(200, "[]"));
        server.OnRegex("GET", "/media/.*", [](const RecordedRequest& request) {
            // Card builds the picture address from the word, so a word containing "missing" gets a
            // picture that fails to load.
            if (request.path.find("missing") != std::string::npos) return Reply(404, "gone");
            Reply reply(200, Png());
            reply.contentType = "image/png";
            return reply;
        });
        AnswerTheRest();
        Net();
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        engine::SceneManager::LoadScene("Dictionary");
        // ASSERT_TRUE cannot be used in a constructor, so a failed wait is recorded here and
        // set-up goes on.
        EXPECT_TRUE(Await([] {
            auto* browser = engine::Object::FindObjectOfType<DicManager>();
            return browser && !browser->Categories().empty();
        }));
        Step(2);
    }

    std::string Card(const std::string& id, const std::string& word, const std::string& ch = "") const {
        // The parts are joined without escaping, so they must not contain quotes or backslashes.
        // The word also serves as the English text and the picture name: "dog" gives
        // /media/dog.png.
        return R"({"_id":")" + id + R"(","word":")" + word + R"(","en":")" + word + R"(","ch":")" + ch +
               R"(","img_uri":")" + server.BaseUrl() + "/media/" + word + R"(.png"})";
    }

    // The instance is looked up on each call, so no reference outlives a change of scene. It must
    // exist when this is called.
    static DicManager& Browser() { return *DicManager::Instance(); }
    // A finger on the object through the engine's input.
    void Tap(engine::GameObject& object) {
        cards_testing::FingerTap(object, [this] { Step(); });
    }
    template <typename Component>
    void Tap(const engine::Ref<Component>& component) {
        // An empty reference fails the test before it is followed, but ASSERT_TRUE returns from
        // this helper only and the caller carries on.
        ASSERT_TRUE(component);
        Tap(*component->gameObject());
    }
    std::size_t Requests(const std::string& path, const std::string& id) const {
        std::size_t count = 0;
        // The endpoints name their id differently. A path ending in LibraryId is matched on _id,
        // and getWordsByCategoryId, which does not end that way, on category_id.
        for (const auto& request : server.Requests())
            if (request.path == path && request.Query(path.ends_with("LibraryId") ? "_id" : "category_id") == id)
                ++count;
        return count;
    }
    std::size_t GroupRequests(const std::string& id) const { return Requests("/api/library/getGroupByLibraryId", id); }
    // Taps the category button of that name.
    void OpenCategory(const std::string& name) {
        // A name that matches no display taps nothing, so the mistake shows up in the wait that
        // follows.
        for (auto* display : engine::Object::FindObjectsOfType<DicLibrary::DicCategoryDisplay>())
            if (display->Category().category == name) Tap(display->button);
    }
    bool AwaitWords() {
        // The tag buttons are the sign that the groups have arrived: going back empties them, and
        // they return with the next category's words.
        return Await([] { return !Browser().ButtonTagList().empty(); });
    }
    Texts Words() const {
        Texts words;
        for (const auto& entry : Browser().pooledDataProviderMain->Entries())
            words.push_back(entry.dic_WordDataCard.word);
        return words;
    }
    void TapTag(const std::string& name) {
        // The whole name is compared, so asking for "fruit" does not also tap "fruit salad".
        for (const auto& tag : Browser().ButtonTagList())
            if (tag->TagName() == name) Tap(tag->button);
    }
    // Setting the text is enough to run the search, and the tests read the words straight
    // afterwards without a step.
    void Search(const std::string& text) { Browser().input_Search_Btn->text(text); }

    std::string slowId;
    std::optional<std::string> foodGroups; // the groups answer of Food in place of its own
};

} // namespace dictionary_testing
