// The speaking game's word records kept by the stand-in: a practice run created, words
// uploaded into it with their recordings, read back by the same child only.
#include "tests/speechscreens/lab/WordRecordFixture.h"

#include "speechscreens/lab/SpeechLabResultWord.h"

#include "engine/json/JsonValue.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace {

using lab_testing::WordRecordFixture;

std::vector<std::string> FieldNames(const nlohmann::json& word) {
    std::vector<std::string> names;
    for (const auto& field : word["fields"]) names.push_back(field["name"].get<std::string>());
    return names;
}

// The upload's fields come in the form's order, the record id both in the path and in
// "record_id ", the score as whole-number text, the assessment as JSON with its absent texts
// null; the category's field only when there is one, and a category holding a line break and
// a boundary-like line stays one value.
TEST_F(WordRecordFixture, AnUploadKeepsItsFieldsInOrderAndItsRecordingByteForByte) {
    ASSERT_GT(standin.port(), 0);
    const std::string record = CreateRecord();
    ASSERT_FALSE(record.empty());
    const std::string tricky = "fruit\r\n--x\r\nContent-Disposition: form-data; name=\"score\"\r\n\r\n5";
    const std::vector<std::uint8_t> wav =
        Quor::Services::EncodeWav(*engine::AudioClip::Create("word", 800, 1, 8000, false));
    TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse response;
    response.results.push_back({"apple", 90, 80, 100, 73, {}});
    response.raw_data = "{}";
    const std::string soundId = SpeechLabResultWord::CreateID();
    auto task = WordAnalytic::Instance()->WordRecords(record, wav, soundId, "apple", 73,
                                                      WordAnalytic::UploadJson(response), "Std", "Lv", tricky);
    ASSERT_TRUE(Await([&] { return task.IsCompleted(); }));
    Upload(record, "ice cream", 40);

    const auto answer = Get("/api/speech_word_record/record/words/records?page=1");
    ASSERT_EQ(answer.status, 200) << answer.body;
    const auto words = answer.json()["words_records"];
    ASSERT_EQ(words.size(), 2u);
    const auto& plain = words[0];
    const auto& full = words[1];
    EXPECT_EQ(plain["text"], "ice cream") << "newest first";
    EXPECT_EQ(FieldNames(plain), (std::vector<std::string>{"record_id ", "file", "sound_id", "text", "score", "data",
                                                           "standard_name", "level_name"}));
    EXPECT_EQ(FieldNames(full), (std::vector<std::string>{"record_id ", "file", "sound_id", "text", "score", "data",
                                                          "standard_name", "level_name", "category_name"}));
    EXPECT_EQ(full["fields"][0]["value"], record);
    EXPECT_EQ(full["record_id"], record);
    EXPECT_EQ(full["fields"][4]["value"], "73");
    EXPECT_EQ(full["category_name"], tricky);
    EXPECT_EQ(full["sound_id"], soundId);
    EXPECT_EQ(full["data"]["user_id"], nullptr);
    EXPECT_EQ(full["data"]["results"][0]["PronScore"], 73);
    EXPECT_EQ(full["data"]["raw_data"], "{}");

    // The recording comes back as it was sent.
    const std::string uri = full["sound_uri"];
    ASSERT_TRUE(uri.starts_with(standin.Origin())) << uri;
    auto client = standin.Client();
    auto file = client->Get(uri.substr(standin.Origin().size()).c_str());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->body, std::string(wav.begin(), wav.end()));
}

// The sound id is ten different letters or digits, every time another.
TEST(WordRecordIdTest, TheSoundIdIsTenDifferentLettersOrDigits) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string id = SpeechLabResultWord::CreateID();
        ASSERT_EQ(id.size(), 10u);
        EXPECT_TRUE(
            std::all_of(id.begin(), id.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
        EXPECT_EQ(std::set<char>(id.begin(), id.end()).size(), 10u) << id;
        seen.insert(id);
    }
    EXPECT_GT(seen.size(), 45u);
}

// A child sees only its own records and cannot upload into another child's run.
TEST_F(WordRecordFixture, AChildSeesAndFillsOnlyItsOwnRecords) {
    const std::string record = CreateRecord();
    Upload(record, "dog", 80);
    const std::string first = LocalDataPlayer::ChildToken();
    auto client = standin.Client();
    // A second child of the same parent.
    const std::string parent = LocalDataPlayer::ParentToken();
    const std::string profile = R"({"parent_id":")" + LocalDataPlayer::ParentID() + R"(","firstname":"Second"})";
    auto made = tools_testing::Send(*client, "POST", "/api/users/children", parent, profile);
    ASSERT_EQ(made.status, 200) << made.body;
    const std::string childId = made.json().value("_id", std::string());
    auto token = tools_testing::Send(*client, "POST", "/api/users/children/gettoken", parent, "id=" + childId,
                                     "application/x-www-form-urlencoded");
    ASSERT_EQ(token.status, 200) << token.body;
    const std::string other = token.json().value("token", std::string());
    ASSERT_FALSE(other.empty()) << token.body;
    auto list = tools_testing::Send(*client, "GET", "/api/speech_word_record/record/words/records", other);
    EXPECT_EQ(list.json()["words_records"].size(), 0u);
    EXPECT_EQ(list.json()["totalCount"], 0);
    auto report = tools_testing::Send(*client, "GET", "/api/speech_word_record/report", other);
    EXPECT_EQ(report.json()["practices_count"], 0);
    // The other child writing into the first child's run.
    LocalDataPlayer::ChildToken(other);
    Upload(record, "cat", 70);
    EXPECT_EQ(Get("/api/speech_word_record/record/words/records").json()["totalCount"], 0);
    LocalDataPlayer::ChildToken(first);
    EXPECT_EQ(Get("/api/speech_word_record/record/words/records").json()["totalCount"], 1);
}

// An upload whose "record_id " names another run than its path, or whose sound id or score is
// not of its form, is refused.
TEST_F(WordRecordFixture, AnUploadThatContradictsItselfIsRefused) {
    const std::string record = CreateRecord();
    const std::string other = CreateRecord();
    auto client = standin.Client();
    const httplib::Headers auth{{"Authorization", LocalDataPlayer::ChildToken()}};
    auto send = [&](const std::string& id, const std::string& soundId, const std::string& score) {
        httplib::MultipartFormDataItems items = {
            {"record_id ", id, "", ""},    {"file", "RIFF", "file.dat", "application/octet-stream"},
            {"sound_id", soundId, "", ""}, {"text", "dog", "", ""},
            {"score", score, "", ""},      {"data", "null", "", ""},
            {"standard_name", "", "", ""}, {"level_name", "", "", ""}};
        auto result = client->Post(("/api/speech_word_record/record/words_records/" + record).c_str(), auth, items);
        return result ? result->status : 0;
    };
    EXPECT_EQ(send(record, "AbCdEfGh12", "50"), 200);
    const std::vector<std::tuple<std::string, std::string, std::string>> refused = {{other, "AbCdEfGh12", "50"},
                                                                                    {record, "AbCdEfGh1", "50"},
                                                                                    {record, "AbCdEfGh1-", "50"},
                                                                                    {record, "AbCdEfGh12", "101"},
                                                                                    {record, "AbCdEfGh12", "7.5"}};
    for (const auto& [id, soundId, score] : refused)
        EXPECT_EQ(send(id, soundId, score), 400) << soundId << " " << score;
    EXPECT_EQ(Get("/api/speech_word_record/record/words/records").json()["totalCount"], 1);
}

} // namespace
