#pragma once

#include "draw/canvas.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>

namespace frigano {

class TXML;
class TXMLitem;

// Largest magnitude of a length read from a layout file: 100 m in 0.1 mm.
inline constexpr int kLayoutGrenze = 1'000'000;

// The children of every item of a read document, gathered in one pass so that a document of
// many elements is walked in linear time.
class XmlKinder
{
public:
    explicit XmlKinder(const TXML &Dokument);
    // The children of Eltern in document order; nullptr: the top-level items.
    QList<TXMLitem *> von(const TXMLitem *Eltern) const { return m_kinder.value(Eltern); }
    // The first child of Eltern named Name (any case); nullptr when there is none.
    TXMLitem *erstes(const TXMLitem *Eltern, const QString &Name) const;

private:
    QHash<const TXMLitem *, QList<TXMLitem *>> m_kinder;
};

// Exchange of one item's attributes in the layout file's rules: writing leaves an attribute
// out when it equals its default; reading gives the default for an absent attribute. Numbers
// are read without ever raising: a text that is no integer reads as -1, and every value is
// held within its bounds.
class LayoutAttribute
{
public:
    explicit LayoutAttribute(TXMLitem &Item);

    bool lesen() const { return m_lesen; }
    TXMLitem &item() const { return m_item; }

    void zahl(const QString &Name, int &Wert, int Vorgabe, int Min, int Max);
    // A length in 0.1 mm, held within ±kLayoutGrenze.
    void laenge(const QString &Name, int &Wert, int Vorgabe);
    void schalter(const QString &Name, bool &Wert, bool Vorgabe);
    void text(const QString &Name, QString &Wert, const QString &Vorgabe);
    // A colour number written as its 32 bits in decimal (-1 for 0xFFFFFFFF).
    void farbe(const QString &Name, TColor &Wert, TColor Vorgabe);
    void schriftstil(const QString &Name, TFontStyles &Wert);
    // "point" + Name + ".x" and ".y" (default 0).
    void punkt(const QString &Name, QPoint &Wert);
    // Always written; read with Vorgabe when absent.
    void zahlImmer(const QString &Name, int &Wert, int Vorgabe, int Min, int Max);
    void textImmer(const QString &Name, QString &Wert, const QString &Vorgabe);

private:
    qint64 leseZahl(const QString &Name, qint64 Vorgabe) const;

    TXMLitem &m_item;
    bool m_lesen;
};

} // namespace frigano
