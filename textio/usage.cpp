#include "usage.h"

#include "house.h"
#include "messages.h"

#ifndef EH_VERSION
#error "EH_VERSION must name the program's version"
#endif

namespace eh::cli {

std::string HelpText()
{
    std::string ranges;
    for (std::size_t i = 0; i < kHouses.size(); ++i)
        ranges.append(i == 0 ? "" : ",")
            .append(i % 4 == 0 ? "\n                      " : " ")
            .append(kHouses[i].compassRange);

    const std::string name(kProgramName);
    return "Usage: " + name + " reading --name NAME --sex SEX --born DATE --facing FACING\n"
        + "  or:  " + name + " open FILE.eih\n" + "  or:  " + name
        + " save --name NAME --sex SEX --born DATE --facing FACING -o FILE.eih\n" + "  or:  " + name
        + " batch [FILE|-]\n"
        + "Give an Eight House Feng Shui reading as the Zephyr Eight House Feng Shui\n"
          "desktop program does.\n"
          "\n"
          "Commands:\n"
          "  reading             print the reading for a person and a house\n"
          "  open FILE.eih       print a reading saved by the desktop program or by 'save'\n"
          "  save                save a reading that the desktop program can open\n"
          "  batch [FILE|-]      read CSV (standard input when FILE is - or missing)\n"
          "                      whose first line is the header name,sex,born,facing;\n"
          "                      print one JSON object per line for each good row and\n"
          "                      name each bad row on standard error\n"
          "\n"
          "Options:\n"
          "      --name=NAME     the person's name; spaces around it are dropped\n"
          "      --sex=SEX       male or female, in any letter case\n"
          "      --born=DATE     the date of birth, YYYY-MM-DD, year 1900 to 2050\n"
          "      --facing=FACING the direction the front of the house faces: a compass\n"
          "                      index 0 to 7, a compass range as the desktop program\n"
          "                      lists it (in index order:"
        + ranges
        + ")\n"
          "                      or a bearing in degrees with a decimal point or a degree\n"
          "                      sign, such as 183.5, 8.0 or 183\u00B0\n"
          "      --json          print one JSON object instead of the report\n"
          "      --color[=WHEN]  colour the direction grids: always, never or auto\n"
          "                      (the default: only on a terminal, and not when\n"
          "                      NO_COLOR is set)\n"
          "  -o, --output=FILE   the file that 'save' writes\n"
          "      --lossy         save even when letters of the name cannot be kept in\n"
          "                      a reading file (they are left out)\n"
          "  -h, --help          display this help and exit\n"
          "      --version       output version information and exit\n"
          "\n"
          "Exit status: 0 on success, 1 on bad input, 2 on a usage error.\n";
}

std::string VersionText()
{
    return std::string(kProgramName) + " (Zephyr Eight House Feng Shui) " EH_VERSION "\n";
}

}  // namespace eh::cli
