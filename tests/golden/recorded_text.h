#pragma once

// Compares a text with its recording line by line, so that a failure names
// the first line that differs; with EH_UPDATE_GOLDEN=1 it records the text
// anew instead.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>

namespace eh::test {

inline void compareWithRecording(const QString &path, const QString &actual)
{
    if (qEnvironmentVariableIntValue("EH_UPDATE_GOLDEN") == 1) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(actual.toUtf8());
        return;
    }
    QFile expectedFile(path);
    QVERIFY2(expectedFile.open(QIODevice::ReadOnly), qPrintable(path));
    const QStringList expected = QString::fromUtf8(expectedFile.readAll()).split(QLatin1Char('\n'));
    const QStringList got = actual.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::min(expected.size(), got.size()); ++i)
        QCOMPARE(got[i], expected[i]);
    QCOMPARE(got.size(), expected.size());
}

}  // namespace eh::test
