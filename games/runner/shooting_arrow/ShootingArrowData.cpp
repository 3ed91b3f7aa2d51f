/*
 * Lists the addresses a shooting-arrow set needs and decides whether the set can be played.
 */
#include "games/runner/shooting_arrow/ShootingArrowData.h"

#include <set>

namespace ShootingArrow {
namespace {

std::vector<std::string> NonEmpty(std::vector<std::string> uris) {
    std::erase_if(uris, [](const std::string& uri) { return uri.empty(); });
    return uris;
}

} // namespace

std::vector<std::string> ShootingWord::GetURI() const { return NonEmpty({image_uri, sound_uri}); }

std::vector<std::string> Obstacle::GetURI() const { return NonEmpty({image_uri, sound_uri}); }

std::vector<std::string> ShootingArrowData::GetURI() const {
    std::vector<std::string> uris;
    for (const ShootingWord& word : shooting_word) uris.insert(uris.end(), {word.image_uri, word.sound_uri});
    uris.insert(uris.end(), {background_uri, bgm_uri, music_intro_uri});
    // Empties are dropped but repeats are kept: a picture shared by two words is listed twice.
    return NonEmpty(std::move(uris));
}

std::optional<std::string> Unplayable(const ShootingArrowData& set) {
    std::set<std::string> texts;
    bool collects = false;
    for (const ShootingWord& word : set.shooting_word) {
        // Words that need no collecting count here too, so a repeated text is refused even if one
        // of the pair has a count of 0.
        if (!texts.insert(word.word).second) return "the word \"" + word.word + "\" comes twice";
        collects = collects || word.collect_count >= 1;
    }
    // Counts of 0 and 2 play; 0 and 0, or an empty word list, do not.
    if (!collects) return std::string("no word has a collect_count of 1 or more");
    return std::nullopt;
}

} // namespace ShootingArrow
