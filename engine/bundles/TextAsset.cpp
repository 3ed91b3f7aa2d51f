#include "engine/bundles/TextAsset.h"

namespace engine {

TextAsset::TextAsset(std::string name, std::vector<std::uint8_t> bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)), text_(bytes_.begin(), bytes_.end()) {
    // A byte-order mark is not part of the text.
    if (text_.starts_with("\xEF\xBB\xBF")) text_.erase(0, 3);
}

} // namespace engine
