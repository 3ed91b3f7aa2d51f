/*
 * Sorts storage links into two kinds by their host and rewrites each kind by plain text
 * replacement, with the strings taken from Settings.
 */
#include "stories/list/S3Helper.h"

#include "engine/app/BuildSettings.h"
#include "engine/text/Strings.h"

#include <string_view>

namespace S3Helper {

namespace {

constexpr std::string_view kSecureScheme = "https://";

} // namespace

Settings Settings::FromBuild() {
    using engine::BuildSettings;
    return {BuildSettings::GetString("storage_region"), BuildSettings::GetString("storage_accelerate_name"),
            BuildSettings::GetString("storage_regional_prefix"), BuildSettings::GetString("storage_accelerate_suffix"),
            BuildSettings::GetString("storage_host_prefix")};
}

std::int32_t GetLinkType(const std::string& link, const Settings& settings) {
    if (settings.hostPrefix.empty()) return 1;
    return link.find(std::string(kSecureScheme) + settings.hostPrefix) != std::string::npos ? 2 : 1;
}

std::string LinkToAccelerateLink(const std::string& link, const Settings& settings) {
    if (GetLinkType(link, settings) == 1) return engine::Replace(link, settings.targetString, settings.replaceString);
    std::vector<std::string> parts = engine::Split(engine::Replace(link, settings.removeString, ""), '/');
    parts.insert(parts.begin() + (parts.empty() ? 0 : 1), settings.replaceString2);
    // One slash only, as the join adds the second.
    parts.insert(parts.begin(), "https:/");
    return engine::Replace(engine::Join("/", parts), "/" + settings.replaceString2, settings.replaceString2);
}

std::vector<std::string> LinkToAccelerateLink(const std::vector<std::string>& links, const Settings& settings) {
    std::vector<std::string> converted;
    converted.reserve(links.size());
    for (const std::string& link : links) converted.push_back(LinkToAccelerateLink(link, settings));
    return converted;
}

} // namespace S3Helper
