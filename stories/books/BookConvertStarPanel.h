#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>

namespace engine {
class Animator;
class Button;
class Text;
} // namespace engine

namespace ESL {

class BookController;

// At the end of a book with ten stars or more: every ten stars of the visit
// become one gem. The converted stars are taken and the gems credited at
// once; the texts count from the stars before and no gems to what is left
// and gained over kCountSeconds.
class BookConvertStarPanel : public engine::MonoBehaviour {
public:
    static constexpr std::int32_t kConvertRate = 10;
    static constexpr float kCountSeconds = 4.0f;
    static constexpr const char* kIsPlay = "IsPlay";

    engine::Ref<engine::Text> starText;
    engine::Ref<engine::Text> gemText;
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Animator> anim;
    engine::Ref<BookController> bc;
    std::int32_t starNumA = 0;
    std::int32_t starNumB = 0;
    std::int32_t gemNumA = 0;
    std::int32_t gemNumB = 0;
    // Raised once the child confirms, after the continuation.
    engine::Event<> OnSubmit;
    std::function<void()> onEndEvent;

    // Shows the panel and converts; `callback` runs when it closes.
    virtual void Show(std::function<void()> callback);
    virtual void Show() { Show(std::function<void()>{}); }
    virtual void Hide();
    void Setup();
    void AnimationProcess(float prg);

protected:
    void Start() override;
};

} // namespace ESL
