/*
 * Replaces the inherited group show, passing EndPlayIn along with the flags.
 */
#include "home/newhome/NewHomePageLayoutController.h"

void NewHomePageLayoutController::ProcessGroupAnimation() { ChangeGroupAnimation(true, true, &EndPlayIn, false); }
