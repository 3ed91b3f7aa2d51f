#pragma once
#include "dictionary/records/SpeechLabTag.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <optional>
#include <string>
#include <vector>

namespace DicSpeaking {

// The speaking game's picker of word tags: the tags are fetched once per scene, each shown tag
// is a card whose tap starts its list with the tag's own word count.
class DictTagPopup : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> tagContent; // holds the cards
    engine::ObjectTemplate tagCard;            // a button with a child text "Name"

    void ShowTagPanel();
    void HideTagPanel();
    // The category record of a curriculum category id; an empty one without it.
    SpeechLab_Standard_Catagory GetCatagoryStandardLevel(const std::optional<std::string>& catagory_id) const;

    const std::vector<SpeechLab_Tag>& Tags() const { return tags_; }
    std::vector<SpeechLab_Standard_Catagory> catagories; // of the shown level

private:
    void Fill();

    std::vector<SpeechLab_Tag> tags_;
    bool asked_ = false;
};

} // namespace DicSpeaking
