#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Button;
}

// The bottom tab bar: shows, hides and fades its buttons; what a button does
// is wired by the scene.
class TabMenu : public engine::MonoBehaviour {
public:
    enum class BUTTONNAME { home = 0, hashtag = 1, camera = 2, none = 3, none2 = 4 };

    std::vector<engine::Ref<engine::Button>> buttonList;

    engine::Button* GetButton(BUTTONNAME btn) const;
    // Fades the button's canvas group fully in or out; it catches pointers only while visible.
    void VisibleButton(BUTTONNAME btn, bool isVisibla);
    void ActiveButton(BUTTONNAME btn, bool isActive);
};
