#pragma once
#include "seams/activities/TapSpriteSheet.h"
#include "seams/dictionary/DicPhoniceWordData.h"

#include "engine/json/JsonMapping.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

// The records of the picture dictionary's library: a category holds groups of
// word cards; the child's stars come as rows per word.

struct Dic_WordCard;

// A group of words, shown as a tag button.
struct Group_Word {
    std::string name;
    std::string name_ch; // shown in place of name when not empty
    std::vector<Dic_WordCard> words;
};

// The groups of a category, as the group request answers them.
struct Groups {
    std::vector<Group_Word> groups;
};

// One row of the child's stars in a category; `star` is an integer as text.
struct Dic_GetStar {
    std::string word_id;
    std::string word;
    std::string star;
};

// A category of the dictionary.
struct Dic_Category {
    std::string category;
    std::string category_cn; // shown in place of category when not empty
    std::string library_id;  // the key of the group, star and upsert requests
    std::string category_img;
    Groups groupsCategory; // filled from the group request when first opened

    // Copies the star rows onto the cards of every group: a card takes the
    // star of the last row naming its id; a row whose star is not a decimal
    // integer changes nothing; a card without a row keeps its star.
    void SetStars(const std::vector<Dic_GetStar>& rows);
};

// A word card of the dictionary.
struct Dic_WordCard {
    std::string en; // the label in the word list
    std::string th;
    std::string ch; // the translation under the headword
    std::string _id;
    std::string word; // the headword: shown, spoken and assessed
    std::string voice_name;
    std::string img_uri;
    std::string ani_uri; // a sprite sheet that animates on the word page
    bool isHasAnimation = false;
    std::int32_t columns = 1;
    std::int32_t rows = 1;
    std::int32_t frame_ms = 100;
    std::int32_t loop_count = -1; // -1 without end
    std::string sound_uri;        // empty: the headword by text-to-speech
    std::string bg_color;         // six or eight hexadecimal digits
    std::int32_t star = 0;
    std::vector<DicPhoniceWordData> phonicList;
    bool isSpecialType = false; // a button into the speaking game, not a word
    Dic_Category dic_Category;  // for a special card: the category it opens
};

// The picture animation of a word card, as the card displays derive it.
struct Dic_Img_Animation {
    bool isHasAnimation = false;
    std::string ani_uri;
    TapSpriteSheet tapSpriteSheet;

    // The card's animation, or the constructor values when it has none.
    static Dic_Img_Animation Of(const Dic_WordCard& card) {
        Dic_Img_Animation animation;
        if (!card.isHasAnimation) return animation;
        animation.isHasAnimation = true;
        animation.ani_uri = card.ani_uri;
        animation.tapSpriteSheet = {card.columns, card.rows, card.frame_ms, card.loop_count};
        return animation;
    }
};

inline void Dic_Category::SetStars(const std::vector<Dic_GetStar>& rows) {
    for (Group_Word& group : groupsCategory.groups)
        for (Dic_WordCard& card : group.words)
            for (const Dic_GetStar& row : rows) {
                if (row.word_id != card._id) continue;
                std::int32_t star = 0;
                const char* end = row.star.data() + row.star.size();
                auto [at, error] = std::from_chars(row.star.data(), end, star);
                if (error == std::errc() && at == end && !row.star.empty()) card.star = star;
            }
}

ENGINE_JSON(Group_Word, name, name_ch, words)
ENGINE_JSON(Groups, groups)
ENGINE_JSON(Dic_GetStar, word_id, word, star)
ENGINE_JSON(Dic_Category, category, category_cn, library_id, category_img, groupsCategory)
ENGINE_JSON(Dic_WordCard, en, th, ch, _id, word, voice_name, img_uri, ani_uri, isHasAnimation, columns, rows, frame_ms,
            loop_count, sound_uri, bg_color, star, phonicList, isSpecialType, dic_Category)
