/*
 * Packs its arguments into a GameModule, using the game type both as the module's name and as its
 * single entry in gameTypes, and storing the scene by its enum name.
 */
#include "activities/tracing/ModuleOf.h"

#include "engine/text/EnumNames.h"

GameModule ModuleOf(const char* gameType, SceneName scene, std::function<void(engine::Scene)> build,
                    std::vector<std::string> templates, std::function<void()> registerTemplates) {
    GameModule module;
    module.name = gameType;
    module.scene = engine::EnumName(scene);
    module.build = std::move(build);
    module.gameTypes = {gameType};
    module.templates = std::move(templates);
    module.registerTemplates = std::move(registerTemplates);
    return module;
}
