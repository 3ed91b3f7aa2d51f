#pragma once
#include <string>
#include <string_view>

// What of a server answer may go to the log. Tokens and passwords never do.
namespace LogRedaction {

// The body as logged for a request to `url`: empty when the URL's path ends
// in one of the routes whose answer hands out a token;
// for a JSON body, the body with the text of every key naming a token, a
// password, a session key or a service key (a name ending in "_key", such as
// the speech service's subscription key) replaced by "[hidden]"; for a JSON
// text past the reader's depth or size bound, "[not logged: JSON text <why>]";
// any other text unchanged.
std::string LoggableBody(std::string_view url, const std::string& body);

// An error text ("<error description>\n<body>") with its body made loggable.
std::string LoggableReport(const std::string& report);

} // namespace LogRedaction
