#pragma once
#include "tests/support/LoopbackServer.h"

#include "engine/json/JsonValue.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

// A loopback API and content host that serves everything a start-up asks
// for: the master configuration, the health check, the server status, the
// version record, the remote configuration, the four default tables, one
// resource file and the bundle manifest with a font bundle (packed into
// `folder` at construction). Settings() points an app at it.
//
// The switches below are read anew for every request, so a test can change
// them between a failure and its retry.
class SplashHost {
public:
    // The app version the settings give and the version record accepts at first.
    static constexpr const char* kAppVersion = "1.0.0";

    explicit SplashHost(const std::filesystem::path& folder);

    // The text of every table: the keys the start-up's dialogs and the
    // loading titles translate.
    static const char* Table();

    std::string BaseUrl() const { return server.BaseUrl(); }
    // The build settings of an app pointed at this host.
    engine::JsonValue Settings() const;
    // The store page the version record names.
    std::string StoreLink() const { return BaseUrl() + "/store/vorlex"; }

    // The app versions the record accepts.
    void Versions(std::vector<std::string> accepted);
    // How many requests for that path arrived.
    std::size_t Count(const std::string& path) const;

    std::atomic<bool> master{true};     // false: the master configuration answers 500
    std::atomic<bool> healthy{true};    // false: the health check gets no answer
    std::atomic<bool> serverOn{true};   // the status record's "status"
    // How the font bundle is answered: as packed, 404, packed with a "templates.json"
    // whose announced size the bundle reader refuses, or not before the host closes.
    enum class Font { Served, Missing, Refused, Held };
    std::atomic<Font> fontBundle{Font::Served};
    std::atomic<bool> tables{true};      // false: the tables are not found
    std::atomic<bool> tablesHeld{false}; // true: the tables are not answered before the host closes

    LoopbackServer server;

private:
    std::string VersionRecord() const;

    mutable std::mutex mutex_;
    std::vector<std::string> versions_{kAppVersion};
};

} // namespace testing_support
