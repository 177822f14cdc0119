// Every display name in each shipped language against the translation it
// must have. A catalogue that gives one name another name's translation
// (EXCELLENT shown as VERY GOOD) is complete, and each name in it is
// translated; only the expected words catch it. And within one context no
// two English texts share a translation, unless they are the same words or
// the list below says the language means them to.
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>
#include <string>
#include <vector>

#include "flying_stars.h"
#include "language.h"
#include "names.h"
#include "wording.h"

namespace eh::test {

namespace {

// What each name must read in German, Simplified and Traditional Chinese,
// by the context and English text it is looked up under.
struct ExpectedName {
    const char *context;
    const char *english;
    const char *de;
    const char *zhCn;
    const char *zhTw;
};

// clang-format off
const ExpectedName kExpectedNames[] = {
    {"eh::Sex", "Male", "Männlich", "男", "男"},
    {"eh::Sex", "Female", "Weiblich", "女", "女"},
    {"eh::Month", "January", "Januar", "一月", "一月"},
    {"eh::Month", "February", "Februar", "二月", "二月"},
    {"eh::Month", "March", "März", "三月", "三月"},
    {"eh::Month", "April", "April", "四月", "四月"},
    {"eh::Month", "May", "Mai", "五月", "五月"},
    {"eh::Month", "June", "Juni", "六月", "六月"},
    {"eh::Month", "July", "Juli", "七月", "七月"},
    {"eh::Month", "August", "August", "八月", "八月"},
    {"eh::Month", "September", "September", "九月", "九月"},
    {"eh::Month", "October", "Oktober", "十月", "十月"},
    {"eh::Month", "November", "November", "十一月", "十一月"},
    {"eh::Month", "December", "Dezember", "十二月", "十二月"},
    {"eh::Direction", "North West", "Nordwest", "西北", "西北"},
    {"eh::Direction", "North-West", "Nordwest", "西北", "西北"},
    {"eh::Direction", "NW", "NW", "西北", "西北"},
    {"eh::Direction", "North", "Nord", "北", "北"},
    {"eh::Direction", "N", "N", "北", "北"},
    {"eh::Direction", "North East", "Nordost", "东北", "東北"},
    {"eh::Direction", "North-East", "Nordost", "东北", "東北"},
    {"eh::Direction", "NE", "NO", "东北", "東北"},
    {"eh::Direction", "West", "West", "西", "西"},
    {"eh::Direction", "W", "W", "西", "西"},
    {"eh::Direction", "East", "Ost", "东", "東"},
    {"eh::Direction", "E", "O", "东", "東"},
    {"eh::Direction", "South West", "Südwest", "西南", "西南"},
    {"eh::Direction", "South-West", "Südwest", "西南", "西南"},
    {"eh::Direction", "SW", "SW", "西南", "西南"},
    {"eh::Direction", "South", "Süd", "南", "南"},
    {"eh::Direction", "S", "S", "南", "南"},
    {"eh::Direction", "South East", "Südost", "东南", "東南"},
    {"eh::Direction", "South-East", "Südost", "东南", "東南"},
    {"eh::Direction", "SE", "SO", "东南", "東南"},
    {"eh::Direction", "C", "Z", "中", "中"},
    {"eh::Aspect", "Sheng Chi", "Sheng Chi", "生气", "生氣"},
    {"eh::Aspect", "Your Success (Sheng Chi) Direction", "Ihre Erfolgsrichtung (Sheng Chi)", "您的生气方位 (Sheng Chi)", "您的生氣方位 (Sheng Chi)"},
    {"eh::Aspect", "Success", "Erfolg", "生气", "生氣"},
    {"eh::Aspect", "Tien Yi", "Tien Yi", "天医", "天醫"},
    {"eh::Aspect", "Your Health (Tien Yi) Direction", "Ihre Gesundheitsrichtung (Tien Yi)", "您的天医方位 (Tien Yi)", "您的天醫方位 (Tien Yi)"},
    {"eh::Aspect", "Health", "Gesundheit", "天医", "天醫"},
    {"eh::Aspect", "Nien Yin", "Nien Yin", "延年", "延年"},
    {"eh::Aspect", "Your Romance (Nien Yin) Direction", "Ihre Richtung der Liebe (Nien Yin)", "您的延年方位 (Nien Yin)", "您的延年方位 (Nien Yin)"},
    {"eh::Aspect", "Relationships", "Beziehungen", "延年", "延年"},
    {"eh::Aspect", "Fu Wei", "Fu Wei", "伏位", "伏位"},
    {"eh::Aspect", "Your Personal Development (Fu Wei) Direction", "Ihre Richtung der Entfaltung (Fu Wei)", "您的伏位方位 (Fu Wei)", "您的伏位方位 (Fu Wei)"},
    {"eh::Aspect", "Personal", "Persönlich", "伏位", "伏位"},
    {"eh::Aspect", "Ho Hai", "Ho Hai", "祸害", "禍害"},
    {"eh::Aspect", "Your Mishaps (Ho Hai) Direction", "Ihre Richtung der Missgeschicke (Ho Hai)", "您的祸害方位 (Ho Hai)", "您的禍害方位 (Ho Hai)"},
    {"eh::Aspect", "Wu Gwei", "Wu Gwei", "五鬼", "五鬼"},
    {"eh::Aspect", "Your Five Ghosts or Illness (Wu Gwei) Direction", "Ihre Richtung der fünf Geister (Wu Gwei)", "您的五鬼方位 (Wu Gwei)", "您的五鬼方位 (Wu Gwei)"},
    {"eh::Aspect", "Liu Sha", "Liu Sha", "六煞", "六煞"},
    {"eh::Aspect", "Your Six Killings or Obstacle (Liu Sha) Direction", "Ihre Richtung der Hindernisse (Liu Sha)", "您的六煞方位 (Liu Sha)", "您的六煞方位 (Liu Sha)"},
    {"eh::Aspect", "Chueh Ming", "Chueh Ming", "绝命", "絕命"},
    {"eh::Aspect", "Your Worst or Total Loss (Chueh Ming) Direction", "Ihre Richtung des Totalverlusts (Chueh Ming)", "您的绝命方位 (Chueh Ming)", "您的絕命方位 (Chueh Ming)"},
    {"eh::Aspect", "Romance", "Liebe", "延年", "延年"},
    {"eh::Aspect", "Personal Development", "Persönliche Entwicklung", "伏位", "伏位"},
    {"eh::Aspect", "Mishaps", "Missgeschicke", "祸害", "禍害"},
    {"eh::Aspect", "Five Ghosts or Illness", "Fünf Geister oder Krankheit", "五鬼", "五鬼"},
    {"eh::Aspect", "Six Killings or Obstacle", "Sechs Übel oder Hindernisse", "六煞", "六煞"},
    {"eh::Aspect", "Worst or Total Loss", "Schlimmste Richtung oder Totalverlust", "绝命", "絕命"},
    {"eh::Trigram", "Kan", "Kan", "坎", "坎"},
    {"eh::Trigram", "Kun", "Kun", "坤", "坤"},
    {"eh::Trigram", "Chen", "Chen", "震", "震"},
    {"eh::Trigram", "Sun", "Sun", "巽", "巽"},
    {"eh::Trigram", "Chien", "Chien", "乾", "乾"},
    {"eh::Trigram", "Tui", "Tui", "兑", "兌"},
    {"eh::Trigram", "Ken", "Ken", "艮", "艮"},
    {"eh::Trigram", "Li", "Li", "离", "離"},
    {"eh::Element", "Water", "Wasser", "水", "水"},
    {"eh::Element", "Earth", "Erde", "土", "土"},
    {"eh::Element", "Metal", "Metall", "金", "金"},
    {"eh::Element", "Wood", "Holz", "木", "木"},
    {"eh::Element", "Fire", "Feuer", "火", "火"},
    {"eh::Colour", "Off White", "Cremeweiß", "米白色", "米白色"},
    {"eh::Colour", "Black", "Schwarz", "黑色", "黑色"},
    {"eh::Colour", "Green", "Grün", "绿色", "綠色"},
    {"eh::Colour", "Blue", "Blau", "蓝色", "藍色"},
    {"eh::Colour", "Orange", "Orange", "橙色", "橙色"},
    {"eh::Colour", "Gray", "Grau", "灰色", "灰色"},
    {"eh::Colour", "Red", "Rot", "红色", "紅色"},
    {"eh::Colour", "White", "Weiß", "白色", "白色"},
    {"eh::Colour", "Purple", "Violett", "紫色", "紫色"},
    {"eh::Group", "East", "Ost", "东四命", "東四命"},
    {"eh::Group", "West", "West", "西四命", "西四命"},
    {"eh::Rating", "Excellent", "Ausgezeichnet", "极佳", "極佳"},
    {"eh::Rating", "EXCELLENT", "AUSGEZEICHNET", "极佳", "極佳"},
    {"eh::Rating", "Very Good", "Sehr gut", "很好", "很好"},
    {"eh::Rating", "VERY GOOD", "SEHR GUT", "很好", "很好"},
    {"eh::Rating", "Good", "Gut", "良好", "良好"},
    {"eh::Rating", "GOOD", "GUT", "良好", "良好"},
    {"eh::Rating", "Unsatisfactory", "Unbefriedigend", "欠佳", "欠佳"},
    {"eh::Rating", "UNSATISFACTORY", "UNBEFRIEDIGEND", "欠佳", "欠佳"},
    {"eh::Rating", "Bad", "Schlecht", "不佳", "不佳"},
    {"eh::Rating", "BAD", "SCHLECHT", "不佳", "不佳"},
    {"eh::Rating", "Disastrous", "Verheerend", "极差", "極差"},
    {"eh::Rating", "DISASTROUS", "VERHEEREND", "极差", "極差"},
    {"eh::StarColour", "White", "Weiß", "白", "白"},
    {"eh::StarColour", "Black", "Schwarz", "黑", "黑"},
    {"eh::StarColour", "Jade", "Jade", "碧", "碧"},
    {"eh::StarColour", "Green", "Grün", "绿", "綠"},
    {"eh::StarColour", "Yellow", "Gelb", "黄", "黃"},
    {"eh::StarColour", "Red", "Rot", "赤", "赤"},
    {"eh::StarColour", "Purple", "Violett", "紫", "紫"},
    {"eh::Star", "Tan Lang", "Tan Lang", "贪狼", "貪狼"},
    {"eh::Star", "Ju Men", "Ju Men", "巨门", "巨門"},
    {"eh::Star", "Lu Cun", "Lu Cun", "禄存", "祿存"},
    {"eh::Star", "Wen Qu", "Wen Qu", "文曲", "文曲"},
    {"eh::Star", "Lian Zhen", "Lian Zhen", "廉贞", "廉貞"},
    {"eh::Star", "Wu Qu", "Wu Qu", "武曲", "武曲"},
    {"eh::Star", "Po Jun", "Po Jun", "破军", "破軍"},
    {"eh::Star", "Zuo Fu", "Zuo Fu", "左辅", "左輔"},
    {"eh::Star", "You Bi", "You Bi", "右弼", "右弼"},
    {"eh::ChartType", "Prosperous sitting and facing", "Günstig sitzend und blickend", "旺山旺向", "旺山旺向"},
    {"eh::ChartType", "The period's mountain star sits at the back and its water star at the front, each where it belongs: the house favours health and relationships as well as wealth.", "Der Bergstern der Periode sitzt hinten und ihr Wasserstern vorn, jeder an seinem Platz: Das Haus fördert Gesundheit und Beziehungen ebenso wie den Wohlstand.", "当运的山星在后、向星在前，各得其位：此宅利健康与人缘，也利财运。", "當運的山星在後、向星在前，各得其位：此宅利健康與人緣，也利財運。"},
    {"eh::ChartType", "Reversed", "Umgekehrt", "上山下水", "上山下水"},
    {"eh::ChartType", "The period's mountain star has gone to the front and its water star to the back: the house is said to harm health and wealth unless the front has high ground and the back has water or open space.", "Der Bergstern der Periode ist nach vorn gegangen und ihr Wasserstern nach hinten: Das Haus soll Gesundheit und Wohlstand schaden, außer vorn ist das Gelände hoch und hinten gibt es Wasser oder freie Fläche.", "当运的山星到了前方、向星到了后方：据说此宅损健康与财运，除非前方有高地、后方有水或空旷之地。", "當運的山星到了前方、向星到了後方：據說此宅損健康與財運，除非前方有高地、後方有水或空曠之地。"},
    {"eh::ChartType", "Double facing", "Doppelt vorn", "双星到向", "雙星到向"},
    {"eh::ChartType", "Both of the period's stars meet at the front: good for wealth when the front is open or has water; health and relationships need a raised feature there as well.", "Beide Sterne der Periode treffen sich vorn: gut für den Wohlstand, wenn vorn offen ist oder Wasser hat; Gesundheit und Beziehungen brauchen dort auch eine Erhebung.", "当运的两颗星都到前方：前方开阔或有水则利财运；健康与人缘还需前方也有高起之物。", "當運的兩顆星都到前方：前方開闊或有水則利財運；健康與人緣還需前方也有高起之物。"},
    {"eh::ChartType", "Double sitting", "Doppelt hinten", "双星到坐", "雙星到坐"},
    {"eh::ChartType", "Both of the period's stars meet at the back: good for health and relationships when the back is high and solid; wealth needs water or open space behind the house.", "Beide Sterne der Periode treffen sich hinten: gut für Gesundheit und Beziehungen, wenn hinten hoch und fest ist; der Wohlstand braucht Wasser oder freie Fläche hinter dem Haus.", "当运的两颗星都到后方：后方高实则利健康与人缘；财运需屋后有水或空旷之地。", "當運的兩顆星都到後方：後方高實則利健康與人緣；財運需屋後有水或空曠之地。"},
};
// clang-format on

const char *expectedIn(const ExpectedName &name, const QString &language)
{
    if (language == QStringLiteral("de"))
        return name.de;
    return language == QStringLiteral("zh_CN") ? name.zhCn : name.zhTw;
}

// The lookups a Wording makes, so that each name is checked under the
// context and English text the program really asks for.
struct Lookup {
    std::string context;
    std::string english;
};

std::vector<Lookup> &lookups()
{
    static std::vector<Lookup> made;
    return made;
}

std::string recordingTranslator(const char *context, const std::string &english)
{
    lookups().push_back({context, english});
    return translatedText(context, english.c_str());
}

constexpr Wording kRecording{recordingTranslator};

using NameOf = std::function<std::string(const Wording &)>;

// Every name of every kind the reader sees.
std::vector<NameOf> everyName()
{
    std::vector<NameOf> names;
    for (const Sex sex : {Sex::Male, Sex::Female})
        names.emplace_back([sex](const Wording &w) { return w.sex(sex); });
    for (int month = 1; month <= static_cast<int>(kMonthCount); ++month)
        names.emplace_back([month](const Wording &w) { return w.month(month); });
    for (const Direction direction : kDirections) {
        for (const DirectionForm form :
             {DirectionForm::Spaced, DirectionForm::Hyphenated, DirectionForm::Short})
            names.emplace_back([direction, form](const Wording &w) { return w.direction(direction, form); });
    }
    for (const Aspect aspect : kAspects) {
        names.emplace_back([aspect](const Wording &w) { return w.aspectName(aspect); });
        names.emplace_back([aspect](const Wording &w) { return w.aspectCaption(aspect); });
        names.emplace_back([aspect](const Wording &w) { return w.aspectLegend(aspect); });
        names.emplace_back([aspect](const Wording &w) { return w.aspectMeaning(aspect); });
    }
    for (std::size_t i = 0; i < kTrigramCount; ++i)
        names.emplace_back([i](const Wording &w) { return w.trigram(static_cast<Trigram>(i)); });
    for (std::size_t i = 0; i <= indexOf(Element::Fire); ++i)
        names.emplace_back([i](const Wording &w) { return w.element(static_cast<Element>(i)); });
    for (std::size_t i = 0; i <= indexOf(Colour::Purple); ++i)
        names.emplace_back([i](const Wording &w) { return w.colour(static_cast<Colour>(i)); });
    for (const Group group : {Group::East, Group::West})
        names.emplace_back([group](const Wording &w) { return w.group(group); });
    for (std::size_t i = 0; i <= indexOf(Rating::Disastrous); ++i) {
        names.emplace_back([i](const Wording &w) { return w.rating(static_cast<Rating>(i)); });
        names.emplace_back([i](const Wording &w) { return w.ratingCaption(static_cast<Rating>(i)); });
    }
    for (int star = 1; star <= 9; ++star) {
        names.emplace_back([star](const Wording &w) { return w.starColour(star); });
        names.emplace_back([star](const Wording &w) { return w.starName(star); });
    }
    for (const Palace palace : kPalaces)
        names.emplace_back([palace](const Wording &w) { return w.palace(palace); });
    for (std::size_t i = 0; i < kChartTypeCount; ++i) {
        names.emplace_back([i](const Wording &w) { return w.chartType(static_cast<ChartType>(i)); });
        names.emplace_back([i](const Wording &w) { return w.chartTypeMeaning(static_cast<ChartType>(i)); });
    }
    return names;
}

// Texts the Chinese catalogues give one translation on purpose, by context:
// Chinese calls an aspect and what it brings by the tradition's one term,
// and writes a direction as short in a grid cell as anywhere else.
const QHash<QString, QList<QStringList>> kChineseShared{
    {QStringLiteral("eh::Aspect"),
     {{QStringLiteral("Sheng Chi"), QStringLiteral("Success")},
      {QStringLiteral("Tien Yi"), QStringLiteral("Health")},
      {QStringLiteral("Nien Yin"), QStringLiteral("Romance"), QStringLiteral("Relationships")},
      {QStringLiteral("Fu Wei"), QStringLiteral("Personal Development"), QStringLiteral("Personal")},
      {QStringLiteral("Ho Hai"), QStringLiteral("Mishaps")},
      {QStringLiteral("Wu Gwei"), QStringLiteral("Five Ghosts or Illness")},
      {QStringLiteral("Liu Sha"), QStringLiteral("Six Killings or Obstacle")},
      {QStringLiteral("Chueh Ming"), QStringLiteral("Worst or Total Loss")}}},
    {QStringLiteral("eh::Direction"),
     {{QStringLiteral("north west"), QStringLiteral("NW")},
      {QStringLiteral("north"), QStringLiteral("N")},
      {QStringLiteral("north east"), QStringLiteral("NE")},
      {QStringLiteral("west"), QStringLiteral("W")},
      {QStringLiteral("east"), QStringLiteral("E")},
      {QStringLiteral("south west"), QStringLiteral("SW")},
      {QStringLiteral("south"), QStringLiteral("S")},
      {QStringLiteral("south east"), QStringLiteral("SE")}}},
};

// The words of an English text, whatever their letter case or hyphens:
// "North-West" and "North West", "EXCELLENT" and "Excellent" are the same.
QString sameWords(const QString &english)
{
    return english.toLower().replace(QLatin1Char('-'), QLatin1Char(' '));
}

bool meantToShare(const QString &language, const QString &context, const QSet<QString> &sources)
{
    if (sources.size() < 2)
        return true;
    if (!language.startsWith(QStringLiteral("zh")))
        return false;
    for (const QStringList &group : kChineseShared.value(context)) {
        QSet<QString> allowed;
        for (const QString &text : group)
            allowed.insert(sameWords(text));
        if (allowed.contains(sources))
            return true;
    }
    return false;
}

struct Message {
    QString context;
    QString source;
    QString translation;
};

// The current messages of a .ts file (not the obsolete or vanished ones).
QList<Message> messagesOf(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool current = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QStringLiteral("name")) {
            context = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QStringLiteral("message")) {
            message = {context, {}, {}};
        } else if (xml.name() == QStringLiteral("source")) {
            message.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QStringLiteral("translation")) {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            current = type != QStringLiteral("obsolete") && type != QStringLiteral("vanished");
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (current && !message.translation.isEmpty())
                messages << message;
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

}  // namespace

class NameTranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { loadLanguage(QLocale(QLocale::English)); }

    void everyName_readsAsExpected_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"de", "zh_CN", "zh_TW"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void everyName_readsAsExpected()
    {
        QFETCH(QString, language);
        QCOMPARE(loadLanguage(QLocale(language)), language);
        QStringList wrong;
        QSet<const ExpectedName *> used;
        for (const NameOf &nameOf : everyName()) {
            lookups().clear();
            const std::string shown = nameOf(kRecording);
            // The program's own road gives the same text.
            QCOMPARE(nameOf(readerWording()), shown);
            if (lookups().empty()) {  // the aspects without a legend word
                QCOMPARE(shown, std::string());
                continue;
            }
            QCOMPARE(lookups().size(), std::size_t(1));
            const Lookup &lookup = lookups().front();
            const ExpectedName *expected = nullptr;
            for (const ExpectedName &name : kExpectedNames) {
                if (lookup.context == name.context && lookup.english == name.english)
                    expected = &name;
            }
            const QString where = QString::fromStdString(lookup.context + " \"" + lookup.english + "\"");
            if (!expected) {
                wrong << where + QStringLiteral(": no expected translation");
                continue;
            }
            used.insert(expected);
            const QString want = QString::fromUtf8(expectedIn(*expected, language));
            if (QString::fromStdString(shown) != want)
                wrong << where
                        + QStringLiteral(" reads \"%1\", not \"%2\"")
                              .arg(QString::fromStdString(shown), want);
        }
        for (const ExpectedName &name : kExpectedNames) {
            if (!used.contains(&name))
                wrong << QStringLiteral("%1 \"%2\" is no longer a name")
                             .arg(QString::fromUtf8(name.context), QString::fromUtf8(name.english));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The names that go into a pattern: the value where the language puts it.
    void patterns_putTheNameInItsPlace_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mister");
        QTest::addColumn<QString>("miss");
        QTest::addColumn<QString>("star");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Herr Ann")
                            << QStringLiteral("Frau Ann") << QStringLiteral("3 Jade");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << QStringLiteral("Ann 先生")
                               << QStringLiteral("Ann 女士") << QStringLiteral("3碧");
        QTest::newRow("zh_TW") << QStringLiteral("zh_TW") << QStringLiteral("Ann 先生")
                               << QStringLiteral("Ann 女士") << QStringLiteral("3碧");
    }
    void patterns_putTheNameInItsPlace()
    {
        QFETCH(QString, language);
        QFETCH(QString, mister);
        QFETCH(QString, miss);
        QFETCH(QString, star);
        QCOMPARE(loadLanguage(QLocale(language)), language);
        const Wording &wording = readerWording();
        QCOMPARE(QString::fromStdString(wording.salutation(Sex::Male, "Ann")), mister);
        QCOMPARE(QString::fromStdString(wording.salutation(Sex::Female, "Ann")), miss);
        QCOMPARE(QString::fromStdString(wording.starLabel(3)), star);
    }

    void noTwoTextsShareATranslation_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"de", "zh_CN", "zh_TW"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void noTwoTextsShareATranslation()
    {
        QFETCH(QString, language);
        QString error;
        const QList<Message> messages
            = messagesOf(QStringLiteral(EH_TS_DIR "/eighthouse_%1.ts").arg(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(messages.size() > 100);  // the file was read, not an empty one
        // context -> translation -> the English texts (as words) it stands for
        QHash<QString, QHash<QString, QSet<QString>>> sources;
        QHash<QString, QHash<QString, QStringList>> shown;
        for (const Message &message : messages) {
            sources[message.context][message.translation].insert(sameWords(message.source));
            shown[message.context][message.translation] << message.source;
        }
        QStringList shared;
        for (auto context = sources.cbegin(); context != sources.cend(); ++context) {
            for (auto translation = context->cbegin(); translation != context->cend(); ++translation) {
                if (!meantToShare(language, context.key(), translation.value()))
                    shared << QStringLiteral("%1: \"%2\" translates %3")
                                  .arg(context.key(), translation.key(),
                                       shown[context.key()][translation.key()].join(QStringLiteral(" | ")));
            }
        }
        shared.sort();
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    }
};

}  // namespace eh::test

QTEST_MAIN(eh::test::NameTranslationsTest)
#include "name_translations_test.moc"
