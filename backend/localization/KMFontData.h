#pragma once
#include "engine/bundles/AssetSource.h"
#include "engine/bundles/AssetType.h"
#include "engine/graphics/Font.h"

#include <memory>

namespace Localization {

enum class FontType { A = 0, B = 1, C = 2 };

// The three font styles of one language. In the font bundle it is a data asset
// named after the language ("Thai.asset.json"): a JSON object whose keys
// style1, style2 and style3 name font files of the same bundle.
struct KMFontData {
    std::shared_ptr<engine::Font> style1;
    std::shared_ptr<engine::Font> style2;
    std::shared_ptr<engine::Font> style3;

    const std::shared_ptr<engine::Font>& ByType(FontType type) const {
        return type == FontType::B ? style2 : type == FontType::C ? style3 : style1;
    }
};

} // namespace Localization

template <>
struct engine::AssetType<Localization::KMFontData> {
    static constexpr AssetKinds kinds = KindSet(AssetKind::Data);
    static std::shared_ptr<Localization::KMFontData> Make(const AssetEntry& entry) {
        auto value = AssetData::Read(entry);
        if (!value || !value->is_object()) return nullptr;
        auto data = std::make_shared<Localization::KMFontData>();
        auto style = [&](const char* key) -> std::shared_ptr<Font> {
            auto name = value->find(key);
            if (name == value->end() || !name->is_string()) return nullptr;
            return entry.source.Load<Font>(name->get<std::string>());
        };
        data->style1 = style("style1");
        data->style2 = style("style2");
        data->style3 = style("style3");
        return data;
    }
};
