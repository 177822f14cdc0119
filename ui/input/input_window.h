#pragma once

#include <QWidget>

#include <array>

#include "reading_request.h"
#include "result.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace eh {

class LinkLabel;
class Services;
class WebLinks;

// frmMain: where a reading is requested. Shows and asks only: what the user
// asks for goes out as a signal.
class InputWindow : public QWidget {
    Q_OBJECT
public:
    InputWindow(Services &services, WebLinks &links);

    // The checked request from the controls, or the first failing check's
    // message, which the window has then shown.
    Result<ReadingRequest> validateInput();
    // Puts the values of an opened reading into the controls as the file
    // holds them (the year is the counted year).
    void showOpenedValues(const ReadingRequest &request);
    // Brings one of the two offer labels to the front.
    void bringOfferToFront(bool fullBrand);
    // The schools' rules the next request is made with.
    void setRules(const SchoolRules &rules) { rules_ = rules; }

Q_SIGNALS:
    void readingRequested(const eh::ReadingRequest &request);
    void openRequested();
    // The user asked for the schools' settings.
    void settingsRequested();
    // The user closed the window with its close box.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    void setUpKeyboardAndNames(const WebLinks &links);
    void offerInFrontTakesFocus();
    void fillLists();
    void proceed();
    void showMessage(const QString &text, bool critical);
    void bearingEdited(const QString &text);

    Services &services_;
    QButtonGroup *sexGroup_ = nullptr;

    // Controls; each keeps its layout name as its object name.
    QLineEdit *txtName_ = nullptr;
    QComboBox *cboDate_ = nullptr;
    QComboBox *cboMonth_ = nullptr;
    QComboBox *cboYear_ = nullptr;
    QComboBox *cboCompass_ = nullptr;
    std::array<QRadioButton *, 2> optSex_{};
    QPushButton *cmdProceed_ = nullptr;
    QPushButton *cmdOpen_ = nullptr;
    QPushButton *cmdSettings_ = nullptr;
    // An exact bearing in degrees, optional: it selects its compass range.
    QLineEdit *txtBearing_ = nullptr;
    // The year the house was completed, optional: with the bearing it gives
    // the Flying Stars chart.
    QLineEdit *txtCompleted_ = nullptr;
    SchoolRules rules_;
    LinkLabel *forumLink_ = nullptr;
    LinkLabel *lblCobrand_ = nullptr;
    LinkLabel *lblFullBrand_ = nullptr;
};

}  // namespace eh
