#pragma once
#include "activities/cards/tapstory/TapStoryData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class GraphicRaycaster;
class Image;
class Sprite;
} // namespace engine

namespace TapStory {

class TapStoryClickItem;

// Runs a story page: loads its pictures and sounds, places its items, plays
// its introduction, then moves each tapped item's group on until no group has
// a tappable item left, and raises OnGameFinish half a second after the last.
class TapStoryManager : public Singleton<TapStoryManager> {
public:
    static constexpr const char* kItemTemplate = "GamePrefabs/TapStory/TapStoryContentItem";

    std::optional<TapStoryData> m_TapStoryData;
    engine::Event<> OnGameFinish; // the story is complete
    // Set in the scene: the items are created under the main background.
    engine::Ref<engine::Image> coverBackground;
    engine::Ref<engine::Image> mainBackground;
    bool isClickAble = false; // the page accepts taps
    std::vector<engine::Ref<TapStoryClickItem>> itemScriptList;
    std::int32_t clickItemLeftCount = 0; // groups still to finish
    engine::Ref<engine::GraphicRaycaster> canvasGraphicRaycaster;

    void Initiate(std::optional<TapStoryData> data);
    void LoadData();
    void doSpawnItem();
    engine::IEnumerator doStartGame();
    void UpdateImageGroup(std::int32_t group_id);
    void doCheck(std::int32_t group_id);
    bool CheckGroupIdClickLeft(std::int32_t group_id) const;
    void doEndGame();
    void doShowFingerAll(bool show);
    // Turns the page's touch receiver off while blocked.
    void SetRaycastBlock(bool block);
    // Runs the action after `delay` seconds on a routine of the page; at once for 0 or less.
    void Delay(float delay, std::function<void()> action);
    void BackToLearningPath();

    engine::OrderedMap<std::string, std::shared_ptr<engine::AudioClip>>& soundDict() { return _soundDict; }
    engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>>& imageDict() { return _imageDict; }

private:
    void OnLoaded();
    void OpenPage();
    engine::IEnumerator DelayRoutine(float delay, std::function<void()> action);

    engine::OrderedMap<std::string, std::shared_ptr<engine::AudioClip>> _soundDict;
    engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>> _imageDict;
    std::int32_t pendingLoads_ = 0;
};

} // namespace TapStory
