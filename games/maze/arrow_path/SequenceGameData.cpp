/*
 * Answers three questions about the loaded content: which media links to check, which control its
 * text names, and how large a board item is drawn.
 */
#include "games/maze/arrow_path/SequenceGameData.h"

#include "engine/text/NumberParse.h"

namespace ArrowPath {
namespace {
constexpr float kItemBaseScale = 0.28f;
}

std::vector<std::string> SequenceGameData::GetURI() const {
    std::vector<std::string> links;
    auto add = [&links](const std::string& link) {
        if (!link.empty()) links.push_back(link);
    };
    for (const SqItemInfo& item : items_info)
        for (const std::string& link : item.GetURI()) add(link);
    add(sound_correct_uri);
    add(bgm_uri);
    return links;
}

std::optional<SPControl> SequenceGameData::Control() const {
    for (SPControl value : engine::EnumValues<SPControl>())
        if (engine::EnumName(value) == control) return value;
    return std::nullopt;
}

float ItemScale(const std::string& scale) {
    const std::optional<float> percent = engine::TryParseFloat(scale);
    if (!percent || *percent == 0.0f) return kItemBaseScale;
    // Text "50" gives 0.28 + 0.5 * 0.28 = 0.42, and "-50" gives 0.14: a negative number shrinks
    // the item.
    return kItemBaseScale + *percent / 100.0f * kItemBaseScale;
}

} // namespace ArrowPath
