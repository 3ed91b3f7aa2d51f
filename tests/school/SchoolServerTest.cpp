#include "school/WexaEventLog.h"
#include "school/WexaNetworkManager.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"
#include "tests/tools/StandinProcess.h"

#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

// A file that does not exist yet reads as empty text, so callers can poll for one that another
// process is still to write.
std::string ReadText(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The school client against the built stand-in, run as a process, with the student session that
// demo-account writes.
class SchoolServerTest : public backend_testing::BackendFixture {
protected:
    // `folder` is declared before `standin`, so its paths exist when the process is built and it
    // outlives the process on teardown.
    SchoolServerTest() : standin(folder.path() / "data", folder.path() / "requests.log") {
        Setting("wexa_api", standin.Origin() + "/wexa/");
        VorlexNetworkManager::checkErrorHandler = [this](const std::string& report) { reported = report; };
        VorlexNetworkManager::checkCodeErrorHandler = [this](const std::string& report, std::int64_t code) {
            reported = report;
            status = code;
        };
    }
    ~SchoolServerTest() override {
        // The handlers are static and capture this fixture, so they must be gone before it is.
        VorlexNetworkManager::checkErrorHandler = nullptr;
        VorlexNetworkManager::checkCodeErrorHandler = nullptr;
    }

    // The text an awaited school request answers.
    std::optional<std::string> Awaited(engine::Task<std::string> task) {
        // An empty optional means the task did not complete; an empty answer still counts as one.
        if (!Await([&] { return task.IsCompleted(); })) return std::nullopt;
        return task.Result();
    }

    tools_testing::TempFolder folder;
    tools_testing::StandinProcess standin;
    std::optional<std::string> reported;
    std::int64_t status = 0;
};

TEST_F(SchoolServerTest, TheStudentSessionReachesTheSchoolServer) {
    ASSERT_GT(standin.port(), 0);
    const std::filesystem::path session = folder.path() / "session.json";
    // Paths are in single quotes so that the shell takes a space in them literally.
    const std::string command = std::string(DEMO_ACCOUNT_BIN) + " --port " + std::to_string(standin.port()) +
                                " --out '" + session.string() + "' --password-file '" +
                                (folder.path() / "demo-password").string() + "' --school student --school-passwords '" +
                                (folder.path() / "data" / "school" / "passwords.json").string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto written = engine::JsonUtility::Parse(ReadText(session));
    ASSERT_TRUE(written && written->contains("school"));
    auto user = engine::JsonUtility::FromJsonValue<WEXA::UserData>((*written)["school"]);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->role, "student");
    ASSERT_TRUE(user->token && !user->token->empty());
    // The stored session is a copy, so changing `user` later has no effect until it is stored
    // again.
    LocalDataPlayer::WexaUserData(std::make_shared<WEXA::UserData>(*user));

    auto* network = WexaNetworkManager::Instance();
    const auto groups = Awaited(network->GetStudyGroupsAsync());
    ASSERT_TRUE(groups);
    EXPECT_NE(groups->find("\"sg-1a\""), std::string::npos) << *groups;
    // The optional tells a callback that has not run from one that got an empty body.
    std::optional<std::string> words;
    network->GetDicSpkTag(3, [&words](std::string body) { words = body; });
    ASSERT_TRUE(Await([&] { return words.has_value(); }));
    const auto read = engine::JsonUtility::Parse(*words);
    ASSERT_TRUE(read && read->is_array());
    EXPECT_EQ(read->size(), 3u);
    EXPECT_FALSE(reported);

    // An event posted in school mode lands in the student's log at the stand-in.
    LocalDataPlayer::ActiveWexa(true);
    engine::JsonValue data = engine::JsonValue::object();
    data["data"] = 7;
    WEXA::WexaEventLog::SentEvent("session_time", data);
    const std::filesystem::path events = folder.path() / "data" / "school" / "events" / (*user->id + ".jsonl");
    // The post runs in the background and the log may be absent or half written; the closing
    // newline marks a whole line.
    ASSERT_TRUE(Await([&] { return ReadText(events).ends_with("\n"); }));
    // Comparing the whole file also proves that there is just one event and that the caller's
    // `data` key sits beside the type and mode.
    EXPECT_EQ(ReadText(events), R"({"event_type":"session_time","mode":"wexa_school","data":7})"
                                "\n");

    // A wrong token is answered 401, which the code-aware error handling meets.
    user->token = "wrong";
    LocalDataPlayer::WexaUserData(std::make_shared<WEXA::UserData>(*user));
    // A refused request still completes its task, so this checks completion and not the text.
    ASSERT_TRUE(Awaited(network->GetAssignmentsAsync()));
    EXPECT_EQ(status, 401);
    ASSERT_TRUE(reported);
}

} // namespace
