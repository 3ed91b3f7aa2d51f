/*
 * Turns dictionary categories and groups into a flat list of entries, which the pooled grid hands
 * to its cells and these to their cards. Apply and ClearData both go through Show, which replaces
 * the entries and restarts the grid.
 */
#include "dictionaryscreens/browser/PooledDataProviderMain.h"

#include "engine/core/Debug.h"

namespace DicLibrary {

void PoolViewController::SetData(const PooledData& data) {
    data_ = data;
    if (display) display->SetupToWord(data.dic_WordDataCard, data.tagCard);
}

void PooledDataProviderMain::Apply(int count, const Dic_Category* category, const Group_Word* groups) {
    if (category) category_ = category;
    std::vector<PooledData> entries;
    if (groups) {
        for (const Dic_WordCard& card : groups->words) entries.push_back({card, groups->name});
    } else if (category_) {
        for (const Group_Word& group : category_->groupsCategory.groups)
            for (const Dic_WordCard& card : group.words) entries.push_back({card, group.name});
    }
    count_ = count;
    engine::Debug::Log("Count " + std::to_string(count));
    Show(std::move(entries));
}

void PooledDataProviderMain::Show(std::vector<PooledData> entries) {
    entries_ = std::make_shared<std::vector<PooledData>>(std::move(entries));
    if (list) list->Initialize(entries_);
}

void PooledDataProviderMain::ClearData() {
    count_ = 0;
    Show({});
}

std::vector<PooledData> PooledDataProviderMain::GetData() const {
    std::vector<PooledData> data;
    // The check matters: -1 cast to std::size_t is the largest value, and reserve would throw.
    data.reserve(static_cast<std::size_t>(count_ > 0 ? count_ : 0));
    return data;
}

void PooledDataProviderMain::SetStar(const std::string& wordId, int star) {
    // Does not stop at the first match, since a word listed in two groups has two entries.
    for (PooledData& entry : *entries_)
        if (entry.dic_WordDataCard._id == wordId) entry.dic_WordDataCard.star = star;
}

} // namespace DicLibrary
