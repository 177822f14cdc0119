#pragma once

#include <string_view>

namespace eh {

// What a reading request says when the name or the sex is missing; the date
// messages come with CheckBirthDate.
inline constexpr std::string_view kEnterYourName = "Please Enter Your Name";
inline constexpr std::string_view kSpecifyYourSex = "Please Specify Your Sex";

}  // namespace eh
