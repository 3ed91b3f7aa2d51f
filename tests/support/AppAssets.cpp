// Tests of the app's scenes run with the app's built-in resources as the build puts them beside
// the executable (the source tree's assets and the sounds made at build time). The resources
// folder belongs to an engine's run, so each test's new engine is pointed there.
#include "tests/support/EngineFixture.h"

#include "engine/files/Resources.h"

namespace {

std::filesystem::path UseAppAssets(const std::filesystem::path&) {
    engine::Resources::SetRoot(VORLEX_ASSETS);
    return {};
}

[[maybe_unused]] const bool appAssetsRegistered = testing_support::EngineFixture::AddFolderSetup(&UseAppAssets);

} // namespace
