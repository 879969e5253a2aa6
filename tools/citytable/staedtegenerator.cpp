/*
 * Produces the program's city table in two stages. AktualisiereQuellen rewrites laender.txt
 * (country code;name) and zonen.txt (zone;standard offset) from the system's iso-codes JSON, its
 * German gettext catalogue and QTimeZone. ErzeugeTabelle reads those two files together with
 * deutsche_namen.txt, vorgaben.txt, beschreibung.txt and cityMap.json. It splits 1,218 rows among
 * the countries whose cities hold the most people, formats each chosen city as a quoted,
 * comma-separated row, and sorts the rows by country and city. The two pole rows and the
 * description follow the sorted rows, and the whole text is encoded with toAnsi and CRLF line
 * ends.
 */
#include "staedtegenerator.h"

#include "base/codec1252.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace frigano::citytable {

namespace {

// The table's rules: 1,220 lines, the two poles last; cities of 181 countries; the USA's
// 256 largest; Germany, the program's home, with every city of the source.
constexpr int kZeilen = 1220;
constexpr int kLaender = 181;
constexpr int kUsaStaedte = 256;
const QString kHeimat = QStringLiteral("DE");
const QString kUsa = QStringLiteral("US");
// The other countries share the rest in proportion to their summed city population to this
// power, five times as much for a country in a European zone; at least one city each.
constexpr double kExponent = 0.4;
constexpr double kEuropaFaktor = 5;

// These rows are appended after the sorted table, unsorted. They have the same fields as generated
// rows: country, state, name, longitude d,m,s,dir, latitude d,m,s,dir, GMT, an empty altitude, and
// the zone.
const char *const kPole[] = {
        "\"Arktis\",\"\",\"Nordpol\",0,0,0,\"W\",89,59,0,\"N\",0,,\"Etc/UTC\"",
        "\"Antarktis\",\"\",\"Südpol\",0,0,0,\"W\",89,59,0,\"S\",0,,\"Etc/UTC\"",
};

// One city of cityMap.json. The population is kept as a double, as read from JSON, and is used
// both for ranking cities and for summing countries.
struct Stadt
{
    QString land;
    QString name;
    QString ascii;
    QString provinz;
    QString zone;
    double breite = 0;
    double laenge = 0;
    double einwohner = 0;
    // Set from the given rows: text fields ready, coordinates as given.
    bool vorgabe = false;
    QString staat;
    QString vorgabeFelder;
};

// Returns the trimmed lines of the file, leaving out blank lines and lines starting with #. This
// drops the header comment that schreibe writes first. zeilen is only cleared after the file
// opens, so on failure it keeps its old contents. Fehler must not be null.
bool lies(const QString &datei, QStringList &zeilen, QString *Fehler)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        *Fehler = QStringLiteral("cannot read ") + datei;
        return false;
    }
    zeilen.clear();
    const QStringList alle = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString z : alle) {
        z = z.trimmed();
        if (!z.isEmpty() && !z.startsWith(QLatin1Char('#'))) {
            zeilen.append(z);
        }
    }
    return true;
}

bool schreibe(const QString &datei, const QStringList &zeilen, QString *Fehler)
{
    QSaveFile f(datei);
    // Lines are joined with \n plus a final \n. QSaveFile leaves the old file untouched when the
    // write or commit fails.
    const QByteArray text = zeilen.join(QLatin1Char('\n')).toUtf8() + '\n';
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit()) {
        *Fehler = QStringLiteral("cannot write ") + datei;
        return false;
    }
    return true;
}

// Sorting key: letters without their accents (Ä as A), case ignored.
QString sortierSchluessel(const QString &s)
{
    QString r;
    // NFD splits letters such as Ä into a base letter and a combining mark, and the marks are
    // dropped here. ß has no decomposition, so it is replaced by ss. For example, Größe becomes
    // grosse after case folding.
    const QString zerlegt = s.normalized(QString::NormalizationForm_D);
    for (const QChar c : zerlegt) {
        if (c.category() != QChar::Mark_NonSpacing) {
            r.append(c);
        }
    }
    r.replace(QChar(0x00DF), QLatin1String("ss"));
    return r.toCaseFolded();
}

bool inAnsi(const QString &s)
{
    // A negative result from unicodeToAnsi means the code point has no single-byte form. An empty
    // string passes, which is why callers also check for emptiness.
    for (const char32_t c : s.toUcs4()) {
        if (unicodeToAnsi(c) < 0) {
            return false;
        }
    }
    return true;
}

// No field may hold a comma or a double quote; blanks are tidied.
QString sauber(QString s)
{
    // A comma becomes a blank and quotes vanish. simplified then collapses the blanks, so "A, B"
    // becomes "A B".
    s.replace(QLatin1Char(','), QLatin1Char(' ')).remove(QLatin1Char('"'));
    return s.simplified();
}

// Decimal degrees as degrees, minutes and seconds (rounded to the second) and direction.
QString gms(double wert, char plus, char minus)
{
    // Rounds the whole value to seconds first, so fractions carry into minutes and degrees. For
    // example, 52.52 gives 189072 s, which is 52,31,12. Zero counts as the plus direction.
    const qint64 sek = qRound64(std::abs(wert) * 3600);
    return QStringLiteral("%1,%2,%3,\"%4\"")
            .arg(sek / 3600)
            .arg((sek / 60) % 60)
            .arg(sek % 60)
            .arg(QLatin1Char(wert >= 0 ? plus : minus));
}

// The German names of gettext's catalogue (the .mo format).
QHash<QString, QString> liesKatalog(const QString &datei)
{
    // The map stays empty when the file is missing or its first word is not the catalogue's magic
    // number read little-endian. Lookups then fall back to the English names.
    QHash<QString, QString> r;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        return r;
    }
    const QByteArray b = f.readAll();
    // Reads a little-endian 32-bit word. An offset outside the file yields 0 instead of a read
    // past the end.
    auto wort = [&b](qsizetype pos) -> quint32 {
        if (pos < 0 || pos + 4 > b.size()) {
            return 0;
        }
        const auto *p = reinterpret_cast<const uchar *>(b.constData() + pos);
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    };
    if (wort(0) != 0x950412deu) {
        return r;
    }
    // The header gives the string count at offset 8 and the offsets of the original and translated
    // tables at 12 and 16. Each table entry is 8 bytes: a length followed by a file offset.
    const quint32 n = wort(8);
    const quint32 orig = wort(12);
    const quint32 uebers = wort(16);
    auto text = [&](quint32 tabelle, quint32 i) {
        const quint32 laenge = wort(tabelle + 8 * i);
        const quint32 start = wort(tabelle + 8 * i + 4);
        // The start is widened to qsizetype before adding, so start plus length cannot wrap around
        // 32 bits and slip past the bounds check. An entry out of range yields an empty string.
        return qsizetype(start) + laenge <= b.size() ? QString::fromUtf8(b.mid(start, laenge))
                                                     : QString();
    };
    for (quint32 i = 0; i < n; ++i) {
        r.insert(text(orig, i), text(uebers, i));
    }
    return r;
}

} // namespace

bool AktualisiereQuellen(const QString &Quellordner, QString *Fehler)
{
    const QDir ordner(Quellordner);

    QFile iso(QStringLiteral("/usr/share/iso-codes/json/iso_3166-1.json"));
    if (!iso.open(QIODevice::ReadOnly)) {
        *Fehler = QStringLiteral("iso-codes is not installed");
        return false;
    }
    const QHash<QString, QString> de = liesKatalog(
            QStringLiteral("/usr/share/locale/de/LC_MESSAGES/iso_3166-1.mo"));
    // Empty when the pkg-config file is missing. It is only used in the header comment.
    QString isoVersion;
    QFile pc(QStringLiteral("/usr/share/pkgconfig/iso-codes.pc"));
    if (pc.open(QIODevice::ReadOnly)) {
        for (const QByteArray &z : pc.readAll().split('\n')) {
            if (z.startsWith("Version:")) {
                isoVersion = QString::fromUtf8(z.mid(8)).trimmed();
            }
        }
    }
    QStringList laender{QStringLiteral("# German country names from Debian's iso-codes %1 "
                                       "(LGPL-2.1+): the common name where there is one, the "
                                       "part before a comma; USA for US.")
                                .arg(isoVersion)};
    const QJsonArray liste = QJsonDocument::fromJson(iso.readAll())
                                     .object()
                                     .value(QLatin1String("3166-1"))
                                     .toArray();
    for (const QJsonValue &v : liste) {
        const QJsonObject o = v.toObject();
        const QString code = o.value(QLatin1String("alpha_2")).toString();
        QString name = o.value(QLatin1String("common_name")).toString();
        if (name.isEmpty()) {
            name = o.value(QLatin1String("name")).toString();
        }
        // Takes the German name when the catalogue has one, keeping only the text before the first
        // comma, so "X, Y" becomes "X".
        name = de.value(name, name).section(QLatin1Char(','), 0, 0).trimmed();
        if (code == kUsa) {
            name = QStringLiteral("USA");
        }
        laender.append(code + QLatin1Char(';') + name);
    }
    if (!schreibe(ordner.filePath(QStringLiteral("laender.txt")), laender, Fehler)) {
        return false;
    }

    QFile karte(ordner.filePath(QStringLiteral("cityMap.json")));
    if (!karte.open(QIODevice::ReadOnly)) {
        *Fehler = QStringLiteral("cannot read cityMap.json");
        return false;
    }
    // The zone names are deduplicated by the set and then sorted, so zonen.txt comes out in the
    // same order on every run.
    QSet<QString> namen;
    for (const QJsonValue &v : QJsonDocument::fromJson(karte.readAll()).array()) {
        namen.insert(v.toObject().value(QLatin1String("timezone")).toString());
    }
    QStringList sortiert(namen.begin(), namen.end());
    std::sort(sortiert.begin(), sortiert.end());
    QString tzVersion;
    QFile zi(QStringLiteral("/usr/share/zoneinfo/tzdata.zi"));
    if (zi.open(QIODevice::ReadOnly)) {
        tzVersion = QString::fromUtf8(zi.readLine()).remove(QLatin1String("# version")).trimmed();
    }
    QStringList zonen{QStringLiteral("# Standard offset in seconds of each zone (the smaller of "
                                     "15 January and 15 July 2024), tzdata %1 through "
                                     "QTimeZone.")
                              .arg(tzVersion)};
    // At noon UTC on a winter day and a summer day, daylight saving adds to only one of the two
    // offsets. The smaller one is the standard offset: for example, 3600 and 7200 give 3600, in
    // either hemisphere.
    const QDateTime januar(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC);
    const QDateTime juli(QDate(2024, 7, 15), QTime(12, 0), Qt::UTC);
    for (const QString &z : std::as_const(sortiert)) {
        const QTimeZone tz(z.toUtf8());
        // Empty names and zones that QTimeZone does not know are left out. ErzeugeTabelle then
        // drops every city in them.
        if (z.isEmpty() || !tz.isValid()) {
            continue;
        }
        const int versatz = std::min(tz.offsetFromUtc(januar), tz.offsetFromUtc(juli));
        zonen.append(z + QLatin1Char(';') + QString::number(versatz));
    }
    return schreibe(ordner.filePath(QStringLiteral("zonen.txt")), zonen, Fehler);
}

// Every failure returns an empty array with Fehler set, so the caller only needs to test isEmpty.
QByteArray ErzeugeTabelle(const QString &Quellordner, QString *Fehler)
{
    const QDir ordner(Quellordner);
    QStringList zeilen;

    QHash<QString, QString> landName;
    if (!lies(ordner.filePath(QStringLiteral("laender.txt")), zeilen, Fehler)) {
        return {};
    }
    for (const QString &z : std::as_const(zeilen)) {
        // For a line such as DE;Deutschland, the key is DE. section(';', 1) keeps the rest of the
        // line, including any further semicolons.
        landName.insert(z.section(QLatin1Char(';'), 0, 0), z.section(QLatin1Char(';'), 1));
    }

    QHash<QString, int> zonenVersatz;
    if (!lies(ordner.filePath(QStringLiteral("zonen.txt")), zeilen, Fehler)) {
        return {};
    }
    for (const QString &z : std::as_const(zeilen)) {
        zonenVersatz.insert(z.section(QLatin1Char(';'), 0, 0),
                            z.section(QLatin1Char(';'), 1).toInt());
    }

    // Land;name in the source;German name.
    QHash<QString, QString> deutsch;
    if (!lies(ordner.filePath(QStringLiteral("deutsche_namen.txt")), zeilen, Fehler)) {
        return {};
    }
    for (const QString &z : std::as_const(zeilen)) {
        const QStringList f = z.split(QLatin1Char(';'));
        // Lines with any other field count are skipped silently, while vorgaben.txt below rejects
        // them.
        if (f.size() == 3) {
            deutsch.insert(f[0] + QLatin1Char(';') + f[1], f[2]);
        }
    }

    // Land;name in the source;state;city;lon d,m,s,O/W;lat d,m,s,N/S;GMT;altitude.
    QHash<QString, QStringList> vorgaben;
    if (!lies(ordner.filePath(QStringLiteral("vorgaben.txt")), zeilen, Fehler)) {
        return {};
    }
    for (const QString &z : std::as_const(zeilen)) {
        const QStringList f = z.split(QLatin1Char(';'));
        if (f.size() != 8) {
            *Fehler = QStringLiteral("vorgaben.txt: ") + z;
            return {};
        }
        // The key is country;source name. A repeated key overwrites the earlier line, and the
        // check near the end compares against this map's size.
        vorgaben.insert(f[0] + QLatin1Char(';') + f[1], f);
    }

    QStringList beschreibung;
    if (!lies(ordner.filePath(QStringLiteral("beschreibung.txt")), beschreibung, Fehler)) {
        return {};
    }

    QFile karte(ordner.filePath(QStringLiteral("cityMap.json")));
    if (!karte.open(QIODevice::ReadOnly)) {
        *Fehler = QStringLiteral("cannot read cityMap.json");
        return {};
    }
    QMap<QString, QList<Stadt>> nachLand;
    for (const QJsonValue &v : QJsonDocument::fromJson(karte.readAll()).array()) {
        const QJsonObject o = v.toObject();
        Stadt s;
        s.land = o.value(QLatin1String("iso2")).toString();
        s.name = o.value(QLatin1String("city")).toString().trimmed();
        s.ascii = o.value(QLatin1String("city_ascii")).toString().trimmed();
        s.provinz = o.value(QLatin1String("province")).toString().trimmed();
        s.zone = o.value(QLatin1String("timezone")).toString();
        s.breite = o.value(QLatin1String("lat")).toDouble();
        s.laenge = o.value(QLatin1String("lng")).toDouble();
        s.einwohner = o.value(QLatin1String("pop")).toDouble();
        // A city is dropped when its country or zone is missing from the two tables, or when its
        // name is empty.
        if (!landName.contains(s.land) || !zonenVersatz.contains(s.zone) || s.name.isEmpty()) {
            continue;
        }
        nachLand[s.land].append(s);
    }

    // The countries with the most inhabitants in their cities.
    QList<QPair<double, QString>> summen;
    for (auto it = nachLand.begin(); it != nachLand.end(); ++it) {
        // The stable sort orders cities by population, largest first, and keeps the source order
        // for equal populations, so the choice is repeatable.
        std::stable_sort(it->begin(), it->end(), [](const Stadt &a, const Stadt &b) {
            return a.einwohner > b.einwohner;
        });
        double summe = 0;
        for (const Stadt &s : std::as_const(*it)) {
            summe += s.einwohner;
        }
        summen.append({summe, it.key()});
    }
    // Countries are ordered by summed population, with ties broken by code, so the 181 kept are
    // the same on every run.
    std::sort(summen.begin(), summen.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    summen = summen.mid(0, kLaender);
    if (summen.size() < kLaender) {
        *Fehler = QStringLiteral("the source holds too few countries");
        return {};
    }

    QHash<QString, int> anzahl;
    // Two of the 1,220 lines are kept for the poles.
    int frei = kZeilen - 2;
    QList<QPair<QString, double>> gewichte;
    double gesamt = 0;
    for (const auto &[summe, land] : std::as_const(summen)) {
        const int vorhanden = int(nachLand[land].size());
        if (land == kUsa || land == kHeimat) {
            // The USA and Germany take fixed counts outside the weighting: the USA at most 256,
            // Germany every city. This only happens when they are among the 181 countries.
            anzahl[land] = land == kUsa ? std::min(kUsaStaedte, vorhanden) : vorhanden;
            frei -= anzahl[land];
            continue;
        }
        // Whether a country is European is judged by the zone of its largest city.
        const bool europa = nachLand[land].first().zone.startsWith(QLatin1String("Europe/"));
        // For example, a sum of 1e8 weighs 10^3.2 ≈ 1585, and five times that in a European zone.
        const double g = std::pow(summe, kExponent) * (europa ? kEuropaFaktor : 1);
        gewichte.append({land, g});
        gesamt += g;
        anzahl[land] = 1;
        --frei;
    }
    // Each further city goes to the country furthest below its share.
    const int verteilt = frei + int(gewichte.size());
    // Each pass gives a city to the country whose share most exceeds its count, skipping countries
    // whose source has no cities left. The strict > lets the earlier, more populous country win
    // ties. For example, with weights 3 and 1 and 8 cities to share, the shares are 6 and 2; from
    // counts 1 and 1 the gaps are 5 and 1, so the first country gets the city.
    for (; frei > 0; --frei) {
        int beste = -1;
        double abstand = 0;
        for (int i = 0; i < gewichte.size(); ++i) {
            const QString &land = gewichte[i].first;
            if (anzahl[land] >= nachLand[land].size()) {
                continue;
            }
            const double a = gewichte[i].second / gesamt * verteilt - anzahl[land];
            if (beste < 0 || a > abstand) {
                beste = i;
                abstand = a;
            }
        }
        if (beste < 0) {
            *Fehler = QStringLiteral("the source holds too few cities");
            return {};
        }
        ++anzahl[gewichte[beste].first];
    }

    struct Zeile
    {
        QString landSchluessel;
        QString stadtSchluessel;
        QString text;
    };
    QList<Zeile> tabelle;
    QSet<QString> gefundeneVorgaben;
    for (const auto &[summe, land] : std::as_const(summen)) {
        Q_UNUSED(summe);
        const QString landText = sauber(landName.value(land));
        QSet<QString> vergeben;
        // The largest cities; one whose name cannot be written gives way to the next.
        for (const Stadt &s : std::as_const(nachLand[land])) {
            // Only names actually placed count toward the limit. A skipped city lets the next
            // smaller one fill its place.
            if (vergeben.size() == anzahl[land]) {
                break;
            }
            const QString schluessel = land + QLatin1Char(';') + s.name;
            const QStringList v = vorgaben.value(schluessel);
            // The name is taken from the vorgaben city field if there is one, else from the German
            // name list, else from the source. If that cannot be encoded, the ASCII form is used.
            QString name = v.isEmpty() ? deutsch.value(schluessel, s.name) : v[3];
            if (!inAnsi(name)) {
                name = s.ascii;
            }
            name = sauber(name);
            // A repeated name gets its province in parentheses. If it is still taken, has no
            // province or cannot be encoded, the city is skipped.
            if (vergeben.contains(name) && !s.provinz.isEmpty()) {
                name = sauber(name + QStringLiteral(" (") + s.provinz + QLatin1Char(')'));
            }
            if (vergeben.contains(name) || !inAnsi(name) || name.isEmpty()) {
                continue;
            }
            vergeben.insert(name);
            // Integer division truncates toward zero, so -12600 s gives -3 and 19800 s gives 5.
            const int gmt = zonenVersatz.value(s.zone) / 3600;
            QString text;
            if (!v.isEmpty()) {
                gefundeneVorgaben.insert(schluessel);
                // For a vorgaben row, the state, the coordinates, the GMT and the altitude are
                // copied as given. Only the country, the name and the zone come from here.
                text = QStringLiteral("\"%1\",\"%2\",\"%3\",%4,%5,%6,%7,\"%8\"")
                               .arg(landText, sauber(v[2]), name, v[4], v[5], v[6], v[7], s.zone);
            } else {
                // Only US rows carry a state, taken from the source province.
                const QString staat = land == kUsa ? sauber(s.provinz) : QString();
                // The altitude field stays empty.
                text = QStringLiteral("\"%1\",\"%2\",\"%3\",%4,%5,%6,,\"%7\"")
                               .arg(landText,
                                    staat,
                                    name,
                                    gms(s.laenge, 'O', 'W'),
                                    gms(s.breite, 'N', 'S'),
                                    QString::number(gmt),
                                    s.zone);
            }
            tabelle.append({sortierSchluessel(landText), sortierSchluessel(name), text});
        }
    }
    // Cities lost to duplicate or unwritable names end the run here rather than producing a short
    // table.
    if (tabelle.size() != kZeilen - 2) {
        *Fehler = QStringLiteral("the source gives %1 rows, not %2")
                          .arg(tabelle.size())
                          .arg(kZeilen - 2);
        return {};
    }
    // Every vorgaben line must have matched one of the chosen cities.
    if (gefundeneVorgaben.size() != vorgaben.size()) {
        *Fehler = QStringLiteral("a given row's city is not among the chosen ones");
        return {};
    }
    // Rows are sorted by country key, then city key. The full text breaks any remaining tie, so
    // the order is fully determined.
    std::sort(tabelle.begin(), tabelle.end(), [](const Zeile &a, const Zeile &b) {
        if (a.landSchluessel != b.landSchluessel) {
            return a.landSchluessel < b.landSchluessel;
        }
        return a.stadtSchluessel != b.stadtSchluessel ? a.stadtSchluessel < b.stadtSchluessel
                                                      : a.text < b.text;
    });

    QStringList aus;
    for (const Zeile &z : std::as_const(tabelle)) {
        aus.append(z.text);
    }
    for (const char *pol : kPole) {
        aus.append(QString::fromUtf8(pol));
    }
    // An empty line separates the rows from the description.
    aus.append(QString());
    aus.append(beschreibung);
    // The lines are joined with CRLF, with a final CRLF, and encoded by toAnsi. The inAnsi checks
    // above ensure each chosen name can be encoded.
    return toAnsi(aus.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace frigano::citytable
