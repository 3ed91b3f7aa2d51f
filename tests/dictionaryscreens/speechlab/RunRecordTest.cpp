// A practice run of the speaking game files its recordings under a word record of its own,
// whichever way its list started.
#include "tests/dictionaryscreens/speechlab/SpeakingFixture.h"
#include "tests/support/LogCapture.h"

#include "learning/HomeCellData.h"

#include <gtest/gtest.h>

namespace speaking_testing {
namespace {

constexpr const char* kRecords = "/api/speech_word_record/record/";

class RunRecordTest : public SpeakingFixture {
protected:
    // A speech-lab tag cell of the home page is the active cell; opening it loads the speaking
    // game, which starts the tag's list; waits until its first word can be spoken.
    void OpenFromTagCell(const std::string& tag) {
        HomeCellData cell;
        cell._id = "cell-51";
        cell.type = HCellType::TagGame;
        cell.data = engine::JsonValue::parse(R"({"type":1,"tags":[")" + tag + R"("]})");
        HomeDataCenter::Instance()->IsActive(true);
        HomeDataCenter::Instance()->Cells() = {cell};
        HomeDataCenter::Instance()->ActiveCellIndex(0);
        ActivityManager::Instance()->StartActivity(false);
        ASSERT_TRUE(Await([] { return DicVovodeGame::Live() && Game().stageGame == Stage::CountDownStar; }));
        ASSERT_TRUE(AwaitPlay());
    }

    // The requests of the word-record routes, in order.
    std::vector<testing_support::RecordedRequest> RecordRequests() const {
        std::vector<testing_support::RecordedRequest> found = server.Requests();
        std::erase_if(found, [](const auto& request) { return !request.path.starts_with(kRecords); });
        return found;
    }
};

// The list of a home cell's tag asks for its record, keyed by the tag, before the first word is
// said; the word's recording is then uploaded into that record.
TEST_F(RunRecordTest, AHomeCellsListAsksForItsRecordBeforeItsFirstUpload) {
    tagWords["animals"] = "[" + Word("cat") + "," + Word("dog") + "]";
    OpenFromTagCell("animals");
    ASSERT_TRUE(Speak(Assessed({90})));
    ASSERT_TRUE(Await([this] { return RecordRequests().size() == 2; }));
    const auto asked = RecordRequests();
    EXPECT_EQ(asked[0].path, std::string(kRecords) + "create");
    EXPECT_EQ(asked[0].formFields, (testing_support::NameValues{{"test_id", "animals"}}));
    EXPECT_EQ(asked[1].path, std::string(kRecords) + "words_records/run-1");
}

// A run the server gave no record id is left without one: each upload is logged as an error and
// sends no request.
TEST_F(RunRecordTest, ARunWithoutARecordLogsItsUploadAndSendsNone) {
    recordAnswer = "{}";
    testing_support::LogCapture log;
    tagWords["animals"] = "[" + Word("cat") + "," + Word("dog") + "]";
    OpenFromTagCell("animals");
    ASSERT_TRUE(Speak(Assessed({90})));
    ASSERT_TRUE(Await([&] { return log.Contains(engine::LogType::Error, "no word record for 'cat'"); }));
    const auto asked = RecordRequests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].path, std::string(kRecords) + "create");
}

} // namespace
} // namespace speaking_testing
