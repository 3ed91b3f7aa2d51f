/*
 * Sets up three small test components at Awake and Start, using only their own object and its
 * fields.
 */
#include "devtools/DevComponents.h"

#include "engine/app/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

void TrackEndPlay::Awake() {
    if (instance && instance.get() != this) {
        engine::Object::Destroy(gameObject());
        // Returning here keeps the rejected duplicate from replacing the shared instance below.
        return;
    }
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void DevCheck::Start() {
    for (engine::Behaviour* behaviour : gameObject()->GetComponents<engine::Behaviour>()) behaviour->enabled(true);
}

void TestDeepLink::Start() {
    if (!button) return;
    // Reads url at click time.
    button->onClick().AddListener(this, [this] { engine::Application::OpenURL(url); });
}
