#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

namespace frigano {

// A text the user typed or a project file holds (numbers, names, remarks, descriptions,
// orientations) as it enters a report line: shown as typed and never read as a command, an
// inline code, a cell break or a line break. "°" and "|" become the stand-ins kWoertlichGrad
// and kWoertlichStrich, which the renderer prints as the typed characters; CR, LF, the
// line-break character "þ" and the stand-ins themselves become blanks. Every such text enters
// the report through this function; texts the program writes keep their commands.
QString Benutzertext(const QString &text);

// The report document: the lines of one report in the print command language and the
// recording switch. Every builder operation appends through Zeile, so while Aufzeichnen is
// false nothing is appended. Lines are 8-bit texts: a character that Windows-1252 lacks
// becomes "?". The print preview form owns one document and renders it; the calculations
// and report pages take the document they write into as an argument.
class DruckDokument
{
public:
    // Recording on, no lines, empty first-page head lines, first-page foot line "°" and the
    // following-pages head ("-", "", "", "-").
    DruckDokument();

    // The lines in order of appending. The renderer and the building report may edit them
    // in place.
    QStringList &Zeilen() { return m_zeilen; }
    const QStringList &Zeilen() const { return m_zeilen; }

    bool Aufzeichnen() const { return m_aufzeichnen; }
    void setAufzeichnen(bool Aufzeichnen) { m_aufzeichnen = Aufzeichnen; }

    // First-page head line Nummer 1..3 as Kopfzeilen stored it; RangeError outside 1..3.
    QString Kopfzeile(int Nummer) const;
    // First-page foot line.
    QString Fusszeile() const { return m_fusszeile; }
    // The four texts of the following pages' head.
    const std::array<QString, 4> &Folgekopf() const { return m_folgekopf; }

    // Empties Zeilen; foot line "°", following-pages head ("-", "", "", "-"). The head lines
    // and the recording switch stay.
    void clear();

    // Appends Text (an empty text gives an empty line). Each CR LF and then each lone CR
    // becomes the line break character 0xFE (U+00FE); a lone LF stays.
    void Zeile(const QString &Text);
    // "°Z" + Format (cell format of the next table row).
    void Zellformat(const QString &Format);
    // An empty line (closes an open table, else a blank line).
    void Leerzeile();
    // "°XC0".
    void Linksbuendig();
    // "°XC2".
    void Zentriert();
    // "°H" + n in points; n below 1 gives 10.
    void Schriftgroesse(int n);
    // "°Ü" + Text with its message placeholders filled (TranslateText).
    void Ueberschrift(const QString &Text);
    // "°L" + n.
    void Einzug(int n);
    // "°XA".
    void Seitenumbruch();
    // "°T" + Spec.
    void Tabelle(const QString &Spec);
    // "°TK" + n + "|" + Spec: a table with n head rows.
    void TabelleMitKopf(int n, const QString &Spec);
    // Diagram head: chart kind typ; links, breite, hoehe position and size in %.
    void Diagramm(quint8 typ,
                  int links,
                  int breite,
                  int hoehe,
                  const QString &text,
                  bool hliniex,
                  bool hliniey);
    // Series of a diagram: nach decimals, typ series kind, farbe a colour number 0x00BBGGRR
    // or a system colour 0xFF0000nn, written as its identifier ("clRed") or, without one,
    // as "#RRGGBB"; -1 writes no colour. strich: the line's dash (1 dashed, 2 dotted,
    // 3 dash-dot, 4 dash-dot-dot); 0 writes none.
    void DiagrammReihe(const QString &text, int nach, int typ, qint64 farbe, int strich = 0);
    // Axis achse ("X", "Y", "y" for the second Y axis); von, bis, step as the renderer reads
    // them (empty or "0" = automatic); typ 0 is not written.
    void DiagrammAchse(const QString &achse,
                       const QString &von,
                       const QString &bis,
                       const QString &step,
                       const QString &text,
                       int typ);
    // Only while recording: appends "°KS1_0_" + Zeile1, "°KS1_1_" + Zeile2, "°KS1_2_" +
    // Zeile3 unconverted, stores them as the first-page head lines and Fuss as the first-page
    // foot line unless Fuss is "???".
    void Kopfzeilen(const QString &Zeile1,
                    const QString &Zeile2,
                    const QString &Zeile3,
                    const QString &Fuss);

private:
    QStringList m_zeilen;
    bool m_aufzeichnen = true;
    std::array<QString, 3> m_kopfzeilen;
    QString m_fusszeile;
    std::array<QString, 4> m_folgekopf;
};

} // namespace frigano
