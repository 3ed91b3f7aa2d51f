#pragma once
#include "seams/dictionary/SpeechLabTag.h"

#include "foundation/ui/PooledElement.h"

#include "engine/core/Ref.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <memory>

namespace SpeechLabAddOn {

// One tile of the tag library: the tag's cover and caption; a press plays a
// word set of the tag.
class SpLLibraryItemElement : public Assets::Scripts::PooledScrollList::PooledElement<SpeechLab_Tag> {
public:
    engine::Ref<engine::RawImage> img;     // set in the template
    engine::Ref<engine::Text> text;        // set in the template
    engine::Ref<engine::Button> selectBtn; // set in the template
    // The template's own picture, shown while a tile's tag has no cover.
    std::shared_ptr<engine::Texture2D> defaultCover;
    SpeechLab_Tag _data;

    SpeechLab_Tag Data() const override { return _data; }
    void Data(const SpeechLab_Tag& value) override;
    void Setup(const SpeechLab_Tag& value);
    void GoToLabGameByTagCategory();

protected:
    void Start() override;
};

} // namespace SpeechLabAddOn
