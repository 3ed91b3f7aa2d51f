#pragma once
#include "seams/liveclass/LiveGameData.h"
#include "learning/ActivityBehaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <utility>

// The base of the games a live class plays. The class's game host runs Init
// with the teacher's game: the host's template of the game before is
// destroyed and the game type's template is created under the base canvas,
// whose own LiveGameBehavior (the game's live variant) then gets the same data.
class LiveGameBehavior : public engine::MonoBehaviour {
public:
    // The object template path the remote scene table gives a game type ("" for
    // none); filled in by the app from the remote configuration.
    static inline std::function<std::string(const std::string& game_type)> templateOfGame;

    engine::Ref<engine::GameObject> _baseCanvas; // set in the scene; found on first use when unset
    engine::Ref<engine::GameObject> _activePrefab;
    LiveGameData gameData;
    float endGameDelay = 3.0f;

    virtual void Init(LiveGameData data) {
        Clear();
        gameData = std::move(data);
        const std::string path = templateOfGame ? templateOfGame(gameData.game_type) : std::string();
        if (!path.empty()) CreatePrefab(path);
    }
    virtual void EndActivity() {}
    virtual void StartActivity() {}

    // Destroys the template instance created last.
    void Clear() {
        if (_activePrefab) engine::Object::Destroy(_activePrefab.get());
        _activePrefab = nullptr;
    }

    void CreatePrefab(const std::string& path) {
        const engine::ObjectTemplate original = engine::ObjectTemplate::Find(path);
        if (!original) {
            engine::Debug::LogError("CreatePrefab: no object template " + path);
            return;
        }
        engine::Transform* canvas = baseCanvas();
        engine::Debug::Log("Prefab" + path + "baseCanvas " + canvas->gameObject()->name());
        engine::GameObject* created = engine::Object::Instantiate(original, canvas);
        _activePrefab = created;
        auto* game = created ? created->GetComponent<LiveGameBehavior>() : nullptr;
        if (game && game != this) game->Init(gameData);
    }

    // The scene's canvas for games, else the base canvas of the activity on this object, else
    // this object; kept once found.
    engine::Transform* baseCanvas() {
        if (!_baseCanvas) {
            auto* activity = GetComponent<ActivityBehaviour>();
            _baseCanvas = activity && activity->GetBaseCanvas() ? activity->GetBaseCanvas() : gameObject();
        }
        return _baseCanvas->transform();
    }
};

// A new engine starts with no template lookup.
inline const engine::PerEngineStatics liveGameBehaviorStatics(LiveGameBehavior::templateOfGame);
