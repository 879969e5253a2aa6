/*
 * Reads and writes layout-file attributes of XML items. XmlKinder indexes a parsed document's
 * items by parent once, so looking up an item's children costs one hash probe. LayoutAttribute
 * wraps one item and takes the item's reading state at construction, so each exchange call either
 * reads the value into its argument or writes it out. Every number read goes through leseZahl and
 * is then clamped, so out-of-range file values never reach the layout.
 */
#include "layoutxml.h"

#include "base/numformat.h"
#include "base/xmltree.h"

#include <algorithm>
#include <limits>

namespace frigano {

XmlKinder::XmlKinder(const TXML &Dokument)
{
    const TmyList<TXMLitem> &items = Dokument.Items();
    for (int i = 0; i < items.Count(); ++i) {
        TXMLitem *item = items[i];
        // Items arrive in document order, so each parent's list keeps its children in that order.
        m_kinder[item->Parent()].append(item);
    }
}

TXMLitem *XmlKinder::erstes(const TXMLitem *Eltern, const QString &Name) const
{
    const auto it = m_kinder.constFind(Eltern);
    if (it == m_kinder.constEnd()) {
        return nullptr;
    }
    for (TXMLitem *kind : *it) {
        if (kind->NameIs(Name)) {
            return kind;
        }
    }
    return nullptr;
}

LayoutAttribute::LayoutAttribute(TXMLitem &Item)
    : m_item(Item)
    , m_lesen(Item.IsReading())
{ }

qint64 LayoutAttribute::leseZahl(const QString &Name, qint64 Vorgabe) const
{
    const QString text = m_item.GetAttribute(Name, QString());
    // A null text means the attribute is absent, and only then does the default apply.
    if (text.isNull()) {
        return Vorgabe;
    }
    return myStrToInt64Ex(text, true);
}

void LayoutAttribute::zahl(const QString &Name, int &Wert, int Vorgabe, int Min, int Max)
{
    if (m_lesen) {
        // Example: laenge reading "1500000" yields 1'000'000, the bound.
        Wert = int(std::clamp<qint64>(leseZahl(Name, Vorgabe), Min, Max));
    } else if (Wert != Vorgabe) {
        m_item.AddAttributeInt(Name, Wert);
    }
}

void LayoutAttribute::laenge(const QString &Name, int &Wert, int Vorgabe)
{
    zahl(Name, Wert, Vorgabe, -kLayoutGrenze, kLayoutGrenze);
}

void LayoutAttribute::zahlImmer(const QString &Name, int &Wert, int Vorgabe, int Min, int Max)
{
    if (m_lesen) {
        Wert = int(std::clamp<qint64>(leseZahl(Name, Vorgabe), Min, Max));
    } else {
        m_item.AddAttributeInt(Name, Wert);
    }
}

void LayoutAttribute::schalter(const QString &Name, bool &Wert, bool Vorgabe)
{
    m_item.ExchangeBool(Name, Wert, Vorgabe);
}

void LayoutAttribute::text(const QString &Name, QString &Wert, const QString &Vorgabe)
{
    m_item.ExchangeWideString(Name, Wert, Vorgabe);
}

void LayoutAttribute::textImmer(const QString &Name, QString &Wert, const QString &Vorgabe)
{
    if (m_lesen) {
        Wert = m_item.GetAttribute(Name, Vorgabe);
    } else {
        m_item.AddAttribute(Name, Wert);
    }
}

void LayoutAttribute::farbe(const QString &Name, TColor &Wert, TColor Vorgabe)
{
    // The default as a signed 32-bit number, so a default of 0xFFFFFFFF compares and reads back as
    // the -1 the file holds.
    const qint64 vorgabe = qint32(Vorgabe);
    if (m_lesen) {
        const qint64 v = leseZahl(Name, vorgabe);
        // Both -1 and 4294967295 give 0xFFFFFFFF, and anything outside the 32-bit range falls back
        // to the default.
        Wert = v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<quint32>::max()
                       ? TColor(quint32(v))
                       : Vorgabe;
    } else if (Wert != Vorgabe) {
        m_item.AddAttributeInt(Name, qint32(Wert));
    }
}

void LayoutAttribute::schriftstil(const QString &Name, TFontStyles &Wert)
{
    m_item.ExchangeFontStyle(Name, Wert);
}

void LayoutAttribute::punkt(const QString &Name, QPoint &Wert)
{
    int x = Wert.x();
    int y = Wert.y();
    laenge(QStringLiteral("point") + Name + QStringLiteral(".x"), x, 0);
    laenge(QStringLiteral("point") + Name + QStringLiteral(".y"), y, 0);
    Wert = QPoint(x, y);
}

} // namespace frigano
