#pragma once
#include "speechscreens/lab/DicVovodeGameSeam.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
}

// The speaking game's result of one spoken word: the child's recording is uploaded into the
// game's speech-word record first, then the word shows with its phoneme groups each in the
// colour of its score, the total counting up from 0 % with its gauge, the coins speaking earns
// and one row per group. Once the panels have slid in, the game offers the next word.
class SpeechLabResultWord : public engine::MonoBehaviour {
public:
    using PhoneMainData = DicVovodeGame::PhoneMainData;

    engine::Ref<engine::RectTransform> leftPanel, rightPanel;
    engine::Ref<engine::Animator> startAnim; // float "value", trigger "Start"
    engine::Ref<engine::Image> piScoreImg;   // the radial gauge
    engine::Ref<engine::Text> scoreTxt;
    engine::Ref<engine::Text> wordTextL, phonicTxtL, wordTextR, phonicTxtR;
    engine::Ref<engine::Button> repeatSpeakBtnEng;
    engine::Ref<engine::Transform> itemParent; // holds the phoneme rows
    engine::ObjectTemplate itempf;             // a phoneme row carrying SpLResultItem
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::RectTransform> piTransform;
    engine::Ref<engine::GameObject> rewardObject;
    int currentUpdateCount = 0;
    int targetCount = 0;
    std::vector<engine::Ref<engine::GameObject>> activeItem;

    // Uploads the word, then builds and shows the view (a task of the view's own).
    // `catagoryName` is the name of the curriculum step's category, empty without one.
    engine::Task<void> Setup(PhoneMainData data, std::string catagoryName);
    // Active panels slide out, then the view is hidden.
    void Hide();
    void Reset();
    // One row has finished counting; after the last the game offers the next word.
    void UpdateItemPercentFinish();

    // Ten different symbols of A-Z, a-z and 0-9 in random order.
    static std::string CreateID();
    // The phoneme groups joined by small dashes, a plain blank between words, each group in
    // the colour of its score.
    static std::string PhonemeLine(const PhoneMainData& data);

protected:
    void Start() override;

private:
    engine::Task<void> UploadAndBuild(PhoneMainData data, std::string catagoryName);
    void Build(const PhoneMainData& data);
    void SlideIn(int resultScore);
};
