#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/text/EnumNames.h"

#include <cstdint>

// The rocket's animations; every key but None is an animator trigger of the same name.
enum class RocketAnimKey : std::int32_t { None = 0, Shuffle = 1, Hide = 2, Launch = 3, PreLaunch = 4, PreLaunchHide = 5 };
ENGINE_ENUM_NAMES(RocketAnimKey, {RocketAnimKey::None, "None"}, {RocketAnimKey::Shuffle, "Shuffle"},
                  {RocketAnimKey::Hide, "Hide"}, {RocketAnimKey::Launch, "Launch"},
                  {RocketAnimKey::PreLaunch, "PreLaunch"}, {RocketAnimKey::PreLaunchHide, "PreLaunchHide"})

// The rocket of the next-group button, driven by its object's animator.
class HomeRocket : public engine::MonoBehaviour {
public:
    // Plays the rocket sound; None returns the animator to its default state.
    void SetAnimate(RocketAnimKey key);
};
