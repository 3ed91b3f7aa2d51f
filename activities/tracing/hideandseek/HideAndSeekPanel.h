#pragma once
#include "activities/tracing/hideandseek/HideAndSeekGameData.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
}

namespace HideAndSeek {

class HideAndSeekManager;

// The hunt's play button in the playroom, offered once a day until the hunt
// is completed, and the daily record behind it.
class HideAndSeekPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kRecordName = "HideAndSeekGameData";
    static constexpr const char* kRecordFolder = "Resources/Save/";

    // Set in the scene.
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::GameObject> hintPanel;
    engine::Ref<engine::GameObject> inputBlocker;
    engine::Ref<HideAndSeekManager> hideAndSeekManager;

    // The introduction, the countdown, then the hunt.
    void PlayGame();
    // Marks today's hunt as completed.
    void SaveHideAndSeekData();
    void EndGameEnable();

    // Today at midnight, as the record keeps the day.
    static std::string Today();

protected:
    void Start() override;
};

} // namespace HideAndSeek
