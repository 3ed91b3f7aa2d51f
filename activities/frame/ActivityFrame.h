#pragma once
#include "learning/DailyLessonDataManager.h"
#include "learning/TrainerCtrl.h"
#include "learning/UnitInfo.h"

#include "backend/net/ValidateData.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LearnedData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/NumberParse.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

// What the card, tap and drag games share: how a game takes its content sets
// from the server, which of them it plays and in which order, and how it ends.
namespace ActivityFrame {

// The game the scene plays now: the activity's game at the active index, or
// in home mode the active cell's game.
std::optional<GameData> GameToPlay();

// A system dialog telling the content is faulty ("<what>\n> Fix on Web Tools");
// its OK leads back to the home scene.
void ShowFaultyContent(const std::string& what);

// A content rectangle's edge: percent text as a fraction of the parent (0 when it is no number).
inline float Percent(const std::string& text) { return engine::TryParseFloat(text).value_or(0.0f) / 100.0f; }

// A counter of answers: the returned call, made once per answer, runs `done`
// with the last of `count` answers (`done` runs at once for none, and the call does nothing).
std::function<void()> AfterAll(std::size_t count, std::function<void()> done);

// A position drawn uniformly from [0, count); 0 for a count of 0 or 1.
std::int32_t DrawPosition(std::size_t count);

// Where each id first stands in ids: the look-up of a content set's place.
std::unordered_map<std::string, std::size_t> FirstPositions(const std::vector<std::string>& ids);

// The sets whose _id is in ids, in the order of ids (sets of one id keep the
// order of the answer); the others are dropped.
template <typename Set>
std::vector<Set> SelectSets(const std::vector<Set>& sets, const std::vector<std::string>& ids) {
    const std::unordered_map<std::string, std::size_t> positions = FirstPositions(ids);
    std::vector<std::pair<std::size_t, const Set*>> listed;
    for (const Set& set : sets)
        if (const auto at = positions.find(set._id); at != positions.end()) listed.emplace_back(at->second, &set);
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Set> ordered;
    for (const auto& [position, set] : listed) ordered.push_back(*set);
    return ordered;
}

// Records the words each set teaches, in the order given.
template <typename Set>
void RecordLearnedWords(const std::vector<Set>& sets) {
    for (const Set& set : sets)
        DailyLessonDataManager::Instance()->SetLearnedData(set.learned_words, set.incidental_words, set.reward,
                                                           set.sentence, set.phonic);
}

// The set of the id at a random position of ids, else the first set; sets is not empty.
template <typename Set>
const Set& DrawSet(const std::vector<Set>& sets, const std::vector<std::string>& ids) {
    if (ids.empty()) return sets.front();
    const std::string& drawn = ids[static_cast<std::size_t>(DrawPosition(ids.size()))];
    const auto found = std::find_if(sets.begin(), sets.end(), [&](const Set& set) { return set._id == drawn; });
    return found != sets.end() ? *found : sets.front();
}

// Registers the recorded question with its subtitle and loads its clip; `done`
// runs once the load answered (at once without a link), whether a clip came or not.
void LoadQuestionSound(const std::string& soundLink, std::function<void()> done);

// The introduction: the recorded question with its subtitle when its clip is
// held, else the question text spoken in the voice, else nothing; then `done`.
// Waits are routines of the host.
void PlayIntroduction(engine::MonoBehaviour* host, const std::string& soundLink, const std::string& question,
                      const std::string& voice_name, std::function<void()> done);

// Stepwise routines of the card games, on the scaled clock (the pause menu
// holds them): `action` after `seconds`, or once `ready` holds.
engine::IEnumerator After(float seconds, std::function<void()> action);
engine::IEnumerator When(std::function<bool()> ready, std::function<void()> action);
// `apply` with a value going linearly from 0 to 1 over `seconds`, stepped every frame; then `done`.
engine::IEnumerator Fade(float seconds, std::function<void(float)> apply, std::function<void()> done);

// The home skip button leaves; with ending_effect the guide celebrates (with
// `celebration`) and endProcess runs at once, otherwise endProcess runs
// endDelay seconds later (a routine of the host).
void EndGame(engine::MonoBehaviour* host, bool ending_effect, float endDelay, std::function<void()> endProcess,
             TrainerCtrl::ResultType celebration = TrainerCtrl::ResultType::Fantastic);

} // namespace ActivityFrame
