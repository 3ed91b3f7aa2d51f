/*
 * Forces portrait while enabled; the orientation saved on enable must be read before it is
 * overwritten.
 */
#include "foundation/ui/QRScan.h"

void QRScan::OnEnable() {
    orientation = engine::Screen::orientation();
    engine::Screen::orientation(engine::ScreenOrientation::Portrait);
}

void QRScan::OnDisable() { engine::Screen::orientation(orientation); }

void QRScan::Start() {
    if (openCamera) openCamera->onClick().AddListener([this] { OpenCamera(); });
}
