// The desktop side of the service layer where it touches files: the
// settings store and the all-or-nothing file write.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "atomic_file.h"
#include "qt_services.h"

using namespace eh;

class QtServicesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void settings_roundTripTextsOutsideAscii()
    {
        // In test mode the store lives in a test folder, never the user's own.
        const QString name = QStringLiteral("eighthouse-settings-test");
        const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                          + QLatin1Char('/') + name);
        const auto cleanup = qScopeGuard([&] { QDir(folder).removeRecursively(); });
        QVERIFY(folder.path().contains(QStringLiteral("qttest")));
        const QString key = QStringLiteral("\u017E\u00C3\u00C8\u00C9\u00B6\u00C1\u00C1");
        const QString value = QStringLiteral("\u2020\u0085\u00FF");
        {
            QtServices services(name);
            QVERIFY(services.readSetting(QStringLiteral("Settings"), key).isEmpty());
            services.writeSetting(QStringLiteral("Settings"), key, value);
        }
        QtServices again(name);
        QCOMPARE(again.readSetting(QStringLiteral("Settings"), key), value);
        // Stored per user under the program's name.
        QVERIFY(QFile::exists(folder.filePath(name + QStringLiteral(".conf"))));
    }

    void writeFileAtomically_replacesWholeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.eih"));
        QCOMPARE(writeFileAtomically(path, "first version, longer"), std::nullopt);
        QCOMPARE(writeFileAtomically(path, "second"), std::nullopt);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("second"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.eih")});
    }

    void writeFileAtomically_returnsTheReasonItFailed()
    {
        QTemporaryDir dir;
        const auto failure = writeFileAtomically(dir.filePath(QStringLiteral("missing/a.eih")), "data");
        QVERIFY(failure.has_value());
        QVERIFY(!failure->isEmpty());
    }
};

QTEST_MAIN(QtServicesTest)
#include "qt_services_test.moc"
