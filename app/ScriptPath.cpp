#include "app/ScriptPath.h"

#include "home/page/CellItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/text/NumberParse.h"

#include <algorithm>
#include <vector>

namespace vorlex {
namespace {

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the object is a home cell whose cell has the id or title.
bool ShowsCell(const engine::GameObject& object, const std::string& idOrTitle) {
    const auto* item = object.GetComponent<CellItem>();
    return item && (item->cellData._id == idOrTitle || item->cellData.title == idOrTitle);
}

// Whether the object or an active object below it reads the text.
bool ShowsText(const engine::GameObject& object, const std::string& text) {
    const auto texts = object.GetComponentsInChildren<engine::Text>();
    return std::any_of(texts.begin(), texts.end(),
                       [&text](const engine::Text* shown) { return shown->text() == text; });
}

// The text inside the closing bracket that ends `rest`, taken off it; nothing when `rest`
// does not end in `close`. False when the bracket is empty or never opened.
bool TakeBracket(std::string& rest, char open, char close, std::string& inside) {
    if (rest.empty() || rest.back() != close) return true;
    const auto at = rest.rfind(open);
    if (at == std::string::npos || at + 2 == rest.size()) return false;
    inside = rest.substr(at + 1, rest.size() - at - 2);
    rest.resize(at);
    return true;
}

// The path with its cell and text, without the number.
std::string Named(const ScriptPath& picked) {
    std::string named = picked.path;
    if (!picked.cell.empty()) named += "[" + picked.cell + "]";
    if (!picked.shown.empty()) named += "{" + picked.shown + "}";
    return named;
}

} // namespace

std::optional<ScriptPath> ScriptPath::Parse(const std::string& text, std::string& error) {
    ScriptPath picked;
    std::string rest = text;
    if (const auto hash = rest.rfind('#'); hash != std::string::npos && AllDigits(rest.substr(hash + 1))) {
        const auto number = engine::TryParseInt64(rest.substr(hash + 1));
        if (!number || *number < 1) {
            error = "#N counts the matches from 1";
            return std::nullopt;
        }
        picked.number = static_cast<std::size_t>(*number);
        rest.resize(hash);
    }
    if (!TakeBracket(rest, '{', '}', picked.shown)) {
        error = "{...} takes the text an object shows";
        return std::nullopt;
    }
    if (!TakeBracket(rest, '[', ']', picked.cell)) {
        error = "[...] takes a cell id or title";
        return std::nullopt;
    }
    if (rest.empty() || rest.find_first_of(" \t") != std::string::npos) {
        error = "a path has no spaces outside its [...] and {...}";
        return std::nullopt;
    }
    picked.path = rest;
    return picked;
}

engine::GameObject* ScriptPath::Find(std::size_t& matches) const {
    std::vector<engine::GameObject*> found = engine::GameObject::FindAll(path);
    if (!cell.empty())
        std::erase_if(found, [this](const engine::GameObject* object) { return !ShowsCell(*object, cell); });
    if (!shown.empty())
        std::erase_if(found, [this](const engine::GameObject* object) { return !ShowsText(*object, shown); });
    matches = found.size();
    return number <= found.size() ? found[number - 1] : nullptr;
}

std::string ScriptPath::Text() const {
    return number == 1 ? Named(*this) : Named(*this) + "#" + std::to_string(number);
}

std::string ScriptPath::Miss(std::size_t matches) const {
    if (matches == 0) return "nothing matches it";
    return Named(*this) + " has " + std::to_string(matches) + (matches == 1 ? " match" : " matches");
}

} // namespace vorlex
