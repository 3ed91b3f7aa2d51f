#pragma once
#include "tests/backend/RequestFixture.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

// The REST client and the books' pictures and narrations on a loopback server, a data
// folder, and frames stepped until the server's answers are in.
class BookFixture : public backend_testing::RequestFixture {
protected:
    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }
    std::size_t Hits(const std::string& path) const;
    bool Pump(const std::function<bool()>& condition, int frames = 3000);
    // A file under the data folder, with its folders, holding `text`.
    std::filesystem::path PutFile(const std::string& relative, const std::string& text = "keep");
    // A PNG picture of the given size as the server sends it.
    static std::string Png(int width = 4, int height = 2);
};

namespace ESL {
class BookController;
}

// The library scene as the app builds it, its categories, covers and pages from the loopback server:
// pictures under "/books/", narrations as WAV files.
class BookSceneFixture : public BookFixture {
protected:
    BookSceneFixture();
    // Builds the scene on the category list's answer and lets it start.
    void Library(const std::string& categories = "[]");

    ESL::BookController* controller = nullptr;
};
