#pragma once
#include <string>
#include <vector>

namespace standin {

// The lower-case words of a text as the speech service hears them, without punctuation
// ("Look, this is red." gives look, this, is, red).
std::vector<std::string> SpokenWords(const std::string& text);

} // namespace standin
