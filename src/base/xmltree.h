#pragma once

#include "mylist.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

class QBuffer;
class QIODevice;

namespace frigano {

class TXML;

// One attribute of an item: a text attribute (Data empty) or a binary one (Data set, Value
// empty). A binary attribute is named without the ".xdata" suffix it carries in the file.
struct XMLAttribute
{
    QString Name;
    QString Value;
    std::optional<QByteArray> Data;
};

// One element of a TXML document: tag name, element text, attributes in order, and its
// parent (nullptr at the top level). Items are made by the document (TXML::Root,
// AddChild, reading) and owned by it. Children are the later items of the document whose
// parent this is, in document order.
class TXMLitem
{
public:
    TXMLitem(const TXMLitem &) = delete;
    TXMLitem &operator=(const TXMLitem &) = delete;

    TXML *Document() const { return m_document; }
    TXMLitem *Parent() const { return m_parent; }
    QString Name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    // Element text; an item with text takes no further attributes.
    QString Text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    const QList<XMLAttribute> &Attributes() const { return m_attributes; }

    // A new item named Name with this item as parent, appended to the document.
    TXMLitem *AddChild(const QString &Name);
    // The first child; nullptr when there is none.
    TXMLitem *FirstChild() const;
    // The next item after this one with the same parent; nullptr when there is none.
    TXMLitem *NextSibling() const;
    bool HasChildren() const;
    // Number of ancestors (0 at the top level).
    int Level() const;
    // Tag name equals Name, both lower-cased in the 8-bit code page.
    bool NameIs(const QString &Name) const;
    // The document is in the reading direction (after LoadFromStream).
    bool IsReading() const;

    // Appends a text attribute. An item that has element text takes none: the error report
    // shows Name + ": Item darf kein Attribut haben".
    void AddAttribute(const QString &Name, const QString &Value);
    // AddAttribute with the decimal text of Value.
    void AddAttributeInt(const QString &Name, qint32 Value);
    // Appends a binary attribute holding the whole of Stream (read from position 0; the
    // position is restored). Nothing for an empty, unreadable or sequential stream.
    void AddAttributeStream(const QString &Name, QIODevice &Stream);

    // Value of the first text attribute named exactly Name (case-sensitive); Default when
    // there is none.
    QString GetAttribute(const QString &Name, const QString &Default) const;
    // GetAttribute(Name, decimal text of Default) through the tolerant integer parse: -1 for
    // a text that is no integer. A value outside 32 bits raises RangeError.
    qint32 GetAttributeInt(const QString &Name, qint32 Default) const;
    // Empties Stream and fills it with the data of the binary attribute Name (written as
    // Name + ".xdata"), position 0; Stream stays empty when there is none.
    void GetAttributeStream(const QString &Name, QBuffer &Stream) const;

    // Exchange routines: reading, Value := the attribute (Default when it is absent);
    // writing, the attribute is added only when Value differs from Default.
    void ExchangeString(const QString &Name, QString &Value, const QString &Default);
    // As ExchangeString; the text travels through the 8-bit code page.
    void ExchangeWideString(const QString &Name, QString &Value, const QString &Default);
    // "1" / "0"; reading: true only for "1".
    void ExchangeBool(const QString &Name, bool &Value, bool Default);
    // Decimal text; reading through the tolerant integer parse like GetAttributeInt, but a
    // stored number outside 32 bits gives Default and a log line instead of RangeError.
    void ExchangeInt(const QString &Name, qint32 &Value, qint32 Default);
    // A colour number (TColor, 0x00BBGGRR) as ExchangeInt of its 32 bits.
    void ExchangeColor(const QString &Name, quint32 &Value, quint32 Default);
    // A font style set (bits 1 bold, 2 italic, 4 underline, 8 strike-out, as TFontStyles).
    // Writing: "[" + the present members of "fsBold", "fsItalic", "fsUnderline",
    // "fsStrikeOut" joined by "," + "]"; nothing for an empty set. Reading: the set is emptied,
    // then a member is set when its word ("Bold" ...) occurs in the text, ignoring case.
    template<class Flags>
    void ExchangeFontStyle(const QString &Name, Flags &Style)
    {
        quint32 bits = quint32(Style.toInt());
        exchangeFontStyleBits(Name, bits);
        Style = Flags::fromInt(typename Flags::Int(bits));
    }

private:
    friend class TXML;
    TXMLitem(TXML *document, TXMLitem *parent, const QString &name);
    void exchangeFontStyleBits(const QString &Name, quint32 &bits);

    TXML *m_document;
    TXMLitem *m_parent;
    QList<XMLAttribute> m_attributes;
    QString m_name;
    QString m_text;
};

// A small XML document of the program's own dialect: a flat list of items in document
// order, each knowing its parent. Read from a stream or built and written; the direction
// (reading after LoadFromStream, writing otherwise) steers the items' exchange routines.
// Texts are written and read as Windows-1252 bytes, whatever the declaration says.
class TXML
{
public:
    TXML();
    ~TXML();
    TXML(const TXML &) = delete;
    TXML &operator=(const TXML &) = delete;

    // Kept for callers that reset a document between uses; the items stay.
    void Clear();
    // Sets the reading direction and reads the whole stream from position 0, appending its
    // items behind those the document already holds. The declaration ("<?xml ...?>") and
    // other "<?...?>" tags make no item. False when the stream ends inside a tag, a binary
    // attribute's size does not fit the data, or items nest deeper than 256 levels (shown in
    // the information box); the items read up to there stay.
    bool LoadFromStream(QIODevice &Stream);
    // The last LoadFromStream closed every element it opened: the stream was not cut short
    // between two tags.
    bool Geschlossen() const { return m_geschlossen; }
    // Sets the writing direction and writes the document at position 0 of Stream (a longer
    // old content of a buffer or file is cut off). False when anything fails.
    bool SaveToStream(QIODevice &Stream);
    // The first item: after reading, the document element. With no items: nullptr when
    // reading; when writing a new unnamed top-level item, appended and returned.
    TXMLitem *Root();
    bool IsReading() const { return m_reading; }
    // All items in document order.
    const TmyList<TXMLitem> &Items() const { return m_items; }

private:
    friend class TXMLitem;
    TXMLitem *appendItem(TXMLitem *parent, const QString &name);
    QByteArray serialize() const;

    tmylistDestroy<TXMLitem> m_items;
    bool m_reading = false;
    bool m_geschlossen = false;
};

} // namespace frigano
