#include "recent_files.h"

#include <QFileInfo>

#include "services.h"

namespace eh {

namespace {

const QString kFilesSection = QStringLiteral("RecentFiles");
const QString kFoldersSection = QStringLiteral("FileDialogs");
const QString kLastFolderKey = QStringLiteral("LastFolder");

QString fileKey(int index)
{
    return QStringLiteral("File") + QString::number(index + 1);
}

}  // namespace

RecentFiles::RecentFiles(Services &services)
    : services_(services)
{ }

QStringList RecentFiles::files() const
{
    QStringList files;
    for (int i = 0; i < kMostFiles; ++i) {
        const QString file = services_.readSetting(kFilesSection, fileKey(i));
        if (!file.isEmpty() && !files.contains(file))
            files << file;
    }
    return files;
}

void RecentFiles::add(const QString &path)
{
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    QStringList list = files();
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list);
    services_.writeSetting(kFoldersSection, kLastFolderKey, info.absolutePath());
}

void RecentFiles::remove(const QString &path)
{
    QStringList list = files();
    if (list.removeAll(path) > 0)
        store(list);
}

void RecentFiles::clear()
{
    store({});
}

QString RecentFiles::lastFolder() const
{
    return services_.readSetting(kFoldersSection, kLastFolderKey);
}

void RecentFiles::store(const QStringList &files)
{
    // The files there are, and no slot past them: a shorter list leaves no
    // old entry behind, and no empty ones.
    for (int i = 0; i < kMostFiles; ++i) {
        if (i < files.size())
            services_.writeSetting(kFilesSection, fileKey(i), files.at(i));
        else
            services_.removeSetting(kFilesSection, fileKey(i));
    }
}

}  // namespace eh
