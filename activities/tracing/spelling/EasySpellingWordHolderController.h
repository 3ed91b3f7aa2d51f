#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/EventInterfaces.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace MixAndMatch {

class EasySpellingGameManager;

// One slot of the word row: a shown letter, or a missing one that a letter
// card is dropped on.
class EasySpellingWordHolderController : public engine::MonoBehaviour,
                                         public engine::IDropHandler,
                                         public engine::IPointerEnterHandler,
                                         public engine::IPointerExitHandler {
public:
    std::int32_t wordIndex = 0;
    std::string word;
    bool isMissingWord = false;
    // Set on the template.
    engine::Ref<engine::Text> charText;
    engine::Ref<engine::Image> background;
    std::shared_ptr<engine::Sprite> holder;
    std::shared_ptr<engine::Sprite> display;
    engine::Ref<engine::Animator> animator;
    engine::Ref<EasySpellingGameManager> manager; // set by the word row that makes it

    void SetUp(std::int32_t index, const std::string& letter, std::int32_t fontSize, bool isMissing);
    void ShowAnswer(std::shared_ptr<engine::Sprite> sprite);
    void Effect();
    void OnHover();
    void OnLeave();
    std::int32_t GetMissingIndex() const { return isMissingWord ? wordIndex : -1; }
    const std::string& GetMissingWord() const { return word; }

    void OnDrop(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

} // namespace MixAndMatch
