#pragma once
#include "foundation/core/Singleton.h"

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystemUnityEvent.h"

// Watches the screen: reports a change of its pixel size and of the
// orientation the interface is shown in, checking every CheckDelay seconds of
// scaled time. Under automatic rotation the orientation is the device's
// (lying flat or undetermined does not count); otherwise it is the fixed
// orientation setting.
class DeviceChange : public Singleton<DeviceChange> {
public:
    class MyEvent : public engine::UnityEvent<engine::DeviceOrientation> {};

    engine::Event<engine::Vector2> OnResolutionChange;
    MyEvent OnOrientationChange;
    float CheckDelay = 0.5f;
    engine::Vector2 resolution;
    engine::DeviceOrientation orientation = engine::DeviceOrientation::Unknown;
    bool isAlive = true;
    // No setting seen yet.
    engine::ScreenOrientation screenOrientation = static_cast<engine::ScreenOrientation>(0);

protected:
    void Start() override { StartCoroutine(CheckForChange()); }

private:
    engine::IEnumerator CheckForChange();
    void Check();
};
