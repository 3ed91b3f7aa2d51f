#pragma once
#include "foundation/core/Singleton.h"

#include <cstdint>

// The game's target frame rate: 60 frames per second, or 30 in the save mode
// of the settings page. The choice is kept in the preference "FrameRate"
// (the player record's FrameRate, default 60) and applied before the first
// frame of every scene that has one.
class OptimizeSetting : public Singleton<OptimizeSetting> {
public:
    static constexpr int32_t kNormalFrameRate = 60;
    static constexpr int32_t kSaveModeFrameRate = 30;

    // The engine's target; setting it also stores the choice.
    int32_t FrameRate() const;
    void FrameRate(int32_t value);
    bool SaveMode() const { return FrameRate() == kSaveModeFrameRate; }
    void SaveMode(bool value) { FrameRate(value ? kSaveModeFrameRate : kNormalFrameRate); }

    // The stored choice, 60 when none was made.
    static int32_t StoredFrameRate();

protected:
    void Awake() override;
    void Start() override;
};
