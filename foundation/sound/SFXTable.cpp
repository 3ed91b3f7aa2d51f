#include "foundation/sound/SFXTable.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonMapping.h"
#include "engine/json/JsonUtility.h"

#include <string>
#include <vector>

namespace QuorSound {

// One row of the table as stored.
struct SFXTableRow {
    std::string key;
    std::string clip;
};

ENGINE_JSON(SFXTableRow, key, clip)

std::shared_ptr<SFXData> LoadSFXTable(std::string_view resource) {
    const std::string name(resource);
    auto text = engine::Resources::ReadText(name);
    auto rows = text ? engine::JsonUtility::FromJson<std::vector<SFXTableRow>>(*text)
                     : engine::JsonResult<std::vector<SFXTableRow>>::Failure("missing");
    if (!rows) {
        engine::Debug::LogError("[SoundManager] the sound table " + name + " does not read");
        return nullptr;
    }
    auto table = std::make_shared<SFXData>();
    for (const SFXTableRow& row : *rows) {
        auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/SFX/" + row.clip);
        // A key without a clip would fail every play of it; left out, it is only a sound that is not there.
        if (!clip) {
            engine::Debug::LogError("[SoundManager] no built-in sound Sounds/SFX/" + row.clip + " for " + row.key);
            continue;
        }
        table->data.push_back({row.key, std::move(clip)});
    }
    return table;
}

} // namespace QuorSound
