#pragma once

namespace Assets::ClosetRoom::CostumeTemplates {

// Registers the objects the closet's costumes add to a body, under "ClosetRoom/Costumes/<name>":
// a party hat, a crown, a star vest, a shoe, a bow, a sports headband and a sports jersey.
void Register();

} // namespace Assets::ClosetRoom::CostumeTemplates
