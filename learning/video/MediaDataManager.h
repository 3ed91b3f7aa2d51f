#pragma once
#include "foundation/core/SingletonC.h"

#include "backend/startup/CategoryInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The categories of the media library, loaded once for the whole run.
class MediaDataManager : public SingletonC<MediaDataManager> {
public:
    static constexpr const char* kSchoolCategory = "WEXA";

    std::vector<CategoryInfo> medieCollections;
    std::int32_t SelectIndex = 0;

    const std::vector<CategoryInfo>& MediaCollections() const { return medieCollections; }
    // Calls back at once when loaded; otherwise behind the loading overlay
    // once the server has answered (a failed request never calls back).
    void LoadData(std::function<void()> callback);
    // The chosen category; in the school play mode the school's own one
    // first. None before the categories are loaded.
    std::optional<CategoryInfo> GetData();
};
