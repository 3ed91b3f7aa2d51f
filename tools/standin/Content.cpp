#include "tools/standin/Content.h"

#include "tools/standin/ContentFiles.h"

#include <algorithm>
#include <cctype>

namespace standin {

Content::Content(std::filesystem::path contentFolder, std::filesystem::path dataFolder)
    : contentFolder_(std::move(contentFolder)), dataFolder_(std::move(dataFolder)) {}

std::optional<std::string> Content::Document(const std::string& name) const {
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_';
    });
    if (!plain) return std::nullopt;
    const std::string file = name + ".json";
    auto text = ReadWholeFile(dataFolder_ / file);
    if (!text) text = ReadWholeFile(contentFolder_ / "documents" / file);
    if (!text) return std::nullopt;
    return WithOrigin(std::move(*text));
}

std::string Content::WithOrigin(std::string text) const {
    static const std::string kOrigin = "${origin}";
    for (std::size_t at = 0; (at = text.find(kOrigin, at)) != std::string::npos; at += origin_.size())
        text.replace(at, kOrigin.size(), origin_);
    return text;
}

} // namespace standin
