#include "tests/tools/StandinProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>

namespace tools_testing {
namespace {

using Json = nlohmann::json;

// Whether a setting is the address of a service: an http or https address, or a list of them.
bool IsAddress(const Json& value) {
    auto one = [](const Json& text) {
        return text.is_string() &&
               (text.get<std::string>().starts_with("http://") || text.get<std::string>().starts_with("https://"));
    };
    return value.is_array() ? !value.empty() && std::all_of(value.begin(), value.end(), one) : one(value);
}

// The settings the stand-in writes for the app from the build's own: every address the build
// settings hold, named in the stand-in's document or not (the school's), points at the
// stand-in; every other setting keeps its value, and no key of the speech service is among them.
TEST(StandinSettingsTest, EveryAddressOfTheBuildSettingsPointsAtTheStandin) {
    TempFolder folder;
    const auto written = folder.path() / "settings.json";
    StandinProcess standin(folder.path() / "data", folder.path() / "requests.log",
                           {"--app-settings", VORLEX_SETTINGS, "--app-settings-out", written.string()});
    ASSERT_GT(standin.port(), 0);
    const Json base = Json::parse(std::ifstream(VORLEX_SETTINGS));
    const Json settings = Json::parse(std::ifstream(written));
    std::vector<std::string> addresses;
    for (const auto& [key, value] : base.items()) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(settings.contains(key));
        if (!IsAddress(value)) {
            EXPECT_EQ(settings[key], value);
            continue;
        }
        addresses.push_back(key);
        const Json& rewritten = settings[key];
        ASSERT_EQ(rewritten.is_array(), value.is_array());
        for (const Json& address : rewritten.is_array() ? rewritten : Json::array({rewritten}))
            EXPECT_EQ(address.get<std::string>().rfind(standin.Origin() + "/", 0), 0u) << address;
    }
    EXPECT_NE(std::find(addresses.begin(), addresses.end(), "wexa_api"), addresses.end())
        << "the school's address is one of them";
    EXPECT_FALSE(settings.contains("speech_key"));
}

} // namespace
} // namespace tools_testing
