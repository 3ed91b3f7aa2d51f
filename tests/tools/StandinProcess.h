#pragma once
#include "tests/engine/files/TempFolder.h"

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace httplib {
class Client;
} // namespace httplib

namespace tools_testing {

struct Answer; // tests/tools/StandinRequests.h

using TempFolder = engine::testing_files::TempFolder;

// The built standin program, started on a free loopback port with the built content
// folder and any further options; ready once constructed (its port read from its
// output, its health check answered: one request to "/healthcheck" in its log, which
// takes the first refusal of an outage of that path); stopped with SIGTERM when
// destroyed or on Stop.
class StandinProcess {
public:
    StandinProcess(const std::filesystem::path& data, const std::filesystem::path& log,
                   const std::vector<std::string>& options = {});
    ~StandinProcess();
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;

    // The port it printed first, or -1 when it did not start or never answered its health check.
    int port() const { return port_; }
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // A client of it (a caller that uses the client includes <httplib.h>).
    std::unique_ptr<httplib::Client> Client() const;
    // One request with the raw token as its Authorization header (none when empty), on a new
    // client; a request that gets no answer fails the test.
    Answer Send(const std::string& method, const std::string& path, const std::string& token = "",
                const std::string& body = "", const std::string& type = "application/json") const;
    // A POST of form fields.
    Answer Form(const std::string& path, const std::string& token, const std::string& fields) const;
    // An access token of its speech service, issued for the key it keeps in its data folder, as
    // the product's server would fetch one for a child; empty when it gives none.
    std::string SpeechToken() const;
    // A parent account signed up at it as "ann": its token and id (empty when refused).
    struct Parent {
        std::string token;
        std::string id;
    };
    Parent SignUpParent() const;
    // The session token of a new child of that parent; empty when refused.
    std::string AddChild(const Parent& parent, const std::string& name = "Mia") const;
    // The session token of a child of a new parent account signed up at it; empty when refused.
    std::string ChildToken() const { return AddChild(SignUpParent()); }
    // Stops it and waits for it; its exit status (-1 when killed by a signal it did not handle).
    int Stop();

private:
    bool AnswersHealthCheck() const;

    std::filesystem::path data_;
    pid_t pid_ = -1;
    int port_ = -1;
};

} // namespace tools_testing
