#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

namespace eh {

namespace {

struct Loaded {
    QString language = QStringLiteral("en");
    std::vector<std::unique_ptr<QTranslator>> translators;
};

Loaded &loaded()
{
    static Loaded state;
    return state;
}

void unload()
{
    Loaded &state = loaded();
    if (QCoreApplication::instance() != nullptr) {
        for (const auto &translator : state.translators)
            QCoreApplication::removeTranslator(translator.get());
    }
    state.translators.clear();
    state.language = QStringLiteral("en");
}

std::unique_ptr<QTranslator> translatorFor(const QString &language, const QString &prefix,
                                           const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(prefix + language, folder))
        return nullptr;
    return translator;
}

// The name our .qm file for a locale has, if the program has one: the
// Chinese scripts first, so that zh_HK and zh_Hant read the traditional
// characters and zh_SG and zh_Hans the simplified.
QString shippedLanguage(const QLocale &locale)
{
    const QString folder = QStringLiteral(":/i18n");
    if (locale.language() == QLocale::Chinese) {
        const bool traditional = locale.script() == QLocale::TraditionalChineseScript
            || (locale.script() == QLocale::AnyScript
                && (locale.territory() == QLocale::Taiwan || locale.territory() == QLocale::HongKong
                    || locale.territory() == QLocale::Macao));
        return traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
    }
    const QString language = QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
    if (QTranslator().load(QStringLiteral("eighthouse_") + language, folder))
        return language;
    return {};
}

std::string translateWord(const char *context, const std::string &english)
{
    return translatedText(context, english.c_str());
}

}  // namespace

QString loadLanguage(const QLocale &locale)
{
    unload();
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return currentLanguage();
    const QString language = shippedLanguage(locale);
    if (language.isEmpty())
        return currentLanguage();
    Loaded &state = loaded();
    auto own = translatorFor(language, QStringLiteral("eighthouse_"), QStringLiteral(":/i18n"));
    if (!own)
        return currentLanguage();
    state.translators.push_back(std::move(own));
    // Qt's own texts (the dialogs' buttons); the program works without them.
    if (auto qt = translatorFor(language, QStringLiteral("qtbase_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        state.translators.push_back(std::move(qt));
    state.language = language;
    if (QCoreApplication::instance() != nullptr) {
        for (const auto &translator : state.translators)
            QCoreApplication::installTranslator(translator.get());
    }
    return language;
}

QString loadSystemLanguage()
{
    // The first language of the reader's list that the program speaks wins;
    // English ends the search, as it needs no translation.
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            break;
        if (!shippedLanguage(locale).isEmpty())
            return loadLanguage(locale);
    }
    unload();
    return currentLanguage();
}

QString currentLanguage()
{
    return loaded().language;
}

QString translated(const char *context, const char *english)
{
    for (const auto &translator : loaded().translators) {
        const QString text = translator->translate(context, english);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(english);
}

QString translatedLines(const char *context, const std::string &message)
{
    QStringList lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = message.find('\n', start);
        lines << translated(context, message.substr(start, end - start).c_str());
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines.join(QLatin1Char('\n'));
}

std::string translatedText(const char *context, const char *english)
{
    return translated(context, english).toStdString();
}

QString translatedError(const char *context, const Error &error)
{
    if (error.phrases.empty())
        return translatedLines(context, error.message);
    QStringList lines;
    for (const Phrase &phrase : error.phrases) {
        // In one pass, as Phrase::english does: a value is never read for
        // places of its own.
        const QString pattern = translated(context, phrase.pattern.c_str());
        QString line;
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const qsizetype next = i + 1;
            if (pattern[i] == QLatin1Char('%') && next < pattern.size() && pattern[next] >= QLatin1Char('1')
                && pattern[next] <= QLatin1Char('9')) {
                if (const auto place = static_cast<std::size_t>(pattern[next].unicode() - u'1');
                    place < phrase.values.size()) {
                    line += QString::fromStdString(phrase.values[place]);
                    ++i;
                    continue;
                }
            }
            line += pattern[i];
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

std::string translatedErrorText(const char *context, const Error &error)
{
    return translatedError(context, error).toStdString();
}

const Wording &readerWording()
{
    static constexpr Wording kTranslated{translateWord};
    return kTranslated;
}

}  // namespace eh
