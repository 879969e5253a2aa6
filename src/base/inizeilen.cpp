/*
 * Reads and writes a list of rows in an ini store: a "List" section holding Count, then one
 * section per row named by the prefix and the row's decimal position, with an optional Level for
 * trees. Writing erases the row sections that the old Count named before it writes the new Count,
 * so rows of a longer earlier list do not linger. Reading checks Count against the store:
 * AnzahlLesen only against the header count, AnzahlGanzLesen against every row's section through
 * AbschnitteGanz. IniZeilen holds a reference to the store, which must outlive it.
 */
#include "inizeilen.h"

#include "inifile2.h"
#include "numformat.h"
#include "speicherzahl.h"
#include "stringlib.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace frigano {

namespace {

const QString kCount = QStringLiteral("Count");
const QString kLevel = QStringLiteral("Level");

// The names of the store's section headers, in file order.
QStringList sectionNames(const TIniFile2 &t)
{
    QStringList names;
    for (const QString &line : t.Lines()) {
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            names << line.mid(1, line.size() - 2);
        } else if (line.startsWith(u'[')) {
            // A line "[x" without its closing bracket still counts as a header here, but with an
            // empty name that the digit test below always rejects.
            names << QString();
        }
    }
    return names;
}

// The number of the store's section headers.
qint64 sectionCount(const TIniFile2 &t)
{
    // Counts every header line, repeated ones too, so it can exceed TIniFile2::SectionCount, which
    // counts different headers.
    qint64 n = 0;
    for (const QString &line : t.Lines()) {
        n += line.startsWith(u'[') ? 1 : 0;
    }
    return n;
}

// Erases the sections p + 0 .. p + (Count - 1) that the store holds, without trying each
// number up to a count that may be huge.
void eraseRowSections(TIniFile2 &t, const QString &p, qint64 Count)
{
    if (Count <= 0) {
        return;
    }
    // Upper-cased on both sides, since the store matches headers ignoring 8-bit case.
    const QString upperPrefix = ansiUpper(p);
    QSet<QString> erased;
    for (const QString &name : sectionNames(t)) {
        const QString upper = ansiUpper(name);
        if (!upper.startsWith(upperPrefix)) {
            continue;
        }
        const QString number = name.mid(p.size());
        // Only names spelled as rows are written: digits only, no leading zero, below Count. With
        // p "X_" and Count 3, "X_2" is erased, while "X_3" and "X_02" stay. Eighteen digits keep
        // toLongLong inside qint64.
        if (number.isEmpty() || !IsDigits(number) || (number.size() > 1 && number[0] == u'0')
            || number.size() > 18 || number.toLongLong() >= Count || erased.contains(upper)) {
            continue;
        }
        // Each name is erased once, even when the file holds its header twice or in another case.
        erased.insert(upper);
        t.EraseSection(name);
    }
}

} // namespace

// An empty Prefix gives sections "List", "0", "1"; "Tab" gives "Tab_List", "Tab_0".
IniZeilen::IniZeilen(TIniFile2 &Ini, const QString &Prefix)
    : m_ini(Ini)
    , m_p(Prefix.isEmpty() ? QString() : Prefix + u'_')
{ }

void IniZeilen::AnzahlSchreiben(qint64 Anzahl)
{
    // An empty store has no old rows; an absent old Count reads 0, and eraseRowSections then
    // returns at once.
    if (!m_ini.IsEmpty()) {
        eraseRowSections(m_ini, m_p, m_ini.ReadInt64(m_p + QStringLiteral("List"), kCount, 0));
    }
    m_ini.WriteInt64(m_p + QStringLiteral("List"), kCount, Anzahl);
}

QString IniZeilen::ZeileSchreiben(qint64 Index, qint64 Level)
{
    const QString s = Sektion(Index);
    // The default -1 writes no Level, which LevelLesen reads back as 0, a top row.
    if (Level >= 0) {
        m_ini.WriteInt64(s, kLevel, Level);
    }
    return s;
}

bool IniZeilen::AnzahlLesen(qint64 &Anzahl, QString *Fehler)
{
    // Lower-case "list" still finds "List" because headers match ignoring case.
    Anzahl = m_ini.ReadInt64(m_p + QStringLiteral("list"), kCount, 0);
    // The bound counts the List section and other lists' headers as well, so it rejects only
    // counts that no store could meet.
    const qint64 sections = sectionCount(m_ini);
    if (Anzahl > sections) {
        if (Fehler) {
            *Fehler = QStringLiteral("Abschnitt [%1List]: Count %2 übersteigt die Zahl der "
                                     "Abschnitte (%3)")
                              .arg(m_p)
                              .arg(Anzahl)
                              .arg(sections);
        }
        return false;
    }
    return true;
}

bool IniZeilen::AnzahlGanzLesen(qint64 &Anzahl, QString *Fehler)
{
    const QString liste = m_p + QStringLiteral("List");
    const auto abgelehnt = [Fehler](const QString &Text) {
        if (Fehler) {
            *Fehler = Text;
        }
        return false;
    };
    Anzahl = 0;
    bool da = false;
    const QStringView text = m_ini.ReadView(liste, kCount, da);
    // An absent Count leaves Anzahl 0; a present one must be a whole, non-negative number.
    if (da && (!StoredIntWhole(text, Anzahl) || Anzahl < 0)) {
        return abgelehnt(QStringLiteral("Abschnitt [%1]: Count \"%2\" ist keine Anzahl")
                                 .arg(liste, text.toString()));
    }
    return AbschnitteGanz(m_ini, m_p, Anzahl, Fehler);
}

bool AbschnitteGanz(TIniFile2 &Ini, const QString &Praefix, qint64 Anzahl, QString *Fehler)
{
    // A count beyond the sections cannot be met (and would take its memory first).
    if (const qint64 abschnitte = Ini.SectionCount(); Anzahl > abschnitte) {
        if (Fehler) {
            *Fehler = QStringLiteral("Anzahl %1 der Abschnitte [%2...] übersteigt die Zahl der "
                                     "Abschnitte (%3)")
                              .arg(Anzahl)
                              .arg(Praefix)
                              .arg(abschnitte);
        }
        return false;
    }
    // Each row's section once, none beyond: one look at the section names.
    std::vector<bool> vorhanden(size_t(std::max<qint64>(Anzahl, 0)), false);
    // The lowest row number at or past Anzahl, so that the message names the first one beyond; -1
    // for none.
    qint64 jenseits = -1;
    Ini.ForEachSectionName([&](QStringView Name) {
        if (!Name.startsWith(Praefix, Qt::CaseInsensitive)) {
            return;
        }
        const QStringView nummer = Name.mid(Praefix.size());
        // The same naming rule as eraseRowSections; at most 18 digits keeps k * 10 inside qint64.
        if (nummer.isEmpty() || nummer.size() > 18 || (nummer.size() > 1 && nummer[0] == u'0')) {
            return;
        }
        qint64 k = 0;
        for (const QChar c : nummer) {
            if (c < u'0' || c > u'9') {
                return;
            }
            // "Fenster_12" with prefix "Fenster_": k goes 1, then 12.
            k = k * 10 + (c.unicode() - u'0');
        }
        if (k < Anzahl) {
            vorhanden[size_t(k)] = true;
        } else if (jenseits < 0 || k < jenseits) {
            jenseits = k;
        }
    });
    if (jenseits >= 0) {
        if (Fehler) {
            *Fehler = QStringLiteral("Abschnitt [%1%2] jenseits der Anzahl %3")
                              .arg(Praefix)
                              .arg(jenseits)
                              .arg(Anzahl);
        }
        return false;
    }
    // The first false marks the lowest missing row; with Anzahl 0 the vector is empty and nothing
    // is missing.
    if (const auto luecke = std::find(vorhanden.begin(), vorhanden.end(), false);
        luecke != vorhanden.end()) {
        if (Fehler) {
            *Fehler = QStringLiteral("Abschnitt [%1%2] fehlt (Anzahl %3)")
                              .arg(Praefix)
                              .arg(luecke - vorhanden.begin())
                              .arg(Anzahl);
        }
        return false;
    }
    return true;
}

QString IniZeilen::Sektion(qint64 Index) const
{
    return m_p + myIntToStr(Index);
}

bool IniZeilen::LevelLesen(const QString &Abschnitt, qint64 Tiefe, qint64 &Level, QString *Fehler)
{
    const QString &s = Abschnitt;
    Level = m_ini.ReadInt64(s, kLevel, 0);
    // With Tiefe 2, Levels 0 to 2 pass; Level 3 would have no parent row read before it.
    if (Level < 0 || Level > Tiefe) {
        if (Fehler) {
            *Fehler = QStringLiteral("Abschnitt [%1]: Level %2 ohne übergeordnete Zeile")
                              .arg(s)
                              .arg(Level);
        }
        return false;
    }
    return true;
}

} // namespace frigano
