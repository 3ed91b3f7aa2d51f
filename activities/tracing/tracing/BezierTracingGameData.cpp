/*
 * Lists a letter's media addresses and tells whether the letter can be traced, with the cheap
 * counts ahead of the conversion.
 */
#include "activities/tracing/tracing/BezierTracingGameData.h"

std::vector<std::string> BezierTracingAphabet::GetURI() const {
    std::vector<std::string> links;
    // An address used twice is listed twice.
    for (const std::string* link :
         {&img_uri, &background_uri, &node_sound_uri, &sound_uri, &finish_image_uri, &finish_audio_uri, &bgm_uri})
        if (!link->empty()) links.push_back(*link);
    return links;
}

namespace BezierContent {

std::string Fault(const BezierTracingAphabet& letter) {
    if (letter.lines.empty()) return "The letter \"" + letter.text + "\" has no lines";
    std::size_t points = 0;
    for (const BLine& line : letter.lines) points += line.bPoints.size();
    // Checked before ConvertToBezier, so an oversized letter is refused without being converted.
    // Exactly 1000 points pass; two lines of 600 and 401 do not.
    if (points > kMaxLetterPoints)
        return "The letter \"" + letter.text + "\" has more than " + std::to_string(kMaxLetterPoints) + " points";
    for (const BLine& line : letter.lines)
        if (line.bPoints.size() < 2) return "A line of \"" + letter.text + "\" has fewer than two points";
    if (!BezierConverter::ConvertToBezier(letter.lines))
        return "A point of \"" + letter.text + "\" is not three pairs of numbers";
    return {};
}

} // namespace BezierContent
