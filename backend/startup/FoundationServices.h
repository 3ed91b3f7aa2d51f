#pragma once

// Fills the foundation's hooks into the services that live above it: the
// overlay canvas's clean-up and screen views, and the bundled background
// music. The app runs this once at start-up.
void ConnectFoundationServices();
