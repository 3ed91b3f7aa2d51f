#pragma once

namespace engine::AssetServices {

// Unloads every loaded bundle and forgets the built-in assets loaded so far; every
// new engine starts so.
void Reset();

} // namespace engine::AssetServices
