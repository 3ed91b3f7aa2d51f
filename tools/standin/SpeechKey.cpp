/*
 * Keeps one key per data folder: a valid stored one is reused, otherwise a new one is made and
 * written before it is returned.
 */
#include "tools/standin/SpeechKey.h"

#include "tools/standin/Crypto.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace standin {
namespace {

bool IsKey(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

std::string SpeechKey(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "speech_key";
    std::string key;
    // A missing, empty or malformed file falls through to a new key; only the first line counts.
    if (std::ifstream in(file); in && std::getline(in, key) && IsKey(key)) return key;
    key = Crypto::RandomHex(16);
    std::filesystem::create_directories(dataFolder);
    {
        std::ofstream out(file, std::ios::trunc);
        out << key << '\n';
        // Buffered output may fail only here, so the flush turns a failed write into an exception.
        if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace);
    return key;
}

} // namespace standin
