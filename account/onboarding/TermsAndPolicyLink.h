#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// Two buttons that open the terms and the privacy-policy web pages in the
// system browser, each behind the parent gate.
class TermsAndPolicyLink : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> terms_btn;
    engine::Ref<engine::Button> policy_btn;

protected:
    void Start() override;
};
