#pragma once

#include <QString>
#include <QStringList>

namespace eh {

class Services;

// The files last opened or saved, newest first, and the folder the file
// dialogs last used, kept in the settings store so that they outlive the
// run. Read from the store on every call: it is the only copy.
class RecentFiles {
public:
    static constexpr int kMostFiles = 8;

    explicit RecentFiles(Services &services);

    QStringList files() const;
    // Puts path first, once, and keeps at most kMostFiles; the folder of
    // path becomes the dialogs' starting folder.
    void add(const QString &path);
    void remove(const QString &path);
    void clear();

    QString lastFolder() const;

private:
    void store(const QStringList &files);

    Services &services_;
};

}  // namespace eh
