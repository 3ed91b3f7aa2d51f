#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace standin {

// The command line: standin --port P --content DIR --data DIR --log FILE.
struct Options {
    int port = 0; // 0 picks a free port
    std::filesystem::path content;
    std::filesystem::path data;
    std::filesystem::path log;
};

// The options of the arguments after the program name, or nothing with `error` telling why.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

} // namespace standin
