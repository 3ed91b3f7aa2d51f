/*
 * Decides what a question shows by searching its type's registered name for a word.
 */
#include "games/quiz/word_walk/QuestionsData.h"

bool QuestionsData::ShowsImage() const { return engine::EnumName(question_type).find("image") != std::string::npos; }

bool QuestionsData::ShowsText() const { return engine::EnumName(question_type).find("text") != std::string::npos; }
