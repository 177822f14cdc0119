#pragma once

#include <QRandomGenerator>
#include <QString>

#include <memory>

#include "file_hand_over.h"
#include "instance_lock.h"
#include "services.h"

namespace eh {

// The desktop's own services: Qt dialogs, QSettings, QDesktopServices, a
// lock file and a local socket.
class QtServices final : public Services {
public:
    // applicationName names the settings store and the single-instance lock.
    explicit QtServices(QString applicationName);
    ~QtServices() override;

    MessageAnswer showMessage(QWidget *parent, const MessageRequest &request) override;
    std::optional<QString> chooseFile(QWidget *parent, const FileDialogRequest &request) override;
    PrintOutcome print(QWidget *parent, const PrintJob &job) override;
    void previewPrint(QWidget *parent, const PrintJob &job) override;
    bool openUrl(const QUrl &url) override;
    QString readSetting(const QString &section, const QString &key) override;
    void writeSetting(const QString &section, const QString &key, const QString &value) override;
    void removeSetting(const QString &section, const QString &key) override;
    QDate today() override;
    void seedRandom() override;
    double random() override;
    Status claimSingleInstance() override;
    HandOver handOverFile(const QString &path) override;
    void onFileHandedOver(std::function<void(const QString &, FileReply)> receiver) override;

private:
    // Once the lock is held: the socket that takes files from later starts.
    void listenForFiles();

    QString applicationName_;
    QRandomGenerator random_;
    std::unique_ptr<InstanceLock> instanceLock_;
    // Listens only while this instance holds the lock.
    std::unique_ptr<FileHandOverServer> handOverServer_;
    std::function<void(const QString &, FileReply)> fileReceiver_;
};

}  // namespace eh
