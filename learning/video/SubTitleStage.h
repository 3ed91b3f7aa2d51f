#pragma once
#include "engine/text/EnumNames.h"

#include <cstdint>

// The subtitle setting, kept in the preference store: no subtitles, English,
// or the interface language.
enum class SubTitleStage : std::int32_t { None = 0, Eng = 1, Other = 2 };
ENGINE_ENUM_NAMES(SubTitleStage, {SubTitleStage::None, "None"}, {SubTitleStage::Eng, "Eng"},
                  {SubTitleStage::Other, "Other"})
