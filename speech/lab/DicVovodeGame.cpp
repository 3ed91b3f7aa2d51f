#include "speech/lab/DicVovodeGame.h"

#include "engine/core/PerEngine.h"

namespace {

// The tag to replay belongs to one run of the app.
[[maybe_unused]] const engine::PerEngineStatics perEngineStatics(DicVovodeGame::TagName);

} // namespace
