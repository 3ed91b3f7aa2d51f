#pragma once
#include "games/quiz/word_walk/PlayerInfo.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace WordWalk {

class RankingItem;
class WordWalkManager;

// The end of a free-play race: my score, time, rank, questions and coin, the
// rankings by score and by time, and the menu and play-again buttons.
class ResultPanel : public engine::MonoBehaviour {
public:
    static constexpr std::size_t kRows = 3;
    static constexpr float kCoinPulse = 1.1f;

    engine::Ref<WordWalkManager> manager;                    // set in the scene
    engine::Ref<engine::Button> menuBtn;                     // set in the scene
    engine::Ref<engine::Button> resetBtn;                    // set in the scene
    engine::Ref<engine::GameObject> rayPaticle;              // set in the scene
    engine::Ref<engine::RectTransform> winFlagTrf;           // set in the scene
    engine::Ref<engine::RectTransform> loseFlagTrf;          // set in the scene
    engine::Ref<engine::Text> scoreText;                     // set in the scene
    engine::Ref<engine::Text> rankText;                      // set in the scene
    engine::Ref<engine::Text> timeText;                      // set in the scene
    engine::Ref<engine::Text> questionText;                  // set in the scene
    engine::Ref<engine::Text> coinText;                      // set in the scene
    std::array<engine::Ref<RankingItem>, kRows> bastScore{}; // set in the scene
    std::array<engine::Ref<RankingItem>, kRows> bastTime{};  // set in the scene
    engine::Ref<engine::Text> rankingText;                   // set in the scene

    void Show(const engine::OrderedMap<std::string, PlayerInfo>& players);
    void ProcessUI(const engine::OrderedMap<std::string, PlayerInfo>& players);

protected:
    void Start() override;

private:
    engine::IEnumerator PulseCoin();
};

} // namespace WordWalk
