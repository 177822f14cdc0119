#pragma once

#include <array>
#include <string_view>

#include "names.h"

namespace eh {

// The character text of an element: three paragraphs separated by CR LF CR LF.
std::string_view elementText(Element element);
// The same three paragraphs one by one, as they are translated.
std::array<std::string_view, 3> elementParagraphs(Element element);
inline constexpr std::string_view kElementParagraphJoin = "\r\n\r\n";

}  // namespace eh
