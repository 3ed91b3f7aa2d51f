#pragma once
#include "engine/core/PerEngine.h"

#include <functional>

// The word page of the dictionary. The dictionary fills these when it is
// built; unset, a caller has nothing to open.
struct DictWordManager {
    // In the home scene, opens the word page of the active home cell's tag.
    static inline std::function<void()> ProgressRedirectData;
};

// A new engine starts with this seam as the program started.
inline const engine::PerEngineStatics dictWordManagerStatics(DictWordManager::ProgressRedirectData);
