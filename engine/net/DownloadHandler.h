#pragma once
#include "engine/net/DownloadLimit.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {

// Receives the body of a web request's answer. The transport calls, on the
// main thread, Receive for each chunk as it arrives and Finish once when the
// transfer has ended. A body larger than the bound of the handler's kind is
// cancelled before the chunk that would pass it: no handler ever holds more. Handlers that turn the body into something else (a
// picture, a sound) derive from DownloadHandlerBuffer and override Finish:
// they call the base, then decode data() using the content type.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    // False stops the transfer; the request ends with a data-processing error.
    virtual bool Receive(const std::uint8_t* bytes, std::size_t size) = 0;
    // `succeeded`: a complete answer with a status below 400 arrived. Returns
    // an error description when a successful answer cannot be used (the request
    // then ends with a data-processing error), empty otherwise.
    virtual std::string Finish(bool succeeded, const std::string& contentType) = 0;
    // Frees what the handler holds; the request's Dispose calls it.
    virtual void Dispose() {}
    // What the body becomes, for its size bound.
    virtual DownloadKind kind() const { return DownloadKind::Other; }

    // The bytes received, for handlers that keep them (empty otherwise).
    virtual const std::vector<std::uint8_t>& data() const;
    std::string text() const;
};

// Keeps the body in memory, also for failed requests (an error page stays readable).
class DownloadHandlerBuffer : public DownloadHandler {
public:
    bool Receive(const std::uint8_t* bytes, std::size_t size) override;
    std::string Finish(bool succeeded, const std::string& contentType) override;
    void Dispose() override;
    const std::vector<std::uint8_t>& data() const override { return data_; }

private:
    std::vector<std::uint8_t> data_;
};

// Writes the body to a file. It goes to a temporary file beside the target,
// which replaces the target only when the request succeeded; after a failure
// or an abort neither a partial target nor the temporary file remains.
// Missing parent folders are created. The files the app downloads are its
// videos, so a file has a video's size bound.
class DownloadHandlerFile : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::filesystem::path path);
    ~DownloadHandlerFile() override;

    bool Receive(const std::uint8_t* bytes, std::size_t size) override;
    std::string Finish(bool succeeded, const std::string& contentType) override;
    void Dispose() override;
    DownloadKind kind() const override { return DownloadKind::Video; }

private:
    bool Open();
    void Discard();

    std::filesystem::path path_;
    std::filesystem::path temporary_;
    std::ofstream out_;
};

} // namespace engine
