#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/json/JsonUtility.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Which media a letter waits for before it may be traced.
enum class DataTypeImageAndSound { image = 0, sound = 1, image_sound = 2 };

// One dot of a stroke: its world coordinates under the main camera, as decimal
// texts with a point.
struct FloatPosition {
    std::string X;
    std::string Y;
};
ENGINE_JSON(FloatPosition, X, Y)

// One letter (or figure) of a tracing content set as the server stores it.
struct RawTracingAphabet {
    std::string _id;
    std::string text;
    std::vector<std::vector<FloatPosition>> lines;
    std::string img_uri;
    std::string node_sound_uri;
    std::string sound_uri;
    bool is_popup = false;
    std::string finish_image_uri;
    std::string finish_audio_uri;
    std::string bgm_uri;
    std::string type;
};
ENGINE_JSON(RawTracingAphabet, _id, text, lines, img_uri, node_sound_uri, sound_uri, is_popup, finish_image_uri,
            finish_audio_uri, bgm_uri, type)

// A tracing content set: its letters in stored order.
struct RawTracingGameData {
    std::string _id;
    std::string category;
    std::vector<RawTracingAphabet> blueprints;
};
ENGINE_JSON(RawTracingGameData, _id, category, blueprints)

// One letter as the game plays it; its strokes are kept as JSON text and read
// again when the letter is set up.
struct TracingGameData {
    std::string Word;
    std::string question_uri;
    std::string Audio_URI;
    std::string lineDot;
    std::string SimpleImage;
    std::string type;
    std::string node_sound_uri;
    std::string finish_image_uri;
    std::string finish_audio_uri;
    bool is_popup = false;
    std::string bgm_uri;

    static TracingGameData From(const RawTracingAphabet& blueprint);
};

namespace TracingContent {

// A stroke's dots in screen-independent world units.
struct Dot {
    float x = 0.0f;
    float y = 0.0f;
};
using Strokes = std::vector<std::vector<Dot>>;

// The content set of a game-data answer: a list of sets (the first is played)
// or one set; none when the answer reads as neither or holds no set.
template <typename GameData>
std::optional<GameData> ReadGameData(const std::string& reply) {
    if (auto list = engine::JsonUtility::FromJson<std::vector<GameData>>(reply))
        return list->empty() ? std::nullopt : std::optional(list->front());
    if (auto one = engine::JsonUtility::FromJson<GameData>(reply)) return *one;
    return std::nullopt;
}

// The blueprints the game plays: all in stored order for an empty id list;
// otherwise the blueprints in the order of the ids, by repeated scans of the
// blueprints (at most one pass more than there are blueprints), ending at the
// first id that names none.
template <typename Blueprint>
std::vector<Blueprint> Select(const std::vector<Blueprint>& blueprints, const std::vector<std::string>& ids) {
    if (ids.empty()) return blueprints;
    std::vector<Blueprint> taken;
    std::size_t wanted = 0;
    for (std::size_t pass = 0; pass <= blueprints.size() && wanted < ids.size(); ++pass) {
        const std::size_t before = wanted;
        for (const Blueprint& blueprint : blueprints) {
            if (wanted == ids.size()) break;
            if (blueprint._id != ids[wanted]) continue;
            taken.push_back(blueprint);
            ++wanted;
        }
        // A whole pass that takes nothing means the wanted id names no blueprint.
        if (wanted == before) break;
    }
    return taken;
}

// The letters a game plays from its answer, or what is faulty: an answer
// that is no content set (`notASet`), no letter taken, or the first fault a
// letter has (`faultOf`: "" when it can be traced). An empty id list takes
// every letter unless `idsRequired`, when it takes none.
template <typename GameData, typename FaultOf>
auto Letters(const std::string& reply, const std::vector<std::string>& ids, bool idsRequired,
             const std::string& notASet, FaultOf faultOf) -> std::variant<decltype(GameData::blueprints), std::string> {
    const std::optional<GameData> data = ReadGameData<GameData>(reply);
    if (!data) return notASet;
    const bool none = idsRequired && ids.empty();
    auto letters = none ? decltype(GameData::blueprints){} : Select(data->blueprints, ids);
    if (letters.empty()) return std::string("No letter of sub_id_list in the game data");
    for (const auto& letter : letters)
        if (std::string fault = faultOf(letter); !fault.empty()) return fault;
    return letters;
}

// The strokes of a letter's lineDot text; none when it does not read as lists
// of dots or a coordinate is not a number.
std::optional<Strokes> ParseLineDot(const std::string& lineDot);

// What makes a letter unplayable ("" when it can be traced): no strokes, a
// stroke of fewer than two dots, or a coordinate that is not a number.
std::string Fault(const TracingGameData& letter);

} // namespace TracingContent
