#pragma once

#include <QString>
#include <QWidget>

namespace eh {

// A picture control that draws an SVG resource at the widget's size, so the
// picture stays sharp at any screen scale. Empty source: nothing drawn.
class SvgPicture : public QWidget {
    Q_OBJECT
public:
    explicit SvgPicture(QWidget *parent);

    void setSource(const QString &resourcePath);
    QString source() const { return source_; }
    bool hasPicture() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString source_;
};

}  // namespace eh
