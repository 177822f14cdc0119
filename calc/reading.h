#pragma once

#include <cstdint>
#include <string>

namespace eh {

// The one record of the current reading. Texts are UTF-8. Day, month and
// year are held as the texts of the input window's list entries; after
// KuaYear the year is the year that the Kua rule counts.
struct Reading {
    std::string name;
    std::string sex;  // "Male" or "Female"
    std::string day;
    std::string month;
    std::string year;
    std::int16_t compassIndex = 0;
    std::int16_t kua = 0;

    friend bool operator==(const Reading &, const Reading &) = default;
};

}  // namespace eh
