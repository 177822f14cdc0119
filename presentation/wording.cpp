/*
 * Puts reading values into words. Each named method takes the English name from names.h or a
 * sibling lookup and passes it, with its kind's context, through word(), which calls the
 * translator when one is set. text() is word() for fixed page texts. format() and starLabel()
 * first translate a pattern and then fill %1 to %9, so arguments are never looked up.
 */
#include "wording.h"

#include "element_text.h"
#include "flying_stars.h"
#include "translate_noop.h"

namespace eh {

std::string Wording::word(const char *context, std::string_view english) const
{
    std::string text(english);
    // Without a translator, or for an empty text, the English comes back as is; the translator
    // never sees an empty key.
    if (translator_ == nullptr || text.empty())
        return text;
    return translator_(context, text);
}

std::string Wording::sex(Sex sex) const
{
    return word("eh::Sex", sexName(sex));
}

std::string Wording::month(int month) const
{
    return word("eh::Month", monthName(month));
}

std::string Wording::direction(Direction direction, DirectionForm form) const
{
    return word("eh::Direction", directionName(direction, form));
}

std::string Wording::aspectName(Aspect aspect) const
{
    return word("eh::Aspect", eh::aspectName(aspect));
}

std::string Wording::aspectCaption(Aspect aspect) const
{
    return word("eh::Aspect", eh::aspectCaption(aspect));
}

std::string Wording::aspectLegend(Aspect aspect) const
{
    return word("eh::Aspect", eh::aspectLegend(aspect));
}

std::string Wording::aspectMeaning(Aspect aspect) const
{
    return word("eh::Aspect", eh::aspectMeaning(aspect));
}

std::string Wording::trigram(Trigram trigram) const
{
    return word("eh::Trigram", trigramName(trigram));
}

std::string Wording::element(Element element) const
{
    return word("eh::Element", elementName(element));
}

std::string Wording::elementText(Element element) const
{
    // Each paragraph is translated on its own; the join stays as it is.
    std::string joined;
    // The join goes only between paragraphs: three paragraphs give two joins, one gives none.
    for (const std::string_view paragraph : elementParagraphs(element)) {
        if (!joined.empty())
            joined += kElementParagraphJoin;
        joined += word("eh::ElementText", paragraph);
    }
    return joined;
}

std::string Wording::colour(Colour colour) const
{
    return word("eh::Colour", colourName(colour));
}

std::string Wording::group(Group group) const
{
    return word("eh::Group", groupName(group));
}

std::string Wording::rating(Rating rating) const
{
    return word("eh::Rating", ratingName(rating));
}

std::string Wording::ratingCaption(Rating rating) const
{
    return word("eh::Rating", eh::ratingCaption(rating));
}

std::string Wording::starColour(int star) const
{
    return word("eh::StarColour", starColourName(star));
}

std::string Wording::starName(int star) const
{
    return word("eh::Star", eh::starName(star));
}

std::string Wording::starLabel(int star) const
{
    // Star 1 whose colour is White gives "1 White"; the number itself is never translated.
    return format("eh::Star", EH_TRANSLATE_NOOP("eh::Star", "%1 %2"),
                  {std::to_string(star), starColour(star)});
}

std::string Wording::palace(Palace palace) const
{
    // Palace names are looked up under the direction context.
    return word("eh::Direction", palaceShortName(palace));
}

std::string Wording::chartType(ChartType type) const
{
    return word("eh::ChartType", chartTypeName(type));
}

std::string Wording::chartTypeMeaning(ChartType type) const
{
    return word("eh::ChartType", eh::chartTypeMeaning(type));
}

std::string Wording::salutation(Sex sex, std::string_view name) const
{
    // The name goes in after translation: it is the user's, not a text to look up.
    const std::string pattern = sex == Sex::Male
        ? text("eh::Salutation", EH_TRANSLATE_NOOP("eh::Salutation", "Mr. %1"))
        : text("eh::Salutation", EH_TRANSLATE_NOOP("eh::Salutation", "Ms. %1"));
    std::string result = pattern;
    // Only the first %1 is replaced, and the name goes in after translation, so a %1 inside the
    // name stays as typed.
    if (const std::size_t at = result.find("%1"); at != std::string::npos)
        result.replace(at, 2, name);
    return result;
}

std::string Wording::text(const char *context, const char *english) const
{
    return word(context, english);
}

std::string Wording::format(const char *context, const char *english,
                            std::initializer_list<std::string> arguments) const
{
    const std::string pattern = text(context, english);
    std::string result;
    // Walks the translated pattern once. %n, with n from 1 to 9 and within the arguments, is
    // replaced by argument n, and both characters are skipped. Anything else is copied, such as %3
    // with two arguments or a lone % at the end. Example: "%1 %2" with {"4", "White"} gives "4
    // White".
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // For a next below '1' the subtraction wraps to a huge value, but the tests on next come
        // first in the condition, so index is never used then.
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            result += *(arguments.begin() + index);
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

}  // namespace eh
