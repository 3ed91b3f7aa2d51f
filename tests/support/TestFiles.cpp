#include "tests/support/TestFiles.h"

namespace testing_support {

std::filesystem::path TestFile(const std::string& relative) {
    return std::filesystem::path(TESTS_SOURCE_DIR) / relative;
}

std::filesystem::path TinyVideo() { return TestFile("engine/media/data/tiny_1s_32x32.mp4"); }

} // namespace testing_support
