/*
 * Opens the dictionary screen on a small served library and offers the taps and searches a user
 * would make. Routes are registered and the network manager and sound created before the scene
 * loads, because the screen fetches its categories as it comes up. The constructor returns once
 * categories are there, so tests start from a filled browser. Later requests read foodGroups,
 * slowId and refuseStars afresh, which lets a test change replies midway. Request counts come from
 * the server's record.
 */
#include "tests/dictionaryscreens/browser/DictionaryFixture.h"

#include <chrono>

namespace dictionary_testing {

std::string Png() {
    engine::Texture2D texture(4, 4);
    const std::vector<std::uint8_t> bytes = texture.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

DictionaryFixture::DictionaryFixture() {
    vorlex::RegisterAppScenes();
    server.On("GET", "/api/library/getLibraryId",
              Reply(200, R"([{"category":"Animals","library_id":"L1"},{"category":"Food","library_id":"L2"}])"));
    // "L1" gets the pet groups and every other id the food groups. foodGroups replaces the body
    // for "L2" only, while slowId holds back the reply for that one id by 300 ms, long enough for
    // a test to act before it arrives.
    server.On("GET", "/api/library/getGroupByLibraryId", [this](const RecordedRequest& request) {
        const std::string id = request.Query("_id").value_or("");
        Reply reply(200, id == "L1" ? R"({"groups":[{"name":"pets big","words":[)" + Card("w-dog", "dog") +
                                          R"(]},{"name":"pets","words":[)" + Card("w-cat", "cat", "mao") + "]}]}"
                                    : R"({"groups":[{"name":"fruit","words":[)" + Card("w-apple", "apple") +
                                          R"(]},{"name":"fruit salad","words":[)" + Card("w-pear", "pear") + "]}]}");
        if (id == "L2" && foodGroups) reply.body = *foodGroups;
        if (id == slowId) reply.WithDelay(std::chrono::milliseconds(300));
        return reply;
    });
    server.On("GET", "/api/gamedata/dictionary/getWordsByCategoryId",
              Reply(200, R"([{"word_id":"w-cat","word":"cat","star":"2"}])"));
    // refuseStars is read on each request, so saving can fail first and succeed later in the same
    // test.
    server.On("POST", "/api/gamedata/dictionary/upsertGameDataDictionary",
              [this](const RecordedRequest&) { return refuseStars ? Reply(500, "refused") : Reply(200, "{}"); });
    server.On("GET", "/api/dicphonic", Reply(200, "[]"));
    server.OnRegex("GET", "/media/.*", [](const RecordedRequest& request) {
        if (request.path.find("missing") != std::string::npos) return Reply(404, "gone");
        Reply reply(200, Png());
        reply.contentType = "image/png";
        return reply;
    });
    AnswerTheRest();
    Net();
    engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    engine::SceneManager::LoadScene("Dictionary");
    // Uses EXPECT because a fatal ASSERT cannot be used in a constructor. Finding the browser is
    // not enough; its categories arrive by request and must be there too.
    EXPECT_TRUE(Await([] {
        auto* browser = engine::Object::FindObjectOfType<DicManager>();
        return browser && !browser->Categories().empty();
    }));
    Step(2);
}

// The word fills both "word" and "en" and names the picture, so "dog" asks for /media/dog.png. ch
// is the only text that differs.
std::string DictionaryFixture::Card(const std::string& id, const std::string& word, const std::string& ch) const {
    return R"({"_id":")" + id + R"(","word":")" + word + R"(","en":")" + word + R"(","ch":")" + ch +
           R"(","img_uri":")" + server.BaseUrl() + "/media/" + word + R"(.png"})";
}

DicManager& DictionaryFixture::Browser() { return *DicManager::Instance(); }

void DictionaryFixture::Tap(engine::GameObject& object) {
    cards_testing::FingerTap(object, [this] { Step(); });
}

// The two kinds of route name their id differently. A path ending in "LibraryId", such as
// getGroupByLibraryId, is matched on "_id", and others on "category_id".
std::size_t DictionaryFixture::Requests(const std::string& path, const std::string& id) const {
    std::size_t count = 0;
    for (const auto& request : server.Requests())
        if (request.path == path && request.Query(path.ends_with("LibraryId") ? "_id" : "category_id") == id) ++count;
    return count;
}

std::size_t DictionaryFixture::GroupRequests(const std::string& id) const {
    return Requests("/api/library/getGroupByLibraryId", id);
}

// Taps each display whose category has this name. With no match nothing is tapped and no failure
// is recorded, so a wrong name shows only in later checks.
void DictionaryFixture::OpenCategory(const std::string& name) {
    for (auto* display : engine::Object::FindObjectsOfType<DicLibrary::DicCategoryDisplay>())
        if (display->Category().category == name) Tap(display->button);
}

// Waits for the tag buttons rather than the words themselves, as their list is empty until groups
// have been shown.
bool DictionaryFixture::AwaitWords() {
    return Await([] { return !Browser().ButtonTagList().empty(); });
}

// Reads the words from the list's data provider, in its order, not from the objects on screen.
Texts DictionaryFixture::Words() const {
    Texts words;
    for (const auto& entry : Browser().pooledDataProviderMain->Entries()) words.push_back(entry.dic_WordDataCard.word);
    return words;
}

// The name must match in full, which keeps "pets" apart from "pets big" and "fruit" from "fruit
// salad".
void DictionaryFixture::TapTag(const std::string& name) {
    for (const auto& tag : Browser().ButtonTagList())
        if (tag->TagName() == name) Tap(tag->button);
}

// Sets the field's text in one go, without stepping a frame; the caller has to step or wait before
// reading the result.
void DictionaryFixture::Search(const std::string& text) { Browser().input_Search_Btn->text(text); }

} // namespace dictionary_testing
