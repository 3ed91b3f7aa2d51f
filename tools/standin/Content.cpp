#include "tools/standin/Content.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace standin {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

Content::Content(std::filesystem::path contentFolder, std::filesystem::path dataFolder)
    : contentFolder_(std::move(contentFolder)), dataFolder_(std::move(dataFolder)) {}

std::optional<std::string> Content::Document(const std::string& name) const {
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_';
    });
    if (!plain) return std::nullopt;
    const std::string file = name + ".json";
    auto text = ReadFile(dataFolder_ / file);
    if (!text) text = ReadFile(contentFolder_ / "documents" / file);
    if (!text) return std::nullopt;
    static const std::string kOrigin = "${origin}";
    for (std::size_t at = 0; (at = text->find(kOrigin, at)) != std::string::npos; at += origin_.size())
        text->replace(at, kOrigin.size(), origin_);
    return text;
}

} // namespace standin
