#pragma once

// The result popups of spoken answers, as object templates: "Popups/RewardStar"
// (ResultStarReward: the percent gauge and zero to three stars), which the mini-chat and
// the talk games show, and "Popups/ResultStar" (ResultStar: one to three stars), which the
// tour shows.
namespace ResultPopups {

void RegisterTemplates();

} // namespace ResultPopups
