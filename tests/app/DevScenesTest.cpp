/*
 * Registers the development scenes under four different build settings and checks that they exist
 * only when test_build is the JSON value true.
 */
#include "app/DevScenes.h"
#include "tests/support/EngineFixture.h"

#include "engine/app/BuildSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/json/JsonValue.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    engine::JsonValue settings;
    bool registered;
};

class DevScenesRegistrationTest : public testing_support::EngineFixture, public testing::WithParamInterface<Case> {};

// Only a build whose settings say it is a test build can reach the scenes.
TEST_P(DevScenesRegistrationTest, TheScenesAreRegisteredInTestBuildsOnly) {
    // The settings have to be in place before the registration, which decides by them.
    engine::BuildSettings::Set(GetParam().settings);
    vorlex::RegisterDevScenes();
    // All the scenes are checked, so one registered outside the condition would show.
    for (const char* scene : {"EmptyScene1", "EmptyScene2", "TestTTS", "TestLink", "TestSteering", "TestDeepLink",
                              "TestVideo", "TestMemory"})
        EXPECT_EQ(engine::SceneManager::SceneExists(scene), GetParam().registered) << scene;
}

// An absent flag counts as off, and so does the text "true". The names become part of the test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Settings, DevScenesRegistrationTest,
                         testing::Values(Case{"absent", engine::JsonValue::object(), false},
                                         Case{"off", {{"test_build", false}}, false},
                                         Case{"text", {{"test_build", "true"}}, false},
                                         Case{"on", {{"test_build", true}}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
