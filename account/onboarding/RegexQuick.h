#pragma once
#include <string>

// The text rules of the sign-in pages.
namespace RegexQuick {

// True when some line of the text holds four or more characters (counted as
// the platform counts them, in UTF-16 units).
bool IsValidMinMaxChar(const std::string& word);
// True when the whole text is one bare mail address: local part, "@" and
// domain, with no display name, angle brackets or surrounding white space.
bool IsValidEmail(const std::string& source);

} // namespace RegexQuick
