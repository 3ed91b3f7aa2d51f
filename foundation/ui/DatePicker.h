#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ScrollRectSnap.h"

#include <cstdint>
#include <vector>

namespace Quor {

// A month-and-year picker of two vertical snapping wheels whose first label is
// at the top, so step k shows the label at list position steps - 1 - k. The
// label on the selector is black, all others teal.
class DatePicker : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> monthObj;
    engine::Ref<engine::GameObject> yearObj;
    // The label templates placed in the wheels' content, and the templates
    // they were made from (the copies are made from these).
    engine::Ref<engine::Transform> tempMont;
    engine::Ref<engine::Transform> tempYear;
    engine::ObjectTemplate tempMontTemplate;
    engine::ObjectTemplate tempYearTemplate;
    int32_t MONTHCOUNT = 12;
    int32_t YEARCOUNT = 51;
    int32_t YEAROFFSET = -1;
    engine::Ref<Core::Component::ScrollRectSnap> monthSnapScript;
    engine::Ref<Core::Component::ScrollRectSnap> yearSnapScript;
    std::vector<engine::Ref<engine::Text>> monthTexts;
    std::vector<engine::Ref<engine::Text>> yearTexts;
    int32_t lastIndexMonth = -1;
    int32_t lastIndexYear = -1;

    // The first day of the chosen month, at midnight.
    engine::DateTime GetDate() const;
    // Fills both wheels with labels, glides them to this month and the year
    // before last, and starts highlighting.
    void Init();
    void SnapDateNow();
    void RegisterEvent();

protected:
    void Start() override;

private:
    engine::Text* AddLabel(const engine::ObjectTemplate& original, engine::Transform* placed, const std::string& text,
                           const std::string& name);
};

} // namespace Quor
