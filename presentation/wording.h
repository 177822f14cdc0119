#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "names.h"

namespace eh {

enum class Palace;
enum class ChartType;

// How the values of a reading are put into words for the reader: one
// function per kind of name. Without a translator it gives the English
// names of names.h; with one, each English name is looked up under its
// kind's context. Files and JSON use names.h directly and never this.
class Wording {
public:
    // The text for english in the reader's language; english when it has none.
    using Translator = std::string (*)(const char *context, const std::string &english);

    constexpr Wording() = default;
    constexpr explicit Wording(Translator translator)
        : translator_(translator)
    { }

    std::string sex(Sex sex) const;
    std::string month(int month) const;
    std::string direction(Direction direction, DirectionForm form = DirectionForm::Spaced) const;
    std::string aspectName(Aspect aspect) const;
    std::string aspectCaption(Aspect aspect) const;
    std::string aspectLegend(Aspect aspect) const;
    // What an aspect brings: "Success".
    std::string aspectMeaning(Aspect aspect) const;
    std::string trigram(Trigram trigram) const;
    std::string element(Element element) const;
    // The element's character text, paragraphs separated by CR LF CR LF.
    std::string elementText(Element element) const;
    std::string colour(Colour colour) const;
    std::string group(Group group) const;
    std::string rating(Rating rating) const;
    std::string ratingCaption(Rating rating) const;
    // The Flying Stars: a star's colour ("White") and own name ("Tan Lang"),
    // both as "1 White", a palace ("N", "C") and a chart's type and meaning.
    std::string starColour(int star) const;
    std::string starName(int star) const;
    std::string starLabel(int star) const;
    std::string palace(Palace palace) const;
    std::string chartType(ChartType type) const;
    std::string chartTypeMeaning(ChartType type) const;
    // "Mr. Ann" or "Ms. Ann".
    std::string salutation(Sex sex, std::string_view name) const;
    // A fixed text of the reading's pages (tab titles, markers, field
    // labels), given in English with its context as marked for extraction.
    std::string text(const char *context, const char *english) const;
    // text() with %1, %2 … replaced by the arguments in order, so that a
    // translation may put them where its language needs them.
    std::string format(const char *context, const char *english,
                       std::initializer_list<std::string> arguments) const;

private:
    std::string word(const char *context, std::string_view english) const;

    Translator translator_ = nullptr;
};

// The English wording: names as names.h gives them.
inline constexpr Wording kEnglish{};

}  // namespace eh
