#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Small text helpers of the web layer: header names and status lines.
namespace engine {

// The value of the first header of that name, ignoring case.
std::optional<std::string> FindHeader(const std::vector<std::pair<std::string, std::string>>& headers,
                                      std::string_view name);
// The standard reason phrase of an HTTP status ("Unauthorized" for 401).
std::string_view ReasonPhrase(std::int64_t status);
// "HTTP/<version> <status> <standard reason phrase>", e.g. "HTTP/1.1 401 Unauthorized".
std::string StatusLine(std::string_view version, std::int64_t status);

} // namespace engine
