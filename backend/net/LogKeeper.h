#pragma once
#include "foundation/core/SingletonC.h"

#include <string>
#include <vector>

// Reports each download that failed to the server's client log, once per
// device: the addresses already reported are kept, in their storage form, in
// "TextureError" under "Resources/Save/". The REST client hands it the picture
// downloader's failed attempts.
class LogKeeper : public SingletonC<LogKeeper> {
public:
    // Reports the address unless its storage form was reported before.
    void Log(const std::string& link, const std::string& error);

    std::vector<std::string> list;

protected:
    void Initial() override;
};
