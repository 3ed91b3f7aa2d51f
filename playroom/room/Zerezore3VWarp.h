#pragma once
#include "backend/scenes/SceneName.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/Collider.h"

#include <optional>
#include <string>

namespace Zerezore3V {

// A warp point between two room scenes: a tap on it marks it as the one the child takes (the
// tap also walks the selected character toward it); in the room it leads to, the warp point of
// the same id places the arriving character at its station once the loading screen is gone.
// The id taken outlives the scene change; every warp point clears it on arrival.
class Zerezore3VWarp : public engine::MonoBehaviour {
public:
    static inline std::string WarpActiveId;
    // The room of the warp taken, kept with its id for the cast's save at the scene's end.
    static inline std::optional<SceneName> warpActiveTarget;

    engine::Ref<engine::GameObject> station;
    engine::Ref<engine::GameObject> navMeshSurface;
    std::string warpId;
    SceneName targetScene = SceneName::ZereZore3V;
    // What a tap must hit: the warp point's own box.
    engine::Ref<engine::Collider> point;

    // The room the warp taken leads to: none while none is taken.
    static std::optional<SceneName> ActiveTarget();

protected:
    // Hidden in the client organisation's edition and its play mode; otherwise waits for the
    // loading screen to go, then for a selected character, and places it.
    void Start() override;
    // A tap on the point takes this warp.
    void Update() override;

private:
    engine::IEnumerator Arrive();
};

} // namespace Zerezore3V

// A new engine starts with no warp taken.
inline const engine::PerEngineStatics zerezore3VWarpStatics(Zerezore3V::Zerezore3VWarp::WarpActiveId,
                                                            Zerezore3V::Zerezore3VWarp::warpActiveTarget);
