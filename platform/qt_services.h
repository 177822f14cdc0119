#pragma once

#include <QLockFile>
#include <QRandomGenerator>
#include <QString>

#include <memory>

#include "services.h"

namespace eh {

// The desktop's own services: Qt dialogs, QSettings, QDesktopServices.
class QtServices final : public Services {
public:
    // applicationName names the settings store and the single-instance lock.
    explicit QtServices(QString applicationName);
    ~QtServices() override;

    MessageAnswer showMessage(QWidget *parent, const MessageRequest &request) override;
    std::optional<QString> chooseFile(QWidget *parent, const FileDialogRequest &request) override;
    bool openUrl(const QUrl &url) override;
    QString readSetting(const QString &section, const QString &key) override;
    void writeSetting(const QString &section, const QString &key, const QString &value) override;
    QDate today() override;
    void seedRandom() override;
    double random() override;
    bool claimSingleInstance() override;

    // Where the single-instance lock lives.
    static QString lockFilePath(const QString &applicationName);

private:
    QString applicationName_;
    QRandomGenerator random_;
    std::unique_ptr<QLockFile> instanceLock_;
};

}  // namespace eh
