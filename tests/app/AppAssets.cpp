// The app's tests run with the app's built-in resources as the build puts them beside the
// executable (the source tree's assets and the sounds made at build time).
#include "engine/files/Resources.h"

#include <gtest/gtest.h>

namespace {

class AppAssets : public testing::Environment {
public:
    void SetUp() override { engine::Resources::SetRoot(VORLEX_ASSETS); }
};

const testing::Environment* const kAppAssets = testing::AddGlobalTestEnvironment(new AppAssets);

} // namespace
