#pragma once

// The shared back button as the lesson games of this folder show it: a tap
// hides it and opens the home scene behind the loading screen.
namespace BackHome {

void Show();

} // namespace BackHome
