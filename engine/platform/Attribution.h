#pragma once
#include <string>
#include <vector>

namespace engine {

// Stand-in of the install-attribution SDK. It sends nothing: it records the
// events the app names (without values) while it runs, and supplies the
// install's attribution id. It runs from the start of each engine until the
// platform stops it; a stopped SDK drops the events it is given.
class Attribution {
public:
    static bool isStopped();
    static void Stop(bool stopped);

    // A random id made once per install (per engine here), or the one set.
    static std::string InstallId();
    static void InstallId(const std::string& value);

    static void SendEvent(const std::string& name);
    // The events received while running, in order.
    static const std::vector<std::string>& Events();

    // The push-messaging token the SDK tracks uninstalls with; empty until one is given.
    static const std::string& UninstallToken();
    static void UpdateServerUninstallToken(const std::string& token);
};

} // namespace engine
