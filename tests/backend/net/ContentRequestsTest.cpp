/*
 * Calls the content operations of VorlexNetworkManager one by one against the fixture's recording
 * server and compares what goes out with what is expected. A table pairs each call with its
 * method, target, token and body, and one loop runs the whole table. The loop reads the target
 * twice: raw from the client's log, where percent-encoding is still visible, and as a path from
 * the server's record. Two smaller tests cover the decoded query as the server sees it and the
 * limits on shop amounts. Some expected values come from the child profile and the clock that the
 * fixture sets before a test body runs.
 */
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/ScoreWords.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/json/JsonValue.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace {

using testing_support::NameValues;
using testing_support::Reply;
using Client = VorlexNetworkManager;
using Callback = VorlexNetworkManager::TextCallback;
using MaybeCallback = VorlexNetworkManager::OptionalTextCallback;

// Gives the tests a known child and a known time zone, because a few operations take these from
// app state and not from their arguments. Changing either value here changes expected strings in
// the big table.
class ContentRequestsTest : public backend_testing::RequestFixture {
protected:
    // The id holds a space on purpose. GetUserItem puts it in a query, where it must become
    // "c%207", while SaveReward puts it in a JSON body, where it must stay "c 7". An id without a
    // space could not tell the two treatments apart.
    ContentRequestsTest() {
        auto profile = std::make_shared<ChildrenProfile>();
        profile->_id = "c 7";
        // GetUserItem and SaveReward take no child id, so the profile must be stored before they
        // are called. The clock set next serves GetUserDashboard in the same way: an offset of 5
        // hours 30 minutes is 5 * 60 + 30, which the table expects as utc_offset=330.
        LocalDataPlayer::ChildrenProfile(profile);
        // A device at UTC+5:30.
        engine::Clock::Set(engine::DateTime(2024, 5, 1, 3, 0, 0, engine::DateTimeKind::Utc), engine::TimeSpan(5, 30, 0));
    }

    // The address of the last request the client logged as sent, below the base address.
    static std::string LastSentTarget(const testing_support::LogCapture& log, const std::string& base) {
        // Each matching entry overwrites the one before, so the last one wins. If nothing matches,
        // the string stays empty.
        std::string target;
        for (const auto& entry : log.Entries()) {
            // The marker is seven characters long, so the address starts at the found position
            // plus 7. If the marker's wording changes in the client's log line, the search and
            // this offset must change together.
            const auto at = entry.message.find("' uri :");
            // Both conditions are needed: the prefix picks out the lines about sending, and the
            // check against npos keeps the substr from starting at a meaningless position when the
            // marker is absent.
            if (entry.message.starts_with("[Network] SendWebRequest") && at != std::string::npos)
                target = entry.message.substr(at + 7);
        }
        // An address under another base comes back with a text in front that no table target has.
        // The comparison then fails and prints the full address, where a bare cut at base.size()
        // would hide the cause or throw on a short string. An empty target ends up here too.
        return target.starts_with(base) ? target.substr(base.size()) : "outside the base: " + target;
    }
};

// What one operation puts on the wire.
struct ContentWire {
    // Shown through SCOPED_TRACE when a check fails, so overloads of one operation need names that
    // differ, such as "GetGameDataById" and "GetGameDataById with sub id".
    const char* name;
    // Receives the client from the loop and makes exactly one operation call. The table's lambdas
    // capture locals of the test by reference, so they must not be kept beyond it.
    std::function<void(Client&)> call;
    const char* method;
    // Split by the loop at the first '?': the part before it is checked against the server's path,
    // and the whole string against the client's log.
    const char* target; // below /api/, with the query exactly as sent
    const char* auth;   // nullptr: no Authorization header
    NameValues form;    // form fields of a form POST, in order
    const char* json;   // the JSON body; nullptr for none
};

// Holds the wire format of each listed operation. Several arguments are chosen to need care:
// "a&b=c" must leave as "a%26b%3Dc", an empty media list must drop its uri key but keep the
// language, and an empty playground type must drop the query altogether. To add an operation, add
// a row; the loop needs no change unless the operation sends more than one request.
TEST_F(ContentRequestsTest, EveryOperationSendsItsFormRouteQueryKeysAndToken) {
    AnswerTheRest();
    // Both callbacks are left empty, since the table looks at requests and not at answers. They
    // are two variables because the operations for user paths, stories and videos take a different
    // callback type.
    const Callback none;
    const MaybeCallback maybe;
    // The tokens the fixture signs in with. A row names the one its operation must send, and the
    // header is compared as a whole, so a scheme word such as "Bearer" in front would fail the
    // row.
    const char* P = "parent-tok";
    const char* C = "child-tok";
    // The record for SaveLearnedData. Its four fields hold values that differ from one another, so
    // a swap of speaking (80) and listening (3) in the JSON would show.
    ScoreWords apple;
    apple.word = "apple";
    apple.img_uri = "https://img/a.png";
    apple.speaking = 80;
    apple.listening = 3;
    // One case a line or two, as a table.
    // clang-format off
    const ContentWire cases[] = {
        // Game data and results
        {"GetGameCategory", [&](Client& n) { n.GetGameCategory("Match Game", none); }, "GET",
         "game/category?game_type=Match%20Game", C, {}, nullptr},
        {"GetGameDataById", [&](Client& n) { n.GetGameDataById("match", "a&b=c", none); }, "GET",
         "game?game_type=match&game_id=a%26b%3Dc", C, {}, nullptr},
        {"GetGameDataById with sub id", [&](Client& n) { n.GetGameDataById("match", "g1", "s/2", none); }, "GET",
         "game?game_type=match&game_id=g1&sub_id=s%2F2", C, {}, nullptr},
        {"GetRandomGameData", [&](Client& n) { n.GetRandomGameData(none); }, "GET", "personal_play/", C, {}, nullptr},
        {"GetRandomGameData lesson", [&](Client& n) { n.GetRandomGameData("l 1", none); }, "GET",
         "personal_play/?lesson_id=l%201", C, {}, nullptr},
        {"RandomCategory", [&](Client& n) { n.RandomCategory("quiz", none); }, "GET", "game/random?game_type=quiz", C,
         {}, nullptr},
        {"SaveGameResult", [&](Client& n) { n.SaveGameResult("quiz", R"({"score":3})", none); }, "POST", "game/result",
         C, {{"result", R"({"score":3})"}, {"game_type", "quiz"}}, nullptr},
        {"LoadGameResult", [&](Client& n) { n.LoadGameResult(none); }, "GET", "game/result", C, {}, nullptr},
        {"GetPlaygroundData", [&](Client& n) { n.GetPlaygroundData("soccer", none); }, "GET",
         "playgroundview?game_type=soccer", C, {}, nullptr},
        {"GetPlaygroundData without a type", [&](Client& n) { n.GetPlaygroundData("", none); }, "GET",
         "playgroundview", C, {}, nullptr},
        {"GetTracingData", [&](Client& n) { n.GetTracingData(none, none); }, "GET", "tracebezier", P, {}, nullptr},
        {"UpdateTracingData", [&](Client& n) { n.UpdateTracingData("t1", none); }, "PUT", "tracebezier", P, {},
         R"({"_id":"t1"})"},
        {"UpdateTracingBlueprintData",
         [&](Client& n) { n.UpdateTracingBlueprintData("t1", {{"z", 1}, {"a", {2, 3}}}, none, none); }, "PUT",
         "tracebezier/blueprint", P, {}, R"({"_id":"t1","z":1,"a":[2,3]})"},
        // Progress
        {"GetUserDashboard", [&](Client& n) { n.GetUserDashboard("Thai", "c1", none); }, "GET",
         "dashboard?language=Thai&child_id=c1&utc_offset=330", C, {}, nullptr},
        {"SaveQuestRecord", [&](Client& n) { n.SaveQuestRecord("c1", "q9", none); }, "POST", "quest/record", C,
         {{"child_id", "c1"}, {"quest_id", "q9"}}, nullptr},
        {"GetLearnedData", [&](Client& n) { n.GetLearnedData("c1", none); }, "GET", "learningpoint?child_id=c1", C, {},
         nullptr},
        {"SaveLearnedData", [&](Client& n) { n.SaveLearnedData("c1", {apple}, "learned_words", none); }, "POST",
         "learningpoint", C, {},
         R"({"child_id":"c1","words":[{"word":"apple","img_uri":"https://img/a.png","speaking":80,"listening":3}],)"
         R"("type":"learned_words"})"},
        // Learning path, stories and subtitles
        {"GetMasterLearningPathLevel", [&](Client& n) { n.GetMasterLearningPathLevel(none); }, "GET",
         "learningpath/level", C, {}, nullptr},
        {"GetMasterLearningPath", [&](Client& n) { n.GetMasterLearningPath(none); }, "GET", "learningpath", C, {},
         nullptr},
        {"GetMasterLearningPathByRange", [&](Client& n) { n.GetMasterLearningPathByRange(10, 5, none); }, "GET",
         "learningpath?startIndex=10&length=5", C, {}, nullptr},
        {"GetActivityById", [&](Client& n) { n.GetActivityById("a1", none); }, "GET", "learningpath/activity?id=a1", P,
         {}, nullptr},
        {"GetUnitList", [&](Client& n) { n.GetUnitList(none); }, "GET", "learningpath/units/list", C, {}, nullptr},
        {"GetUnitData", [&](Client& n) { n.GetUnitData("u1", none); }, "GET", "learningpath/units/data?_id=u1", C, {},
         nullptr},
        {"GetAdditionDataByUnitId", [&](Client& n) { n.GetAdditionDataByUnitId("u1", none); }, "GET",
         "learningpath/learningpoint/unit?unit_id=u1", C, {}, nullptr},
        {"GetAdditionDataByLessonId", [&](Client& n) { n.GetAdditionDataByLessonId("l1", none); }, "GET",
         "learningpath/learningpoint/lesson?lesson_id=l1", C, {}, nullptr},
        {"GetContentNavigation", [&](Client& n) { n.GetContentNavigation(0, 1200, none); }, "GET",
         "content_navigation/contentByIndex?startIndex=0&length=1200", C, {}, nullptr},
        {"GetUserLearningPath", [&](Client& n) { n.GetUserLearningPath(maybe); }, "GET", "learningpath/user", C, {},
         nullptr},
        {"SaveUserLearningPath", [&](Client& n) { n.SaveUserLearningPath("a1", maybe); }, "POST", "learningpath/user",
         C, {{"activity_id", "a1"}}, nullptr},
        {"GetUserStoryGame", [&](Client& n) { n.GetUserStoryGame(maybe); }, "GET", "storygame/user", C, {}, nullptr},
        {"SaveUserStoryGame", [&](Client& n) { n.SaveUserStoryGame("s1", maybe); }, "POST", "storygame/user", C,
         {{"activity_id", "s1"}}, nullptr},
        {"GetUserStoryVideo", [&](Client& n) { n.GetUserStoryVideo(maybe); }, "GET", "storyvideo/user", C, {}, nullptr},
        {"SaveUserStoryVideo", [&](Client& n) { n.SaveUserStoryVideo("v1", maybe); }, "POST", "storyvideo/user", C,
         {{"activity_id", "v1"}}, nullptr},
        {"GetStoryGame", [&](Client& n) { n.GetStoryGame(none); }, "GET", "storygame", C, {}, nullptr},
        {"GetStoryVideo", [&](Client& n) { n.GetStoryVideo(none); }, "GET", "storyvideo", C, {}, nullptr},
        {"GetSubTitleMedia one video", [&](Client& n) { n.GetSubTitleMedia("https://v/a b.mp4", none); }, "GET",
         "subtitle_video_localization/videoURIWithLanguage/?video_uri=https%3A%2F%2Fv%2Fa%20b.mp4&language=English", C,
         {}, nullptr},
        {"GetSubTitleMedia list", [&](Client& n) { n.GetSubTitleMedia({"a", "b&c"}, "Thai", none); }, "GET",
         "subtitle_video_localization/videoURIWithLanguageList/?video_uri=a&video_uri=b%26c&language=Thai", C, {},
         nullptr},
        {"GetSubTitleMedia empty list", [&](Client& n) { n.GetSubTitleMedia({}, "English", none); }, "GET",
         "subtitle_video_localization/videoURIWithLanguageList/?language=English", C, {}, nullptr},
        {"GetSubtitleSound empty list", [&](Client& n) { n.GetSubtitleSound({}, none); }, "GET",
         "subtitle_sound_localization/soundURIWithLanguageList/?language=English", C, {}, nullptr},
        {"GetSubtitleSound", [&](Client& n) { n.GetSubtitleSound({"s1"}, none); }, "GET",
         "subtitle_sound_localization/soundURIWithLanguageList/?sound_uri=s1&language=English", C, {}, nullptr},
        // Dictionary, speech lab and phonics
        {"GetDictionaryData", [&](Client& n) { n.GetDictionaryData(none); }, "GET", "library/getLibraryId", C, {},
         nullptr},
        {"GetDictionaryIdData", [&](Client& n) { n.GetDictionaryIdData("lib 1", none); }, "GET",
         "library/getGroupByLibraryId?_id=lib%201", C, {}, nullptr},
        {"GetCategoryIdList", [&](Client& n) { n.GetCategoryIdList(none); }, "GET",
         "gamedata/dictionary/getCategoryIdList", C, {}, nullptr},
        {"GetWordsByCategoryId", [&](Client& n) { n.GetWordsByCategoryId("k1", none); }, "GET",
         "gamedata/dictionary/getWordsByCategoryId?category_id=k1", C, {}, nullptr},
        {"UpsertGameDataDictionary", [&](Client& n) { n.UpsertGameDataDictionary("k1", "w1", "ice cream", 3, none); },
         "POST", "gamedata/dictionary/upsertGameDataDictionary", C,
         {{"category_id", "k1"}, {"word_id", "w1"}, {"word", "ice cream"}, {"star", "3"}}, nullptr},
        {"GetDicSpkTag", [&](Client& n) { n.GetDicSpkTag("animals", 10, none); }, "GET",
         "dicphonic/tags?tags=animals&amount=10", C, {}, nullptr},
        {"GetSpeechLabTagData", [&](Client& n) { n.GetSpeechLabTagData(none); }, "GET", "speedlabtags", C, {}, nullptr},
        {"GetSpeechLabStandard", [&](Client& n) { n.GetSpeechLabStandard(none); }, "GET", "speech_lab_standard/", C, {},
         nullptr},
        {"GetSpeechLabByStandard", [&](Client& n) { n.GetSpeechLabByStandard(6, "st", "lv", "ca", none); }, "GET",
         "dicphonic/standards?amount=6&standard_id=st&level_id=lv&category_id=ca", C, {}, nullptr},
        {"GetRandomSpeechLabByStandard", [&](Client& n) { n.GetRandomSpeechLabByStandard(6, "st", "lv", none); },
         "GET", "dicphonic/standards?amount=6&standard_id=st&level_id=lv", C, {}, nullptr},
        {"GetSpeechLabDataByWord", [&](Client& n) { n.GetSpeechLabDataByWord("cat", 5, none); }, "GET",
         "dicphonic/words?word=cat&amount=5", C, {}, nullptr},
        {"GetSpeechLabDataByCode", [&](Client& n) { n.GetSpeechLabDataByCode("X=1", none, none); }, "GET",
         "dicphonic/words?code=X%3D1", C, {}, nullptr},
        {"SpeechLabSearchWord", [&](Client& n) { n.SpeechLabSearchWord("salt & pepper", none); }, "GET",
         "dicphonic/words/search?word=salt%20%26%20pepper", C, {}, nullptr},
        {"GetPhonicDictionary", [&](Client& n) { n.GetPhonicDictionary(none); }, "GET", "dicphonic", C, {}, nullptr},
        {"GetWordPhonicDictionary", [&](Client& n) { n.GetWordPhonicDictionary("cat", none); }, "GET",
         "library/word?word=cat", C, {}, nullptr},
        {"GetWordPhonicDictionary encoded", [&](Client& n) { n.GetWordPhonicDictionary("a?b#", none); }, "GET",
         "library/word?word=a%3Fb%23", C, {}, nullptr},
        // Rewards, currencies and the shop
        {"GetReward", [&](Client& n) { n.GetReward("c1", none); }, "GET", "reward/child?child_id=c1", C, {}, nullptr},
        {"SaveReward", [&](Client& n) { n.SaveReward({{"jewel", -3}}, none); }, "POST", "reward/child", C, {},
         R"({"child_id":"c 7","rewards":[{"name":"jewel","amount":-3}]})"},
        {"GetAllCurrency", [&](Client& n) { n.GetAllCurrency(none); }, "GET", "currency", P, {}, nullptr},
        {"IncreaseCurrency", [&](Client& n) { n.IncreaseCurrency("ticket", 1, none); }, "PUT", "currency/increase", P,
         {}, R"({"name":"ticket","amount":1})"},
        {"DecreaseCurrency", [&](Client& n) { n.DecreaseCurrency("ticket", 4000000000u, none); }, "PUT",
         "currency/decrease", P, {}, R"({"name":"ticket","amount":4000000000})"},
        {"GetItemList", [&](Client& n) { n.GetItemList(none); }, "GET", "shop/item", C, {}, nullptr},
        {"PurchaseItem", [&](Client& n) { n.PurchaseItem("c1", "i1", 25, none); }, "POST", "shop", C, {},
         R"({"child_id":"c1","item_id":"i1","amount":25})"},
        {"GetUserItem", [&](Client& n) { n.GetUserItem(none); }, "GET", "shop/user?child_id=c%207", C, {}, nullptr},
        {"DeductUserItem", [&](Client& n) { n.DeductUserItem("c1", "i1", 2, none); }, "PUT", "shop/user/deduct/amount",
         P, {}, R"({"child_id":"c1","item_id":"i1","deduct_amount":2})"},
    };
    // clang-format on
    const std::string base = Net().Address();
    // The cases share one server whose record keeps growing, so each pass measures from its own
    // starting count and does not assume that the record is empty.
    for (const ContentWire& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, opened before the call. A capture shared by the loop could
        // let LastSentTarget return the address of an earlier case when the present one logs
        // nothing.
        testing_support::LogCapture log;
        // Serves as count and as index: with 3 requests recorded so far, the next one is At(3).
        const std::size_t before = server.RequestCount();
        c.call(Net());
        // ASSERT ends the test here because At(before) has no request to return if none arrived.
        ASSERT_TRUE(AwaitRequests(before + 1));
        // Waits on after the first request so that an unwanted second one has time to arrive.
        // Without this the count below could pass too early.
        Settle();
        EXPECT_EQ(server.RequestCount() - before, 1u);
        const auto request = At(before);
        const std::string target = c.target;
        // Compares the encoded text, which the server's decoded record cannot show: a space must
        // appear as "%20", and the order of the keys counts.
        EXPECT_EQ(LastSentTarget(log, base), target);
        EXPECT_EQ(request.method, c.method);
        // When the target has no '?', find gives npos and substr returns the whole string. With
        // "personal_play/?lesson_id=l%201" the expected path is "/api/personal_play/", so the
        // trailing slash is part of the check.
        EXPECT_EQ(request.path, "/api/" + target.substr(0, target.find('?')));
        // A null entry becomes nullopt, which stands for a header that is absent. A header sent
        // with an empty value would not match it.
        EXPECT_EQ(request.Header("Authorization"), c.auth ? std::optional<std::string>(c.auth) : std::nullopt);
        ExpectBody(request, c.form, c.json);
    }
}

// Looks at encoding from the receiving side. The value "x&sub_id=evil" must come back as the text
// of game_id; sent without encoding it would be read as a third pair named sub_id and change what
// is asked for.
TEST_F(ContentRequestsTest, AValueWithSeparatorsStaysOneQueryValue) {
    AnswerTheRest();
    Net().SpeechLabSearchWord("salt & pepper=1", Callback());
    Net().GetGameDataById("a b", "x&sub_id=evil", Callback());
    ASSERT_TRUE(AwaitRequests(2));
    // The two calls are made without waiting in between, so their order of arrival is not relied
    // on. The path tells which expectation belongs to which request.
    for (const auto& request : server.Requests()) {
        if (request.path == "/api/dicphonic/words/search")
            EXPECT_EQ(request.query, (NameValues{{"word", "salt & pepper=1"}}));
        else
            EXPECT_EQ(request.query, (NameValues{{"game_type", "a b"}, {"game_id", "x&sub_id=evil"}}));
    }
}

// PurchaseItem and DeductUserItem must both bring the amount into the range 0 to 10000 before
// sending. A value outside is moved to the nearer end and still sent; the call is not refused.
TEST_F(ContentRequestsTest, ShopAmountsAreLimitedToTheRangeTheServerAccepts) {
    AnswerTheRest();
    // Pairs the amount given to the call with the amount expected in the JSON body.
    struct Case {
        std::int32_t amount;
        std::int32_t sent;
    };
    // The cases sit on both sides of each limit: 0 and 1 below, 10000 and 10001 above. The
    // smallest and largest 32-bit values show that the limiting itself does not overflow.
    const Case cases[] = {{-5, 0}, {0, 0}, {1, 1}, {10000, 10000}, {10001, 10000}, {25000, 10000},
                          {std::numeric_limits<std::int32_t>::min(), 0},
                          {std::numeric_limits<std::int32_t>::max(), 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const std::size_t before = server.RequestCount();
        Net().PurchaseItem("c1", "i1", c.amount, Callback());
        ASSERT_TRUE(AwaitRequests(before + 1));
        // Sent after the purchase has arrived, so each wait stands for one operation and a missing
        // request is reported at the call that failed to send it.
        Net().DeductUserItem("c1", "i1", c.amount, Callback());
        ASSERT_TRUE(AwaitRequests(before + 2));
        // Covers the two requests of this pass, at the indexes before and before + 1.
        for (std::size_t i = before; i < before + 2; ++i) {
            const auto request = At(i);
            // The two operations name the amount differently. The purchase is the POST and the
            // deduction the PUT, so the method decides the key.
            const std::string key = request.method == "POST" ? "amount" : "deduct_amount";
            // Compares the exact text, including the order of keys and the absence of spaces. The
            // raw string ends with the opening quote of the last key; for a deduction of 25000 the
            // result is {"child_id":"c1","item_id":"i1","deduct_amount":10000}.
            EXPECT_EQ(request.body, R"({"child_id":"c1","item_id":"i1",")" + key + "\":" + std::to_string(c.sent) + "}");
        }
    }
}

} // namespace
