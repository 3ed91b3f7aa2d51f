#include "app/KeptMaster.h"

#include "backend/startup/VorlexMaster.h"

#include "engine/app/BuildSettings.h"
#include "engine/prefs/PlayerPrefs.h"

#include <string>

namespace vorlex {
namespace {

// The preference that holds the master bucket of the folder's last run.
constexpr const char* kLastMasterBucket = "RunMasterBucket";

} // namespace

void ForgetMasterOfOtherSettings() {
    const std::string bucket = engine::BuildSettings::GetString("master_bucket");
    if (engine::PlayerPrefs::GetString(kLastMasterBucket) == bucket) return;
    VorlexMaster::Forget();
    engine::PlayerPrefs::SetString(kLastMasterBucket, bucket);
    engine::PlayerPrefs::Save();
}

} // namespace vorlex
