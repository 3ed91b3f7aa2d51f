#pragma once
#include "backend/scenes/SceneName.h"
#include "playroom/characters/CharacterDailyLife.h"

#include "engine/core/MonoBehaviour.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {
struct VerificationResponse;
} // namespace TarnDevelopment::Plugins::AZSpeechRecognition

// What every playroom mini-game does alike: where it was opened from and the scene it goes back
// to, its content fetched by id, the school mode's and the Chinese presentation's switches, the
// start and word tracking, leaving early and the end's need and quest report.
namespace PlayroomGameFrame {

// Where the game was opened from, and the content set it plays when that names one.
struct Entry {
    bool fromHomeCell = false;
    bool oneClick = false;
    // The set to fetch: a home cell's (or a one-click game's) id; none from the playroom, or when
    // the home cell names none (it has logged why).
    std::optional<std::string> gameId{};

    // Whether the game plays the data of its scene (it was opened from the playroom).
    bool FromPlayroom() const { return !fromHomeCell && !oneClick; }
};

// A home cell by the games' content-id rule; else, when `oneClickCounts` and the run is a
// one-click game, the one-click set; else the playroom.
Entry OpenedFrom(bool oneClickCounts = false);

// The home scene when the game came from a home cell, else the playroom.
SceneName ReturnScene(bool fromHomeCell);
// Loads the scene in single mode.
void LoadScene(SceneName scene);
// The pause overlay's exit action: the shared back button hidden, then the scene loaded.
void InstallExit(SceneName back);

// What follows a failed request of the game (its content or its words): the request's dialog,
// whose OK then leads back to `back` in place of the sign-in pages, as the game cannot go on.
std::function<void(const std::string& report)> BackAfterFailure(SceneName back);

// The content set by id, once its type and id pass their check (or the check shows its dialog
// and nothing is asked). The reply goes to `answered`, bound to the owner; a failed request
// leads back to `back` (BackAfterFailure).
void FetchById(const engine::MonoBehaviour* owner, const std::string& type, const std::string& id,
               std::function<void(std::string)> answered, SceneName back);

// School mode (the client organisation's edition).
bool SchoolMode();
// The Chinese variants: school mode, the school user's play mode or Simplified Chinese chosen.
bool ChinesePresentation();

// The start of the game for the school's event log: the scene's name in lower case, no cell.
void TrackStart(SceneName scene);
// A pronunciation check for the school's event log.
void TrackWord(SceneName scene, const TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse& response);

// The end's report: the need of the selected character raised, then the quest tracker told.
void ReportEnd(Zerezore3V::CharacterDailyLife::NeedType need, float percent, const std::string& questCode,
               std::int32_t score);

} // namespace PlayroomGameFrame
