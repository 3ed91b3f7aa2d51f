#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace vorlex {

// The object a step of an input script names: a path of names separated by "/", as
// GameObject::Find takes it, and two picks among the active objects it matches, counted in
// the order the scene walk meets them (the loaded scenes' roots in order, each searched depth
// first, then the objects kept across scenes):
//
//     GroupItem(Clone)/CellItem(Clone)        the first match
//     GroupItem(Clone)/CellItem(Clone)#3      the third
//     CellItem(Clone)[cell-3]                 a home cell whose cell has the id "cell-3"
//     CellItem(Clone)[Watch: Colours]#2       the second home cell titled "Watch: Colours"
//     CellItem(Clone){Playroom}               the first that shows the text "Playroom"
//
// An object shows a text when it or an active object below it carries a text component
// reading exactly that. Only the text inside the brackets may hold spaces.
struct ScriptPath {
    std::string path;
    std::string cell;       // a home cell's id or title; empty: any object of the path
    std::string shown;      // a text the object shows; empty: any object of the path
    std::size_t number = 1; // the match taken, from 1

    // The path of a step's text, or nothing with `error` saying why it is none.
    static std::optional<ScriptPath> Parse(const std::string& text, std::string& error);

    // The picked object, or null when fewer objects match than the number asks; `matches`
    // is how many do.
    engine::GameObject* Find(std::size_t& matches) const;
    // The path as a script writes it ("CellItem(Clone)[cell-3]#2").
    std::string Text() const;
    // Why Find found nothing: "nothing matches it", or "CellItem(Clone) has 2 matches".
    std::string Miss(std::size_t matches) const;
};

} // namespace vorlex
