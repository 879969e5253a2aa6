/*
 * Turns list rows into bytes and back. WriteData writes a version, a row count and then, for each
 * row, a length, a record and the trailer 255. Each record is the "TPF0" signature, a class name,
 * an object name, and name/tag/value properties written only where the row differs from a default
 * TListitemIntern. It ends with two zero bytes: an empty name and zero children. ReadData walks
 * the same layout through RecordReader, which checks every read against the data's end.
 * readProperty turns each property back into a carrier field, and the carrier is then copied into
 * the row.
 */
#include "itemsdata.h"

#include "listviewcore.h"
#include "listviewhost.h"
#include "mylistitem.h"
#include "mylistitems.h"

#include "base/codec1252.h"
#include "base/colorvalues.h"
#include "base/numformat.h"
#include "base/uiservices.h"

#include <QtEndian>

#include <climits>
#include <optional>

namespace frigano {

namespace {

// Value types of the object stream.
enum ValueType : quint8 {
    // These numbers are the tags stored in the stream; data already written depends on them.
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaLString = 12,
    vaWString = 18,
};

const QByteArray kSignature = QByteArrayLiteral("TPF0");
const QString kCarrierClass = QStringLiteral("TListitemIntern");
// Written after each record and checked after reading it.
constexpr qint32 kTrailer = 255;
// Written at the head of the data; ReadData reads it and does not compare it.
constexpr qint32 kVersion = 2;

void appendInt32(QByteArray &Out, qint32 Value)
{
    char bytes[4];
    qToLittleEndian(Value, bytes);
    Out.append(bytes, 4);
}

// One length byte, then at most 255 ANSI bytes; longer text is cut so the length fits in the byte.
void appendShortString(QByteArray &Out, const QString &Text)
{
    const QByteArray bytes = toAnsi(Text).left(255);
    Out.append(char(bytes.size()));
    Out.append(bytes);
}

// Appends each property as its name, a tag and a value to the caller's buffer, which it holds by
// reference and which must outlive it.
class RecordWriter
{
public:
    explicit RecordWriter(QByteArray &Out)
        : m_out(Out)
    { }

    void boolean(const QString &Name, bool Value)
    {
        name(Name);
        m_out.append(char(Value ? vaTrue : vaFalse));
    }
    void integer(const QString &Name, qint32 Value)
    {
        name(Name);
        // The smallest tag that holds the value is used: 100 takes vaInt8 and one byte, 1000 takes
        // vaInt16, 70000 takes vaInt32.
        if (Value >= -128 && Value <= 127) {
            m_out.append(char(vaInt8));
            m_out.append(char(qint8(Value)));
        } else if (Value >= -32768 && Value <= 32767) {
            char bytes[2];
            qToLittleEndian(qint16(Value), bytes);
            m_out.append(char(vaInt16));
            m_out.append(bytes, 2);
        } else {
            m_out.append(char(vaInt32));
            appendInt32(m_out, Value);
        }
    }
    void ident(const QString &Name, const QString &Ident)
    {
        name(Name);
        m_out.append(char(vaIdent));
        appendShortString(m_out, Ident);
    }
    void color(const QString &Name, qint32 Value)
    {
        const QString ident = ColorToName(TColor(Value));
        // A colour that ColorToName gives as "-" is stored as a number; any other is stored by its
        // name.
        if (ident == u'-') {
            integer(Name, Value);
        } else {
            this->ident(Name, ident);
        }
    }
    void text(const QString &Name, const QString &Value)
    {
        name(Name);
        const QByteArray bytes = toAnsi(Value);
        // Up to 255 bytes take a one-byte length; longer text takes a four-byte length.
        if (bytes.size() < 256) {
            m_out.append(char(vaString));
            m_out.append(char(bytes.size()));
        } else {
            m_out.append(char(vaLString));
            appendInt32(m_out, qint32(bytes.size()));
        }
        m_out.append(bytes);
    }

private:
    void name(const QString &Name) { appendShortString(m_out, Name); }

    QByteArray &m_out;
};

// Reads the object stream; every read past the end fails the record.
class RecordReader
{
public:
    explicit RecordReader(const QByteArray &Data)
        : m_data(Data)
    { }

    bool ok() const { return m_ok; }
    // Once a read fails, m_ok stays false and every later bytes() call fails too, so a caller can
    // check at the end.
    bool fail()
    {
        m_ok = false;
        return false;
    }

    std::optional<QByteArray> bytes(qint64 Count)
    {
        // The check compares Count with what is left, so a huge Count cannot overflow the
        // position.
        if (!m_ok || Count < 0 || Count > m_data.size() - m_pos) {
            fail();
            return std::nullopt;
        }
        const QByteArray b = m_data.mid(m_pos, Count);
        m_pos += Count;
        return b;
    }
    std::optional<quint8> byte()
    {
        const auto b = bytes(1);
        return b ? std::optional<quint8>(quint8(b->at(0))) : std::nullopt;
    }
    std::optional<qint32> int32()
    {
        const auto b = bytes(4);
        return b ? std::optional<qint32>(qFromLittleEndian<qint32>(b->constData())) : std::nullopt;
    }
    std::optional<QString> shortString()
    {
        const auto length = byte();
        if (!length) {
            return std::nullopt;
        }
        const auto b = bytes(*length);
        return b ? std::optional<QString>(fromAnsi(*b)) : std::nullopt;
    }

    bool readBool(quint8 Type, bool &Value)
    {
        if (Type != vaFalse && Type != vaTrue) {
            return fail();
        }
        Value = Type == vaTrue;
        return true;
    }
    bool readInt(quint8 Type, qint32 &Value)
    {
        switch (Type) {
        case vaInt8:
            if (const auto b = bytes(1)) {
                // Signed casts sign-extend the small forms: byte 0xFF reads as -1.
                Value = qint8(b->at(0));
                return true;
            }
            return false;
        case vaInt16:
            if (const auto b = bytes(2)) {
                Value = qFromLittleEndian<qint16>(b->constData());
                return true;
            }
            return false;
        case vaInt32:
            if (const auto v = int32()) {
                Value = *v;
                return true;
            }
            return false;
        default:
            return fail();
        }
    }
    bool readText(quint8 Type, QString &Value)
    {
        if (Type == vaString) {
            const auto s = shortString();
            Value = s.value_or(QString());
            return s.has_value();
        }
        if (Type == vaLString) {
            const auto length = int32();
            const auto b = length ? bytes(*length) : std::nullopt;
            Value = b ? fromAnsi(*b) : QString();
            return b.has_value();
        }
        if (Type == vaWString) {
            const auto units = int32();
            // The count is in UTF-16 units and is capped at INT_MAX / 2 so the byte count fits; a
            // negative count makes bytes() fail.
            const auto b = units && *units <= (INT_MAX / 2) ? bytes(qint64(*units) * 2)
                                                            : std::nullopt;
            if (!b) {
                return fail();
            }
            Value.resize(*units);
            for (qint32 i = 0; i < *units; ++i) {
                Value[i] = QChar(qFromLittleEndian<quint16>(b->constData() + 2 * i));
            }
            return true;
        }
        return fail();
    }
    bool readColor(quint8 Type, qint32 &Value)
    {
        if (Type != vaIdent) {
            return readInt(Type, Value);
        }
        const auto ident = shortString();
        if (!ident) {
            return false;
        }
        // A name is accepted only if it maps to a colour whose own name matches it, ignoring case;
        // an unknown name fails the record.
        const TColor color = TextToColor(*ident);
        if (ident->compare(ColorToName(color), Qt::CaseInsensitive) != 0) {
            return fail();
        }
        Value = qint32(color);
        return true;
    }

private:
    const QByteArray &m_data;
    qint64 m_pos = 0;
    bool m_ok = true;
};

// Dispatches on the property name. An unknown name, or a tag that does not fit the property, fails
// the record. Image is read only as an identifier, and a name that maps to bi_none is accepted
// only when it is bi_none's own name.
bool readProperty(RecordReader &In,
                  const QString &Name,
                  quint8 Type,
                  TListitemIntern &C,
                  const ListViewHost &Host)
{
    if (Name == u"Enabled") {
        return In.readBool(Type, C.Enabled);
    }
    if (Name == u"Checked") {
        return In.readBool(Type, C.Checked);
    }
    if (Name == u"Checkbox") {
        return In.readBool(Type, C.Checkbox);
    }
    if (Name == u"Fett") {
        return In.readBool(Type, C.Fett);
    }
    if (Name == u"TitelZeile") {
        return In.readBool(Type, C.TitelZeile);
    }
    if (Name == u"Gruppe") {
        return In.readInt(Type, C.Gruppe);
    }
    if (Name == u"Pid") {
        return In.readInt(Type, C.Pid);
    }
    if (Name == u"Count") {
        return In.readInt(Type, C.Count);
    }
    if (Name == u"ImageIndex") {
        return In.readInt(Type, C.ImageIndex);
    }
    if (Name == u"StateIndex") {
        return In.readInt(Type, C.StateIndex);
    }
    if (Name == u"Color") {
        return In.readColor(Type, C.Color);
    }
    if (Name == u"ColorBack") {
        return In.readColor(Type, C.ColorBack);
    }
    if (Name == u"Pipe") {
        return In.readText(Type, C.Pipe);
    }
    if (Name == u"design") {
        return In.readText(Type, C.design);
    }
    if (Name == u"Image" && Type == vaIdent) {
        const auto ident = In.shortString();
        if (!ident) {
            return false;
        }
        const tbild image = Host.bildFromName(*ident);
        if (image == bi_none && ident->compare(Host.bildName(bi_none), Qt::CaseInsensitive) != 0) {
            return In.fail();
        }
        C.Image = image;
        return true;
    }
    return In.fail();
}

} // namespace

QByteArray WriteListitemRecord(const TListitemIntern &C,
                               const QString &ObjectName,
                               const ListViewHost &Host)
{
    QByteArray out = kSignature;
    appendShortString(out, kCarrierClass);
    appendShortString(out, ObjectName);
    RecordWriter w(out);
    // A default carrier is the reference: only fields that differ from it are written.
    const TListitemIntern d;
    if (C.Enabled != d.Enabled) {
        w.boolean(QStringLiteral("Enabled"), C.Enabled);
    }
    if (C.Checked != d.Checked) {
        w.boolean(QStringLiteral("Checked"), C.Checked);
    }
    if (C.Checkbox != d.Checkbox) {
        w.boolean(QStringLiteral("Checkbox"), C.Checkbox);
    }
    if (C.Gruppe != d.Gruppe) {
        w.integer(QStringLiteral("Gruppe"), C.Gruppe);
    }
    if (C.Pid != d.Pid) {
        w.integer(QStringLiteral("Pid"), C.Pid);
    }
    if (C.Color != d.Color) {
        w.color(QStringLiteral("Color"), C.Color);
    }
    if (C.ColorBack != d.ColorBack) {
        w.color(QStringLiteral("ColorBack"), C.ColorBack);
    }
    if (C.Fett != d.Fett) {
        w.boolean(QStringLiteral("Fett"), C.Fett);
    }
    if (C.Pipe != d.Pipe) {
        w.text(QStringLiteral("Pipe"), C.Pipe);
    }
    if (C.design != d.design) {
        w.text(QStringLiteral("design"), C.design);
    }
    if (C.TitelZeile != d.TitelZeile) {
        w.boolean(QStringLiteral("TitelZeile"), C.TitelZeile);
    }
    if (C.Count != d.Count) {
        w.integer(QStringLiteral("Count"), C.Count);
    }
    // ImageIndex is stored only when the row has no Image.
    if (C.Image == bi_none && C.ImageIndex != d.ImageIndex) {
        w.integer(QStringLiteral("ImageIndex"), C.ImageIndex);
    }
    if (C.Image != d.Image) {
        w.ident(QStringLiteral("Image"), Host.bildName(C.Image));
    }
    if (C.StateIndex != d.StateIndex) {
        w.integer(QStringLiteral("StateIndex"), C.StateIndex);
    }
    // The empty name ends the properties; the second zero stands for no children.
    out.append('\0');
    out.append('\0');
    return out;
}

// Only properties present in Record are set in C, so the caller resets C first. The record must
// end with a zero children count; bytes after it are not examined.
bool ReadListitemRecord(const QByteArray &Record, TListitemIntern &C, const ListViewHost &Host)
{
    RecordReader in(Record);
    if (in.bytes(4) != kSignature) {
        return false;
    }
    // The class and object names are not compared with anything.
    if (!in.shortString() || !in.shortString()) {
        return false;
    }
    for (;;) {
        const auto name = in.shortString();
        if (!name) {
            return false;
        }
        if (name->isEmpty()) {
            break;
        }
        const auto type = in.byte();
        if (!type || !readProperty(in, *name, *type, C, Host)) {
            return false;
        }
    }
    const auto children = in.byte();
    return children && *children == 0;
}

QByteArray tmylistitems::WriteData() const
{
    QByteArray out;
    // An empty list writes nothing at all, not even the version.
    if (Count() == 0) {
        return out;
    }
    appendInt32(out, kVersion);
    appendInt32(out, Count());
    const QString objectName = m_view->Name() + QStringLiteral("x_");
    for (const tmylistitem *row : m_list) {
        TListitemIntern c;
        c.Enabled = row->Enabled;
        c.Checked = row->Checked();
        c.Checkbox = row->Checkbox;
        c.Gruppe = row->Gruppe;
        // A parent is stored by its index, and -1 means none.
        c.Pid = row->Parent() ? row->Parent()->Index() : -1;
        c.Color = row->Color();
        c.ColorBack = row->ColorBack;
        c.Fett = row->Fett();
        c.Pipe = row->GetText();
        c.TitelZeile = row->TitelZeile;
        c.ImageIndex = row->ImageIndex();
        c.Image = row->Image();
        c.StateIndex = row->StateIndex();
        const QByteArray record = WriteListitemRecord(c, objectName, m_view->Host());
        appendInt32(out, qint32(record.size()));
        out.append(record);
        appendInt32(out, kTrailer);
    }
    return out;
}

void tmylistitems::ReadData(const QByteArray &Data)
{
    // Less than the version and count together is ignored.
    if (Data.size() < 8) {
        return;
    }
    RecordReader in(Data);
    in.int32();
    const qint32 count = in.int32().value_or(0);
    const QString readError = QStringLiteral("view.Lesefehler: %a|") + m_view->Name();
    TListitemIntern carrier;
    // Every row takes at least 8 bytes, so a forged count ends at the data's end.
    for (qint32 i = 0; i < count; ++i) {
        tmylistitem *row = Add();
        const auto length = in.int32();
        const auto record = length ? in.bytes(*length) : std::nullopt;
        if (!record) {
            // A truncated record stops reading with the row index in the message; rows read before
            // it stay.
            ShowInfo(QStringLiteral("Lesefehler_Anz:") + myIntToStr(i));
            return;
        }
        // Reset for each row, since a record sets only the properties it holds.
        carrier.SetDefaults();
        if (!ReadListitemRecord(*record, carrier, m_view->Host())) {
            // A bad record is reported and its row keeps the state Add gave it.
            ErrorReportDlg(readError);
        } else {
            row->Enabled = carrier.Enabled;
            row->m_checked = carrier.Checked;
            row->Checkbox = carrier.Checkbox;
            row->Gruppe = carrier.Gruppe;
            row->m_color = carrier.Color;
            row->ColorBack = carrier.ColorBack;
            row->m_fett = carrier.Fett;
            row->SetText(carrier.Pipe);
            row->TitelZeile = carrier.TitelZeile;
            row->m_imageIndex = carrier.ImageIndex;
            row->m_stateIndex = carrier.StateIndex;
            row->SetImage(carrier.Image);
            // A state index of -2 is read as -1.
            if (row->m_stateIndex == -2) {
                row->m_stateIndex = -1;
            }
            tmylistitem *parent = carrier.Pid >= 0 ? GetItem(carrier.Pid) : nullptr;
            // The parent must be another row and must pass keepsTree; it is then shown expanded.
            if (parent && parent != row && row->keepsTree(parent)) {
                row->m_parent = parent;
                parent->m_expanded = true;
            }
        }
        // A wrong trailer is reported, but reading goes on with the next row.
        if (in.int32().value_or(0) != kTrailer) {
            ErrorReportDlg(readError);
        }
    }
}

} // namespace frigano
