#pragma once
#include "backend/localization/ProcessText.h"

#include "engine/core/Event.h"

#include <memory>

// Gives the subtitle line the font of the subtitle language, following every
// change of that language on the scene's subtitle manager.
class SubTitleHandleText : public Localization::ProcessText {
public:
    void Initialize() override;
    void OnSubTitleChange();
    std::shared_ptr<engine::Font> GetFontByType(Localization::FontType type) override;

protected:
    void Start() override;
};
