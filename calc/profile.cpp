// Personal profile: trigram, element, colour and group of a Kua number.
#include "profile.h"

#include <array>
#include <stdexcept>

namespace eh {

namespace {

// Row k - 1 for Kua number k. Kua 5 has the trigram, element and group of
// Kua 2 and its own colour.
constexpr std::array<KuaProfile, 9> kKuaProfiles{{
    {Trigram::Kan, Element::Water, Colour::OffWhite, Group::East},
    {Trigram::Kun, Element::Earth, Colour::Black, Group::West},
    {Trigram::Chen, Element::Wood, Colour::Green, Group::East},
    {Trigram::Sun, Element::Wood, Colour::Blue, Group::East},
    {Trigram::Kun, Element::Earth, Colour::Orange, Group::West},
    {Trigram::Chien, Element::Metal, Colour::Gray, Group::West},
    {Trigram::Tui, Element::Metal, Colour::Red, Group::West},
    {Trigram::Ken, Element::Earth, Colour::White, Group::West},
    {Trigram::Li, Element::Fire, Colour::Purple, Group::East},
}};

}  // namespace

KuaProfile kuaProfile(int kua)
{
    if (kua < 1 || kua > 9)
        throw std::out_of_range("Kua number out of range");
    return kKuaProfiles[static_cast<std::size_t>(kua - 1)];
}

}  // namespace eh
