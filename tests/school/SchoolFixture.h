#pragma once
#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "seams/school/UserData.h"
#include "tests/backend/RequestFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace school_testing {

// The main client and the school client on one loopback server (the school's routes under
// "/wexa/"), a signed-in school user of the given role, and the failure dialog's reports caught.
class SchoolFixture : public backend_testing::RequestFixture {
protected:
    SchoolFixture() {
        Setting("wexa_api", server.BaseUrl() + "/wexa/");
        SchoolUser("student");
        Net();
        VorlexNetworkManager::checkErrorHandler = [this](const std::string& report) { reported.push_back(report); };
        VorlexNetworkManager::checkCodeErrorHandler = [this](const std::string& report, std::int64_t) {
            reported.push_back(report);
        };
    }
    ~SchoolFixture() override {
        VorlexNetworkManager::checkErrorHandler = nullptr;
        VorlexNetworkManager::checkCodeErrorHandler = nullptr;
    }

    static void SchoolUser(std::optional<std::string> role, std::string id = "s1") {
        auto user = std::make_shared<WEXA::UserData>();
        user->id = std::move(id);
        user->name = "Ann";
        user->school = "North";
        user->token = "school-token";
        user->role = std::move(role);
        LocalDataPlayer::WexaUserData(user);
    }

    // The paths the server received, in order.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) paths.push_back(request.method + " " + request.path);
        return paths;
    }

    std::vector<std::string> reported;
};

} // namespace school_testing
