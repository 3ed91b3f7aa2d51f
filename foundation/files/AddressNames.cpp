/*
 * Derives names from an address by text rules alone, without touching a file or the network. The
 * two functions that split an address work on the segment after its last slash and throw
 * std::invalid_argument when the address is empty.
 */
#include "foundation/files/Services.h"

#include <cctype>
#include <stdexcept>

// The address helpers of Quor::Services, which name the media cache's files.
namespace Quor::Services {
namespace {

void RequireAddress(std::string_view url) {
    if (url.empty()) throw std::invalid_argument("Name cannot be null or empty string (Parameter 'url')");
}

// std::isdigit is undefined for negative values, which a plain char can hold, hence the cast.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string_view LastSegment(std::string_view url) {
    const auto slash = url.rfind('/');
    return slash == std::string_view::npos ? url : url.substr(slash + 1);
}

} // namespace

std::pair<std::string, std::string> GetFileNameAndTypeWithUrl(std::string_view url) {
    RequireAddress(url);
    const std::string_view segment = LastSegment(url);
    const auto firstDot = segment.find('.');
    const auto lastDot = segment.rfind('.');
    // Without a dot the whole segment serves as both name and type. Otherwise the name stops at
    // the first dot and the type starts after the last: "a/b.tar.gz" gives "b" and "gz".
    if (firstDot == std::string_view::npos) return {std::string(segment), std::string(segment)};
    return {std::string(segment.substr(0, firstDot)), std::string(segment.substr(lastDot + 1))};
}

engine::AudioType GetAudioType(std::string_view extension) {
    using engine::AudioType;
    // Compared exactly: an upper-case extension is unknown.
    static constexpr std::pair<std::string_view, AudioType> kKinds[] = {
        {"wav", AudioType::WAV},       {"aiff", AudioType::AIFF}, {"mp2", AudioType::MPEG}, {"mp3", AudioType::MPEG},
        {"ogg", AudioType::OGGVORBIS}, {"mod", AudioType::MOD},   {"it", AudioType::IT},    {"s3m", AudioType::S3M},
        {"xm", AudioType::XM},         {"xma", AudioType::XMA},   {"vag", AudioType::VAG},
    };
    for (const auto& [name, kind] : kKinds)
        if (extension == name) return kind;
    return AudioType::UNKNOWN;
}

// Returns the folder with its trailing slash, empty when there is no slash, and the adjusted file
// name: "media/pic 7.png" gives "media/" and "pic_07.png".
std::pair<std::string, std::string> URLCompareFull(std::string_view url) {
    RequireAddress(url);
    const auto slash = url.rfind('/');
    const std::string folder(slash == std::string_view::npos ? std::string_view() : url.substr(0, slash + 1));
    const std::string_view segment = LastSegment(url);

    std::string name;
    for (std::size_t i = 0; i < segment.size(); ++i) {
        const char c = segment[i];
        // Only a digit without a digit on either side gets a leading zero, so "a1b22" becomes
        // "a01b22".
        const bool alone = IsDigit(c) && (i == 0 || !IsDigit(segment[i - 1])) &&
                           (i + 1 == segment.size() || !IsDigit(segment[i + 1]));
        if (alone) name += '0';
        name += c;
    }
    for (char& c : name) {
        if (std::string_view("*'\", _&#^@").find(c) != std::string_view::npos) c = '_';
    }
    return {folder, name};
}

} // namespace Quor::Services
