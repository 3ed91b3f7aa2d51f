/*
 * Checks a parsed settings object against one fixed table of keys, kinds and required flags, and
 * words what it finds as one line of text. It goes through the table twice: the first pass
 * collects the absent required keys, and the second, reached when there are none, stops at the
 * first value of the wrong kind. Both passes follow the table, so its row order is the order of
 * the reported names.
 */
#include "app/SettingKinds.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vorlex {
namespace {

enum class Kind { Text, Flag, TextList, WholeNumber };

// A row with required false may be absent, but its value is still checked when the key is there.
struct Setting {
    std::string_view key;
    Kind kind;
    bool required;
};

// The size is written out: a row too many does not compile, while a row too few leaves an entry
// with an empty key, so change the number with the rows.
constexpr std::array<Setting, 43> kSettings = {{
    {"app_version", Kind::Text, true},
    {"production_api", Kind::Text, true},
    {"development_api", Kind::Text, true},
    {"internal_api", Kind::Text, true},
    {"local_api", Kind::Text, false},
    {"health_check_url", Kind::Text, true},
    {"master_bucket", Kind::Text, true},
    {"content_base", Kind::Text, true},
    {"storage_base", Kind::Text, true},
    {"storage_region", Kind::Text, true},
    {"storage_accelerate_name", Kind::Text, true},
    {"storage_regional_prefix", Kind::Text, true},
    {"storage_host_prefix", Kind::Text, true},
    {"storage_accelerate_suffix", Kind::Text, true},
    {"bundle_default_uri", Kind::Text, false},
    {"image_bucket_location", Kind::Text, false},
    {"sound_bucket_location", Kind::Text, false},
    {"s3_video_links", Kind::TextList, false},
    {"ca_file", Kind::Text, false},
    {"link_term_and_condition", Kind::Text, true},
    {"link_private_privacy", Kind::Text, true},
    {"link_support_url", Kind::Text, true},
    {"link_download_app_url", Kind::Text, true},
    {"link_add_line", Kind::Text, true},
    {"facebook_app_id", Kind::Text, true},
    {"speech_region", Kind::Text, true},
    {"speech_stt_base", Kind::Text, true},
    {"speech_tts_base", Kind::Text, true},
    {"speech_tts_app_id", Kind::Text, true},
    {"speech_tts_client_id", Kind::Text, true},
    {"speech_request_timeout", Kind::WholeNumber, true},
    {"download_limit_picture", Kind::WholeNumber, true},
    {"download_limit_sound", Kind::WholeNumber, true},
    {"download_limit_video", Kind::WholeNumber, true},
    {"download_limit_other", Kind::WholeNumber, true},
    {"sb_speech_base", Kind::Text, true},
    {"sb_speech_app_key", Kind::Text, true},
    {"sb_speech_user_token", Kind::Text, true},
    {"test_build", Kind::Flag, true},
    {"test_link_images", Kind::TextList, true},
    {"realtime_db_production", Kind::Text, false},
    {"realtime_db_development", Kind::Text, false},
    {"live_default_waiting_video", Kind::Text, false},
}};

bool IsOfKind(const engine::JsonValue& value, Kind kind) {
    switch (kind) {
    case Kind::Text: return value.is_string();
    case Kind::Flag: return value.is_boolean();
    case Kind::WholeNumber: return value.is_number_integer();
    // A list leaves the switch for the test below, as would a new kind without a case of its own,
    // so a new kind needs its case here and in KindName.
    case Kind::TextList: break;
    }
    // An empty list passes, since all_of is true for an empty range; one item that is not a text
    // fails the whole list.
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), [](const engine::JsonValue& item) { return item.is_string(); });
}

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Text: return "a text";
    case Kind::Flag: return "true or false";
    case Kind::WholeNumber: return "a whole number";
    case Kind::TextList: break;
    }
    return "a list of texts";
}

} // namespace

std::string SettingsProblem(const engine::JsonValue& settings) {
    std::string missing;
    for (const Setting& setting : kSettings)
        if (setting.required && !settings.contains(std::string(setting.key)))
            missing += (missing.empty() ? "missing '" : ", '") + std::string(setting.key) + "'";
    if (!missing.empty()) return missing;
    for (const Setting& setting : kSettings) {
        auto value = settings.find(std::string(setting.key));
        // An absent key can only be an optional one by now, because the first pass has already
        // returned for the others.
        if (value == settings.end() || IsOfKind(*value, setting.kind)) continue;
        return "'" + std::string(setting.key) + "' must be " + KindName(setting.kind) + ", not " + value->type_name();
    }
    return {};
}

} // namespace vorlex
