// The app's own REST client against the stand-in: its answers must read as the client expects.
#include "tests/backend/BackendFixture.h"
#include "tests/tools/StandinProcess.h"

#include "backend/localization/KMFontData.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/startup/VorlexMasterData.h"
#include "backend/startup/VorlexVersions.h"
#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"

#include <httplib.h>

#include <fstream>
#include <optional>

namespace tools_testing {
namespace {

class StandinClientTest : public backend_testing::BackendFixture {
protected:
    StandinClientTest() : standin(folder.path() / "data", folder.path() / "requests.log") {
        Setting("local_api", standin.Origin() + "/api/");
        LocalDataPlayer::Server(static_cast<int>(VorlexNetworkManager::ServerAddress::Local));
        VorlexNetworkManager::checkErrorHandler = [this](const std::string& report) { failures.push_back(report); };
        engine::GameObject::Create("Network")->AddComponent<VorlexNetworkManager>();
    }

    VorlexNetworkManager& Net() { return *VorlexNetworkManager::Instance(); }

    // Runs frames until the callback handed to `send` has been called; its answer.
    std::optional<std::string> Call(const std::function<void(VorlexNetworkManager::TextCallback)>& send) {
        std::optional<std::string> answer;
        send([&answer](std::string text) { answer = std::move(text); });
        EXPECT_TRUE(Await([&] { return answer.has_value() || !failures.empty(); })) << "no answer";
        EXPECT_TRUE(failures.empty()) << failures.front();
        return answer;
    }

    // Requests the stand-in has logged for a path.
    int Logged(const std::string& method, const std::string& path) {
        std::ifstream in(folder.path() / "requests.log");
        int count = 0;
        for (std::string line; std::getline(in, line);)
            if (line.find("\"method\":\"" + method + "\",\"path\":\"" + path + "\"") != std::string::npos) ++count;
        return count;
    }

    TempFolder folder;
    StandinProcess standin;
    std::vector<std::string> failures;
};

TEST_F(StandinClientTest, RegisterAddChildChooseItAndKeepItsGameState) {
    ASSERT_TRUE(Call([&](auto done) { Net().Register("Ann", "pw-1", done, [this](std::string e) { failures.push_back(e); }); }));
    EXPECT_EQ(LocalDataPlayer::Username(), "ann");
    EXPECT_FALSE(LocalDataPlayer::ParentToken().empty());
    ASSERT_FALSE(LocalDataPlayer::ParentID().empty());
    ASSERT_TRUE(LocalDataPlayer::UserData());
    EXPECT_FALSE(LocalDataPlayer::UserData()->invitation_code.empty());

    ChildrenProfile profile;
    profile.firstname = "Mia";
    profile.levelSkill = 1;
    profile.avatarIndex = 4;
    ASSERT_TRUE(Call([&](auto done) { Net().AddChild(LocalDataPlayer::ParentID(), profile, done); }));
    auto list = Call([&](auto done) { Net().GetChildren(LocalDataPlayer::ParentID(), done, {}); });
    ASSERT_TRUE(list);
    auto children = engine::JsonUtility::FromJson<std::vector<ChildrenProfile>>(*list);
    ASSERT_TRUE(children) << *list;
    ASSERT_EQ(children->size(), 1u);

    ASSERT_TRUE(Call([&](auto done) { Net().GetChildToken(children->front()._id, done); }));
    EXPECT_FALSE(LocalDataPlayer::ChildToken().empty());
    ASSERT_TRUE(LocalDataPlayer::ChildrenProfile());
    EXPECT_EQ(LocalDataPlayer::ChildrenProfile()->firstname, "Mia");
    EXPECT_EQ(LocalDataPlayer::ChildrenProfile()->avatarIndex, 4);
    // Choosing a child fetches its game state in the background.
    ASSERT_TRUE(Await([&] { return Logged("GET", "/api/childgamedata") == 1; }));

    ChildrenGameData state;
    state.levelIndex = 5;
    ASSERT_TRUE(Call([&](auto done) { Net().UpdateChildGameData(state, done); }));
    LocalDataPlayer::ChildrenGameData(std::make_shared<ChildrenGameData>());
    ASSERT_TRUE(Call([&](auto done) { Net().GetChildGameData(done); }));
    EXPECT_EQ(LocalDataPlayer::ChildrenGameData()->levelIndex, 5);

    LocalDataPlayer::ParentToken("");
    ASSERT_TRUE(Call([&](auto done) { Net().Login("ANN", "pw-1", done, {}); }));
    EXPECT_FALSE(LocalDataPlayer::ParentToken().empty());
}

TEST_F(StandinClientTest, TheAppReadsTheServedDocumentsAndTheFontBundle) {
    auto client = standin.Client();
    auto master = client->Get("/master/vorlex_master.json");
    ASSERT_TRUE(master);
    auto masterData = engine::JsonUtility::FromJson<VorlexMasterData>(master->body);
    ASSERT_TRUE(masterData) << masterData.error();
    ASSERT_TRUE(masterData->english_address);
    EXPECT_EQ(masterData->english_address->prod, standin.Origin() + "/api/");

    auto server = client->Get("/api/server");
    ASSERT_TRUE(server);
    auto versions = engine::JsonUtility::FromJson<VorlexVersions::VersionData>(server->body);
    ASSERT_TRUE(versions) << versions.error();
    EXPECT_EQ(versions->bundle_uri, standin.Origin() + "/bundles/");
    EXPECT_FALSE(versions->resources_files.empty());

    // Every language of the tables has its three fonts in the font bundle.
    auto bundle = engine::AssetBundle::LoadFromFile(std::filesystem::path(STANDIN_CONTENT) / "bundles" / "font.bundle");
    ASSERT_TRUE(bundle);
    for (const auto& file : versions->localized_files) {
        auto fonts = bundle->LoadAsset<Localization::KMFontData>(file.name);
        ASSERT_TRUE(fonts) << file.name;
        for (auto type : {Localization::FontType::A, Localization::FontType::B, Localization::FontType::C})
            EXPECT_TRUE(fonts->ByType(type)) << file.name;
    }
    bundle->Unload(true);
}

} // namespace
} // namespace tools_testing
