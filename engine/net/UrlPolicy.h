#pragma once
#include <string>

namespace engine {

// The protocols a request to the URL may use, as libcurl names them. Every URL
// may reach http and https only, and content names its pictures, sounds and
// videos as such; a file: URL is the app's own only when it names a regular
// file (or one not there yet) inside the app's data folder, where its caches
// are, or its built-in resources: such a URL may use "file" and nothing else.
// A URL that may use none of its scheme (a file elsewhere, /dev/zero, an ftp:
// or data: URL) is logged as refused, naming its scheme, and then fails as an
// unsupported protocol.
std::string AllowedProtocols(const std::string& url);

} // namespace engine
