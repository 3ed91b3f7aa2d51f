#pragma once

namespace engine {
class Text;
}

// The room's daily coins: five spots over the floor, three coins a day, counted on `counter`.
namespace RandomCoinTemplate {

void Build(engine::Text* counter);

} // namespace RandomCoinTemplate
