// From the click on "Get My Eight House Feng Shui Reading" to the result
// window on screen, over many readings; prints the median and the 95th
// percentile in milliseconds.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "input_window.h"
#include "program.h"
#include "result_window.h"
#include "scratch_services.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;

    eh::bench::ScratchServices services;
    eh::Program program(services, eh::SiteConfig::fromBuild());
    program.start();

    using Clock = std::chrono::steady_clock;
    std::vector<double> milliseconds;
    for (int run = 0; run < runs; ++run) {
        eh::InputWindow *input = program.inputWindow();
        if (!input)
            return 1;
        input->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Ann"));
        // Every Kua number comes round.
        input->findChild<QComboBox *>(QStringLiteral("cboYear"))->setCurrentIndex(70 + run % 9);
        input->findChild<QComboBox *>(QStringLiteral("cboCompass"))->setCurrentIndex(run % 8);

        const auto start = Clock::now();
        input->findChild<QPushButton *>(QStringLiteral("cmdProceed"))->click();
        while (!program.resultWindow() || !program.resultWindow()->isVisible())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());

        // Back to a fresh input window, as the user would go.
        program.resultWindow()->findChild<QPushButton *>(QStringLiteral("cmdBack"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    std::sort(milliseconds.begin(), milliseconds.end());
    const auto at = [&](double share) {
        return milliseconds[std::min(milliseconds.size() - 1,
                                     static_cast<std::size_t>(share * milliseconds.size()))];
    };
    std::printf("runs=%d median_ms=%.3f p95_ms=%.3f max_ms=%.3f\n", runs, at(0.5), at(0.95),
                milliseconds.back());
    return 0;
}
