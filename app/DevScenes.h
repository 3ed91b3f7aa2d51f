#pragma once

namespace vorlex {

// Whether this is a test build: the build setting "test_build" is true.
bool IsTestBuild();

// Registers the developer and test scenes under their names, in test builds
// only; other builds cannot reach them.
void RegisterDevScenes();

} // namespace vorlex
