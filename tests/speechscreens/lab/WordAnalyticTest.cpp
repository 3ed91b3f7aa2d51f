// The word-record client's requests as the server receives them, and where their failures go.
#include "speechscreens/lab/WordAnalytic.h"

#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class WordAnalyticTest : public backend_testing::RequestFixture {
protected:
    WordAnalyticTest() {
        VorlexNetworkManager::checkErrorHandler = [this](const std::string& report) { errors.push_back(report); };
        server.On("POST", "/api/speech_word_record/record/create", testing_support::Reply(200, R"({"_id":"run-1"})"));
        server.On("GET", "/api/speech_word_record/report", testing_support::Reply(status, "{}"));
        server.On("GET", "/api/speech_word_record/record/words/records",
                  [this](const testing_support::RecordedRequest&) { return testing_support::Reply(status, "[]"); });
        AnswerTheRest();
        Net();
    }
    ~WordAnalyticTest() override { VorlexNetworkManager::checkErrorHandler = nullptr; }

    int status = 200;
    std::vector<std::string> errors;
};

// The create request is the form field test_id with the child's raw token; the two reads ask
// for JSON with the same token, the list for its page; answers reach the callbacks as text.
TEST_F(WordAnalyticTest, TheRequestsCarryTheRawChildTokenAndTheirFields) {
    std::vector<std::string> answers;
    auto keep = [&](std::string text) { answers.push_back(std::move(text)); };
    WordAnalytic::Instance()->CreateRecords("test 1&2", keep);
    WordAnalytic::Instance()->GetWordReport(keep);
    WordAnalytic::Instance()->GetAllWordReport(keep, 3);
    ASSERT_TRUE(Await([&] { return answers.size() == 3; }));
    std::map<std::string, testing_support::RecordedRequest> byPath;
    for (const auto& request : server.Requests()) byPath.emplace(request.path, request);
    ASSERT_EQ(byPath.size(), 3u);
    EXPECT_EQ(byPath["/api/speech_word_record/record/create"].body, "test_id=test%201%262");
    for (const auto& [path, request] : byPath) EXPECT_EQ(request.Header("Authorization"), "child-tok") << path;
    EXPECT_EQ(byPath["/api/speech_word_record/report"].Header("Content-Type"), "application/json");
    const auto& list = byPath["/api/speech_word_record/record/words/records"];
    EXPECT_EQ(list.Header("Content-Type"), "application/json");
    EXPECT_EQ(list.Query("page"), "3");
    EXPECT_TRUE(errors.empty());
}

// A failed read goes to the common error handling and never to the callback.
TEST_F(WordAnalyticTest, AFailedReadGoesToTheCommonErrorHandling) {
    status = 500;
    int called = 0;
    WordAnalytic::Instance()->GetAllWordReport([&](std::string) { ++called; });
    ASSERT_TRUE(Await([&] { return errors.size() == 1; }));
    EXPECT_EQ(called, 0);
}

// A recording without its run's record id is an error: it is logged, and no request goes out
// (the path would name no record).
TEST_F(WordAnalyticTest, AnUploadWithoutARecordIdIsLoggedAndNeverSent) {
    testing_support::LogCapture log;
    auto upload = WordAnalytic::Instance()->WordRecords("", {1, 2, 3}, "sound-1", "apple", 73,
                                                        engine::JsonValue(nullptr), "", "", "");
    ASSERT_TRUE(Await([&] { return log.Contains(engine::LogType::Error, "no word record for 'apple'"); }));
    EXPECT_TRUE(upload.IsCompleted());
    EXPECT_EQ(server.RequestCount(), 0u);
}

} // namespace
