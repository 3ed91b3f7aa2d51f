#pragma once
#include <filesystem>
#include <string>

namespace testing_support {

// A committed fixture file or folder of the tests, by its path below tests/. The path is the source
// tree's own, named by the build, so it holds wherever a test runs from.
std::filesystem::path TestFile(const std::string& relative);

// The committed one-second 32 x 32 MP4 clip the video tests play.
std::filesystem::path TinyVideo();

// What the disk holds at the path (empty when there is no file), whatever the engine has pending.
std::string DiskText(const std::filesystem::path& file);
// The inode of the file at the path (0 when there is none): an atomic write puts a new one in place.
unsigned long DiskInode(const std::filesystem::path& file);

} // namespace testing_support
