#pragma once
#include <string>

namespace QuorUI {

// Plays a named interface sound through the sound manager; nothing happens
// while no manager has woken (the overlays work in scenes without sound).
void PlayNamedSound(const std::string& key);

} // namespace QuorUI
