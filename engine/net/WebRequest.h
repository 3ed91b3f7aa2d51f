#pragma once
#include "engine/core/AsyncOperation.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/UploadHandlerRaw.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WWWForm;
class WebRequestAsyncOperation;

// Header lines in the order they were set or received.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One HTTP(S) request, or a file:// one of the app's own files (UrlPolicy.h
// says which URLs a request may reach; DownloadLimit.h how long a body may be). Build it with a static builder (or Create),
// adjust headers, handlers and time-out, then SendWebRequest: the transfer
// runs without blocking the main thread and completes there, in the frame it
// finishes. A request is sent once and never retried. Main thread only.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    // What the request has received so far; the transport fills it in.
    struct ResponseState {
        Result result = Result::InProgress;
        std::string error;
        std::int64_t responseCode = 0;
        HttpHeaders headers;
        std::uint64_t downloadedBytes = 0;
        float uploadProgress = 0.0f;
        float downloadProgress = 0.0f;
    };

    // A request with no handlers.
    static std::shared_ptr<WebRequest> Create(std::string url, std::string method);
    // GET, POST and PUT read the answer into a DownloadHandlerBuffer; DELETE and HEAD read none.
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, const WWWForm& form);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string_view data, std::string contentType);
    static std::shared_ptr<WebRequest> Put(std::string url, std::vector<std::uint8_t> data);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string_view data);
    static std::shared_ptr<WebRequest> Delete(std::string url);
    static std::shared_ptr<WebRequest> Head(std::string url);

    // Percent-encodes every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~).
    static std::string EscapeURL(std::string_view text);
    // Decodes %XX sequences and "+" (as a space); malformed sequences stay as they are.
    static std::string UnEscapeURL(std::string_view text);
    // An extra file of trusted certificates for https (empty: the system's only).
    static void SetCaFile(std::string path);
    static const std::string& CaFile();

    explicit WebRequest(std::string url, std::string method);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    void url(std::string value) { url_ = std::move(value); }
    const std::string& method() const { return method_; }
    void method(std::string value) { method_ = std::move(value); }
    // Seconds the whole transfer may take; 0 means no limit.
    int timeout() const { return timeout_; }
    void timeout(int seconds) { timeout_ = seconds; }

    // Sets a header; a name set again (ignoring case) keeps its place and takes the new value.
    void SetRequestHeader(std::string name, std::string value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    const HttpHeaders& requestHeaders() const { return requestHeaders_; }

    const std::shared_ptr<UploadHandlerRaw>& uploadHandler() const { return uploadHandler_; }
    void uploadHandler(std::shared_ptr<UploadHandlerRaw> handler) { uploadHandler_ = std::move(handler); }
    const std::shared_ptr<DownloadHandler>& downloadHandler() const { return downloadHandler_; }
    void downloadHandler(std::shared_ptr<DownloadHandler> handler) { downloadHandler_ = std::move(handler); }

    // Starts the transfer. A request already sent is not sent again: the call
    // logs an error and returns an operation that is already done.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();

    bool isDone() const { return result() != Result::InProgress; }
    Result result() const { return response_.result; }
    // For a status of 400 or more the status line with the standard reason
    // phrase ("HTTP/1.1 401 Unauthorized"); for a failed transfer a short
    // description of the failure; empty on success.
    const std::string& error() const { return response_.error; }
    std::int64_t responseCode() const { return response_.responseCode; }
    // The first response header of that name, ignoring case.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const HttpHeaders& GetResponseHeaders() const { return response_.headers; }
    std::uint64_t downloadedBytes() const { return response_.downloadedBytes; }
    float uploadProgress() const { return response_.uploadProgress; }
    float downloadProgress() const { return response_.downloadProgress; }

    // Stops a request in flight: it completes at once with a connection error
    // "Request aborted". Does nothing before sending or after completion.
    void Abort();
    // Aborts, then releases both handlers (a kept download handler is emptied).
    void Dispose();

private:
    friend class WebTransport;

    std::string url_;
    std::string method_;
    int timeout_ = 0;
    HttpHeaders requestHeaders_;
    std::shared_ptr<UploadHandlerRaw> uploadHandler_;
    std::shared_ptr<DownloadHandler> downloadHandler_;

    bool sent_ = false;
    ResponseState response_;
};

// The operation of a sent request; completes on the main thread when the
// request is done. It keeps the request alive until then.
class WebRequestAsyncOperation : public AsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}

    const std::shared_ptr<WebRequest>& webRequest() const { return request_; }

private:
    friend class WebTransport;
    friend class WebRequest;

    std::shared_ptr<WebRequest> request_;
};

} // namespace engine
