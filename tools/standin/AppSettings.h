#pragma once
#include "tools/standin/Content.h"

#include <filesystem>
#include <string>

namespace standin {

// Writes the app's build settings pointing every address at the stand-in: the JSON
// object of `base` with each key of the document "app_settings" replaced by that
// document's value (whose "${origin}" is the stand-in's own address). Every other address
// of `base` (an http or https address, or a list of them) keeps its path on the stand-in's
// origin ("https://school.example/api/" becomes "<origin>/api/"), so that no service of a
// run lies outside; the other keys keep their values (the speech service's key is not among
// them: the stand-in keeps it, and the app asks it for access tokens). Both realtime database addresses
// (production's and development's) become `databaseAddress`. False, with `error` telling why, when a file cannot be read or
// written or is no JSON object.
bool WriteAppSettings(const Content& content, const std::string& databaseAddress, const std::filesystem::path& base,
                      const std::filesystem::path& out, std::string& error);

} // namespace standin
