#pragma once
#include "tests/speechscreens/lab/LabFixture.h"
#include "tests/tools/StandinProcess.h"
#include "tests/tools/StandinRequests.h"

#include "speechscreens/lab/WordAnalytic.h"

#include "app/SessionFile.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tools/standin/DemoAccount.h"

#include "engine/app/BuildSettings.h"
#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <string>
#include <vector>

namespace lab_testing {

// The demo child signed in at the built stand-in, which every address of the app points at;
// the word records are made and read through the app's client, the clock stepped.
class WordRecordFixture : public LabFixture {
protected:
    WordRecordFixture()
        : standin(
              folder.path() / "data", folder.path() / "requests.log",
              {"--app-settings", VORLEX_SETTINGS, "--app-settings-out", (folder.path() / "settings.json").string()}) {
        std::string error;
        EXPECT_TRUE(engine::BuildSettings::Load((folder.path() / "settings.json").string(), &error)) << error;
        LocalDataPlayer::Server(static_cast<int>(VorlexNetworkManager::ServerAddress::Local));
        auto session = standin::SignInDemoAccount(standin.port(), "demo-words-password", error);
        EXPECT_TRUE(session) << error;
        const auto file = folder.path() / "session.json";
        std::ofstream(file) << (session ? session->dump() : "{}");
        EXPECT_TRUE(vorlex::StoreSessionFile(file.string(), error)) << error;
    }

    // A new practice run's record id, made through the app's client.
    std::string CreateRecord() {
        std::string answer;
        WordAnalytic::Instance()->CreateRecords("test-1", [&](std::string text) { answer = std::move(text); });
        EXPECT_TRUE(Await([&] { return !answer.empty(); }));
        const auto record = engine::JsonUtility::Parse(answer);
        return record && record->is_object() ? record->value("_id", std::string()) : std::string();
    }
    // Uploads a word into the record through the app's client and waits for the answer.
    void Upload(const std::string& record, const std::string& word, int score, const std::string& category = "",
                const std::vector<std::uint8_t>& bytes = {'R', 'I', 'F', 'F'}) {
        auto task = WordAnalytic::Instance()->WordRecords(record, bytes, "AbCdEfGh12", word, score, nullptr, "Std",
                                                          "Lv", category);
        ASSERT_TRUE(Await([&] { return task.IsCompleted(); }));
    }
    // The stand-in's answer to a child's request, with the signed-in child's token.
    tools_testing::Answer Get(const std::string& path) {
        auto client = standin.Client();
        return tools_testing::Send(*client, "GET", path, LocalDataPlayer::ChildToken());
    }

    tools_testing::TempFolder folder;
    tools_testing::StandinProcess standin;
};

} // namespace lab_testing
