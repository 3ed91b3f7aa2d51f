#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace LiveClass {

// One member of the classroom's member list: the member's name and user id.
class LiveUserItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> userNameText;
    std::string userId;

    std::string UserNameText() const { return userNameText ? userNameText->text() : std::string(); }
    void UserNameText(const std::string& value) {
        if (userNameText) userNameText->text(value);
    }
    const std::string& UserId() const { return userId; }
    void UserId(const std::string& value) { userId = value; }
};

} // namespace LiveClass
