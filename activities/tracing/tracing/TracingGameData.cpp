/*
 * Converts a stored letter into the form the game plays and checks that its strokes can be traced.
 * The dots travel as JSON text: From writes them, ParseLineDot reads them back as numbers, and
 * Fault uses that reading to accept or refuse the letter.
 */
#include "activities/tracing/tracing/TracingGameData.h"

#include "engine/text/NumberParse.h"

#include <cmath>

TracingGameData TracingGameData::From(const RawTracingAphabet& blueprint) {
    TracingGameData letter;
    letter.Word = blueprint.text;
    letter.question_uri = blueprint.sound_uri;
    letter.lineDot = engine::JsonUtility::ToJson(blueprint.lines);
    letter.SimpleImage = blueprint.img_uri;
    letter.type = blueprint.type;
    letter.node_sound_uri = blueprint.node_sound_uri;
    letter.finish_image_uri = blueprint.finish_image_uri;
    letter.finish_audio_uri = blueprint.finish_audio_uri;
    letter.is_popup = blueprint.is_popup;
    letter.bgm_uri = blueprint.bgm_uri;
    return letter;
}

namespace TracingContent {

// One bad coordinate rejects the whole text. For example
// [[{"X":"1.5","Y":"-2"},{"X":"3","Y":"0"}]] gives one stroke with the dots (1.5, -2) and (3, 0),
// while [] reads well and gives an empty list, which Fault then refuses.
std::optional<Strokes> ParseLineDot(const std::string& lineDot) {
    auto read = engine::JsonUtility::FromJson<std::vector<std::vector<FloatPosition>>>(lineDot);
    if (!read) return std::nullopt;
    Strokes strokes;
    for (const auto& line : *read) {
        std::vector<Dot>& dots = strokes.emplace_back();
        for (const FloatPosition& position : line) {
            const std::optional<float> x = engine::TryParseFloat(position.X);
            const std::optional<float> y = engine::TryParseFloat(position.Y);
            if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) return std::nullopt;
            dots.push_back({*x, *y});
        }
    }
    return strokes;
}

std::string Fault(const TracingGameData& letter) {
    const std::optional<Strokes> strokes = ParseLineDot(letter.lineDot);
    if (!strokes) return "A dot of \"" + letter.Word + "\" is not a number";
    if (strokes->empty()) return "The letter \"" + letter.Word + "\" has no strokes";
    // A single dot has no segment to trace along.
    for (const auto& dots : *strokes)
        if (dots.size() < 2) return "A stroke of \"" + letter.Word + "\" has fewer than two dots";
    return {};
}

} // namespace TracingContent
