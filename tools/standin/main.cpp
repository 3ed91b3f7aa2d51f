// standin: the product's services on loopback, for local runs and tests.
//
//     standin --port P --content DIR --data DIR --log FILE
//             [--unavailable PATH:N]... [--slow PATH:MS]... [--app-settings BASE --app-settings-out FILE]
//             [--rtdb-port P] [--control-token T]
//
// It also serves the realtime database on a second port (--rtdb-port, a free one unless given).
// With --app-settings it first writes the app's build settings pointing at itself (the
// database's address among them).
// Prints the bound port as the first line of standard output (useful with --port 0),
// then serves until SIGINT or SIGTERM. Exit status 2 for bad arguments, 1 when the
// store, the log or the port cannot be opened.
#include "tools/standin/AppSettings.h"
#include "tools/standin/Options.h"
#include "tools/standin/Server.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <pthread.h>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv) {
    std::string error;
    auto options = standin::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "standin: %s\n", error.c_str());
        return 2;
    }
    // The signals are taken by one thread that stops the server; every other thread blocks them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        standin::Server server(*options);
        const int port = server.Bind(options->port);
        if (port < 0) {
            std::fprintf(stderr, "standin: cannot bind 127.0.0.1:%d\n", options->port);
            return 1;
        }
        if (server.StartDatabase(options->rtdbPort) < 0) {
            std::fprintf(stderr, "standin: cannot bind the realtime database at 127.0.0.1:%d\n", options->rtdbPort);
            return 1;
        }
        if (!options->appSettingsOut.empty()) {
            standin::Content content(options->content, options->data);
            content.Origin(server.Origin());
            if (!standin::WriteAppSettings(content, server.DatabaseAddress(), options->appSettings,
                                           options->appSettingsOut, error)) {
                std::fprintf(stderr, "standin: %s\n", error.c_str());
                return 1;
            }
        }
        std::printf("%d\n", port);
        std::fflush(stdout);
        std::thread stopper([&] {
            int signal = 0;
            sigwait(&signals, &signal);
            server.Stop();
        });
        const bool served = server.Run();
        // Wakes the stopper when the server ended by itself.
        kill(getpid(), SIGTERM);
        stopper.join();
        return served ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "standin: %s\n", e.what());
        return 1;
    }
}
