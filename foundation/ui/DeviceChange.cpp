/*
 * Polls the screen and raises events when the resolution or orientation changes. CheckForChange
 * runs Check, waits CheckDelay seconds and ends at the first wake after isAlive turns false. Check
 * compares the screen with the stored fields and stores a new value before raising its event, so
 * listeners that read the fields see the new state.
 */
#include "foundation/ui/DeviceChange.h"

#include "engine/core/Debug.h"

#include <stdexcept>
#include <string>

engine::IEnumerator DeviceChange::CheckForChange() {
    while (isAlive) {
        Check();
        co_await engine::WaitForSeconds(CheckDelay);
    }
}

void DeviceChange::Check() {
    using engine::DeviceOrientation;
    using engine::ScreenOrientation;
    const engine::Vector2 size{static_cast<float>(engine::Screen::width()),
                               static_cast<float>(engine::Screen::height())};
    if (size != resolution) {
        resolution = size;
        OnResolutionChange.Invoke(resolution);
    }
    const ScreenOrientation setting = engine::Screen::orientation();
    if (setting == ScreenOrientation::AutoRotation) {
        // Storing the automatic setting lets a later lock count as a change, even a lock to the
        // same side as before.
        screenOrientation = setting;
        const DeviceOrientation device = engine::Input::deviceOrientation();
        // A device lying flat or in an unknown position keeps the last orientation, so putting it
        // on a table turns nothing.
        if (device == DeviceOrientation::Unknown || device == DeviceOrientation::FaceUp ||
            device == DeviceOrientation::FaceDown || device == orientation)
            return;
        orientation = device;
        OnOrientationChange.Invoke(orientation);
        engine::Debug::LogWarning("OnOrientationChange: " + engine::EnumName(orientation));
        return;
    }
    if (setting == screenOrientation) return;
    screenOrientation = setting;
    switch (setting) {
    case ScreenOrientation::Portrait:
    case ScreenOrientation::PortraitUpsideDown:
    case ScreenOrientation::LandscapeLeft:
    case ScreenOrientation::LandscapeRight:
        // The settings share their numbers with the device orientations.
        orientation = static_cast<DeviceOrientation>(static_cast<int>(setting));
        OnOrientationChange.Invoke(orientation);
        return;
    default:
        // Other settings end in an exception, after screenOrientation has already taken the value.
        throw std::out_of_range("screenOrientation: " + std::to_string(static_cast<int>(setting)));
    }
}
