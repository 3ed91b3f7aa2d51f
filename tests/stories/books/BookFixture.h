#pragma once
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

// A data folder, a loopback server for the books' pictures and narrations, and
// frames stepped until the server's answers are in.
class BookFixture : public testing_support::EngineFixture {
protected:
    testing_support::LoopbackServer server;

    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }
    std::size_t Hits(const std::string& path) const;
    bool Pump(const std::function<bool()>& condition, int frames = 3000);
    // A file under the data folder, with its folders, holding `text`.
    std::filesystem::path PutFile(const std::string& relative, const std::string& text = "keep");
    // A PNG picture of the given size as the server sends it.
    static std::string Png(int width = 4, int height = 2);
};
