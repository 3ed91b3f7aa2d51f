/*
 * Finds fixture files in the source tree and looks at files directly on disk, past the engine's
 * own file layer.
 */
#include "tests/support/TestFiles.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace testing_support {

std::filesystem::path TestFile(const std::string& relative) {
    // The argument must be relative: joining an absolute path would replace the tests folder.
    return std::filesystem::path(TESTS_SOURCE_DIR) / relative;
}

std::filesystem::path TinyVideo() { return TestFile("engine/media/data/tiny_1s_32x32.mp4"); }

std::string DiskText(const std::filesystem::path& file) {
    // Binary mode keeps line ends such as \r\n exactly as stored.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

unsigned long DiskInode(const std::filesystem::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? static_cast<unsigned long>(st.st_ino) : 0;
}

} // namespace testing_support
