#pragma once
#include "activities/cards/whackamole/WhackAMoleState.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace WhackAMole {

class HoleController;
class WhackAMoleBonusPanelController;

// Runs the whack-a-mole game: five levels of rising pace against one clock.
// Holes open on the board, moles rise out of them; tapped gem moles send
// their gems to the counter and count toward the level's goal. When the time
// is up (or level 5's goal is met) the holes close and the completed gems are
// paid as jewels before EndGameAction runs.
class WhackAMoleManager : public WhackAMoleState {
public:
    using Action = std::function<void()>;

    // The float parameter of the loading animator.
    static constexpr const char* Process = "Process";

    std::int32_t current_level = 1; // 6 and above: the game is over
    std::int32_t level_index = -1;  // the content level of the music and background
    bool isEnd = false;
    float timer = 0.0f;
    float timer_limit = 15.0f;
    float interval_spawn_time = 1.0f;
    float next_spawn_time = 0.0f;
    float mole_show_time = 2.0f;
    std::int32_t start_gem_rate = 0;
    std::int32_t current_gem_rate = 0;
    std::int32_t current_level_hole_start_index = 0;
    std::int32_t current_level_mole_unlock = 4;
    std::int32_t current_level_mole_pass = 0;
    std::int32_t current_level_spawn_mole = 1;
    float interval_spawn_time_base = 2.0f;
    float mole_show_time_base = 2.0f;
    std::int32_t current_level_mole_pass_base = 1;
    std::int32_t current_level_spawn_mole_base = 1;
    std::int32_t start_gem_rate_base = 2;
    std::int32_t current_mole_collect = 0;
    std::vector<engine::Ref<HoleController>> mole_list;
    bool isInstant = false;
    std::optional<bool> isCustomHasNormalMole;
    std::vector<std::int32_t> customGemIndexList;
    std::vector<std::int32_t> customNormalIndexList;
    Action EndGameAction;

    // Set in the scene.
    std::vector<engine::Ref<engine::Transform>> hole_list;
    engine::Ref<WhackAMoleBonusPanelController> bonus_WhackAMoleBonusPanelController;
    engine::Ref<engine::Button> continue_Button;
    engine::Ref<engine::Image> mainBackground;
    engine::Ref<engine::GameObject> whitePanel;
    engine::Ref<engine::Image> countdown_Image;
    engine::Ref<engine::GameObject> level_Container;
    engine::Ref<engine::GameObject> level_Container_Chinese;
    std::vector<engine::Ref<engine::Image>> level_Images;
    std::vector<engine::Ref<engine::Image>> level_Images_Chinese;
    std::vector<SpriteRef> level_Sprites; // sprite i shows the number i
    std::vector<SpriteRef> level_Sprites_Chinese;
    engine::Ref<engine::Animator> loading_Animator;
    std::vector<Clip> soundDefault;

    // Content mode: loads the set's media, then DataSetting.
    void LoadData(WhackAMoleData data);
    void DataSetting();
    // Instant mode: the game with the holes' built-in moles.
    void Init();

    void GenerateLevel(Action callback);
    void InitLevel();
    void AddMole();
    void AddGem();
    void EndGameProcess();
    void EndGameReward(bool isDelay);
    void PlayBGM();
    void SetupBackground();

    // For a host screen that lets the child play while a download runs.
    void SetDownloadProcess(float percent);
    void InitContinueButton(Action callback);
    void ShowContinueButton();
    void HideContinueButton();

    void ShowBonusStartPanel();
    void ShowBonusEndPanel();
    void HideBonusPanel();

    // Runs the callback after t seconds of game time.
    void Delay(float t, Action callback);

protected:
    void Awake() override;
    void Update() override;

private:
    void SetLevelParameters();
    void PlayIntroduction();
    float ParsedTimerLimit() const;
    void StartCountDown(Action started);
    void UpdateLevelBadge();
    void UpdateCountdown();
    bool Chinese() const;
    bool AnyHoleBusy() const;
    engine::IEnumerator WaitHolesFree(Action callback);
    engine::IEnumerator DelayRoutine(float t, Action callback);
    engine::IEnumerator SpawnRoutine();
    engine::IEnumerator InstantStart();
    engine::IEnumerator EndReward(bool isDelay);
    std::int32_t ChooseMole(bool gem);
    std::int32_t InstantMole(bool gem);
    void BuildMoleIndexLists();
    void PlayMusic(const Clip& clip, float volume);
    void LoadMedia(std::function<void()> loaded);
    void SetExitToHome();
};

} // namespace WhackAMole
