#pragma once

namespace Zerezore3V {
class Zerezore3VTutorial;
}

// The tour's overlays over the playroom built in the tour scene: every step's panels, fingers,
// texts and buttons, the tour's and the delete view's cameras, its inventory cell, the item it
// places and the confetti at its end, wired to the tour.
namespace Zerezore3V::TourScene {

// The canvas the tour draws on, above the room's interface.
inline constexpr const char* kCanvas = "TourCanvas";
inline constexpr int kCanvasOrder = 10;

Zerezore3VTutorial* Build();

} // namespace Zerezore3V::TourScene
