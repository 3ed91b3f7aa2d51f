#pragma once

namespace PlayRoom::HeadphoneTemplate {

// Registers the headphones a character puts on for a call that rang: a band over the head and
// a cup on each ear, held at the character's "HeadPhone" point.
void Register();

} // namespace PlayRoom::HeadphoneTemplate
