/*
 * Supplies the helpers that the book tests share: counting requests, stepping frames until a
 * condition holds, planting files, and building the library scene on canned answers. Tests pump
 * frames instead of sleeping, so a wait ends as soon as its condition is true.
 */
#include "tests/stories/books/BookFixture.h"
#include "tests/support/LoopbackMedia.h"
#include "tests/support/NetworkWait.h"

#include "stories/books/BookController.h"
#include "stories/books/BookScene.h"

#include "engine/core/SceneManager.h"

#include <fstream>

std::size_t BookFixture::Hits(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& request : server.Requests()) n += request.path == path;
    return n;
}

bool BookFixture::Pump(const std::function<bool()>& condition, int frames) {
    for (int i = 0; i < frames; ++i) {
        // The condition is tested before each frame, so one that already holds costs none, and
        // once more after the last frame.
        if (condition()) return true;
        Step();
        testing_support::AwaitLoopback();
    }
    return condition();
}

std::filesystem::path BookFixture::PutFile(const std::string& relative, const std::string& text) {
    const auto path = dataPath() / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the path is returned.
    std::ofstream(path) << text;
    return path;
}

std::string BookFixture::Png(int width, int height) { return testing_support::PngBytes(width, height); }

BookSceneFixture::BookSceneFixture() {
    using testing_support::Reply;
    server.OnRegex("GET", "/books/.*\\.png", [](const auto&) { return Reply(200, Png(8, 4)); });
    server.OnRegex("GET", "/books/.*\\.wav",
                   [](const auto&) { return Reply(200, testing_support::WavBytes(0.3f, 16000)); });
}

void BookSceneFixture::Library(const std::string& categories) {
    // The answer must be registered before the scene is built, because the scene asks for it once
    // running.
    server.On("GET", "/api/game/category", testing_support::Reply(200, categories));
    Net();
    BookScene::Build(engine::SceneManager::GetActiveScene());
    controller = engine::Object::FindObjectOfType<ESL::BookController>();
    Step(2);
    // A hit shows only that the request arrived; the two steps after it give the scene time to
    // take in the answer.
    Pump([&] { return Hits("/api/game/category") > 0; });
    Step(2);
}
