#pragma once
#include "engine/core/MonoBehaviour.h"

// Developer overlays of test builds.

// The version label on the in-app log viewer's object (or any object with a
// text label): visible only in app versions the version record runs in test
// mode. In the editor, Space pauses and resumes game time.
class DevTools : public engine::MonoBehaviour {
public:
    // "V.<app version> <first letter of the server kind>" into the object's
    // text label, when it has one.
    void TextVersion();
    void OnDebug(bool isDebug);

protected:
    void Start() override;
    void Update() override;
};

// Marks builds that talk to a non-production server with a faint red
// "Developing <app version>" in the lower-left corner.
class WaterMark : public engine::MonoBehaviour {
protected:
    void Start() override;
};
