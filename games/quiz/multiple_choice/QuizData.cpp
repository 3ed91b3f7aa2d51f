/*
 * Wraps the picture link in a list, empty without a picture.
 */
#include "games/quiz/multiple_choice/QuizData.h"

namespace Quiz {

std::vector<std::string> Question::GetURI() const {
    if (!HasPicture()) return {};
    return {question_url};
}

} // namespace Quiz
