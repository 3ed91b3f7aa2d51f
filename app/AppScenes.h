#pragma once

namespace vorlex {

// Registers every scene builder of the app under its scene name, in build
// order (the first one is where the app starts).
void RegisterAppScenes();

} // namespace vorlex
