#pragma once
#include "backend/scenes/SceneName.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonMapping.h"

#include <optional>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace Zerezore3V {

class CharacterBehaviour;

// Which characters a room shows and which one is selected: each character lives in one room,
// the selected one follows the child from room to room, and both are remembered across runs
// in "Resources/Save/MemorizeCharacters.json". Missing characters are cloned from their
// templates, "GamePrefabs/Zerezore3V/Characters/<type>_PlayRoomClone".
class CharacterInstantiate : public engine::MonoBehaviour {
public:
    struct Info {
        CharacterType type = CharacterType::Dovo;
        SceneName scene = SceneName::ZereZore3V; // the room the character is found in
    };
    struct MemorizeCharacters {
        CharacterType selected = CharacterType::Dovo;
        std::vector<Info> infos;
    };

    static constexpr const char* kTemplateFolder = "GamePrefabs/Zerezore3V/Characters/";
    static constexpr const char* kFile = "MemorizeCharacters";
    static constexpr const char* kFolder = "Resources/Save/";

    engine::Ref<engine::Transform> path;   // the characters' parent
    MemorizeCharacters memorizeCharacters; // the room's default cast
    MemorizeCharacters memorize;           // the cast in use

    // The room's cast: the remembered record (else the default one, with the default's new
    // characters added), the characters of this room and the selected one shown.
    void CloneCharacters();
    // A new character of the type from its template under `path`, turned to face the room.
    CharacterBehaviour* Create(CharacterType type);
    // Selects the character and opens its room when it lives in another.
    void GotoCharaterScene(CharacterType type);

protected:
    void OnDestroy() override;

private:
    void Save() const;

    // The room the cast was cloned in; none in the tour.
    std::optional<SceneName> room;
};

ENGINE_JSON(CharacterInstantiate::Info, type, scene)
ENGINE_JSON(CharacterInstantiate::MemorizeCharacters, selected, infos)

} // namespace Zerezore3V
