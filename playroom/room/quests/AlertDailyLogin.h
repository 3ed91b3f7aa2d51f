#pragma once
#include "playroom/room/quests/UIDailyLogin.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zerezore3V::UIDaily {

// A badge of a quest button: its objects shown while something waits to be claimed.
class QuestBadge : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> activeObject;

    virtual void StartAlert();
    void StopAlert();
    // A quest that completes starts the alert.
    void OnQuestProgression(const std::string& id, std::int32_t count, bool isComplete);
};

// The login calendar's badge; it opens the calendar by itself once per run while a present waits.
class AlertDailyLogin : public QuestBadge {
public:
    static inline bool FirstTime = false;

    engine::Ref<UIDailyLogin> dailyLogin;

protected:
    void Start() override;
};

// The daily quests' badge, shown while a done daily quest waits for its claim; only with the
// characters' chat on.
class AlertQuest : public QuestBadge {
public:
    void StartAlert() override;

protected:
    void Start() override;
};

} // namespace Zerezore3V::UIDaily
