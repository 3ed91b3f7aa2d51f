#pragma once
#include "backend/startup/CategoryInfo.h"

#include "seams/activities/TapSpriteSheet.h"

#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ESL {

// A book as its cover shows it: the records of a category's shelf.
struct BookCoverData {
    std::string _id{};
    std::string created_at{};
    std::string updated_at{}; // the book's version: a change invalidates its cache
    std::string name{};
    std::string cover_uri{}; // a book without a cover is not shown
    std::string color{};     // hex colour of the frame and the title band (empty: white)
    std::int32_t age_min = 0;
    std::int32_t age_max = 0;
    std::int32_t read_count = 0;
    std::string description{};
    std::string tag{}; // "best seller", "suggested", "new" or empty
    std::string bgm_uri{};
};
ENGINE_JSON(BookCoverData, _id, created_at, updated_at, name, cover_uri, color, age_min, age_max, read_count,
            description, tag, bgm_uri)

// A picture over a page, placed by percentages of the page.
struct BookSticker {
    std::string _id{};
    std::string img_uri{};
    std::string startX{};
    std::string startY{};
    std::string endX{};
    std::string endY{};
    bool is_sprite_sheet = false;
    TapSpriteSheet sprite_sheet_data{};
};
ENGINE_JSON(BookSticker, _id, img_uri, startX, startY, endX, endY, is_sprite_sheet, sprite_sheet_data)

struct BookPage {
    std::string img_uri{};
    std::string sound_uri{}; // empty: no narration
    std::string text{};      // also the reference of the read-aloud check
    std::vector<BookSticker> stickers{};
};
ENGINE_JSON(BookPage, img_uri, sound_uri, text, stickers)

// A whole book: its cover record with the pages.
struct BookInfo : BookCoverData {
    std::vector<BookPage> pages{};
};
ENGINE_JSON_DERIVED(BookInfo, BookCoverData, pages)

// A category of the library and its books, in shelf order.
struct BookCategory : CategoryInfo {
    std::vector<BookCoverData> books{};
};
ENGINE_JSON_DERIVED(BookCategory, CategoryInfo, books)

} // namespace ESL
