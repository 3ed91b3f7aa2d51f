// The games of this folder as the app offers them: each module's scene, game
// types and templates, the templates registered by the modules' own calls.
#include "tests/support/EngineFixture.h"

#include "activities/tracing/flying/FlyingGameScene.h"
#include "activities/tracing/spelling/PhonicSpellingScene.h"
#include "activities/tracing/spelling/WAMCScene.h"
#include "activities/tracing/tracing/TracingBezierScene.h"
#include "activities/tracing/tracing/TracingScene.h"

#include "engine/core/ObjectTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TracingModulesTest = testing_support::EngineFixture;

struct Offered {
    GameModule module;
    const char* scene;
    std::vector<std::string> gameTypes;
    std::vector<std::string> templates;
};

TEST_F(TracingModulesTest, EachGameNamesItsSceneTypesAndTemplates) {
    const std::vector<Offered> offered{
        {TracingScene::Module(), "TracingGame", {"TRACING_DOT"}, {"Games/Tracing"}},
        {TracingBezierScene::Module(), "TracingBezierGame", {"TRACING_BEZIER"}, {"Games/TracingBezier"}},
        {FlyingGameScene::Module(), "FlyingGame", {"FLYING"}, {"Games/FlyingGame"}},
        {PhonicSpellingScene::Module(), "PhonicSpelling", {"EASY_SPELLING"}, {}},
        {PhonicSpellingScene::LessonModule(), "MovieGame", {"EASY_SPELLING_VIDEO"}, {"Games/EasySpelling"}},
        {WAMCScene::Module(), "WrackAMoleCard", {}, {}},
    };
    for (const Offered& game : offered) {
        SCOPED_TRACE(game.module.name);
        EXPECT_EQ(game.module.scene, game.scene);
        EXPECT_EQ(game.module.gameTypes, game.gameTypes);
        EXPECT_EQ(game.module.templates, game.templates);
        // Only the lesson game plays in another's scene.
        EXPECT_EQ(game.module.OwnsScene(), game.module.scene != "MovieGame");
        EXPECT_FALSE(game.module.dormant);
    }
    // The lesson game's template comes with its scene's (one call registers both).
    for (const Offered& game : offered)
        if (game.module.registerTemplates) game.module.registerTemplates();
    for (const Offered& game : offered)
        for (const std::string& path : game.templates) EXPECT_TRUE(engine::ObjectTemplate::Find(path)) << path;
}

} // namespace
