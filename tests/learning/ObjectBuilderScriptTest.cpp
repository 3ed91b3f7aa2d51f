#include "learning/ObjectBuilderScript.h"
#include "tests/learning/LearningFixture.h"

#include "engine/core/GameObject.h"
#include "engine/files/Files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using learning_testing::LearningFixture;

// The developer tool writes its text as the one key of a JSON object in the save folder.
TEST_F(LearningFixture, ObjectBuilderScriptWritesItsTextIntoTheSaveFolder) {
    auto* script = engine::GameObject::Create("Builder")->AddComponent<ObjectBuilderScript>();
    script->_data = R"({"words":["cat"]} "quoted")";
    ASSERT_TRUE(script->Generate());
    const auto text = engine::Files::ReadText(dataPath() / "Resources" / "Save" / "JsonGenerate.json");
    ASSERT_TRUE(text);
    EXPECT_EQ(nlohmann::json::parse(*text), nlohmann::json({{"data", script->_data}}));
}

} // namespace
