// The storybook library in the app process against the stand-in process: the demo child opens
// the library from its home cell, a book from a shelf, reads a page aloud and turns past the last
// page; the book opened again comes from the device's cache, and after the server changes the
// book's version it is downloaded again.
#include "tests/e2e/AppRun.h"
#include "tests/e2e/GameRows.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace e2e {
namespace {

constexpr const char* kControlToken = "storybook-control";
const std::string kLibraryCell = "cell-7700";
const std::string kNext = "BookCanvas/OpenBookPanel/BookButtons/NextButton";
// The book's first page says "The cat sat."; its narrations and pictures are the stand-in's media.
const std::string kFirstNarration = "/media/sounds/book-pets-day-1.wav";
const std::string kSecondPicture = "/media/pictures/dog.png";
const std::string kCover = "/media/pictures/green.png";

// The library from its cell, then the book "A day with pets" from its shelf.
std::string OpenTheBook() {
    return "0 tap GroupItem(Clone)/NewCellItem(Clone)[" + kLibraryCell + "]{Storybooks}\n" +
           "+0 wait BookCanvas/BookShelfPanel\n+2 tap CoverBook{A day with pets}\n+0 wait " + kNext + "\n";
}

// Turns the five pages, each once it is there; the fifth press finishes the book.
std::string TurnEveryPage() {
    std::string script;
    for (int page = 0; page < 5; ++page) script += "+3 tap " + kNext + "\n";
    return script;
}

// From the result panel of a finished book back to the shelves.
const std::string kBackToShelves = "+1 tap BookCanvas/ResultAndDescriptionPanel/Panel/MenuBtn\n";

std::size_t Served(const AppRun& run, const std::string& path) {
    const auto requests = run.Requests();
    return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(), [&](const Request& r) {
        return r.method == "GET" && r.path == path && r.status == 200;
    }));
}

TEST(StorybookRun, ABookIsReadAloudFinishedCachedAndDownloadedAgainOnceItChanges) {
    AppRun run({"--control-token", kControlToken});
    run.KeepChildGameData(nlohmann::json{{"home_group_index", GroupOf(kLibraryCell)}}.dump());
    const std::string voice = Voice(run, "voice.wav", "The cat sat.");
    // The book read once with the first page read aloud, then opened again and read through. The
    // read-aloud button takes a tap once the page's narration is over, the reader once the
    // attempt's stars are shown, and a page once it has arrived.
    const std::string first =
        run.WriteFile("first.txt", OpenTheBook() +
                                       "+4 tap BookCanvas/OpenBookPanel/BookButtons/ReadAloud/ReadAloudButton\n"
                                       "+0 answer " +
                                       voice + "\n" + TurnEveryPage() + kBackToShelves +
                                       "+3 tap CoverBook{A day with pets}\n" + "+0 wait " + kNext + "\n" +
                                       TurnEveryPage() + "+3 quit\n")
            .string();
    const AppResult read = run.Run({"--seed", "1", "--input", first, "--seconds", "200"});
    ASSERT_EQ(read.status, 0) << read.log;
    ASSERT_EQ(LinesWith(read.log, "[Input] +3 quit").size(), 1u) << "the script did not reach its end\n" << read.log;
    // The shelves of the three categories, with the tagged books again on the top shelf.
    EXPECT_EQ(LinesWith(read.log, "[BookController] category ").size(), 3u) << read.log;
    // The pages arrive in order, each narrated by itself once it is the current page.
    const std::size_t second = read.log.find("[Book] page 1 arrived");
    ASSERT_NE(second, std::string::npos) << read.log;
    EXPECT_LT(read.log.find("[Book] page 0 arrived"), second) << read.log;
    EXPECT_LT(second, read.log.find("[Book] page 4 arrived")) << read.log;
    EXPECT_GE(LinesWith(read.log, "[TTSController] narrating page 0").size(), 1u) << read.log;
    EXPECT_GE(LinesWith(read.log, "[TTSController] narrating page 4").size(), 2u) << read.log;
    // The page read aloud, scored by the stand-in's recogniser, its words coloured by their scores.
    const auto coloured = LinesWith(read.log, "[ReadAloud] ");
    ASSERT_EQ(coloured.size(), 1u) << read.log;
    EXPECT_NE(coloured[0].find("The</color> "), std::string::npos) << coloured[0];
    EXPECT_NE(coloured[0].find("sat.</color> "), std::string::npos) << coloured[0];
    EXPECT_EQ(LinesWith(read.log, "[ResultStarReward] score ").size(), 1u) << read.log;
    // Turning past the last page finished the book, once each reading.
    EXPECT_EQ(LinesWith(read.log, "[BookController] finished pets-day").size(), 2u) << read.log;
    // Each reading is a free play of the books, from its start to its end.
    const auto requests = run.Requests();
    for (const char* event : {"Playground Start", "Playground End"})
        EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [&](const Request& r) { return r.event == event; }),
                  2)
            << event << "\n"
            << run.RequestLog();
    // The second reading came from the device's cache: nothing of the book was fetched again.
    EXPECT_EQ(Served(run, kFirstNarration), 1u) << run.RequestLog();
    EXPECT_EQ(Served(run, kSecondPicture), 1u) << run.RequestLog();
    // The cover came once for each of its two covers, on its shelf and on the top shelf.
    EXPECT_EQ(Served(run, kCover), 2u) << run.RequestLog();

    // The server changes the book: the next visit of the library clears its folder and the
    // book is downloaded again.
    httplib::Client standin("127.0.0.1", run.Port());
    const auto changed =
        standin.Post("/control/book_version", httplib::Headers{{"Authorization", kControlToken}},
                     R"({"_id": "pets-day", "updated_at": "2026-12-24T00:00:00.000Z"})", "application/json");
    ASSERT_TRUE(changed);
    ASSERT_EQ(changed->status, 200) << changed->body;
    // The back button first closes the search panel, then leads home.
    const std::string again =
        run.WriteFile("again.txt", OpenTheBook() + TurnEveryPage() + kBackToShelves +
                                       "+3 tap BookCanvas/BookShelfPanel/SearchingLabel\n"
                                       "+1 tap OverlayCanvas(Clone)/UniversalBack\n+0 wait CoverBook{A day with pets}\n"
                                       "+1 tap OverlayCanvas(Clone)/UniversalBack\n"
                                       "+0 wait GroupItem(Clone)/NewCellItem(Clone)\n+1 quit\n")
            .string();
    const AppResult reread = run.Run({"--seed", "1", "--input", again, "--seconds", "120"});
    ASSERT_EQ(reread.status, 0) << reread.log;
    EXPECT_EQ(LinesWith(reread.log, "[BookController] finished pets-day").size(), 1u) << reread.log;
    ASSERT_EQ(LinesWith(reread.log, "[Input] +1 quit").size(), 1u) << reread.log;
    EXPECT_EQ(LinesWith(reread.log, "LoadScene:newLearningPath").size(), 2u) << reread.log;
    EXPECT_EQ(Served(run, kCover), 4u) << run.RequestLog();
    EXPECT_EQ(Served(run, kFirstNarration), 2u) << run.RequestLog();
    EXPECT_EQ(Served(run, kSecondPicture), 2u) << run.RequestLog();
    EXPECT_TRUE(LinesWith(read.log + reread.log, "exception ").empty());
}

// The whole library from the home's storybook cell: the picker opens a category's page and shows every
// shelf again, the search finds a book by a word in capitals, and the child reads the first page of "A day
// with pets" aloud four times (three stars each), turns past the last page, converts the twelve stars
// into a gem, sees the next book of the shelves on the result panel and opens it.
TEST(StorybookRun, TwelveStarsBecomeAGemAndTheResultOpensTheNextBook) {
    AppRun run;
    run.KeepChildGameData(nlohmann::json{{"home_group_index", GroupOf(kLibraryCell)}}.dump());
    const std::string voice = Voice(run, "voice.wav", "The cat sat.");
    const std::string picker = "BookCanvas/BookShelfPanel/CategoryBookPanel/";
    std::string readAloud;
    for (int attempt = 0; attempt < 4; ++attempt)
        readAloud += "+4 tap BookCanvas/OpenBookPanel/BookButtons/ReadAloud/ReadAloudButton\n+0 answer " + voice + "\n";
    const std::string script =
        run.WriteFile("library.txt",
                      "0 tap GroupItem(Clone)/NewCellItem(Clone)[" + kLibraryCell + "]{Storybooks}\n" +
                          "+0 wait BookCanvas/BookShelfPanel\n+2 tap " + picker + "HintBtn\n+1 tap " + picker +
                          "Items/CategoryBookItem#3\n+0 wait BookCanvas/BookShelfPanel/CategoryShelfPanel\n+1 tap " +
                          picker + "HintBtn\n+1 tap " + picker + "Items/ShowAll\n" +
                          "+1 tap BookCanvas/BookShelfPanel/SearchingLabel\n+1 type CAT\n"
                          "+1 tap BookCanvas/SearchingPanel/HorizontalContent/SearchingBook\n"
                          "+1 tap OverlayCanvas(Clone)/UniversalBack\n+1 tap CoverBook{A day with pets}\n+0 wait " +
                          kNext + "\n" + readAloud + TurnEveryPage() +
                          "+1 tap BookCanvas/BookConvertStarPanel/Panel/ConfirmBtn\n"
                          "+1 tap BookCanvas/ResultAndDescriptionPanel/Panel/PlayBtn\n+0 wait " +
                          kNext + "\n+3 quit\n")
            .string();
    const AppResult result = run.Run({"--seed", "1", "--input", script, "--seconds", "240"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +3 quit").size(), 1u) << "the script did not reach its end\n"
                                                                   << result.log;
    // The third category's four books: a shelf of three, one of one and two placeholders, one empty.
    EXPECT_EQ(LinesWith(result.log, "[CategoryShelfPanel] Colour stories: 4 books on 3 shelves").size(), 1u)
        << result.log;
    EXPECT_EQ(LinesWith(result.log, "[SearchingPanel] \"CAT\": 1 books").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[ResultStarReward] score ").size(), 4u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[BookConvertStarPanel] 12 stars: 1 gems, 2 stars left").size(), 1u) << result.log;
    // The gem is credited at the stand-in.
    const auto requests = run.Requests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const Request& r) {
                                return r.method == "POST" && r.path == "/api/reward/child" && r.status == 200;
                            }),
              1)
        << run.RequestLog();
    // The result offered the book after "A day with pets" on the shelves, and its play button opened it.
    EXPECT_EQ(LinesWith(result.log, "[ResultAndDescriptionPanel] next book bird-friends").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[Book] page 0 arrived").size(), 2u) << result.log;
    EXPECT_TRUE(LinesWith(result.log, "exception ").empty());
}

} // namespace
} // namespace e2e
