#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Links of the content storage service turned into their accelerated form.
// A link names its bucket in its host ("https://bucket.s3-<region>..."),
// kind 1, or in its path after the regional host ("https://s3-<region>.../
// bucket/..."), kind 2. The region, the hosts and their prefixes are build
// settings.
namespace S3Helper {

struct Settings {
    std::string targetString;   // the storage region ("storage_region")
    std::string replaceString;  // what replaces the region in a kind-1 host ("storage_accelerate_name")
    std::string removeString;   // the regional host of kind-2 links, with scheme and "/" ("storage_regional_prefix")
    std::string replaceString2; // the accelerated host after the bucket, from "." ("storage_accelerate_suffix")
    std::string hostPrefix;     // what follows "https://" in a kind-2 link ("storage_host_prefix")

    static Settings FromBuild();
};

std::int32_t GetLinkType(const std::string& link, const Settings& settings = Settings::FromBuild());
// Kind 1: the region replaced; kind 2: the bucket moved into the accelerated
// host, the object's path after it unchanged.
std::string LinkToAccelerateLink(const std::string& link, const Settings& settings = Settings::FromBuild());
std::vector<std::string> LinkToAccelerateLink(const std::vector<std::string>& links,
                                              const Settings& settings = Settings::FromBuild());

} // namespace S3Helper
