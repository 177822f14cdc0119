#pragma once

#include <QDate>
#include <QFrame>

#include <array>

#include "flying_stars.h"

class QDateEdit;
class QLabel;

namespace eh {

// One palace of the chart: its name, the mountain star top left, the water
// star top right, the period star below them, and this year's and this
// month's stars at the foot; each star a disc of its colour with its number
// written on it.
class StarPalace : public QWidget {
    Q_OBJECT
public:
    StarPalace(Palace palace, QWidget *parent);
    void setChart(const FlyingStarsChart &chart);
    // What the palace shows, in words: its accessible name.
    QString description() const { return accessibleName(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Palace palace_;
    PalaceStars stars_;
    QString caption_;
};

// The "Flying Stars" page of the result window: the house's chart, north at
// the top like the direction map, with the year's and the month's stars of
// a date the user can change.
class StarsPage : public QFrame {
    Q_OBJECT
public:
    explicit StarsPage(QWidget *parent);
    // Shows the natal chart with the stars of `on`; for a date outside the
    // years the stars are computed for, the natal chart alone and a note.
    void showChart(const FlyingStarsChart &natal, const QDate &on);
    const FlyingStarsChart &chart() const { return chart_; }

private:
    void buildLayout();
    void showDate(const QDate &on);
    void showWithoutDate(const QDate &today);

    FlyingStarsChart natal_;
    FlyingStarsChart chart_;
    std::array<StarPalace *, kPalaceCount> palaces_{};
    QLabel *lblStarsFacing_ = nullptr;
    QLabel *lblStarsSitting_ = nullptr;
    QLabel *lblStarsPeriod_ = nullptr;
    QLabel *lblStarsType_ = nullptr;
    QLabel *lblStarsMeaning_ = nullptr;
    QDateEdit *dteStars_ = nullptr;
    QLabel *lblStarsYear_ = nullptr;
    QLabel *lblStarsMonth_ = nullptr;
    QLabel *lblStarsKey_ = nullptr;
};

}  // namespace eh
