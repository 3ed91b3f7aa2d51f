#pragma once
#include "engine/core/MonoBehaviour.h"

#include <string>

// Shows on the image of its object the picture whose address is the
// translation of `url` in the current language.
class UILocalizationDownloadImage : public engine::MonoBehaviour {
public:
    std::string url; // a localisation key

protected:
    void Start() override;
};
