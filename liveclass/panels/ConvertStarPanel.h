#pragma once
#include "liveclass/control/SubmitPanel.h"

#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Animator;
class Button;
class Text;
} // namespace engine

namespace LiveClass {

// At the end of a class: every ten stars become a gem. The stars are taken off and the gems
// credited at once, while the texts count from the stars before and no gems to the stars left
// and the gems gained over kCountSeconds.
class ConvertStarPanel : public SubmitPanel {
public:
    static constexpr std::int32_t CONVERTRATE = 10;
    static constexpr float kCountSeconds = 4.0f;
    static constexpr const char* kIsPlay = "IsPlay";

    engine::Ref<engine::Text> starText;
    engine::Ref<engine::Text> gemText;
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Animator> anim;
    std::int32_t starNumA = 0;
    std::int32_t starNumB = 0;
    std::int32_t gemNumA = 0;
    std::int32_t gemNumB = 0;

    using SubmitPanel::Show;
    void Show() override;
    void Setup();
    void AnimationProcess(float prg);

protected:
    void Start() override;
};

} // namespace LiveClass
