#pragma once
#include "games/quiz/word_walk/QuestionsData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace WordWalk {

// One category of the room's category picker: its picture (loaded from its
// address), its name, and a highlight that fades in while it is chosen.
class CategorySelectItem : public engine::MonoBehaviour {
public:
    using Callback = std::function<void(CategorySelectItem&, const GameCategory::Data&)>;
    static constexpr float kFade = 0.1f;
    static constexpr const char* kLoaderPrefix = "Loader:";

    std::vector<engine::Ref<engine::Graphic>> graphicSelect;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> loadingBtn;
    engine::Ref<engine::Text> textComponent;
    engine::Ref<engine::Button> m_btn;

    std::string Text() const { return textComponent ? textComponent->text() : std::string(); }
    void Text(const std::string& value);
    bool IsOn() const { return isOn; }
    void IsOn(bool value);

    // Shows the category, loads its picture and tells `callback` every click, after the row turns over.
    void Setup(const GameCategory::Data& data, Callback callback);
    // Fades the highlight in or out, whatever the game's time scale.
    void PlayEffect();

protected:
    void OnEnable() override { PlayEffect(); }
    void OnDestroy() override;

private:
    bool isOn = false;
    engine::Ref<engine::GameObject> loader_; // the scene's placeholder while the picture loads
};

} // namespace WordWalk
