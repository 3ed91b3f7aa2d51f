#pragma once

namespace WEXA {

// Shows or hides the waiting cover (the loading panel) over a request of the school screens;
// nothing while there is no cover.
void WaitingCover(bool show);

} // namespace WEXA
