/*
 * Passes the request on to the LoadingPanel instance, using its Normal mode when showing.
 */
#include "school/WaitingCover.h"

#include "backend/scenes/LoadingPanel.h"

namespace WEXA {

void WaitingCover(bool show) {
    LoadingPanel* loading = LoadingPanel::Instance();
    if (!loading) return;
    if (show) loading->Show(true, LoadingPanel::Mode::Normal);
    else loading->Hide();
}

} // namespace WEXA
