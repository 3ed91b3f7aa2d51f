#pragma once
#include "activities/tracing/tracing/BezierConverter.h"

#include "seams/activities/TapSpriteSheet.h"

#include "backend/storage/LearnedData.h"

#include "engine/json/JsonMapping.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One curve letter (or word) of a curve tracing content set: its path, the
// pictures and sounds around it and the look of its two lines.
struct BezierTracingAphabet : LearnedData {
    std::string _id;
    std::string type; // "image": pictures only; otherwise also the question sound
    std::string text;
    std::vector<BLine> lines;
    std::string img_uri;
    std::string background_uri;
    std::string node_sound_uri;
    std::string tts_message;
    std::string voice_name;
    std::string sound_uri;
    bool is_popup = false;
    bool disable_img_on_finish = false;
    std::string finish_image_uri;
    bool is_sprite_sheet = false;
    TapSpriteSheet sprite_sheet_data;
    std::string finish_tts_message;
    std::string finish_voice_name;
    std::string finish_audio_uri;
    std::string bgm_uri;
    std::string line_color; // empty: the traced line's default colour
    std::int32_t line_size = 0;
    std::string line_bg_color; // empty: the path line's default colour
    std::int32_t line_bg_size = 0;

    // The letter's media addresses, empty ones left out.
    std::vector<std::string> GetURI() const;
};
ENGINE_JSON_DERIVED(BezierTracingAphabet, LearnedData, _id, type, text, lines, img_uri, background_uri, node_sound_uri,
                    tts_message, voice_name, sound_uri, is_popup, disable_img_on_finish, finish_image_uri,
                    is_sprite_sheet, sprite_sheet_data, finish_tts_message, finish_voice_name, finish_audio_uri,
                    bgm_uri, line_color, line_size, line_bg_color, line_bg_size)

// A curve tracing content set: its letters in stored order.
struct BezierTracingGameData {
    std::string _id;
    std::string category;
    std::vector<BezierTracingAphabet> blueprints;
};
ENGINE_JSON(BezierTracingGameData, _id, category, blueprints)

namespace BezierContent {

// The most points a letter's lines may hold together: every point becomes a
// handle object and is sampled into the path every frame, and no drawn letter
// comes near it.
inline constexpr std::size_t kMaxLetterPoints = 1000;

// What makes a letter untraceable ("" when it can be traced): no lines, more
// than kMaxLetterPoints points, a line of fewer than two points, or a point
// whose three vectors are not all numbers.
std::string Fault(const BezierTracingAphabet& letter);

} // namespace BezierContent
