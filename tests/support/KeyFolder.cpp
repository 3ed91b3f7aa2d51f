#include "tests/support/EngineFixture.h"

#include "engine/platform/KeyStore.h"

namespace testing_support {
namespace {

// The key store's key stays apart from the data folder, and away from the user's own.
std::filesystem::path UseOwnKeyFolder(const std::filesystem::path& dataPath) {
    auto folder = dataPath.parent_path() / (dataPath.filename().string() + "-keys");
    engine::KeyStore::SetKeyFolder(folder);
    return folder;
}

[[maybe_unused]] const bool keyFolderRegistered = EngineFixture::AddFolderSetup(&UseOwnKeyFolder);

} // namespace
} // namespace testing_support
