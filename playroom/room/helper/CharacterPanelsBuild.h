#pragma once

namespace Zerezore3V {

class Character_Helper;
class InterfaceControl;

// The need panel at the display's left edge, out of sight, and the character card above the
// top edge, with their gauges, bars, buttons and the characters' icons; the display opens,
// closes and slides them through them.
Character_Helper* BuildCharacterPanels(InterfaceControl& hud);

} // namespace Zerezore3V
