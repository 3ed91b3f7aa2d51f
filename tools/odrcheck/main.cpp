// odrcheck: finds the names that two units of one program define differently.
//
//     odrcheck --root <source tree> [--list <file of programs, one a line>] [<program>...]
//
// For each program it prints every type, function or variable that two units define at two places
// of the source tree, with both places, and exits 1 when there is one; 2 when a program cannot be
// read. See OdrCheck.h for what is compared.
#include "tools/odrcheck/OdrCheck.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string root;
    std::vector<std::string> programs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--root" && i + 1 < args.size()) {
            root = args[++i];
        } else if (args[i] == "--list" && i + 1 < args.size()) {
            std::ifstream list(args[++i]);
            for (std::string line; std::getline(list, line);)
                if (!line.empty()) programs.push_back(line);
        } else {
            programs.push_back(args[i]);
        }
    }
    if (root.empty() || programs.empty()) {
        std::fprintf(stderr, "usage: odrcheck --root <source tree> [--list <file>] [<program>...]\n");
        return 2;
    }
    // The programs are read on every core, each thread with a check of its own; the results are
    // printed in the order given.
    struct Result {
        std::vector<odrcheck::Clash> clashes;
        std::string error;
    };
    std::vector<Result> results(programs.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        odrcheck::OdrCheck check(root);
        for (std::size_t i; (i = next++) < programs.size();)
            results[i].clashes = check.Check(programs[i], results[i].error);
    };
    std::vector<std::thread> threads(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, programs.size()));
    for (auto& thread : threads) thread = std::thread(work);
    for (auto& thread : threads) thread.join();
    int status = 0;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        if (!results[i].error.empty()) {
            std::fprintf(stderr, "odrcheck: %s\n", results[i].error.c_str());
            status = 2;
        }
        for (const auto& clash : results[i].clashes) {
            std::printf("%s: %s defined differently at %s:%d and %s:%d\n", programs[i].c_str(), clash.name.c_str(),
                        clash.first.file.c_str(), clash.first.line, clash.second.file.c_str(), clash.second.line);
            if (status == 0) status = 1;
        }
    }
    if (status == 0) std::printf("odrcheck: %zu programs, no name defined twice\n", programs.size());
    return status;
}
