/*
 * Builds web requests, escapes URL text and hands each request to WebTransport, which does the
 * transfer and fills in the response. The static builders pass through Create, and through
 * WithBuffer or WithUpload when an answer is kept or a body sent. Callers adjust headers and
 * handlers before SendWebRequest, which wraps the request in an operation and starts it once.
 * Dispose ends the transfer and lets go of both handlers.
 */
#include "engine/net/WebRequest.h"

#include "engine/text/Strings.h"

#include "engine/core/Debug.h"
#include "engine/net/HttpText.h"
#include "engine/net/WWWForm.h"
#include "engine/net/WebTransport.h"

namespace engine {
namespace {

std::string& CaFileSlot() {
    // The function-local static is built on first use, so a path set during another file's static
    // initialisation is not lost.
    static std::string path;
    return path;
}

std::shared_ptr<WebRequest> WithBuffer(std::shared_ptr<WebRequest> request) {
    request->downloadHandler(std::make_shared<DownloadHandlerBuffer>());
    return request;
}

std::shared_ptr<WebRequest> WithUpload(std::string url, std::string method, UploadHandlerRaw upload) {
    auto request = WithBuffer(WebRequest::Create(std::move(url), std::move(method)));
    request->uploadHandler(std::make_shared<UploadHandlerRaw>(std::move(upload)));
    return request;
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

} // namespace

std::shared_ptr<WebRequest> WebRequest::Create(std::string url, std::string method) {
    return std::make_shared<WebRequest>(std::move(url), std::move(method));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return WithBuffer(Create(std::move(url), "GET")); }

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WWWForm& form) {
    // The form is encoded here, so entries added to it later do not reach this request.
    return WithUpload(std::move(url), "POST", form.Encode());
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view data, std::string contentType) {
    return WithUpload(std::move(url), "POST", UploadHandlerRaw(Bytes(data), std::move(contentType)));
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::vector<std::uint8_t> data) {
    return WithUpload(std::move(url), "PUT", UploadHandlerRaw(std::move(data)));
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string_view data) {
    return Put(std::move(url), Bytes(data));
}

std::shared_ptr<WebRequest> WebRequest::Delete(std::string url) { return Create(std::move(url), "DELETE"); }

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) { return Create(std::move(url), "HEAD"); }

std::string WebRequest::EscapeURL(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep c >> 4 within 0 to 15; a negative char would index before the table. The
    // byte 0xC3 gives "%C3".
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string WebRequest::UnEscapeURL(std::string_view text) {
    std::string out;
    // "a%2Bb+c" gives "a+b c". A "%" without two hex digits after it is copied alone and the scan
    // goes on at the next character, so "%4" stays "%4".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 && HexDigitValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

void WebRequest::SetCaFile(std::string path) { CaFileSlot() = std::move(path); }
const std::string& WebRequest::CaFile() { return CaFileSlot(); }

WebRequest::WebRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {}

WebRequest::~WebRequest() = default;

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    for (auto& header : requestHeaders_) {
        // Replacing in place keeps names unique without regard to case, so FindHeader's first
        // match is the only one.
        if (Equals(header.first, name, StringComparison::OrdinalIgnoreCase)) {
            header.second = std::move(value);
            return;
        }
    }
    requestHeaders_.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    return FindHeader(requestHeaders_, name);
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    return FindHeader(response_.headers, name);
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    // shared_from_this needs the request to be held by a shared_ptr already, as Create does;
    // otherwise it throws std::bad_weak_ptr.
    auto operation = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
    if (sent_) {
        Debug::LogError("WebRequest: a request can be sent only once: " + url_);
        operation->Complete();
        return operation;
    }
    // Set before the start, so a second send made while Start runs is already refused.
    sent_ = true;
    WebTransport::Start(operation);
    return operation;
}

void WebRequest::Abort() { WebTransport::Abort(*this); }

void WebRequest::Dispose() {
    // Aborting first lets a running transfer complete while its handlers are still there.
    Abort();
    if (downloadHandler_) downloadHandler_->Dispose();
    downloadHandler_.reset();
    uploadHandler_.reset();
}

} // namespace engine
