#pragma once
#include "seams/dictionary/DicPhonicsData.h"
#include "seams/dictionary/SpeechLabTag.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Sprite;
}
namespace SpeechLeb {
class SpeechLebGamePanel;
}

namespace DicSpeaking {

// One card of the picker: a word tag, a category of a curriculum level or a word found by the
// search. Its button starts the card's list in the speaking game.
class DictTagDisplay : public engine::MonoBehaviour {
public:
    static constexpr int kStandardAmount = 10;

    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Image> spriteImg;
    engine::Ref<engine::Button> selectBtn;
    std::string playSfx = "Click";
    engine::Ref<SpeechLeb::SpeechLebGamePanel> gamePanel;

    std::optional<SpeechLab_Tag> dictCategory;
    std::string standard_id, level_id, catagory_id;
    std::optional<DicPhonicsData> dictWord;

    void SetupDisplay(const SpeechLab_Tag& tag);
    void SetupDisplayStandard(const std::string& standardId, const std::string& levelId,
                              const SpeechLab_Standard_Catagory& catagory);
    void SetupDisplay(const DicPhonicsData& word);
    // Starts the card's list, asks for the list's word record and hides the picker.
    void GoToLabGameByTagCategory();

protected:
    void Start() override;

private:
    void Fill(const std::string& text, const std::string& picture);
    void ShowPicture(const std::string& address, std::shared_ptr<engine::Sprite> sprite);
};

} // namespace DicSpeaking
