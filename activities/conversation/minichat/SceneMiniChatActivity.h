#pragma once
#include "learning/ActivityBehaviour.h"

// The mini-chat scene's activity component: it creates the mini-chat game's
// template, whose own activity loads and plays the game; starting and ending
// belong to that activity.
class SceneMiniChatActivity : public ActivityBehaviour {};
