#include "app/SettingKinds.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace vorlex {
namespace {

enum class Kind { Text, Flag, TextList };

constexpr std::array<std::pair<std::string_view, Kind>, 22> kSettings = {{
    {"app_version", Kind::Text},
    {"production_api", Kind::Text},
    {"development_api", Kind::Text},
    {"internal_api", Kind::Text},
    {"local_api", Kind::Text},
    {"health_check_url", Kind::Text},
    {"master_bucket", Kind::Text},
    {"content_base", Kind::Text},
    {"storage_base", Kind::Text},
    {"bundle_default_uri", Kind::Text},
    {"image_bucket_location", Kind::Text},
    {"sound_bucket_location", Kind::Text},
    {"s3_video_links", Kind::TextList},
    {"ca_file", Kind::Text},
    {"link_term_and_condition", Kind::Text},
    {"link_private_privacy", Kind::Text},
    {"link_support_url", Kind::Text},
    {"link_download_app_url", Kind::Text},
    {"link_add_line", Kind::Text},
    {"facebook_app_id", Kind::Text},
    {"test_build", Kind::Flag},
    {"test_link_images", Kind::TextList},
}};

bool IsOfKind(const engine::JsonValue& value, Kind kind) {
    if (kind == Kind::Text) return value.is_string();
    if (kind == Kind::Flag) return value.is_boolean();
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), [](const engine::JsonValue& item) { return item.is_string(); });
}

const char* KindName(Kind kind) {
    return kind == Kind::Text ? "a text" : kind == Kind::Flag ? "true or false" : "a list of texts";
}

} // namespace

std::string WrongSettingKind(const engine::JsonValue& settings) {
    for (const auto& [key, kind] : kSettings) {
        auto value = settings.find(std::string(key));
        if (value == settings.end() || IsOfKind(*value, kind)) continue;
        return "'" + std::string(key) + "' must be " + KindName(kind) + ", not " + value->type_name();
    }
    return {};
}

} // namespace vorlex
