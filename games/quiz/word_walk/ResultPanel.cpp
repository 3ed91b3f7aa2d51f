/*
 * Fills the end-of-race panel from the map of players. Show finds the local player by name, sets
 * the flags, total, time, rank and coin from that record, then passes the same map to ProcessUI
 * for the two ranking lists. Both rank through sorted lists of pointers, so the map itself keeps
 * its order. The buttons wired in Start reload the race scene, and a static flag on the manager
 * sets play-again apart from the menu.
 */
#include "games/quiz/word_walk/ResultPanel.h"
#include "games/quiz/word_walk/RaceClock.h"
#include "games/quiz/word_walk/RankingItem.h"
#include "games/quiz/word_walk/WordWalkManager.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "foundation/utility/StringExtensions.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <vector>

namespace WordWalk {
namespace {

constexpr engine::Vector2 kFlagAt{0.0f, 128.0f};
constexpr float kPulseDelay = 1.0f;
constexpr float kPulseHalf = 0.5f;

void Reload() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::WordWalkAbout3D);
}

// The pointers lead into the caller's map, so a list is valid only while that map lives unchanged;
// here each list is dropped before its caller returns.
std::vector<const PlayerInfo*> Players(const engine::OrderedMap<std::string, PlayerInfo>& players) {
    std::vector<const PlayerInfo*> list;
    for (const auto& [name, player] : players) list.push_back(&player);
    return list;
}

std::vector<const PlayerInfo*> ByScore(const engine::OrderedMap<std::string, PlayerInfo>& players) {
    auto list = Players(players);
    // Highest score first; a stable sort keeps equal scores in map order, so 5, 8, 5 becomes 8,
    // the first 5, then the second.
    std::stable_sort(list.begin(), list.end(),
                     [](const PlayerInfo* a, const PlayerInfo* b) { return a->score > b->score; });
    return list;
}

} // namespace

void ResultPanel::Start() {
    if (menuBtn) menuBtn->onClick().AddListener(this, [] { Reload(); });
    if (resetBtn)
        resetBtn->onClick().AddListener(this, [] {
            // Set before the reload, and static, so the choice doesn't depend on this panel
            // surviving the scene change.
            WordWalkManager::tryAgain = true;
            Reload();
        });
}

void ResultPanel::Show(const engine::OrderedMap<std::string, PlayerInfo>& players) {
    gameObject()->SetActive(true);
    auto found = players.find(VorlexNetworkManager::Username());
    // A copy, with a default record standing in when the local name isn't in the map, so the lines
    // below need no further check.
    const PlayerInfo me = found != players.end() ? found->second : PlayerInfo{};
    if (rayPaticle) rayPaticle->SetActive(me.isWin);
    if (winFlagTrf) {
        winFlagTrf->gameObject()->SetActive(me.isWin);
        winFlagTrf->anchoredPosition(kFlagAt);
    }
    if (loseFlagTrf) {
        loseFlagTrf->gameObject()->SetActive(!me.isWin);
        loseFlagTrf->anchoredPosition(kFlagAt);
    }
    if (resetBtn) resetBtn->gameObject()->SetActive(true);
    std::int32_t total = 0;
    // The shown total is summed from the results, while the rank further down compares the
    // players' score fields.
    for (const ResultData& result : me.gameResults) total += result.score;
    if (scoreText) scoreText->text(std::to_string(total));
    if (timeText) timeText->text(ClockText(static_cast<std::int64_t>(me.tick)));
    const auto ranked = ByScore(players);
    const auto mine = std::find_if(ranked.begin(), ranked.end(),
                                   [&](const PlayerInfo* each) { return each->username == me.username; });
    // The iterator distance counts from 0, so the player in second place has distance 1 and gets
    // rank 2.
    if (rankText) rankText->text(StringExtensions::AddOrdinal(static_cast<std::int32_t>(mine - ranked.begin()) + 1));
    const bool timed = manager && manager->IsLimitTime();
    if (questionText) {
        questionText->gameObject()->SetActive(timed);
        if (manager) questionText->text(std::to_string(me.Index()) + "/" + std::to_string(manager->QuestionCount()));
    }
    if (coinText) {
        coinText->text(me.isWin ? "+1" : "0");
        // Started only inside this check because PulseCoin uses coinText without testing it.
        StartCoroutine(PulseCoin());
    }
    ProcessUI(players);
}

engine::IEnumerator ResultPanel::PulseCoin() {
    co_await engine::WaitForSeconds(kPulseDelay);
    engine::Transform* coin = coinText->transform();
    for (float passed = 0.0f; passed < 2.0f * kPulseHalf; passed += engine::Time::deltaTime()) {
        // A triangle wave: t climbs from 0 to 1 in the first half and falls back in the second. At
        // 0.25 s t is 0.5 and the scale 1.05, at 0.5 s the scale peaks at 1.1, and at 0.75 s it is
        // 1.05 again.
        const float t = passed < kPulseHalf ? passed / kPulseHalf : 2.0f - passed / kPulseHalf;
        const float scale = 1.0f + (kCoinPulse - 1.0f) * t;
        coin->localScale({scale, scale, scale});
        co_await engine::NextFrame{};
    }
    // The last frame of the loop rarely lands exactly on the end, so the plain scale is set
    // outright.
    coin->localScale({1.0f, 1.0f, 1.0f});
}

void ResultPanel::ProcessUI(const engine::OrderedMap<std::string, PlayerInfo>& players) {
    const auto byScore = ByScore(players);
    auto byTime = Players(players);
    // Players without a time (all bits set) sort last by themselves.
    std::stable_sort(byTime.begin(), byTime.end(),
                     [](const PlayerInfo* a, const PlayerInfo* b) { return a->tick < b->tick; });
    const std::string me = VorlexNetworkManager::Username();
    std::size_t myRow = 0;
    for (std::size_t row = 0; row < kRows; ++row) {
        if (bastScore[row]) {
            // Rows beyond the number of players are hidden: with two players the third row goes
            // dark, and the size check also guards the indexing below.
            bastScore[row]->gameObject()->SetActive(row < byScore.size());
            if (row < byScore.size()) {
                bastScore[row]->SetBastScore(*byScore[row]);
                if (byScore[row]->username == me) myRow = row;
            }
        }
        if (bastTime[row]) {
            bastTime[row]->gameObject()->SetActive(row < byTime.size());
            if (row < byTime.size()) bastTime[row]->SetBastTime(*byTime[row]);
        }
    }
    if (rankingText) rankingText->text(std::to_string(myRow + 1) + "/" + std::to_string(players.size()));
}

} // namespace WordWalk
