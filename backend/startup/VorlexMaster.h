#pragma once
#include "backend/startup/VorlexMasterData.h"

#include "engine/core/Task.h"

#include <optional>

// The master configuration of this run: fetched once at start as
// "vorlex_master.json" from the bucket of the `master_bucket` setting and
// kept as received under the preference "VorlexMaster".
//
// A fetch that fails (no answer, an error status, a body that is not a master
// object) keeps the stored copy and the master of the last good fetch.
class VorlexMaster {
public:
    // True when master data is present afterwards.
    static engine::Task<bool> Init();
    // The master of this run; before the first fetch, the copy of the previous run.
    static std::optional<VorlexMasterData> Master();
    // Drops the stored copy and the master of this run.
    static void Forget();
};
