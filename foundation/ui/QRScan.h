#pragma once
#include "engine/app/Screen.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystemUnityEvent.h"

#include <string>

// A QR-code view: the screen turns to portrait while it is open. It has no
// camera reader or decoder of its own; a reader reports through getResult.
class QRScan : public engine::MonoBehaviour {
public:
    class QRResultEvent : public engine::UnityEvent<std::string> {};

    engine::Ref<engine::Button> openCamera;
    QRResultEvent onResult;
    engine::ScreenOrientation orientation = engine::ScreenOrientation::LandscapeLeft;

    // Opening the device camera is not supported: it does nothing.
    void OpenCamera() {}
    void getResult(const std::string& result) { onResult.Invoke(result); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};
