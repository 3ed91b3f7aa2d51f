/*
 * Collects form entries in one list and turns them into a request body on demand. Encode picks the
 * format from the entries: a single file entry switches the whole form from URL-encoded pairs to
 * multipart. It changes nothing in the form, so it can run again, though a multipart body gets a
 * newly drawn boundary each time.
 */
#include "engine/net/WWWForm.h"

#include "engine/net/WebRequest.h"

#include <algorithm>
#include <random>
#include <string_view>

namespace engine {
namespace {

void Append(std::vector<std::uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

bool Contains(const std::vector<std::uint8_t>& bytes, std::string_view text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// Quotes in a part's name or file name would end the header value early.
std::string Quoted(std::string_view value) {
    std::string out;
    for (char c : value) out += c == '"' ? std::string("%22") : std::string(1, c);
    return out;
}

} // namespace

void WWWForm::AddField(std::string name, std::string value) {
    entries_.push_back({std::move(name), std::vector<std::uint8_t>(value.begin(), value.end()), false, {}, {}});
}

void WWWForm::AddBinaryData(std::string name, std::vector<std::uint8_t> contents, std::string fileName,
                            std::string mimeType) {
    // An explicitly empty type gets the same default as an omitted one, so the part's Content-Type
    // line is not left without a value.
    if (mimeType.empty()) mimeType = "application/octet-stream";
    entries_.push_back({std::move(name), std::move(contents), true, std::move(fileName), std::move(mimeType)});
}

bool WWWForm::isMultipart() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.isFile; });
}

UploadHandlerRaw WWWForm::Encode() const {
    std::vector<std::uint8_t> body;
    if (!isMultipart()) {
        for (const Entry& e : entries_) {
            // Fields a = "1 2" and b = "x&y" give a=1%202&b=x%26y. The body is empty only before
            // the first entry, because each entry adds at least its "=".
            if (!body.empty()) body.push_back('&');
            Append(body, WebRequest::EscapeURL(e.name));
            body.push_back('=');
            Append(body, WebRequest::EscapeURL(std::string_view(reinterpret_cast<const char*>(e.contents.data()),
                                                                e.contents.size())));
        }
        return UploadHandlerRaw(std::move(body), "application/x-www-form-urlencoded");
    }

    // A boundary that occurs in no part's content.
    static constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::mt19937 random(std::random_device{}());
    std::string boundary;
    do {
        boundary.clear();
        for (int i = 0; i < 40; ++i) boundary += alphabet[random() % alphabet.size()];
    } while (std::any_of(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return Contains(e.contents, boundary); }));

    for (const Entry& e : entries_) {
        Append(body, "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + Quoted(e.name) + "\"");
        if (e.isFile) Append(body, "; filename=\"" + Quoted(e.fileName) + "\"\r\nContent-Type: " + e.mimeType);
        Append(body, "\r\n\r\n");
        body.insert(body.end(), e.contents.begin(), e.contents.end());
        // This line break belongs to the delimiter that follows, not to the contents, so a file's
        // bytes arrive unaltered.
        Append(body, "\r\n");
    }
    // The trailing "--" marks the end of the last part; the content type names the boundary
    // without either pair of dashes.
    Append(body, "--" + boundary + "--\r\n");
    return UploadHandlerRaw(std::move(body), "multipart/form-data; boundary=" + boundary);
}

} // namespace engine
