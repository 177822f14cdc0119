#pragma once

#include <string_view>

#include "names.h"

namespace eh {

// The character text of an element: three paragraphs separated by CR LF CR LF.
std::string_view elementText(Element element);

}  // namespace eh
