#pragma once
#include "activities/frame/GameActivity.h"

#include "learning/Deck.h"
#include "learning/IActivity.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace MixAndMatch {

class EasySpellingGameManager;

// Easy spelling played on a video lesson: the lesson's game template carries
// this component, which takes the decks of the active activity's first game,
// hands them to the game (the first deck plays) and ends the game with it;
// the video's own events change nothing here.
class MixandMatchController : public ActivityFrame::GameFlow, public IActivityEvent {
public:
    engine::Ref<EasySpellingGameManager> gameManager; // set on the template

    std::optional<std::string> CheckContent(const std::string& reply, const GameData& game) const override;

    using GameFlow::Init;
    void Init() override {}
    void OnStartEvent(std::int32_t) override {}
    void OnEndEvent(std::int32_t) override {}

protected:
    void Prepare() override;
    std::optional<GameData> PlayedGame() const override;
    bool CelebratesEnd() const override { return true; }
    void OnEnd() override;

private:
    // The decks of the answer, or what is faulty.
    static std::variant<std::vector<::Deck>, std::string> Decks(const std::string& reply);
    void PlayAnswer(const std::string& reply) override;

    engine::ListenerId overListener = 0;
};

} // namespace MixAndMatch
