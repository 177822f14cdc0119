#include "readable_colour.h"

#include <QEvent>
#include <QWidget>

#include <cmath>
#include <unordered_map>

namespace eh {

namespace {

double linear(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    const auto part = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return {part(from.red(), to.red()), part(from.green(), to.green()), part(from.blue(), to.blue())};
}

// A little above the bar, so that rounding to whole colour steps on the way
// to the screen cannot take a text below it.
constexpr double kAim = kReadableContrast + 0.1;

void setTextRoles(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Chooses the text colour again whenever the colours around the widget
// change: the desktop's palette, or a parent's fill.
class DesignColourKeeper : public QObject {
public:
    DesignColourKeeper(QWidget *widget, const QColor &design)
        : QObject(widget)
        , widget_(widget)
        , design_(design)
    {
        widget->installEventFilter(this);
        keepers()[widget] = this;
    }

    ~DesignColourKeeper() override { keepers().erase(widget_); }

    // The keeper a widget has, if any. Faster to find than through a dynamic
    // property; widgets live on the GUI thread only.
    static DesignColourKeeper *of(const QWidget *widget)
    {
        const auto found = keepers().find(widget);
        return found == keepers().end() ? nullptr : found->second;
    }

    void setDesign(const QColor &design)
    {
        design_ = design;
        apply();
    }

    void apply()
    {
        const QColor background = backgroundBehind(widget_);
        // Most calls find the same colours as the last: spare the arithmetic.
        if (background != lastBackground_ || design_ != lastDesign_) {
            lastBackground_ = background;
            lastDesign_ = design_;
            lastShown_ = readableOn(design_, background);
        }
        if (widget_->palette().color(QPalette::WindowText) != lastShown_)
            setTextRoles(widget_, lastShown_);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange
            || event->type() == QEvent::Show)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    static std::unordered_map<const QWidget *, DesignColourKeeper *> &keepers()
    {
        static std::unordered_map<const QWidget *, DesignColourKeeper *> all;
        return all;
    }

    QWidget *widget_;
    QColor design_;
    QColor lastDesign_;
    QColor lastBackground_;
    QColor lastShown_;
};

}  // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &design, const QColor &background)
{
    if (contrastRatio(design, background) >= kReadableContrast)
        return design;
    const QColor towards = contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background)
        ? Qt::white
        : Qt::black;
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = mixed(design, towards, step / 20.0);
        if (contrastRatio(candidate, background) >= kAim)
            return candidate;
    }
    return towards;
}

QColor backgroundBehind(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

void setDesignTextColour(QWidget *widget, const QColor &colour)
{
    if (auto *keeper = DesignColourKeeper::of(widget)) {
        keeper->setDesign(colour);
        return;
    }
    (new DesignColourKeeper(widget, colour))->apply();  // the widget owns it
}

}  // namespace eh
