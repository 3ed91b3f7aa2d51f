#include "tools/standin/Server.h"

#include "tools/standin/DatabaseServer.h"
#include "tools/standin/DatabaseTree.h"
#include "tools/standin/TeacherScript.h"
#include "tools/standin/Reply.h"
#include "tools/standin/SpeechTokens.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

namespace standin {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kMaxBody = 1 << 20;

// A decoded path with a NUL or another control character names no file or route.
bool HasControlCharacter(const std::string& path) {
    return std::any_of(path.begin(), path.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

std::filesystem::path StoreFile(const Options& options, const char* name) {
    std::filesystem::create_directories(options.data);
    return options.data / name;
}

} // namespace

Server::Server(const Options& options)
    : http_(std::make_unique<httplib::Server>()),
      speechTokens_(std::make_shared<SpeechTokens>()),
      content_(options.content, options.data),
      store_(StoreFile(options, "standin.sqlite"), options.tokenLifetime),
      progress_(StoreFile(options, "progress.sqlite")),
      wordRecords_(StoreFile(options, "word_records.sqlite"), options.data / "word_records"),
      log_(options.log),
      outages_(options.outages),
      delays_(options.delays),
      author_(options.author),
      blueprintEdits_(StoreFile(options, "blueprints.json")),
      controlToken_(options.controlToken),
      testBuild_(options.testBuild) {
    // A refused database request is logged as a request would be: its operation and path, a digest of the token.
    tree_ = std::make_unique<DatabaseTree>(
        [this](const std::string& token) { return store_.Owner(TokenKind::Parent, token); },
        [this](const std::string& op, const std::string& path, const std::string& token) {
            log_.Write({"RTDB " + op, "/" + path, {}, token, 403, {}});
        });
    database_ = std::make_unique<DatabaseServer>(*tree_);
    teacher_ = std::make_unique<TeacherScript>(*tree_);
    http_->set_payload_max_length(kMaxBody);
    http_->set_pre_routing_handler([this](const Request& request, Response& response) {
        if (HasControlCharacter(request.path)) {
            Reply::Error(response, 400, "the path holds a control character");
            return httplib::Server::HandlerResponse::Handled;
        }
        for (const Delay& delay : delays_)
            if (delay.path == request.path) std::this_thread::sleep_for(std::chrono::milliseconds(delay.milliseconds));
        if (!Refuse(request.path)) return httplib::Server::HandlerResponse::Unhandled;
        Reply::Error(response, 503, "service unavailable");
        return httplib::Server::HandlerResponse::Handled;
    });
    // One request a connection: a kept-alive connection that the server closes when idle can
    // meet the client's next request on its way and answer it with nothing (seen under load as
    // "Received no data in response"), and an idle one holds a worker that a stop waits for.
    http_->set_keep_alive_max_count(1);
    // An answer's header and body go out in separate writes: without this the
    // body of a reused connection waits for the client's delayed acknowledgement.
    http_->set_tcp_nodelay(true);
    // Logged just before the answer goes out, so that a client's requests appear in the order it sent them.
    http_->set_post_routing_handler([this](const Request& request, Response& response) {
        RequestLog::Entry entry{
            request.method, request.path, {}, request.get_header_value("Authorization"), response.status, {}};
        // Form fields of a body are parsed into the same parameters; only the names in the
        // URL's query are logged, never their values.
        const auto mark = request.target.find('?');
        if (mark != std::string::npos) {
            httplib::Params query;
            httplib::detail::parse_query_text(request.target.substr(mark + 1), query);
            for (const auto& [name, value] : query) entry.query.push_back(name);
        }
        // The relay's tracked event names what the app reported; its properties stay out.
        if (request.path == "/api/mixpanel") {
            const auto record = Json::parse(request.body, nullptr, false);
            if (record.is_object() && record.value("type", "") == "Track") entry.event = record.value("key", "");
        }
        log_.Write(entry);
    });
    http_->set_exception_handler([](const Request&, Response& response, std::exception_ptr error) {
        std::string what = "internal error";
        try {
            if (error) std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        Reply::Error(response, 500, what);
    });
    // Errors without a body of their own (unknown routes, refused requests) answer JSON too.
    http_->set_error_handler(httplib::Server::HandlerWithResponse([](const Request&, Response& response) {
        if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        const int status = response.status;
        Reply::Error(response, status, status == 404   ? "no such route"
                                       : status == 413 ? "the body is too large"
                                       : status < 500  ? "bad request"
                                                       : "internal error");
        return httplib::Server::HandlerResponse::Handled;
    }));
    http_->set_mount_point("/content", (options.content / "files").string());
    http_->set_mount_point("/bundles", (options.content / "bundles").string());
    http_->set_mount_point("/media", (options.content / "media").string());
    http_->set_mount_point("/subtitles", (options.content / "subtitles").string());
    ContentRoutes();
    AccountRoutes();
    ChildRoutes();
    CurriculumRoutes();
    ProgressRoutes();
    SpeechRoutes();
    MessageRoutes();
    SynthesisRoutes();
    SpeechTokenRoutes();
    WordRecordRoutes();
    DictionaryRoutes();
    BlueprintRoutes();
    SchoolRoutes();
    DatabaseRoutes();
    CompetitionRoutes();
    LiveRoutes();
    ShopRoutes();
    AiRoutes();
}

// The database's connections end before the store and the log they reach.
Server::~Server() { database_->Stop(); }

int Server::Bind(int port) {
    const int bound = port == 0 ? http_->bind_to_any_port(kHost) : (http_->bind_to_port(kHost, port) ? port : -1);
    if (bound > 0) content_.Origin("http://" + std::string(kHost) + ":" + std::to_string(bound));
    return bound;
}

int Server::StartDatabase(int port) { return database_->Start(port); }

std::string Server::DatabaseAddress() const { return database_->Address(); }

bool Server::Run() { return http_->listen_after_bind(); }

void Server::Stop() { http_->stop(); }

std::optional<std::string> Server::Authorize(const Request& request, Response& response, TokenKind kind) {
    auto owner = store_.Owner(kind, request.get_header_value("Authorization"));
    if (!owner) Reply::Error(response, 401, "token invalid");
    return owner;
}

bool Server::Refuse(const std::string& path) {
    std::lock_guard lock(outagesMutex_);
    for (auto& outage : outages_) {
        if (outage.path != path || outage.count == 0) continue;
        --outage.count;
        return true;
    }
    return false;
}

// The version record with the test build's version in its "report" list (once); a record
// that is not a JSON object is served as it is.
std::string Server::WithTestBuild(const std::string& record) const {
    Json parsed = Json::parse(record, nullptr, false);
    if (!parsed.is_object()) return record;
    Json& report = parsed["report"];
    if (!report.is_array()) report = Json::array();
    if (std::find(report.begin(), report.end(), testBuild_) == report.end()) report.push_back(testBuild_);
    return parsed.dump();
}

void Server::ContentRoutes() {
    http_->Get("/healthcheck", [](const Request&, Response& response) { Reply::Json(response, {{"status", "ok"}}); });
    auto document = [this](const std::string& name, Response& response) {
        auto text = content_.Document(name);
        if (!text) return Reply::Error(response, 404, "no document " + name);
        if (name == "server" && !testBuild_.empty()) text = WithTestBuild(*text);
        response.set_content(*text, "application/json");
    };
    http_->Get("/master/vorlex_master.json",
               [document](const Request&, Response& response) { document("vorlex_master", response); });
    http_->Get("/api/(server_status|server|config_onboarding)",
               [document](const Request& request, Response& response) { document(request.matches[1], response); });
}

} // namespace standin
