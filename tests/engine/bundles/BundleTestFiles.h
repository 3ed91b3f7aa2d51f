#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bundle_test {

// Writes a folder holding one asset of every kind:
//   pictures/Cat.png          a 4 × 2 opaque red picture
//   sounds/Meow.wav           0.5 s of mono sound at 8 kHz
//   texts/Hello.txt           "hello bundle"
//   anim/Door.controller.json a controller with the states Closed and Open
//   data/Coins.asset.json     {"gold": 7, "label": "pile"}
//   fonts/Mono.ttf            DejaVu Sans Mono
//   templates.json            ["Prefabs/Badge"]
void WriteAssetFolder(const std::filesystem::path& folder);

void WriteFile(const std::filesystem::path& file, const std::string& text);
void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

} // namespace bundle_test
