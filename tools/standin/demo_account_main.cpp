// demo-account: signs a demo parent and child in at a running stand-in and writes the
// session for `vorlex --session FILE`.
//
//     demo-account --port P --out FILE
//
// The file holds the session tokens, so it is written readable by its owner only and
// nothing of it is printed. Exit status 2 for bad arguments, 1 when a step fails.
#include "tools/standin/DemoAccount.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>

int main(int argc, char** argv) {
    int port = 0;
    std::string out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--port") port = std::atoi(argv[i + 1]);
        else if (name == "--out") out = argv[i + 1];
    }
    if (argc != 5 || port <= 0 || port > 65535 || out.empty()) {
        std::fprintf(stderr, "usage: demo-account --port P --out FILE\n");
        return 2;
    }
    std::string error;
    auto session = standin::SignInDemoAccount(port, error);
    if (!session) {
        std::fprintf(stderr, "demo-account: %s\n", error.c_str());
        return 1;
    }
    const mode_t previous = umask(077);
    std::ofstream file(out, std::ios::trunc);
    umask(previous);
    file << session->dump() << '\n';
    if (!file.flush()) {
        std::fprintf(stderr, "demo-account: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("demo account \"demo\" signed in with child %s\n",
                session->at("child").at("children_data").value("firstname", "").c_str());
    return 0;
}
