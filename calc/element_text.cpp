// Element texts. Each second sentence names the two elements linked to it in
// the controlling cycle: the one that controls it and the one it controls.

#include "element_text.h"

#include <array>
#include <string>

#include "translate_noop.h"

namespace eh {

namespace {

struct ElementText {
    Element element;
    std::string_view character;
    std::string_view first;
    std::string_view second;
};

// Table order of the Element values. Note: Water's second
// sentence has no full stop; Metal's ends in a full stop and four spaces.
constexpr std::array<ElementText, 5> kElementTexts{{
    {Element::Water,
     EH_TRANSLATE_NOOP(
         "eh::ElementText",
         "You will flow like water. You have a flexible and adjusting nature. You may seem stable but in "
         "reality "
         "you are restless. You will make a good leader, as you are confident and clear about your "
         "decisions. "
         "You "
         "have a magnetic personality."),
     EH_TRANSLATE_NOOP("eh::ElementText", "Element Water is compatible with elements Tree and Metal."),
     EH_TRANSLATE_NOOP("eh::ElementText", "Element Water is not compatible with elements Fire and Soil")},
    {Element::Earth,
     EH_TRANSLATE_NOOP(
         "eh::ElementText",
         "You are grounded and have strong roots that spread throughout the soil. You are very loyal and "
         "dependable. At the same time you can be stubborn and stick to your decisions. You can be the best "
         "friend "
         "or the worst enemy."),
     EH_TRANSLATE_NOOP("eh::ElementText", "Element Earth is compatible with elements Fire and Metal."),
     EH_TRANSLATE_NOOP("eh::ElementText", "Element Earth is not compatible with elements Wood and Water.")},
    {Element::Metal,
     EH_TRANSLATE_NOOP(
         "eh::ElementText",
         "You are a deep thinker and believe in discovering things for yourself. You are disciplined and "
         "methodical by nature. You believe more in quality than quantity."),
     EH_TRANSLATE_NOOP("eh::ElementText", "Element Metal is compatible with elements Water and Soil."),
     EH_TRANSLATE_NOOP("eh::ElementText",
                       "Element Metal is not compatible with elements Fire and Wood.    ")},
    {Element::Wood,
     EH_TRANSLATE_NOOP(
         "eh::ElementText",
         "You are committed to your work and always fulfill your commitments. You are always young at heart "
         "and "
         "aim to reach the top and spread out."),
     EH_TRANSLATE_NOOP("eh::ElementText", "Element Wood is compatible with elements Water and Fire."),
     EH_TRANSLATE_NOOP("eh::ElementText", "Element Wood is not compatible with elements Metal and Soil.")},
    {Element::Fire,
     EH_TRANSLATE_NOOP(
         "eh::ElementText",
         "You have a lot of passion and fire burning inside you. You have an attractive personality and are "
         "always "
         "enthusiastic about doing things. You need to be surrounded by people and hate loneliness."),
     EH_TRANSLATE_NOOP("eh::ElementText", "Element Fire is compatible with elements Wood and Soil."),
     EH_TRANSLATE_NOOP("eh::ElementText", "Element Fire is not compatible with elements Water and Metal.")},
}};

std::string joined(const ElementText &entry)
{
    std::string text;
    text.append(entry.character)
        .append(kElementParagraphJoin)
        .append(entry.first)
        .append(kElementParagraphJoin)
        .append(entry.second);
    return text;
}

constexpr bool tableInElementOrder()
{
    for (std::size_t i = 0; i < kElementTexts.size(); ++i) {
        if (indexOf(kElementTexts[i].element) != i)
            return false;
    }
    return true;
}
static_assert(tableInElementOrder());

}  // namespace

std::array<std::string_view, 3> elementParagraphs(Element element)
{
    const ElementText &entry = kElementTexts[indexOf(element)];
    return {entry.character, entry.first, entry.second};
}

std::string_view elementText(Element element)
{
    // Joined once per element, so that a reading can keep a view of it.
    static const std::array<std::string, 5> texts = [] {
        std::array<std::string, 5> result;
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] = joined(kElementTexts[i]);
        return result;
    }();
    return texts[indexOf(element)];
}

}  // namespace eh
