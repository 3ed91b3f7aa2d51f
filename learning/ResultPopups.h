#pragma once

// The result popups of spoken answers, as object templates: "Popups/RewardStar"
// (ResultStarReward: the percent gauge and zero to three stars), which the mini-chat and
// the talk games show.
namespace ResultPopups {

void RegisterTemplates();

} // namespace ResultPopups
