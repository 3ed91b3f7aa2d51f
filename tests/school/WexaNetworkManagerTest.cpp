#include "school/WexaNetworkManager.h"
#include "school/WexaStorage.h"
#include "seams/school/WexaAnalytics.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/json/JsonUtility.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::Reply;

class WexaNetworkManagerTest : public backend_testing::BackendFixture {
protected:
    WexaNetworkManagerTest() {
        Setting("wexa_api", server.BaseUrl() + "/wexa/");
        auto user = std::make_shared<WEXA::UserData>();
        user->token = "school-token";
        LocalDataPlayer::WexaUserData(user);
        VorlexNetworkManager::checkErrorHandler = [this](const std::string& report) { reported = report; };
    }
    ~WexaNetworkManagerTest() override { VorlexNetworkManager::checkErrorHandler = nullptr; }

    testing_support::LoopbackServer server;
    std::optional<std::string> reported;
};

TEST_F(WexaNetworkManagerTest, EachOperationSendsItsRouteWithTheSchoolToken) {
    server.OnRegex("GET", "/wexa/.*", [](const auto&) { return Reply(200, "[]"); });
    server.On("POST", "/wexa/assignmentrecord", Reply(200, R"({"_id":"r1"})"));
    std::vector<std::string> answers;
    auto keep = [&answers](std::string body) { answers.push_back(body); };
    auto* network = WexaNetworkManager::Instance();
    network->GetDicSpkTag(5, keep);
    ASSERT_TRUE(Await([&] { return answers.size() == 1; }));
    network->GetPhonicDataById("p 1", keep);
    ASSERT_TRUE(Await([&] { return answers.size() == 2; }));
    network->GetPhonicGroupById("g1", keep);
    ASSERT_TRUE(Await([&] { return answers.size() == 3; }));
    network->PostAssignmentRecord(R"({"score":80})", keep);
    ASSERT_TRUE(Await([&] { return answers.size() == 4; }));
    network->GetAssignmentReport("as-1", keep);
    ASSERT_TRUE(Await([&] { return answers.size() == 5; }));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].path, "/wexa/phonic/tag");
    EXPECT_EQ(requests[0].Query("amount"), "5");
    EXPECT_EQ(requests[1].path, "/wexa/phonic/get");
    EXPECT_EQ(requests[1].Query("phonic_id"), "p 1");
    EXPECT_EQ(requests[2].path, "/wexa/phonic/group/g1");
    EXPECT_EQ(requests[3].body, R"({"score":80})");
    EXPECT_EQ(requests[3].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[4].path, "/wexa/assignmentrecord/report/as-1");
    for (const auto& request : requests) EXPECT_EQ(request.Header("Authorization"), "school-token");
    EXPECT_EQ(answers[3], R"({"_id":"r1"})");
}

TEST_F(WexaNetworkManagerTest, TheMasterConfigurationsSchoolAddressComesFirst) {
    EXPECT_EQ(WexaNetworkManager::BaseAddress(), server.BaseUrl() + "/wexa/");
    engine::PlayerPrefs::SetString("VorlexMaster", R"({"wexa_address": {"prod": "https://school.example/api/"}})");
    EXPECT_EQ(WexaNetworkManager::BaseAddress(), "https://school.example/api/");
}

TEST_F(WexaNetworkManagerTest, AFailedPostGoesToTheErrorHandlingAndNotToTheCaller) {
    server.On("POST", "/wexa/assignmentrecord", Reply(500, "broken"));
    bool called = false;
    WexaNetworkManager::Instance()->PostAssignmentRecord("{}", [&called](std::string) { called = true; });
    ASSERT_TRUE(Await([&] { return reported.has_value(); }));
    EXPECT_FALSE(called);
}

TEST_F(WexaNetworkManagerTest, AStudentAssignmentNeedsBothSelections) {
    EXPECT_FALSE(WEXA::WexaDataCenter::RequestStudentAssignment());
    WEXA::WexaDataCenter::selectedAssignment = WEXA::SelectedAssignment{"a1", "g1"};
    EXPECT_FALSE(WEXA::WexaDataCenter::RequestStudentAssignment());
    WEXA::WexaDataCenter::SelectionStudent = WEXA::SelectedStudent{"s1", "Ann", "North"};
    auto assignment = WEXA::WexaDataCenter::RequestStudentAssignment();
    ASSERT_TRUE(assignment);
    EXPECT_EQ(assignment->student_id, "s1");
    EXPECT_EQ(assignment->assignment_id, "a1");
    EXPECT_TRUE(assignment->phonicsRecords.empty());
}

TEST_F(WexaNetworkManagerTest, KeptRecordingsUploadOneAfterAnother) {
    using WEXA::WexaStorage;
    const std::string first = WexaStorage::AddAudioClip(nullptr, "cat", "u1");
    const std::string replaced = WexaStorage::AddAudioClip(nullptr, "cat", "u1");
    const std::string dog = WexaStorage::AddAudioClip(nullptr, "dog", "u1");
    EXPECT_NE(first, replaced);
    EXPECT_EQ(WexaStorage::GetSoundId("cat"), replaced);
    EXPECT_EQ(WexaStorage::GetSoundId("bird"), "");

    std::vector<std::string> started;
    std::function<void()> finishCurrent;
    WexaStorage::uploadAudioFile = [&](const auto&, const std::string& soundId, const std::string& record,
                                       std::function<void()> done) {
        started.push_back(soundId + "@" + record);
        finishCurrent = std::move(done);
    };
    WexaStorage::UploadAudioFilesToServer("rec");
    ASSERT_EQ(started, std::vector<std::string>{replaced + "@rec"});
    finishCurrent();
    EXPECT_EQ(started, (std::vector<std::string>{replaced + "@rec", dog + "@rec"}));
    WexaStorage::uploadAudioFile = nullptr;
}

TEST(WexaRecordsTest, AnAssignmentRecordKeepsItsKeys) {
    WEXA::StudentAssignment assignment{"s", "a", 70, {{"p", 60, "cat", "snd", {{"k", 50}}}}};
    EXPECT_EQ(engine::JsonUtility::ToJson(assignment),
              R"({"student_id":"s","assignment_id":"a","score":70,"phonicsRecords":[{"phonics_id":"p","score":60,)"
              R"("text":"cat","sound_id":"snd","break_down":[{"phonic_sound":"k","score":50}]}]})");
}

} // namespace
