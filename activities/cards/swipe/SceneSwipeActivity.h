#pragma once
#include "activities/frame/SceneCardActivity.h"

// The swipe scene's component: it always hands the activity on.
class SceneSwipeActivity : public SceneCardActivity {};
