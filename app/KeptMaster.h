#pragma once

namespace vorlex {

// A data folder kept from a run against other services (the stand-in of an earlier run, on
// another port) still holds the master configuration that run fetched, and its addresses take
// the place of the settings' until the start-up fetches the master again, which a run that
// starts in a later scene never does. The folder remembers the master bucket of the run that
// used it last; before the first scene, a run with another bucket drops the kept copy, so
// that it talks to the services its own settings name.
void ForgetMasterOfOtherSettings();

} // namespace vorlex
