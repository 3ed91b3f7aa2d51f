#pragma once
#include "dictionaryscreens/browser/DictionaryCardDisplay.h"
#include "seams/dictionary/DicLibraryData.h"

#include "foundation/ui/PooledElement.h"
#include "foundation/ui/PooledGridController.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DicLibrary {

// One entry of the word list: a card and the group it belongs to.
struct PooledDataCard {
    Dic_WordCard dic_WordDataCard;
    std::string tagCard;

    bool operator==(const PooledDataCard& other) const {
        return dic_WordDataCard._id == other.dic_WordDataCard._id && tagCard == other.tagCard &&
               dic_WordDataCard.star == other.dic_WordDataCard.star;
    }
};
using PooledData = PooledDataCard;

// A cell of the word list: hands the entry it shows to its card.
class PoolViewController : public Assets::Scripts::PooledScrollList::PooledElement<PooledDataCard> {
public:
    engine::Ref<DictionaryCardDisplay> display; // set in the template

    PooledDataCard Data() const override { return data_; }
    void Data(const PooledDataCard& value) override { SetData(value); }
    void SetData(const PooledData& data);

private:
    PooledDataCard data_;
};

// The scrolling grid of word cards: only the visible cells are alive.
class DicCardGridController
    : public Assets::Scripts::PooledScrollList::PooledGridController<PooledDataCard, PoolViewController> {};

// Fills the word list with the cards of a category or of one group.
class PooledDataProviderMain : public engine::MonoBehaviour {
public:
    engine::Ref<DicCardGridController> list; // set in the scene

    // With a group, its cards; else every card of the category (the one given,
    // or the one remembered when none is given), each tagged with its group.
    void Apply(int count, const Dic_Category* category, const Group_Word* groups);
    void ClearData();
    // An empty list with room for Count entries.
    std::vector<PooledData> GetData() const;
    int Count() const { return count_; }
    const std::vector<PooledData>& Entries() const { return *entries_; }
    // Shows the given entries as they are.
    void Show(std::vector<PooledData> entries);
    // The entries of that word show its new stars when next bound.
    void SetStar(const std::string& wordId, int star);

private:
    const Dic_Category* category_ = nullptr; // the browser's, alive as long as its scene
    int count_ = 0;
    std::shared_ptr<std::vector<PooledData>> entries_ = std::make_shared<std::vector<PooledData>>();
};

} // namespace DicLibrary
