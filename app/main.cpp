/*
 * Turns the command line into options and runs the app, returning 2 for a parse error and 0 for
 * help.
 */
#include "app/AppOptions.h"
#include "app/AppRunner.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = vorlex::ParseAppOptions(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "vorlex: " << *error << '\n';
        return 2;
    }
    const auto& options = std::get<vorlex::AppOptions>(parsed);
    if (options.help) {
        std::cout << vorlex::AppUsage();
        return 0;
    }
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    // With ec, a failed lookup does not throw; the fallback is the directory part of argv[0],
    // empty for a bare command name.
    const std::string exeDir = ec ? std::filesystem::path(argv[0]).parent_path().string() : exe.parent_path().string();
    return vorlex::RunApp(options, exeDir, std::cout, std::cerr);
}
