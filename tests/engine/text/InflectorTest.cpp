/*
 * Checks English plural and singular forms from a table of word pairs, plus empty input. Both
 * functions must recognise a word that already has the requested form, so that calling them twice
 * does no harm.
 */
#include <gtest/gtest.h>

#include "engine/text/Inflector.h"

namespace {

struct Noun {
    const char* singular;
    const char* plural;
};

// Each row both ways, and each form kept when it is asked for again.
TEST(InflectorTest, SingularAndPluralOfTheTable) {
    // The pairs mix regular endings, spelling changes, irregular words and words with a single
    // form. Near neighbours guard against rules that are too broad: leaf becomes leaves but roof
    // becomes roofs, and cherry becomes cherries but toy becomes toys.
    const Noun nouns[] = {
        {"apple", "apples"},
        {"banana", "bananas"},
        {"orange", "oranges"},
        {"glass", "glasses"},
        {"box", "boxes"},
        {"peach", "peaches"},
        {"dish", "dishes"},
        {"bus", "buses"},
        {"quiz", "quizzes"},
        {"cherry", "cherries"},
        {"toy", "toys"},
        {"house", "houses"},
        {"shoe", "shoes"},
        {"tomato", "tomatoes"},
        {"knife", "knives"},
        {"leaf", "leaves"},
        {"roof", "roofs"},
        {"child", "children"},
        {"mouse", "mice"},
        {"foot", "feet"},
        {"sheep", "sheep"},
        {"fish", "fish"},
        {"ice cream", "ice creams"},
        {"Apple", "Apples"},
        {"candy", "candies"},
        {"key", "keys"},
        {"size", "sizes"},
    };
    for (const Noun& noun : nouns) {
        EXPECT_EQ(engine::Plural(noun.singular), noun.plural) << noun.singular;
        EXPECT_EQ(engine::Plural(noun.plural), noun.plural) << noun.plural;
        EXPECT_EQ(engine::Singular(noun.plural), noun.singular) << noun.plural;
        EXPECT_EQ(engine::Singular(noun.singular), noun.singular) << noun.singular;
    }
}

TEST(InflectorTest, EmptyTextStaysEmpty) {
    EXPECT_EQ(engine::Plural(""), "");
    // With a trailing space there is no last word to change, so the text comes back whole, space
    // included.
    EXPECT_EQ(engine::Singular("ice "), "ice ");
}

} // namespace
