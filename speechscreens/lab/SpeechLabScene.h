#pragma once
#include "learning/ActivityBehaviour.h"

#include "engine/core/Scene.h"

namespace SpeechLabAddOn {

// The game of the "SpeechLab" scene: it opens the speech-lab panel over the
// scene, lets the back button close it, and ends the activity once it has closed
// after its set's last word (closed before, it leaves for home).
class SpeechLabActivity : public ActivityBehaviour {
public:
    void Init(ActivityInfo activityInfo) override;
};

} // namespace SpeechLabAddOn

// The "SpeechLab" scene: its canvas and the activity that opens the panel.
namespace SpeechLabScene {

void Build(engine::Scene scene);

} // namespace SpeechLabScene
