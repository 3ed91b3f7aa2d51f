/*
 * Reads the set's texts as numbers, gathers its links and finds what makes it unplayable. Numbers
 * stay text in the fields and are parsed on each call, so Unplayable and CollectCount judge a
 * count by the same rule.
 */
#include "games/runner/jetpack/JetpackData.h"

#include "engine/text/NumberParse.h"

#include <set>

namespace JetPack {
namespace {

std::vector<std::string> WithoutEmpty(std::vector<std::string> links) {
    std::erase_if(links, [](const std::string& link) { return link.empty(); });
    return links;
}

} // namespace

std::vector<std::string> ItemInfo::GetURI() const { return WithoutEmpty({image_uri, sound_uri}); }

// "3" gives 3, while "0", "-2" and "two" give none.
std::optional<int> ItemInfo::CollectCount() const {
    const std::optional<int> count = engine::TryParseInt32(collect_count);
    if (!count || *count < 1) return std::nullopt;
    return count;
}

std::vector<std::string> JetpackGameData::GetURI() const {
    std::vector<std::string> links;
    for (const ItemInfo& item : item_info) links.insert(links.end(), {item.image_uri, item.sound_uri});
    links.insert(links.end(), {music_intro_uri, bgm_uri, main_bg_uri, sub_bg_1_uri, sub_bg_2_uri, obstacle_uri});
    return WithoutEmpty(std::move(links));
}

float JetpackGameData::MusicVolume() const { return engine::TryParseFloat(bgm_volume).value_or(1.0f); }

// Reports the first problem in list order, the count before the word; an empty list has none. The
// comparison is exact, so "Cat" and "cat" are two words.
std::optional<std::string> JetpackGameData::Unplayable() const {
    std::set<std::string> words;
    for (const ItemInfo& item : item_info) {
        if (!item.CollectCount())
            return "collect_count \"" + item.collect_count + "\" of \"" + item.word +
                   "\" is no whole number of one or more";
        if (!words.insert(item.word).second) return "Word \"" + item.word + "\" named twice";
    }
    return std::nullopt;
}

} // namespace JetPack
