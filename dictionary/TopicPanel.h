#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

// A two-level title strip: the main level's text and, when opened, a second
// level after an arrow.
class TopicPanel : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Button> mainDicBtn;
    engine::Ref<engine::Text> mainTopic;
    engine::Ref<engine::Button> subTopicBtn;
    engine::Ref<engine::Text> subTopicTxt;
    engine::Ref<engine::GameObject> arrowImgForSecTopic;

    // The main text; the main button also plays "Click".
    void setupMainTopic(const std::string& txt);
    // Shows the second level with its text, and its arrow.
    void OpenSec(const std::string& dicTxt);
    // Hides the second level and its arrow.
    void CloseSec();
    void SoundOnClick();

protected:
    void Start() override;
};
