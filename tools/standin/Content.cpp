#include "tools/standin/Content.h"

#include "tools/standin/ContentFiles.h"

#include <algorithm>
#include <cctype>
#include <string_view>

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
    return WithOrigin(*text);
}

// One pass that copies the text into a new one: replacing in place would move the rest
// of the text at every placeholder, which a document of millions of them turns into hours.
std::string Content::WithOrigin(const std::string& text) const {
    static constexpr std::string_view kOrigin = "${origin}";
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(kOrigin, from)) != std::string::npos; from = at + kOrigin.size())
        out.append(text, from, at - from).append(origin_);
    out.append(text, from);
    return out;
}

} // namespace standin
