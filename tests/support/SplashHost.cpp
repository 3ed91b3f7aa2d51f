/*
 * Packs two font bundles into the given folder and registers the routes that a starting app asks
 * for, all on one loopback server. Settings() and VersionRecord() hand out addresses below that
 * server's base URL, so the app finds its way from the settings to the master record, the version
 * record and then the files. Fixed replies are built once in the constructor, while handlers that
 * depend on a switch read it as each request arrives. The accepted versions are guarded by a
 * mutex, the other switches are atomics.
 */
#include "tests/support/SplashHost.h"

#include "engine/bundles/BundlePacker.h"
#include "engine/files/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace testing_support {
namespace {

constexpr const char* kTableText = "Key,Text\r\n"
                               "OK,OK\r\n"
                               "System,System\r\n"
                               "message_UpdateVersion,Please update the app to go on.\r\n"
                               "message_MaintenanceServer,The server is under maintenance.\r\n"
                               "newLearningPath,Learning path\r\n"
                               "SplashScene,Starting\r\n";

// One constant for every date in the version record, so fetching the record again never makes a
// file look newer.
constexpr const char* kStamp = "2026-01-01T00:00:00.000Z";

// The archive with the entry's unpacked size, in its local and its central header,
// announced as 1 GiB: more than a bundle entry may unpack to.
std::string AnnouncingAGibibyte(std::string archive, const std::string& entry) {
    // ZIP keeps an entry's sizes twice, in front of its data and in the central directory at the
    // end. The two kinds of header have different layouts, hence the separate offsets, both
    // counted from the signature.
    struct Header {
        const char* signature;
        std::size_t nameAt; // where the header's name starts
        std::size_t sizeAt; // where its unpacked size is
    };
    for (const Header& header : {Header{"PK\x03\x04", 30, 22}, Header{"PK\x01\x02", 46, 24}}) {
        for (std::size_t at = archive.find(header.signature); at != std::string::npos;
             at = archive.find(header.signature, at + 4)) {
            // Headers of other entries are left alone. The comparison covers only the length of
            // the given name, so a longer name that begins with it matches too.
            if (archive.compare(at + header.nameAt, entry.size(), entry) != 0) continue;
            const std::uint32_t size = 1u << 30;
            // ZIP numbers are little-endian: 1 << 30 is 0x40000000 and is written as the bytes 00
            // 00 00 40. Only the announced size changes; the packed data stays as it was.
            for (int i = 0; i < 4; ++i) archive[at + header.sizeAt + i] = static_cast<char>(size >> (8 * i));
        }
    }
    return archive;
}

} // namespace

const char* SplashHost::Table() { return kTableText; }

// The order of the steps matters: the good bundle is packed and its manifest read before the
// source folder gets the extra file for the refused bundle. The server member is already listening
// when this body runs, so BaseUrl() has its port.
SplashHost::SplashHost(const std::filesystem::path& folder) {
    const auto source = folder / "font";
    engine::Files::CreateFolder(source);
    engine::Files::WriteText(source / "fonts.txt", "the interface fonts");
    const auto bundle = folder / "bundles" / "font.bundle";
    EXPECT_EQ(engine::BundlePacker::PackFolder(source, bundle), "");
    EXPECT_EQ(engine::BundlePacker::UpdateManifest(bundle), "");
    server.On("GET", "/bundles/bundles.json",
              Reply(200, engine::Files::ReadText(folder / "bundles" / "bundles.json").value_or("")));
    // Added only now, so the served bundle holds fonts.txt alone and the refused one holds both
    // files. The manifest was made from the good bundle and does not describe the refused one.
    engine::Files::WriteText(source / "templates.json", "[]");
    const auto refused = folder / "refused" / "font.bundle";
    EXPECT_EQ(engine::BundlePacker::PackFolder(source, refused), "");
    // Both archives are read into the handler here, so later changes on disk do not alter the
    // answers. Only the choice between them is made per request.
    server.On("GET", "/bundles/font.bundle",
              [this, bytes = engine::Files::ReadText(bundle).value_or(""),
               refusedBytes = AnnouncingAGibibyte(engine::Files::ReadText(refused).value_or(""), "templates.json")](
                  const RecordedRequest&) {
                  switch (fontBundle.load()) {
                  case Font::Served: return Reply(200, bytes);
                  case Font::Missing: return Reply(404, "no such bundle");
                  case Font::Refused: return Reply(200, refusedBytes);
                  // Leaves the switch for the delayed reply below: the good bundle, but an hour
                  // late, which is longer than a test waits.
                  case Font::Held: break;
                  }
                  return Reply(200, bytes).WithDelay(std::chrono::hours(1));
              });

    const std::string api = BaseUrl() + "/api/";
    // Both environments name this host, so the app stays on the loopback server whichever one it
    // picks.
    engine::JsonValue address = {{"prod", api}, {"dev", api}, {"status", 1}, {"status_message", ""}};
    const std::string masterRecord = engine::JsonValue{{"chinese_address", address},
                                                       {"english_address", address},
                                                       {"education_address", address},
                                                       {"wexa_address", address}}
                                         .dump();
    server.On("GET", "/master/vorlex_master.json", [this, masterRecord](const RecordedRequest&) {
        return master ? Reply(200, masterRecord) : Reply(500, R"({"error":"down"})");
    });
    // Unhealthy means a closed connection, so the client sees a failed transfer and not an HTTP
    // error status.
    server.On("GET", "/healthcheck", [this](const RecordedRequest&) { return healthy ? Reply(200, "OK") : Reply().Dropped(); });
    server.On("GET", "/api/server_status", [this](const RecordedRequest&) {
        // The reply is 200 whichever way the switch stands; only the "status" value in the record
        // tells the app that the server is off.
        return Reply(200, engine::JsonValue{{"status", serverOn.load()}}.dump());
    });
    server.On("GET", "/api/server", [this](const RecordedRequest&) { return Reply(200, VersionRecord()); });
    server.On("GET", "/api/config_onboarding", Reply(200, R"([{"story_mode":false,"tab_menu":["home_page"]}])"));
    for (const char* language : {"English", "Thai", "Japanese", "Indonesian"})
        server.On("GET", std::string("/content/") + language + ".csv", [this](const RecordedRequest&) {
            // Checked first, so held tables stay held even when `tables` is false.
            if (tablesHeld) return Reply(200, kTableText).WithDelay(std::chrono::hours(1));
            return tables ? Reply(200, kTableText) : Reply(404, "no such table");
        });
    server.On("GET", "/content/Sample.json", Reply(200, R"({"sample":true})"));
    // The host gives no account an invitation code.
    server.On("POST", "/api/invitation/code/addInvitationCode", Reply(200, R"({"message":"no code"})"));
}

// The paths must agree with the routes registered in the constructor. No route lies below
// /storage/ or at the store link, so requests there get the server's 404.
engine::JsonValue SplashHost::Settings() const {
    const std::string base = BaseUrl();
    return {
        {"app_version", kAppVersion},
        {"production_api", base + "/api/"},
        {"development_api", base + "/api/"},
        {"internal_api", base + "/api/"},
        {"local_api", base + "/api/"},
        {"health_check_url", base + "/healthcheck"},
        {"master_bucket", base + "/master/"},
        {"content_base", base + "/content/"},
        {"storage_base", base + "/storage/"},
        {"bundle_default_uri", base + "/bundles/"},
        {"link_download_app_url", StoreLink()},
    };
}

void SplashHost::Versions(std::vector<std::string> accepted) {
    // The same lock that VersionRecord takes, so a record holds either the old list or the new
    // one, never a mixture.
    std::lock_guard lock(mutex_);
    versions_ = std::move(accepted);
}

// Compares the path without its query and ignores the method, so a GET and a POST to one path
// count as two.
std::size_t SplashHost::Count(const std::string& path) const {
    std::size_t count = 0;
    for (const auto& request : server.Requests())
        if (request.path == path) ++count;
    return count;
}

// Built anew for each request to /api/server, so a call to Versions shows in the next answer. The
// table addresses follow the constructor's routes: "Thai" gives /content/Thai.csv.
std::string SplashHost::VersionRecord() const {
    const std::string base = BaseUrl();
    engine::JsonValue localized = engine::JsonValue::array();
    for (const char* language : {"English", "Thai", "Japanese", "Indonesian"})
        localized.push_back({{"name", language},
                             {"uri", base + "/content/" + language + ".csv"},
                             {"path", std::string(language) + ".csv"},
                             {"display", language},
                             {"updated_at", kStamp}});
    // Only versions_ is shared with other threads, so the lock is taken after the table list is
    // built. It is held until the record has been turned into text.
    std::lock_guard lock(mutex_);
    return engine::JsonValue{
        {"version", versions_},
        {"policy", "1"},
        {"link_download_app", StoreLink()},
        {"report", engine::JsonValue::array()},
        {"updated_at", kStamp},
        {"updated_localized", kStamp},
        {"localized_files", localized},
        {"resources_files",
         engine::JsonValue::array({{{"name", "Sample.json"},
                                    {"uri", base + "/content/Sample.json"},
                                    {"path", "Resources/Config/Sample.json"},
                                    {"display", "sample"},
                                    {"updated_at", kStamp}}})},
        {"bundle_uri", base + "/bundles/"},
        {"bundle_dev_uri", base + "/bundles/"},
    }
        .dump();
}

} // namespace testing_support
