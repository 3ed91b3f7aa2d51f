/*
 * Turns a cell's object name into its zero-based index: "7" gives 6, and an unreadable name gives
 * -1.
 */
#include "playroom/games/boardgame/BoardParts.h"

#include "engine/core/GameObject.h"
#include "engine/text/NumberParse.h"

void CellPath::Start() { cellIndex = engine::TryParseInt32(gameObject()->name()).value_or(0) - 1; }
