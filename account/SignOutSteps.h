#pragma once

// The first steps of every sign-out: the download cache and the lesson
// videos go, the social login signs out when it is in use, and the stored
// sign-in is cleared, keeping only the interface language. Callers add their
// own further steps.
namespace SignOutSteps {

void ForgetSignIn();

} // namespace SignOutSteps
