/*
 * Drives web requests through one libcurl multi handle and writes each outcome into the request's
 * response state. Start wraps an operation in a Transfer, sets up its easy handle and adds it to
 * the multi handle. Poll then runs libcurl, whose callbacks fill in headers, body and progress. A
 * finished transfer is detached, concluded, released and only then completed, because completion
 * runs listeners that may call back in here. Abort and Reset end transfers early with Release,
 * Fail and Complete. The shared State has no lock, so these calls belong on one thread.
 */
#include "engine/net/WebTransport.h"

#include "engine/core/EngineServices.h"
#include "engine/core/MainThread.h"
#include "engine/net/DownloadLimit.h"
#include "engine/net/HttpText.h"
#include "engine/net/UrlPolicy.h"
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace engine {
namespace {

using Result = WebRequest::Result;

// libcurl's callbacks receive the address of this object, so it lives behind a unique_ptr and
// stays put while the list grows or shrinks.
struct Transfer {
    std::uint64_t serial = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::shared_ptr<WebRequestAsyncOperation> operation;
    // Points into the request that `operation` keeps alive; Abort finds a transfer by this
    // address.
    WebRequest::ResponseState* response = nullptr;
    std::shared_ptr<DownloadHandler> handler;
    DownloadKind kind = DownloadKind::Other;
    std::uint64_t limit = 0;
    // The two flags tell Conclude why OnBody stopped the transfer, since libcurl reports the same
    // write error for both.
    bool receiveFailed = false;
    bool overLimit = false;
};

using Transfers = std::vector<std::unique_ptr<Transfer>>;

struct State {
    CURLM* multi = nullptr;
    Transfers transfers;
    // Reset leaves this running, so a serial is not handed out again to a later transfer.
    std::uint64_t nextSerial = 0;
    // 0 means that no poller is registered.
    MainThread::PollerId poller = 0;
};

State& S() {
    static State state;
    return state;
}

// Codes without a case fall back to libcurl's own text.
std::string Describe(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_FILE_COULDNT_READ_FILE: return "Cannot connect to destination host";
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
    case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve proxy";
    case CURLE_SSL_CONNECT_ERROR: return "Unable to complete SSL connection";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: return "Destination host has an erroneous SSL certificate";
    case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported protocol";
    case CURLE_URL_MALFORMAT: return "Malformed URL";
    case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
    case CURLE_GOT_NOTHING: return "Received no data in response";
    case CURLE_SEND_ERROR: return "Failed to send data";
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE: return "Failed to receive data";
    default: return curl_easy_strerror(code);
    }
}

// Any value not listed, HTTP/1.1 included, gives "1.1".
std::string_view Version(long curlVersion) {
    switch (curlVersion) {
    case CURL_HTTP_VERSION_1_0: return "1.0";
    case CURL_HTTP_VERSION_2_0: return "2";
    case CURL_HTTP_VERSION_3: return "3";
    default: return "1.1";
    }
}

// Returning a count other than the one passed in makes libcurl end the transfer. With a limit of
// 100 and 90 bytes received, a chunk of 10 is taken, while a chunk of 20 is refused and leaves
// downloadedBytes at 90.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // A body that would pass its bound stops here, before the handler keeps any of this chunk.
    if (transfer.response->downloadedBytes + bytes > transfer.limit) {
        transfer.overLimit = true;
        return 0;
    }
    transfer.response->downloadedBytes += bytes;
    if (transfer.handler && !transfer.handler->Receive(reinterpret_cast<const std::uint8_t*>(data), bytes)) {
        transfer.receiveFailed = true;
        return 0;
    }
    return bytes;
}

// libcurl passes one complete header line per call. "Content-Type: text/html" with its line ending
// becomes the pair "Content-Type" and "text/html"; a line without a colon, such as the blank one
// after the headers, is skipped. Repeated names stay separate entries. Skipped lines still return
// the full count, as a smaller one would stop the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    size_t bytes = size * count;
    std::string_view line(data, bytes);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    auto& headers = transfer.response->headers;
    // A status line starts a new answer (after a redirect or "100 Continue").
    if (line.starts_with("HTTP/")) {
        headers.clear();
        return bytes;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return bytes;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    return bytes;
}

// A total of 0 means the size is not known and gives 0 instead of a division by zero; 50 of 200
// bytes gives 0.25. Returning 0 lets the transfer go on.
int OnProgress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) {
    auto& response = *static_cast<Transfer*>(user)->response;
    auto fraction = [](curl_off_t now, curl_off_t total) {
        return total > 0 ? static_cast<float>(static_cast<double>(now) / static_cast<double>(total)) : 0.0f;
    };
    response.downloadProgress = fraction(downNow, downTotal);
    response.uploadProgress = fraction(upNow, upTotal);
    return 0;
}

// libcurl copies the string options, but keeps plain pointers to the post data, the header list
// and the Transfer, so those must stay valid until the easy handle is done.
void Configure(Transfer& transfer) {
    const WebRequest& request = *transfer.operation->webRequest();
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url().c_str());
    // Keeps libcurl from using signals for its timeouts, since signals affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Small requests go out at once instead of waiting for the peer's acknowledgement.
    curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, AllowedProtocols(request.url()).c_str());
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    // An answer that announces a longer body is refused before it arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.limit));
    // Counted in seconds; a negative value becomes 0, which libcurl takes as no time limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(std::max(request.timeout(), 0)));
    if (!WebRequest::CaFile().empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, WebRequest::CaFile().c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    // libcurl calls OnProgress only when this is 0.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    const std::string& method = request.method();
    const auto& upload = request.uploadHandler();
    bool sendsBody = upload || method == "POST" || method == "PUT";
    // NOBODY makes libcurl finish after the headers; setting just the method name to HEAD would
    // leave it waiting for a body.
    if (method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (sendsBody) {
        // The upload handler outlives the transfer: the operation holds the request.
        static const char empty = 0;
        bool hasBytes = upload && !upload->data().empty();
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(hasBytes ? upload->data().size() : 0));
        // A null pointer would make libcurl ask its read callback for the body, so an empty body
        // points at a static byte with size 0.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         hasBytes ? reinterpret_cast<const char*>(upload->data().data()) : &empty);
        // POSTFIELDS turns the request into a POST, so any other method, such as PUT, has to
        // replace the name.
        if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    } else if (method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    for (const auto& [name, value] : request.requestHeaders()) {
        // "Name;" is curl's way of sending a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    }
    if (sendsBody && !request.GetRequestHeader("Content-Type")) {
        std::string type = upload && !upload->contentType().empty() ? upload->contentType() : "application/octet-stream";
        transfer.headers = curl_slist_append(transfer.headers, ("Content-Type: " + type).c_str());
    }
    // The body goes out at once, without waiting for "100 Continue".
    transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
}

// Takes the transfer out of the list and the multi handle; `response` and
// `handler` stay usable, the curl handles are kept for Conclude.
std::unique_ptr<Transfer> Detach(Transfers::iterator it) {
    // Moved out first, because erasing the entry would otherwise destroy the Transfer that is
    // still needed.
    std::unique_ptr<Transfer> transfer = std::move(*it);
    S().transfers.erase(it);
    curl_multi_remove_handle(S().multi, transfer->easy);
    return transfer;
}

// Expects the easy handle to be out of the multi handle already. The easy handle goes before the
// header list, which it still points at.
void Release(Transfer& transfer) {
    curl_easy_cleanup(transfer.easy);
    curl_slist_free_all(transfer.headers);
    transfer.easy = nullptr;
    transfer.headers = nullptr;
}

// What Finish returns is dropped, so `error` stays the message of the request.
void Fail(Transfer& transfer, Result result, std::string error) {
    transfer.response->result = result;
    transfer.response->error = std::move(error);
    if (transfer.handler) transfer.handler->Finish(false, {});
}

// Records the outcome of a finished transfer.
void Conclude(Transfer& transfer, CURLcode code) {
    // Has to run before Release: the easy handle owns these values and the memory behind
    // contentType.
    long status = 0;
    long version = 0;
    char* contentType = nullptr;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(transfer.easy, CURLINFO_HTTP_VERSION, &version);
    curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_TYPE, &contentType);
    WebRequest::ResponseState& response = *transfer.response;
    response.responseCode = status;
    if (code != CURLE_OK) {
        // Covers both ways to pass the bound: OnBody counted too many bytes, or libcurl refused
        // the announced length.
        if (transfer.overLimit || code == CURLE_FILESIZE_EXCEEDED)
            Fail(transfer, Result::DataProcessingError,
                 "Download larger than its bound of " + std::to_string(transfer.limit) + " bytes (" +
                     DownloadLimitKey(transfer.kind) + ")");
        else if (transfer.receiveFailed)
            Fail(transfer, Result::DataProcessingError, "Failed to store the received data");
        else Fail(transfer, Result::ConnectionError, Describe(code));
        return;
    }
    // 204 succeeds and 404 does not. The status stays 0 when the protocol has none, as with a
    // file, and that counts as success.
    bool succeeded = status < 400;
    std::string handlerError = transfer.handler ? transfer.handler->Finish(succeeded, contentType ? contentType : "") : "";
    // A bad status wins over an error from the handler, whose text is then dropped.
    if (!succeeded) {
        response.result = Result::ProtocolError;
        response.error = StatusLine(Version(version), status);
    } else if (!handlerError.empty()) {
        response.result = Result::DataProcessingError;
        response.error = std::move(handlerError);
    } else {
        response.result = Result::Success;
    }
}

// The global setup runs once per process, while the multi handle is created again on the first
// Start after a Reset.
void EnsureMulti() {
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (!S().multi) S().multi = curl_multi_init();
}

} // namespace

void WebTransport::Start(std::shared_ptr<WebRequestAsyncOperation> operation) {
    EnsureMulti();
    auto transfer = std::make_unique<Transfer>();
    transfer->serial = ++S().nextSerial;
    transfer->easy = curl_easy_init();
    transfer->response = &operation->webRequest()->response_;
    transfer->handler = operation->webRequest()->downloadHandler();
    transfer->kind = transfer->handler ? transfer->handler->kind() : DownloadKind::Other;
    transfer->limit = DownloadLimit(transfer->kind);
    // Moved only after the lines above have read `operation`, and before Configure, which reaches
    // the request through it.
    transfer->operation = std::move(operation);
    Configure(*transfer);
    curl_multi_add_handle(S().multi, transfer->easy);
    S().transfers.push_back(std::move(transfer));
    if (S().poller == 0) S().poller = MainThread::AddPoller([] { Poll(); });
}

// libcurl runs the callbacks inside curl_multi_perform, so headers, body bytes and progress are up
// to date before any outcome is looked at.
void WebTransport::Poll() {
    if (!S().multi) return;
    int running = 0;
    curl_multi_perform(S().multi, &running);

    // Gather first: completing a request runs its listeners, which may start,
    // abort or dispose other requests.
    std::vector<std::pair<std::uint64_t, CURLcode>> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(S().multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(S().transfers.begin(), S().transfers.end(),
                               [&](const auto& t) { return t->easy == message->easy_handle; });
        if (it != S().transfers.end()) finished.emplace_back((*it)->serial, message->data.result);
    }
    for (auto& t : S().transfers) t->operation->SetProgress(t->response->downloadProgress);

    for (auto [serial, code] : finished) {
        // Looked up again by serial, because a listener run for an earlier entry may have changed
        // the list; a transfer it aborted is simply not found.
        auto it = std::find_if(S().transfers.begin(), S().transfers.end(),
                               [serial](const auto& t) { return t->serial == serial; });
        if (it == S().transfers.end()) continue;
        std::unique_ptr<Transfer> transfer = Detach(it);
        Conclude(*transfer, code);
        Release(*transfer);
        // Comes last, when the transfer has left the list and its handles are gone, so listeners
        // can start or abort requests freely. The local `transfer` keeps the operation alive
        // meanwhile.
        Complete(*transfer->operation);
    }
}

// Progress ends at 1 for failed and aborted requests too.
void WebTransport::Complete(WebRequestAsyncOperation& operation) {
    WebRequest::ResponseState& response = operation.webRequest()->response_;
    response.downloadProgress = 1.0f;
    response.uploadProgress = 1.0f;
    operation.Complete();
}

// Does nothing for a request that is not in flight. Otherwise the completion listeners run before
// this returns.
void WebTransport::Abort(WebRequest& request) {
    auto it = std::find_if(S().transfers.begin(), S().transfers.end(),
                           [&](const auto& t) { return t->response == &request.response_; });
    if (it == S().transfers.end()) return;
    std::unique_ptr<Transfer> transfer = Detach(it);
    Release(*transfer);
    Fail(*transfer, Result::ConnectionError, "Request aborted");
    Complete(*transfer->operation);
}

// A request has already left the count when its own completion listeners run.
std::size_t WebTransport::InFlight() { return S().transfers.size(); }

void WebTransport::WaitForActivity(std::chrono::milliseconds limit) {
    if (!S().multi || S().transfers.empty()) return;
    // This only waits; the data is moved by the next Poll.
    curl_multi_poll(S().multi, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

void WebTransport::Reset() {
    Transfers transfers;
    // The list is emptied before anything is failed or completed, so a call back into this class
    // finds no old transfer.
    transfers.swap(S().transfers);
    for (auto& transfer : transfers) {
        curl_multi_remove_handle(S().multi, transfer->easy);
        Release(*transfer);
        Fail(*transfer, Result::ConnectionError, "Request aborted");
        // Has to come before Complete, which would otherwise call the old listeners.
        transfer->operation->completed.RemoveAll();
        Complete(*transfer->operation);
    }
    // Every easy handle was removed above, as libcurl wants before the multi handle goes. The null
    // and 0 set below let Reset run twice and make the next Start build everything anew.
    if (S().multi) curl_multi_cleanup(S().multi);
    S().multi = nullptr;
    if (S().poller != 0) MainThread::RemovePoller(S().poller);
    S().poller = 0;
}


namespace {

// The constant exists for its initializer, which registers Reset for both engine reset and
// shutdown.
[[maybe_unused]] const bool webTransportRegistered = EngineServices::Register(
    {.name = "WebTransport", .order = 60, .reset = &WebTransport::Reset, .shutdown = &WebTransport::Reset});

} // namespace

} // namespace engine
