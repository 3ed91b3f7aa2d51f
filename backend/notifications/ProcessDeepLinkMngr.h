#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

#include <string>

// Receives the links that open the app, at launch or while it runs, and
// keeps the last link and its command (the text after the first "?", up to
// any second "?") for the screens that act on it. The first one created is
// the shared instance; a later one does nothing.
class ProcessDeepLinkMngr : public engine::MonoBehaviour {
public:
    // The shared instance while its object lives.
    static ProcessDeepLinkMngr* Instance();

    std::string deeplinkURL;
    std::string deeplinkCMD;

    void onDeepLinkActivated(const std::string& url);

protected:
    void Awake() override;
};
