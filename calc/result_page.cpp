#include "result_page.h"

namespace eh {

namespace {
constexpr std::array<const char *, 9> kGridCaptions{"NW", "N", "NE", "W", "E", "SW", "S", "SE", ""};
constexpr std::array<const char *, 8> kMarkerCaptions{"South", "South-West", "West", "North-West",
                                                      "North", "North-East", "East", "South-East"};
}  // namespace

ResultPage::ResultPage()
{
    for (std::size_t i = 0; i < kGridCaptions.size(); ++i) {
        lblDirection[i].caption = kGridCaptions[i];
        lblDirection_House[i].caption = kGridCaptions[i];
    }
    for (std::size_t i = 9; i < lblDirection.size(); ++i)
        lblDirection[i].caption = "North West";

    lblResult_House[0].caption = "FengShui";
    lblResult_House[1].caption = "112.5 - 157.5";
    lblResult_House[2].caption = "South-East";
    lblResult_House[3].caption = "South-East";
    lblResult_House[4].caption = "Excellent";
    for (std::size_t i = 5; i <= 12; ++i)
        lblResult_House[i].caption = "112.5 - 157.5";
    lblResult_House[13].caption = "FengShui";

    for (std::size_t i = 0; i < kMarkerCaptions.size(); ++i)
        lblDirection_Facing_Sitting[i].caption = kMarkerCaptions[i];
}

void ResultPage::load(const Reading &reading)
{
    lblName.caption = (reading.sex == "Male" ? "Mr. " : "Ms. ") + reading.name;
    selectedTab = 0;
}

}  // namespace eh
