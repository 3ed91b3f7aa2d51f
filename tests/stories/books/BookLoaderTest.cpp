/*
 * Runs the page loader against the loopback server and records each page it hands over. A test
 * calls LoadContent through Load, pumps frames until the expected number of arrivals is in, then
 * looks at the arrivals, the request counts and the book's folder. Covered are page order, reuse
 * of cached files, a picture that cannot be fetched, stickers, and a second book replacing one
 * that is still loading.
 */
#include "stories/books/BookLoader.h"
#include "tests/stories/books/BookFixture.h"

#include "foundation/files/Loader.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "tests/support/LoopbackMedia.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ESL::BookLoader;
using ESL::BookPage;
using ESL::BookSticker;
using testing_support::Reply;

// Pictures and clips are kept only as present or absent, which is all the tests ask; the sticker
// map is kept whole so that its frames can be counted.
struct Arrival {
    int index;
    bool picture;
    bool clip;
    ESL::StickerMap stickers;
};

class BookLoaderTest : public BookFixture {
protected:
    BookLoaderTest() {
        // The pattern also serves pages that should never be requested, such as page9, so zero
        // hits there means that nobody asked.
        server.OnRegex("GET", "/b1/page[0-9]+\\.png", [](const auto&) { return Reply(200, Png()); });
        // The link ends in .mp3 but the body is WAV data.
        server.On("GET", "/b1/page01.final.mp3", Reply(200, testing_support::WavBytes(0.2f, 16000)));
        server.On("GET", "/b1/sheet.png", Reply(200, Png(8, 4)));
        server.On("GET", "/b1/other.png", Reply(200, Png(2, 2)));
        loader = testing_support::MakeObject("Book")->AddComponent<BookLoader>();
        loader->timesToTry = 1;
        loader->eachTimeOut = 5;
    }
    BookPage Page(const std::string& picture, const std::string& sound = {}) const {
        // An empty sound stays empty instead of becoming the bare server address, which would look
        // like a narration to fetch.
        return BookPage{.img_uri = Url(picture), .sound_uri = sound.empty() ? "" : Url(sound), .text = "A cat."};
    }
    void Load(std::vector<BookPage> pages, const std::string& folder = "Resources/Save/BookInfo/b1/") {
        loader->LoadContent(std::move(pages), folder, [this](int index, auto picture, auto clip, auto stickers) {
            // Every load appends to the same list, so a page from an abandoned book would show up
            // beside those of the new one.
            arrivals.push_back({index, picture != nullptr, clip != nullptr, std::move(stickers)});
        });
    }
    fs::path Folder() const { return dataPath() / "Resources/Save/BookInfo/b1"; }

    BookLoader* loader = nullptr;
    std::vector<Arrival> arrivals;
};

TEST_F(BookLoaderTest, PagesArriveInOrderAndNarrationsAreCachedAsWav) {
    Load({Page("/b1/page1.png", "/b1/page01.final.mp3"), Page("/b1/page2.png"), Page("/b1/page3.png")});
    ASSERT_TRUE(Pump([&] { return arrivals.size() == 3; }));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(arrivals[static_cast<std::size_t>(i)].index, i);
        EXPECT_TRUE(arrivals[static_cast<std::size_t>(i)].picture);
    }
    EXPECT_TRUE(arrivals[0].clip);
    EXPECT_FALSE(arrivals[1].clip);
    // The narration is cut at its first dot and saved as WAV, and page1.png is stored with a
    // padded number, so both files share the stem "page01".
    EXPECT_TRUE(fs::exists(Folder() / "page01.wav"));
    EXPECT_TRUE(fs::exists(Folder() / "page01.png"));

    // Loaded again, everything comes from the folder: the narration from its file URL.
    const std::size_t requests = server.RequestCount();
    // Without this the three old arrivals would satisfy the wait at once, before the second load
    // had done anything.
    arrivals.clear();
    Load({Page("/b1/page1.png", "/b1/page01.final.mp3"), Page("/b1/page2.png"), Page("/b1/page3.png")});
    ASSERT_TRUE(Pump([&] { return arrivals.size() == 3; }));
    EXPECT_TRUE(arrivals[0].clip);
    EXPECT_EQ(server.RequestCount(), requests);
}

// A page whose picture never comes once kept every later page from loading.
TEST_F(BookLoaderTest, APictureThatNeverDownloadsGivesAnEmptyPageAndTheLoaderGoesOn) {
    server.On("GET", "/b1/missing.png", Reply(404, "gone"));
    Load({Page("/b1/page1.png"), Page("/b1/missing.png"), Page("/b1/page3.png")});
    ASSERT_TRUE(Pump([&] { return arrivals.size() == 3; }));
    EXPECT_TRUE(arrivals[0].picture);
    // The failed page still arrives under its own index, so the reader can match arrivals to pages
    // by number.
    EXPECT_EQ(arrivals[1].index, 1);
    EXPECT_FALSE(arrivals[1].picture);
    EXPECT_TRUE(arrivals[2].picture);
}

TEST_F(BookLoaderTest, StickersOfOneIdKeepTheFirstPictureAndSheetsAreCut) {
    BookPage page = Page("/b1/page1.png");
    BookSticker sheet{._id = "s1", .img_uri = Url("/b1/sheet.png"), .is_sprite_sheet = true};
    // Four columns by two rows cut the 8 by 4 picture into eight frames of 2 by 2.
    sheet.sprite_sheet_data = {.column = 4, .row = 2, .frame_ms = 100, .loop_count = -1};
    BookSticker again{._id = "s1", .img_uri = Url("/b1/other.png")};
    BookSticker still{._id = "s2", .img_uri = Url("/b1/other.png")};
    BookSticker blank{._id = "", .img_uri = Url("/b1/other.png")};
    page.stickers = {sheet, again, still, blank};
    Load({page});
    ASSERT_TRUE(Pump([&] { return arrivals.size() == 1; }));
    const ESL::StickerMap& stickers = arrivals[0].stickers;
    // Four stickers leave two entries: "s1" appears twice and counts once, and the sticker with an
    // empty id is dropped.
    ASSERT_EQ(stickers.size(), 2u);
    // The sheet and its copy race; whichever came first is kept, once.
    const auto& first = stickers.at("s1");
    EXPECT_TRUE(first.second.size() == 8u || first.second.size() == 1u);
    EXPECT_EQ(stickers.at("s2").second.size(), 1u);
    EXPECT_EQ(Hits("/b1/sheet.png"), 1u);
    // Unlike page pictures, the sticker's sheet is not saved in the book's folder.
    EXPECT_FALSE(fs::exists(Folder() / "sheet.png"));
}

TEST_F(BookLoaderTest, ASecondBookStopsTheFirstBooksDownloads) {
    // The server's thread holds the slow answer back: the gate is shared with it, so that it
    // outlives the test, and it opens whichever way the test ends.
    struct Gate {
        std::mutex lock;
        std::condition_variable released;
        // The test sets release to let the answer go; the server's thread sets asked once the
        // request has reached it. Both are read and written under the lock.
        bool release = false;
        bool asked = false;
        void Open() {
            {
                // The inner block gives up the lock before the notification, so a woken thread
                // does not run straight into it.
                std::lock_guard held(lock);
                release = true;
            }
            released.notify_all();
        }
    };
    const auto gate = std::make_shared<Gate>();
    // Used as a scope guard: its deleter opens the gate and frees nothing, as the shared pointer
    // owns the memory. Declared after gate, it is destroyed first, while the gate still exists.
    const std::unique_ptr<Gate, void (*)(Gate*)> opened(gate.get(), [](Gate* g) { g->Open(); });
    server.On("GET", "/b0/slow.png", [gate](const auto&) {
        std::unique_lock held(gate->lock);
        gate->asked = true;
        gate->released.notify_all();
        // Waiting gives up the lock, so the test can read asked and call Open meanwhile. The
        // condition also covers a gate that was opened before the wait began.
        gate->released.wait(held, [&] { return gate->release; });
        return Reply(200, Png());
    });
    Load({Page("/b0/slow.png"), Page("/b1/page9.png")}, "Resources/Save/BookInfo/b0/");
    // The second load must not start until the first book's request is under way, otherwise there
    // would be no running download to stop.
    ASSERT_TRUE(Pump([&] {
        std::lock_guard held(gate->lock);
        return gate->asked;
    }));
    Load({Page("/b1/page1.png")});
    // The first book's loader must not pile up beside the second's on the same object.
    EXPECT_TRUE(loader->imageLoader()->GetComponents<Quor::Loader>().size() <= 1u);
    // The new book's page arrives while the slow answer is still held back, so it does not wait
    // for the old download.
    ASSERT_TRUE(Pump([&] { return arrivals.size() == 1; }));
    gate->Open();
    // The first book's slow answer is in; its page never reaches the reader.
    Step(5);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].index, 0);
    // page9 was next in the first book, so no request for it shows that the rest of that book was
    // dropped too.
    EXPECT_EQ(Hits("/b1/page9.png"), 0u);
    // The late answer must not leave a file in the first book's folder either.
    EXPECT_FALSE(fs::exists(dataPath() / "Resources/Save/BookInfo/b0/slow.png"));
}

} // namespace
