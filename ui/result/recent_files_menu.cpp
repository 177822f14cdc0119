// File > Open Recent of the result window.
#include <QAction>
#include <QDir>
#include <QMenu>

#include "result_window.h"
#include "shown_file_name.h"

namespace eh {

void ResultWindow::buildRecentMenu()
{
    mnuRecent_ = new QMenu(tr("Open &Recent"), mnuFile_);
    mnuRecent_->setObjectName(QStringLiteral("mnuRecent"));
    mnuFile_->insertMenu(mnuBack_, mnuRecent_);
    setRecentFiles({});
}

void ResultWindow::setRecentFiles(const QStringList &files)
{
    mnuRecent_->clear();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &path = files.at(i);
        // Numbered for the keyboard; a '&' in a path is a letter, not a mnemonic.
        QString caption = shownFileName(QDir::toNativeSeparators(path));
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (i < 9)
            caption = QLatin1Char('&') + QString::number(i + 1) + QLatin1Char(' ') + caption;
        QAction *action = mnuRecent_->addAction(caption);
        action->setObjectName(QStringLiteral("mnuRecentFile_") + QString::number(i));
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { Q_EMIT recentFileChosen(path); });
    }
    mnuRecent_->addSeparator()->setObjectName(QStringLiteral("mnuRecentSep"));
    QAction *clear = mnuRecent_->addAction(tr("&Clear Menu"));
    clear->setObjectName(QStringLiteral("mnuRecentClear"));
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, &ResultWindow::clearRecentFilesRequested);
}

}  // namespace eh
