#include "tests/tools/StandinProcess.h"
#include "tests/tools/StandinRequests.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tools_testing {
namespace {

using Json = nlohmann::json;

// A parent with two children, each with its own child token, at a stand-in whose data
// folder outlives it between restarts.
class StandinCurriculumTest : public ::testing::Test {
protected:
    StandinCurriculumTest() {
        Start();
        const StandinProcess::Parent parent = standin->SignUpParent();
        parentToken = parent.token;
        for (const char* name : {"Mia", "Leo"}) {
            const Json child = {{"parent_id", parent.id}, {"firstname", name}};
            const std::string id =
                standin->Send("POST", "/api/users/children", parentToken, child.dump()).json().value("_id", "");
            childIds.push_back(id);
            childTokens.push_back(
                standin->Form("/api/users/children/gettoken", parentToken, "id=" + id).json().value("token", ""));
        }
    }

    void Start() { standin.emplace(folder.path() / "data", folder.path() / "requests.log"); }
    void Restart() {
        standin.reset();
        Start();
    }

    TempFolder folder;
    std::optional<StandinProcess> standin;
    std::string parentToken;
    std::vector<std::string> childIds;
    std::vector<std::string> childTokens;
};

// The learning path of the content folder: two levels of two units of three lessons,
// sliced by the level mapping, and every activity found by its id.
TEST_F(StandinCurriculumTest, TheLearningPathHasTwoLevelsOfTwoUnitsOfThreeLessons) {
    const Json levels = standin->Send("GET", "/api/learningpath/level", childTokens[0]).json();
    ASSERT_EQ(levels.size(), 2u) << levels;
    for (const Json& level : levels) {
        const Answer units = standin->Send(
            "GET",
            "/api/learningpath?startIndex=" + std::to_string(level["startIndex"].get<int>()) +
                "&length=" + std::to_string(level["endIndex"].get<int>() - level["startIndex"].get<int>()),
            childTokens[0]);
        ASSERT_EQ(units.status, 200) << units.body;
        const Json list = units.json();
        ASSERT_EQ(list.size(), 2u);
        for (const Json& unit : list) {
            ASSERT_EQ(unit["lessons"].size(), 3u);
            for (const Json& lesson : unit["lessons"])
                for (const Json& activity : lesson["activities"]) {
                    const Answer found = standin->Send(
                        "GET", "/api/learningpath/activity?id=" + activity["_id"].get<std::string>(), parentToken);
                    EXPECT_EQ(found.status, 200) << found.body;
                    EXPECT_EQ(found.json(), activity);
                }
        }
    }
}

// The home page's cells pack into every one of the sixteen page shapes, and every
// topic's group is served with cells.
TEST_F(StandinCurriculumTest, TheHomeGroupsHoldEveryPageShape) {
    const Json topics = standin->Send("GET", "/api/homepage/topic", parentToken).json();
    ASSERT_FALSE(topics.empty());
    std::vector<Json> cells;
    for (const Json& topic : topics)
        for (const Json& group : topic["group_datas"]) {
            const Answer answer =
                standin->Send("GET", "/api/homepage/homegroupdata?id=" + group["_id"].get<std::string>(), parentToken);
            ASSERT_EQ(answer.status, 200) << answer.body;
            const Json body = answer.json();
            ASSERT_FALSE(body["cell_datas"].empty());
            for (const Json& cell : body["cell_datas"]) cells.push_back(cell);
        }
    // Pages as the home page packs them: a cell joins the page while the two-by-two block has room for it.
    std::set<std::vector<int>> shapes;
    std::vector<int> page;
    auto joins = [](const std::vector<int>& p, int c) {
        if (p.empty()) return true;
        const int first = p.front(), last = p.back();
        if (p.size() == 1)
            return last == 0 ? c != 3 : last == 1 ? (c == 0 || c == 1) : last == 2 ? (c == 0 || c == 2) : false;
        if (p.size() == 2) return last == 0 && (c == 0 || (first == 0 && c == 1));
        return p.size() == 3 && first == 0 && last == 0 && c == 0;
    };
    for (const Json& cell : cells) {
        const int format = cell["format"];
        if (!joins(page, format)) {
            shapes.insert(page);
            page.clear();
        }
        page.push_back(format);
    }
    shapes.insert(page);
    EXPECT_EQ(shapes.size(), 16u);
}

// Completed activities, learning points, rewards and quests are kept per child: each
// token reads and writes its own, a write naming another child is refused, and all of
// it is there after a restart.
TEST_F(StandinCurriculumTest, EachChildKeepsItsOwnProgressAcrossARestart) {
    EXPECT_EQ(standin->Form("/api/learningpath/user", childTokens[0], "activity_id=act-1-1-1").status, 200);
    EXPECT_EQ(standin->Form("/api/storygame/user", childTokens[1], "activity_id=story-1-a").status, 200);
    EXPECT_EQ(standin
                  ->Send("POST", "/api/reward/child", childTokens[0],
                         Json{{"child_id", childIds[0]}, {"rewards", {{{"name", "jewel"}, {"amount", 3}}}}}.dump())
                  .status,
              200);
    EXPECT_EQ(
        standin->Form("/api/quest/record", childTokens[1], "child_id=" + childIds[1] + "&quest_id=quest-1").status,
        200);

    // Naming the other child is refused, and changes nothing.
    EXPECT_EQ(standin
                  ->Send("POST", "/api/reward/child", childTokens[1],
                         Json{{"child_id", childIds[0]}, {"rewards", {{{"name", "jewel"}, {"amount", 50}}}}}.dump())
                  .status,
              403);
    EXPECT_EQ(standin
                  ->Send("POST", "/api/learningpoint", childTokens[1],
                         Json{{"child_id", childIds[0]}, {"words", Json::array()}, {"type", "VIDEO"}}.dump())
                  .status,
              403);
    EXPECT_EQ(
        standin->Form("/api/quest/record", childTokens[0], "child_id=" + childIds[1] + "&quest_id=quest-2").status,
        403);
    EXPECT_EQ(standin->Send("GET", "/api/reward/child?child_id=" + childIds[0], childTokens[1]).status, 403);
    // A parent token is no child token.
    EXPECT_EQ(standin->Send("GET", "/api/learningpath/user", parentToken).status, 401);

    Restart();
    EXPECT_EQ(standin->Send("GET", "/api/learningpath/user", childTokens[0]).json(), Json::array({"act-1-1-1"}));
    EXPECT_EQ(standin->Send("GET", "/api/learningpath/user", childTokens[1]).json(), Json::array());
    EXPECT_EQ(standin->Send("GET", "/api/storygame/user", childTokens[0]).json(), Json::array());
    EXPECT_EQ(standin->Send("GET", "/api/reward/child", childTokens[0]).json(),
              Json::parse(R"([{"name": "jewel", "amount": 3}])"));
    EXPECT_EQ(standin->Send("GET", "/api/reward/child", childTokens[1]).json(), Json::array());
    EXPECT_EQ(standin->Send("GET", "/api/dashboard", childTokens[0]).json()["weekly_record"], Json::array());
    EXPECT_EQ(standin->Send("GET", "/api/dashboard", childTokens[1]).json()["weekly_record"].size(), 1u);
}

// Balances never go below zero nor past what the app reads: such a change is refused
// whole, and the balance stays.
TEST_F(StandinCurriculumTest, BalancesStayWithinZeroAndTheAppsRange) {
    struct Case {
        const char* path;
        std::int64_t amount;
        int status;
        std::int64_t ticket;
    };
    const Case cases[] = {
        {"/api/currency/increase", 5, 200, 5},          {"/api/currency/decrease", 5, 200, 0},
        {"/api/currency/decrease", 1, 400, 0},          {"/api/currency/increase", 2147483647, 200, 2147483647},
        {"/api/currency/increase", 1, 400, 2147483647}, {"/api/currency/increase", -1, 400, 2147483647}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.amount));
        EXPECT_EQ(
            standin->Send("PUT", c.path, parentToken, Json{{"name", "ticket"}, {"amount", c.amount}}.dump()).status,
            c.status);
        EXPECT_EQ(standin->Send("GET", "/api/currency", parentToken).json()["ticket"], c.ticket);
    }
    // Several rewards are applied all or none.
    const Json mixed = {{"rewards", {{{"name", "jewel"}, {"amount", 4}}, {{"name", "star"}, {"amount", -1}}}}};
    EXPECT_EQ(standin->Send("POST", "/api/reward/child", childTokens[0], mixed.dump()).status, 400);
    EXPECT_EQ(standin->Send("GET", "/api/reward/child", childTokens[0]).json(), Json::array());
}

// Unknown ids and paths that would leave the content folder answer 404 with a JSON error.
// The stand-in serves a copy of the curriculum with a symbolic link out of it planted.
TEST_F(StandinCurriculumTest, UnknownIdsAndPathsOutOfTheContentFolderAnswer404) {
    const auto content = folder.path() / "content";
    std::filesystem::create_directories(content);
    for (const char* part : {"documents", "games"})
        std::filesystem::copy(std::filesystem::path(STANDIN_CONTENT) / part, content / part,
                              std::filesystem::copy_options::recursive);
    std::filesystem::create_symlink("/etc/passwd", content / "games" / "QUIZ" / "escape.json");
    standin.reset();
    standin.emplace(folder.path() / "data", folder.path() / "requests.log",
                    std::vector<std::string>{"--content", content.string()});
    const std::string token = childTokens[0];
    const std::pair<std::string, std::string> requests[] = {
        {"/api/game?game_type=QUIZ&game_id=nothing", token},
        {"/api/game?game_type=..&game_id=documents%2Fserver", token},
        {"/api/game?game_type=QUIZ&game_id=..%2F..%2Fdocuments%2Fserver", token},
        {"/api/game?game_type=%2Fetc&game_id=passwd", token},
        {"/api/game?game_type=QUIZ&game_id=escape", token},
        {"/api/learningpath/units/data?_id=nothing", token},
        {"/api/learningpath/activity?id=nothing", parentToken},
        {"/api/homepage/homegroupdata?id=nothing", parentToken},
        {"/api/homepage?id=nothing", parentToken},
    };
    for (const auto& [path, auth] : requests) {
        const Answer answer = standin->Send("GET", path, auth);
        EXPECT_EQ(answer.status, 404) << path << " " << answer.body;
        EXPECT_EQ(answer.json().value("status", 0), 404) << path << " " << answer.body;
    }
    EXPECT_EQ(standin->Form("/api/learningpath/user", token, "activity_id=nothing").status, 404);
    EXPECT_EQ(standin->Send("GET", "/api/learningpath/user", token).json(), Json::array());
    // A known set is served with its media pointing back at the stand-in.
    const Answer set = standin->Send("GET", "/api/game?game_type=QUIZ&game_id=hello-goodbye", token);
    ASSERT_EQ(set.status, 200) << set.body;
    EXPECT_EQ(set.json()["learned_words"][0]["img_uri"], standin->Origin() + "/media/pictures/hello.png");
    // The media library's categories each name a set of videos.
    const Answer categories = standin->Send("GET", "/api/game/category?game_type=MEDIA", token);
    ASSERT_EQ(categories.status, 200) << categories.body;
    for (const Json& category : categories.json()) {
        const Answer videos = standin->Send(
            "GET", "/api/game?game_type=MEDIA&game_id=" + category["category_id"].get<std::string>(), token);
        EXPECT_EQ(videos.status, 200) << videos.body;
        EXPECT_FALSE(videos.json()["videos"].empty()) << videos.body;
    }
    EXPECT_EQ(standin->Send("GET", "/api/game/category?game_type=SPELLING", token).status, 404);
}

// The race's route answers a category of the word-walk categories and a lesson's game id with a
// list of question sets, the lesson's set using every answer type; other ids, and ids out of the
// content folder, answer 404, and only to a child.
TEST_F(StandinCurriculumTest, TheRaceRouteAnswersCategoriesAndLessonGames) {
    const std::string token = childTokens[0];
    const Answer categories = standin->Send("GET", "/api/game/category?game_type=WWA", token);
    ASSERT_EQ(categories.status, 200) << categories.body;
    for (const Json& category : categories.json()) {
        const Answer sets =
            standin->Send("GET", "/api/wordwalk?category_id=" + category["category_id"].get<std::string>(), token);
        ASSERT_EQ(sets.status, 200) << sets.body;
        EXPECT_FALSE(sets.json()[0]["questions"].empty()) << sets.body;
    }
    const Answer lesson = standin->Send("GET", "/api/wordwalk?category_id=race-colours", token);
    ASSERT_EQ(lesson.status, 200) << lesson.body;
    const Json questions = lesson.json()[0]["questions"];
    std::set<int> types;
    for (const Json& question : questions) types.insert(question["answer_type"].get<int>());
    EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(questions[0]["answers"][0]["img_uri"], standin->Origin() + "/media/pictures/red.png");
    for (const char* id : {"nothing", "..%2F..%2Fdocuments%2Fserver", "category%2F..%2F..%2FQUIZ%2Fhello-goodbye"})
        EXPECT_EQ(standin->Send("GET", std::string("/api/wordwalk?category_id=") + id, token).status, 404) << id;
    EXPECT_EQ(standin->Send("GET", "/api/wordwalk?category_id=race-colours", parentToken).status, 401);
}

// The media the build made are served: PNG pictures, WAV sounds, MP4 clips, and the
// subtitles each clip address maps to.
TEST_F(StandinCurriculumTest, TheBuiltMediaAndTheClipsSubtitlesAreServed) {
    auto client = standin->Client();
    const std::pair<const char*, std::string> files[] = {
        {"/media/pictures/hello.png", std::string("\x89PNG", 4)},
        {"/media/sounds/hello.wav", "RIFF"},
        {"/media/clips/hello.mp4", std::string("\0\0\0", 3)},
    };
    for (const auto& [path, magic] : files) {
        auto result = client->Get(path);
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(result->status, 200) << path;
        EXPECT_EQ(result->body.substr(0, magic.size()), magic) << path;
    }
    const std::string clip = standin->Origin() + "/media/clips/hello.mp4";
    const Answer map = standin->Send("GET",
                                     "/api/subtitle_video_localization/videoURIWithLanguageList/?video_uri=" +
                                         httplib::detail::encode_query_param(clip) +
                                         "&video_uri=http%3A%2F%2Felsewhere%2Fa.mp4&language=English",
                                     childTokens[0]);
    ASSERT_EQ(map.status, 200) << map.body;
    EXPECT_EQ(map.json(), (Json{{clip, standin->Origin() + "/subtitles/hello.srt"}}));
    auto srt = client->Get("/subtitles/hello.srt");
    ASSERT_TRUE(srt);
    EXPECT_NE(srt->body.find("Hello!"), std::string::npos);
}

// The mini-chat of ours: two scripts, each with a mascot, background and music of its own,
// and every medium they name served from the built media.
TEST_F(StandinCurriculumTest, TheMiniChatAndEveryMediumItNamesAreServed) {
    const Answer game = standin->Send("GET", "/api/game?game_type=MINICHAT&game_id=hello-pira", childTokens[0]);
    ASSERT_EQ(game.status, 200) << game.body;
    const Json scripts = game.json().at("minichats");
    ASSERT_EQ(scripts.size(), 2u);
    for (const char* key : {"main_character", "size", "position", "background_uri", "bgm_uri"})
        EXPECT_NE(scripts[0][key], scripts[1][key]) << key;
    std::vector<std::string> media;
    const std::function<void(const Json&)> collect = [&](const Json& value) {
        for (const auto& [key, field] : value.items()) {
            if (field.is_string() && key.ends_with("_uri") && !field.get<std::string>().empty())
                media.push_back(field.get<std::string>());
            else if (field.is_array() && key.ends_with("_uri"))
                for (const Json& each : field) media.push_back(each.get<std::string>());
            else if (field.is_structured()) collect(field);
        }
    };
    collect(scripts);
    ASSERT_GE(media.size(), 10u);
    auto client = standin->Client();
    for (const std::string& uri : media) {
        ASSERT_TRUE(uri.starts_with(standin->Origin() + "/media/")) << uri;
        auto result = client->Get(uri.substr(standin->Origin().size()));
        ASSERT_TRUE(result) << uri;
        EXPECT_EQ(result->status, 200) << uri;
        EXPECT_GT(result->body.size(), 100u) << uri;
    }
}

// The speech lab's tags, and the first `amount` words of a tag with the stand-in's own
// addresses; an unknown tag has none, and an amount that is not a whole number is refused.
TEST_F(StandinCurriculumTest, TheSpeechLabServesItsTagsAndTheWordsOfATag) {
    const Json tags = standin->Send("GET", "/api/speedlabtags", childTokens[0]).json();
    ASSERT_TRUE(tags.is_array());
    ASSERT_FALSE(tags.empty());
    EXPECT_EQ(tags[0]["tag_name"], "easy");
    const Json words = standin->Send("GET", "/api/dicphonic/tags?tags=easy&amount=2", childTokens[0]).json();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0]["word"], "cat");
    EXPECT_EQ(words[0]["soundUri"].get<std::string>().find("${origin}"), std::string::npos);
    EXPECT_FALSE(words[0]["phonicSound"].empty());
    EXPECT_EQ(standin->Send("GET", "/api/dicphonic/tags?tags=easy&amount=50", childTokens[0]).json().size(), 10u);
    EXPECT_EQ(standin->Send("GET", "/api/dicphonic/tags?tags=nothing&amount=5", childTokens[0]).json(), Json::array());
    EXPECT_EQ(standin->Send("GET", "/api/dicphonic/tags?tags=easy&amount=-1", childTokens[0]).status, 400);
    EXPECT_EQ(standin->Send("GET", "/api/speedlabtags").status, 401);
}

// A class code gives its tag's words and an unknown one 404.
TEST_F(StandinCurriculumTest, ClassCodesGiveTheirWords) {
    const std::string& child = childTokens[0];
    const Json coded = standin->Send("GET", "/api/dicphonic/words?code=FOOD1", child).json();
    ASSERT_EQ(coded.size(), 3u);
    EXPECT_EQ(coded[0]["word"], "apple");
    EXPECT_EQ(standin->Send("GET", "/api/dicphonic/words?code=NOPE", child).status, 404);
}

TEST_F(StandinCurriculumTest, TheSpeechLabServesItsStandardAndSearchesWords) {
    const Json standards = standin->Send("GET", "/api/speech_lab_standard/", childTokens[0]).json();
    ASSERT_EQ(standards.size(), 1u);
    const Json levels = standards[0]["children"];
    ASSERT_EQ(levels.size(), 2u);
    const Json library = standin->Send("GET", "/api/library/getLibraryId", childTokens[0]).json();
    ASSERT_EQ(levels[0]["children"].size(), library.size());
    for (std::size_t i = 0; i < library.size(); ++i)
        EXPECT_EQ(levels[0]["children"][i]["_id"], library[i]["library_id"]);
    EXPECT_TRUE(levels[1]["children"].empty());

    const Json found = standin->Send("GET", "/api/dicphonic/words/search?word=re", childTokens[0]).json();
    std::vector<std::string> words;
    for (const Json& word : found) words.push_back(word["word"]);
    EXPECT_EQ(words, (std::vector<std::string>{"red", "green", "bread"}));
    EXPECT_EQ(standin->Send("GET", "/api/dicphonic/words/search?word=zebra", childTokens[0]).json(), Json::array());
    EXPECT_EQ(standin->Send("GET", "/api/speech_lab_standard/").status, 401);

    // A category card asks for its category's words, the random-word button for the level's.
    auto standardWords = [this](const std::string& query) {
        std::vector<std::string> words;
        for (const Json& word : standin->Send("GET", "/api/dicphonic/standards?" + query, childTokens[0]).json())
            words.push_back(word["word"]);
        return words;
    };
    const std::string level = "standard_id=std-first-words&level_id=lv-1";
    EXPECT_EQ(standardWords("amount=10&" + level + "&category_id=lib-animals"),
              (std::vector<std::string>{"cat", "dog", "bird"}));
    EXPECT_EQ(standardWords("amount=4&" + level), (std::vector<std::string>{"cat", "dog", "bird", "red"}));
    EXPECT_TRUE(standardWords("amount=10&standard_id=std-first-words&level_id=lv-2").empty());
    EXPECT_EQ(standin
                  ->Send("GET", "/api/dicphonic/standards?amount=10&standard_id=std-first-words&level_id=lv-9",
                         childTokens[0])
                  .status,
              404);
}

} // namespace
} // namespace tools_testing
