#pragma once
#include "engine/app/SystemLanguage.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Text;
}

// Shows a text of its own for the current interface language. An entry may
// instead keep the text shown before with one placeholder key replaced.
class UISwitchText : public engine::MonoBehaviour {
public:
    struct Replce {
        std::string key;
        std::string value;
    };
    struct Data {
        engine::SystemLanguage lang = engine::SystemLanguage::English;
        std::string value;
        std::vector<Replce> replces;
    };

    // The name of the current interface language. The localisation service
    // lives above the foundation and fills this in while it runs; while it is
    // empty no entry matches.
    static inline std::function<std::string()> currentLanguageName;

    std::vector<Data> datas;
    engine::Ref<engine::Text> uiText;

    void Refresh();

protected:
    void Start() override { Refresh(); }
};
