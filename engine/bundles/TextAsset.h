#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A text file loaded as an asset: its name (the file name without extension), its
// bytes as stored, and those bytes read as UTF-8 text.
class TextAsset {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes);

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::string name_;
    std::vector<std::uint8_t> bytes_;
    std::string text_;
};

} // namespace engine
