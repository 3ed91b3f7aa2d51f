#pragma once

namespace engine {
class Transform;
}

namespace Zerezore3V {

class InterfaceControl;

// The playroom's quest panels as its scene builds them over the display: the login calendar
// behind the daily button, the daily quest panel with its reward track and pop-up behind the
// quest button, the quick list at the quick-quest button, their badges, and the chest panel,
// which the display checks at its start.
namespace QuestPanels {

void Build(engine::Transform* canvas, InterfaceControl& hud);

} // namespace QuestPanels
} // namespace Zerezore3V
