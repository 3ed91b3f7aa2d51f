#pragma once
#include "learning/HomeCellData.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Sprite;
class Transform;
} // namespace engine

// A lesson video to download: its address, its file name and its folder.
struct HomeVideoLink {
    std::string address;
    std::string name;
    std::string path;
};
// (level, unit, lesson, activity) of a lesson, with the videos it lacks.
using HomeVideoKey = std::array<std::int32_t, 4>;
using HomeVideoLinks = std::vector<std::pair<HomeVideoKey, std::vector<HomeVideoLink>>>;

// What the home page asks of the parts of the app that own the home scene,
// the cell-group animation and the video downloads. Each is set by the
// subsystem that owns it; an unset one does the plain thing noted beside it.
struct HomePageHooks {
    // Video downloads. The lesson videos of the group's cells not yet on the
    // device (unset: none); whether one of these lessons is downloading now
    // (unset: no); hand the lists to the downloader (unset: nothing).
    static inline std::function<HomeVideoLinks(const std::vector<HomeCellData>& cells)> missingVideos;
    static inline std::function<bool(const HomeVideoLinks& videos)> isAnyVideoDownloading;
    static inline std::function<void(const HomeVideoLinks& videos)> registerVideoList;
    // Makes sure the video waiting screen exists (unset: nothing).
    static inline std::function<void()> ensureWaitingScreen;
    // Switches off the home scene's main canvas while it is live (unset: nothing).
    static inline std::function<void()> hideHomeCanvas;

    // The cell-group animation. A tile's animator joins and leaves its list;
    // whether the group is playing in (unset: no) and its end; the smoke at a
    // transform; a tile finished its hide or show clip.
    static inline std::function<void(engine::Animator*)> registerAnimator;
    static inline std::function<void(engine::Animator*)> unregisterAnimator;
    static inline std::function<bool()> isPlayingIn;
    static inline std::function<void()> endPlayIn;
    static inline std::function<void(engine::Transform*)> playSmoke;
    static inline std::function<void()> hideDone;
    static inline std::function<void()> showDone;
    // Blocks input, plays the cells' show or hide animation and then runs the
    // callback (unset: the callback runs at once).
    static inline std::function<void(bool isShow, bool fromLeft, std::function<void()> callback)> changeGroupAnimation;
    // The next-group button's animator, for the group animation.
    static inline std::function<void(engine::Animator*)> nextButtonAnimator;

    // The home page header sets itself up (unset: nothing).
    static inline std::function<void()> setupHeader;
    // The next-group button page shows whether the topic passed (unset: nothing).
    static inline std::function<void(engine::GameObject* button, bool topicPassStandard)> initPageButton;

    // Shortcut tiles of the newer home page. The frame sprite of an index of
    // the topic frames (unset: none); whether a daily quest is open for the
    // destination (unset: no); the entries of the home menu carousel (unset:
    // nothing); jump to a destination with the tile's title (unset: nothing).
    static inline std::function<std::shared_ptr<engine::Sprite>(int index)> topicFrame;
    static inline std::function<bool(GameDirectorType type)> isDailyGameActive;
    static inline std::function<void(const std::vector<HomeMenuData>& entries)> setHomeMenuDatas;
    static inline std::function<void(GameDirectorType type, const std::string& title)> goTo;
};
