#pragma once
#include "activities/cards/dragdrop/DADGameData.h"
#include "activities/cards/dragdrop/DADRawGameData.h"
#include "activities/cards/dragdrop/RawGameStructure.h"

#include "learning/ActivityBehaviour.h"
#include "learning/IActivity.h"

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

class DADGameManager;
class RectMapperHandler;

// The drag-and-drop activity inside a video lesson: fetches the game's sets,
// plays one drawn from its sub_id_list, has the handler spawn the card slots
// and the manager load and build the board, asks the question, offers to ask
// it again, and ends the game as the lesson's games end.
class DADActivity : public ActivityBehaviour, public IActivityEvent {
public:
    engine::Ref<RectMapperHandler> rect;
    std::shared_ptr<DADGameData> tempData; // passed on, not used
    DADRawGameData dadGameData;
    engine::Ref<DADGameManager> DADManager;
    std::vector<RawGameStructure> gamedata;
    bool isCreatedRect = false;
    float endDelay = 3.0f;
    bool ending_effect = false;

    void Init(ActivityInfo activityInfo) override;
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

private:
    void Play(const RawGameStructure& set);
    void StartGame(const RawGameStructure& set);
    void BuildBoard();
    // The recorded question (with its subtitle) or the spoken one; false with neither.
    bool AskQuestion(std::function<void()> done);
    void EndProcess();

    bool readySubscribed_ = false;
};
