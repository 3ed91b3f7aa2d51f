#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"

#include <string>

namespace LiveClass {

// The countdown to a class's start on the local clock, "<will start in> mm:ss" (hours are not
// shown); it removes itself once the start has passed, leaving the text as it last was.
class TextDisplay : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> m_text;
    engine::DateTime startTime;

    void Setup(const std::string& time);

protected:
    void Update() override;

private:
    // Removes the component once the start has passed.
    void Refresh();
};

} // namespace LiveClass
