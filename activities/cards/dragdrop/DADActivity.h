#pragma once
#include "activities/cards/dragdrop/DADGameData.h"
#include "activities/cards/dragdrop/DADRawGameData.h"
#include "activities/cards/dragdrop/RawGameStructure.h"

#include "activities/frame/GameActivity.h"

#include "learning/IActivity.h"

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class DADGameManager;
class RectMapperHandler;

// The drag-and-drop activity inside a video lesson: plays one set drawn from
// the whole answer by its sub_id_list, has the handler spawn the card slots
// and the manager load and build the board, asks the question, offers to ask
// it again, and ends the game as the lesson's games end. The answer is not
// narrowed to sub_id_list: an id without a set, or no id at all, plays the
// answer's first set.
class DADActivity : public ActivityFrame::GameFlow, public IActivityEvent {
public:
    engine::Ref<RectMapperHandler> rect;
    std::shared_ptr<DADGameData> tempData; // passed on, not used
    DADRawGameData dadGameData;
    engine::Ref<DADGameManager> DADManager;
    std::vector<RawGameStructure> gamedata;
    bool isCreatedRect = false;

    std::optional<std::string> CheckContent(const std::string& reply, const GameData& game) const override;
    void StartActivity(bool isStay) override { ActivityBehaviour::StartActivity(isStay); }
    void Init() override {}
    void OnStartEvent(std::int32_t index) override;
    void OnEndEvent(std::int32_t id) override;

    // The set in the manager's form, then the callback with it.
    void ConverttoOldStruc(const RawGameStructure& rawData, std::function<void(DADRawGameData)> callbackLiveData);
    // Subscribes the board and the question to the manager's readiness, once.
    void GameReady();
    void RepeatQuestion();
    void CompleteEvent();

    // The set played for an id list: the last set of the id at a position
    // drawn from [0, n), else the first set; sets is not empty.
    static const RawGameStructure& ChooseSet(const std::vector<RawGameStructure>& sets,
                                             const std::vector<std::string>& ids);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Prepare() override;
    void OnEnd() override;

private:
    // The answer's sets, or what makes the answer unplayable for the id list.
    std::variant<std::vector<RawGameStructure>, std::string> Checked(const std::string& reply,
                                                                     const std::vector<std::string>& ids) const;
    void PlayAnswer(const std::string& reply) override;
    void Play(const RawGameStructure& set);
    void StartGame(const RawGameStructure& set);
    void BuildBoard();
    // The recorded question (with its subtitle) or the spoken one; false with neither.
    bool AskQuestion(std::function<void()> done);

    bool readySubscribed_ = false;
};
