/*
 * Clears what a signed-in user leaves on the device, the files on disk and the stored player data.
 */
#include "account/SignOutSteps.h"

#include "account/FacebookManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/Services.h"
#include "learning/ActivityDataManager.h"

#include "engine/platform/SocialLogin.h"

#include <string>

namespace SignOutSteps {

void RemoveDownloads() {
    DownloadFuntion::RemoveSave();
    Quor::Services::DeleteDirectory(ActivityDataManager::GetVideoSavePath());
}

void ForgetSignIn() {
    // Read before Reset clears it, then written back. The token test below also needs the stored
    // value, so the logout comes before Reset.
    const std::string language = LocalDataPlayer::Localization();
    if (!LocalDataPlayer::FBToken().empty() && engine::SocialLogin::IsInitialized() && engine::SocialLogin::IsLoggedIn())
        FacebookManager::Instance()->FacebookLogout();
    LocalDataPlayer::Reset();
    LocalDataPlayer::Localization(language);
}

} // namespace SignOutSteps
