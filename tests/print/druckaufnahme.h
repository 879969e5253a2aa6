#pragma once

#include "print/renderer.h"
#include "print/seitenspeicher.h"

#include "model/druckdokument.h"

#include "draw/canvas.h"

#include "support/fakes.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace frigano::test {

// A page surface that records what the renderer draws (texts, lines, pictures), each with
// the index of the store's page it went to, and draws it as well.
class DruckAufnahme : public TCanvasOri
{
public:
    struct Text
    {
        int Seite = 0;
        int X = 0;
        int Y = 0;
        QString Inhalt;
        int Schrifthoehe = 0;
        bool Fett = false;
    };
    struct Linie
    {
        int Seite = 0;
        int X1 = 0;
        int Y1 = 0;
        int X2 = 0;
        int Y2 = 0;
        int Stift = 1;
    };
    struct Bild
    {
        int Seite = 0;
        QRect Rechteck;
        QSize Groesse;
    };

    explicit DruckAufnahme(const SeitenSpeicher &Seiten)
        : m_seiten(Seiten)
    { }

    void TextOut(int X, int Y, const QString &Inhalt) override
    {
        Texte.append({seite(), X, Y, Inhalt, GetFontHeight(), GetFontStyle().testFlag(fsBold)});
        TCanvasOri::TextOut(X, Y, Inhalt);
    }
    void TextOutAngle(int X, int Y, int Winkel, const QString &Inhalt) override
    {
        Gedreht.append({seite(), X, Y, Inhalt, GetFontHeight(), false});
        TCanvasOri::TextOutAngle(X, Y, Winkel, Inhalt);
    }
    void MoveTo(int X, int Y) override
    {
        m_von = QPoint(X, Y);
        TCanvasOri::MoveTo(X, Y);
    }
    void LineTo(int X, int Y) override
    {
        Linien.append({seite(), m_von.x(), m_von.y(), X, Y, GetPenWidth()});
        m_von = QPoint(X, Y);
        TCanvasOri::LineTo(X, Y);
    }
    void StretchDraw(const QRect &Rechteck, const QImage &Grafik) override
    {
        Bilder.append({seite(), Rechteck, Grafik.size()});
        TCanvasOri::StretchDraw(Rechteck, Grafik);
    }

    // Texts of page Seite (0-based), in drawing order.
    QList<Text> texteAuf(int Seite) const
    {
        QList<Text> ergebnis;
        for (const Text &t : Texte) {
            if (t.Seite == Seite) {
                ergebnis.append(t);
            }
        }
        return ergebnis;
    }
    // The first recorded text equal to Inhalt; Seite -1 when there is none.
    Text finde(const QString &Inhalt) const
    {
        for (const Text &t : Texte) {
            if (t.Inhalt == Inhalt) {
                return t;
            }
        }
        return Text{-1, 0, 0, QString(), 0, false};
    }
    int anzahl(const QString &Inhalt) const
    {
        int n = 0;
        for (const Text &t : Texte) {
            n += t.Inhalt == Inhalt ? 1 : 0;
        }
        return n;
    }

    QList<Text> Texte;
    QList<Text> Gedreht;
    QList<Linie> Linien;
    QList<Bild> Bilder;

private:
    int seite() const { return m_seiten.Anzahl() - 1; }

    const SeitenSpeicher &m_seiten;
    QPoint m_von;
};

// Markup width of Text in the renderer's body font ("Arial" Size pt on a 0.1 mm page).
inline int markupBreite(const QString &Text, int Size = 10, bool Fett = false)
{
    TCanvasOri c;
    c.SetPixelsPerInch(254);
    c.SetFontName(QStringLiteral("Arial"));
    c.SetFontSize(Size);
    c.SetFontStyle(Fett ? TFontStyles(fsBold) : TFontStyles());
    return c.MarkupWidth(Text);
}

// Fixture of the renderer tests: the foundation's fixed clock (5 March 2024), scripted
// message boxes, German numbers; a document, an A4 page store and a recording surface.
class DruckTest : public FoundationTest
{
protected:
    // Renders the document; the recording starts afresh.
    void rendern()
    {
        aufnahme = std::make_unique<DruckAufnahme>(seiten);
        renderer.aufbauen(dokument, seiten, *aufnahme);
    }
    void zeilen(const QStringList &Zeilen)
    {
        for (const QString &z : Zeilen) {
            dokument.Zeile(z);
        }
    }

    DruckDokument dokument;
    SeitenSpeicher seiten;
    DruckRenderer renderer;
    std::unique_ptr<DruckAufnahme> aufnahme;
};

} // namespace frigano::test
