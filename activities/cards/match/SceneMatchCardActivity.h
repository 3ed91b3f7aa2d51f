#pragma once
#include "activities/frame/SceneCardActivity.h"

// The match scene's own activity component: it creates the match template and
// hands it the activity, in home mode too.
class SceneMatchCardActivity : public SceneCardActivity {};
