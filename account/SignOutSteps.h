#pragma once

// The steps every sign-out shares, in this order: the download cache and the
// lesson videos go (RemoveDownloads); then the social login signs out when it
// is in use, and the stored sign-in is cleared, keeping only the interface
// language (ForgetSignIn). Callers put their own steps between and after them.
namespace SignOutSteps {

void RemoveDownloads();
void ForgetSignIn();

} // namespace SignOutSteps
