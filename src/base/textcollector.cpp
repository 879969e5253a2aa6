/*
 * Keeps the process-wide text collector and the placeholder filling that depends on it.
 * TranslateText splits a message at its separator into a template and arguments and puts them in
 * place of "%a", "%b" …, but only while a collector exists. PlatzhalterFuellen fills placeholders
 * in one pass and then hides every "%a" so that TranslateText leaves its result alone.
 * TSprachcollector loads a binary table through FieldReader (little-endian, length-prefixed 8-bit
 * and UTF-16 fields). It checks an identifier and a version, reads the headers and an entry count,
 * then reads the entries one by one. AddItem normalises each entry and drops duplicates.
 */
#include "textcollector.h"

#include "codec1252.h"
#include "numformat.h"
#include "proginfo.h"
#include "stringlib.h"
#include "uiservices.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QStringList>

#include <exception>
#include <memory>

namespace frigano {

namespace {

// Its mere existence switches TranslateText on; createSprachcollector and freeSprachcollector set
// and clear it.
std::unique_ptr<TSprachcollector> g_collector;

const QString kPipe = QStringLiteral("|");
const QString kBel = QString(QChar(7));

// Marks the end of every entry in the collector's file.
constexpr quint16 kEntryEnd = 2008;

// Little-endian fields of the collector's file; every read fails at the stream's end.
class FieldReader
{
public:
    explicit FieldReader(QIODevice &device)
        : m_device(device)
    { }

    bool readU16(quint16 &value)
    {
        const QByteArray bytes = m_device.read(2);
        if (bytes.size() != 2) {
            return false;
        }
        // Low byte first: the bytes 0x34, 0x12 give 0x1234.
        value = quint16(quint8(bytes[0]) | (quint8(bytes[1]) << 8));
        return true;
    }
    // 16-bit length N, then N bytes of Windows-1252 text.
    bool readText(QString &text)
    {
        quint16 n = 0;
        if (!readU16(n)) {
            return false;
        }
        // The 16-bit length limits a text field to 65,535 bytes; a short read means the stream
        // ended.
        const QByteArray bytes = m_device.read(n);
        if (bytes.size() != n) {
            return false;
        }
        text = fromAnsi(bytes);
        return true;
    }
    // 16-bit length N, then N UTF-16 code units.
    bool readWide(QString &text)
    {
        quint16 n = 0;
        if (!readU16(n)) {
            return false;
        }
        // N code units take 2·N bytes, each pair low byte first like readU16.
        const QByteArray bytes = m_device.read(qint64(n) * 2);
        if (bytes.size() != qsizetype(n) * 2) {
            return false;
        }
        text.resize(n);
        for (int i = 0; i < n; ++i) {
            text[i] = QChar(char16_t(quint8(bytes[2 * i]) | (quint8(bytes[2 * i + 1]) << 8)));
        }
        return true;
    }

private:
    QIODevice &m_device;
};

} // namespace

QString TranslateText(const QString &Text, const QString &Context, const QObject *)
{
    // Nothing to fill: an empty text, a single character without context, or no collector.
    if (Text.isEmpty() || (Text.size() == 1 && Context.isEmpty()) || !g_collector) {
        return Text;
    }
    const int placeholder = myPosW(QStringLiteral("%a"), Text);
    if (placeholder < 0) {
        return Text;
    }
    QString separator;
    // The separator must stand after the first "%a", and "|" wins over BEL. In "Datei %a
    // fehlt|x.txt" the "%a" is at 6 and "|" at 14, so "|" separates.
    if (myPosW(kPipe, Text) > placeholder) {
        separator = kPipe;
    } else if (myPosW(kBel, Text) > placeholder) {
        separator = kBel;
    } else {
        return Text;
    }
    QString rest = Text;
    // result gets the template before the first separator and rest the arguments after it.
    QString result = CutTokenW(rest, separator);
    // Every separator cuts, so a trailing one leaves a last, empty argument.
    const QStringList arguments = rest.split(separator);
    // Argument i replaces "%" followed by the letter i places after "a": "Von %a bis %b|1|9" gives
    // "Von 1 bis 9". Replacements run one after another, so a "%b" inside the first argument's
    // value is filled by the second argument.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString mark = QLatin1Char('%') + QChar(char16_t(u'a' + i));
        ReplaceAllW(result, mark, arguments.at(i));
    }
    return result;
}

QString PlatzhalterFuellen(const QString &Vorlage, const QStringList &Werte)
{
    QString text;
    text.reserve(Vorlage.size());
    for (qsizetype i = 0; i < Vorlage.size(); ++i) {
        // Index of the letter after this character: "%c" gives 2. At the last character it is -1,
        // and a character below "a" gives a negative index, so the character is copied.
        const qsizetype wert = i + 1 < Vorlage.size() ? Vorlage.at(i + 1).unicode() - u'a' : -1;
        if (Vorlage.at(i) == u'%' && wert >= 0 && wert < Werte.size()) {
            text += Werte.at(wert);
            // Skips the letter that was just consumed with its "%".
            ++i;
        } else {
            text += Vorlage.at(i);
        }
    }
    // The filler would take a "%a" for its own placeholder and cut the text after it at "|".
    text.replace(QStringLiteral("%a"), QStringLiteral("%\u2060a"));
    return text;
}

TSprachcollector::TSprachcollector(QObject *Owner)
    : QObject(Owner)
{
    // Only a collector with an owner loads the table and turns collecting on;
    // createSprachcollector passes none.
    if (Owner) {
        LoadFromFile(QStringLiteral("C:\\text.dat"));
        progInfo().TexteSammeln = true;
    }
}

TSprachcollector::~TSprachcollector() = default;

bool TSprachcollector::LoadFromFile(const QString &FileName)
{
    QFile file(FileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The whole file is read into memory so that LoadFromStream can seek to its start on a buffer.
    QByteArray bytes = file.readAll();
    file.close();
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) {
        return false;
    }
    // An exception while parsing counts as a failed load.
    try {
        return LoadFromStream(buffer);
    } catch (const std::exception &) {
        return false;
    }
}

bool TSprachcollector::LoadFromStream(QIODevice &Stream)
{
    if (!Stream.seek(0)) {
        return false;
    }
    FieldReader in(Stream);
    QString field;
    // The first field must be the identifier "ORB" and the second the version "Ver2"; a stream too
    // short for either gives false without a message.
    if (!in.readText(field)) {
        return false;
    }
    if (field != QLatin1String("ORB")) {
        ShowInfo(QStringLiteral("Sprachcollector. Kennung ungültig."));
        return false;
    }
    if (!in.readText(field)) {
        return false;
    }
    if (field != QLatin1String("Ver2")) {
        ShowInfo(QStringLiteral("Sprachcollector. Version ungültig."));
        return false;
    }
    QString version;
    // The headers are assigned as they are read, so a stream that breaks off here leaves the
    // earlier headers changed while m_version stays as it was.
    if (!in.readWide(m_header1) || !in.readWide(m_header2) || !in.readText(version)
        || !in.readWide(m_header3)) {
        return false;
    }
    m_version = version;
    // Five wide fields follow that the collector does not keep; they are read only to reach the
    // count.
    for (int i = 0; i < 5; ++i) {
        if (!in.readWide(field)) {
            return false;
        }
    }
    if (!in.readText(field)) {
        return false;
    }
    const qint64 entries = myStrToInt64Ex(field, false);
    // A count that is no number is a broken file, not an empty one.
    if (entries < 0) {
        return false;
    }
    bool complete = true;
    for (qint64 n = 0; n < entries; ++n) {
        tSprachitem item;
        quint16 end = 0;
        // Each entry is Form, Control, Context, Text, then the wide Translation and the end
        // marker, in this order.
        if (!in.readText(item.Form) || !in.readText(item.Control) || !in.readText(item.Context)
            || !in.readText(item.Text) || !in.readWide(item.Translation) || !in.readU16(end)) {
            complete = false;
            break;
        }
        if (end != kEntryEnd) {
            ShowInfo(QStringLiteral("Sprachcollector. interner Fehler."));
            complete = false;
            break;
        }
        // AddItem normalises and drops duplicates, so Count can end below the file's entry count.
        AddItem(std::move(item));
    }
    // Reset after loading because each AddItem above set it.
    m_modified = false;
    return complete;
}

int TSprachcollector::Count() const
{
    return m_list.Count();
}

const tSprachitem &TSprachcollector::Item(int Index) const
{
    return *m_list.Items(Index);
}

void TSprachcollector::AddText(const QString &Text,
                               const QString &Form,
                               const QString &Context,
                               const QString &Control)
{
    if (Text.isEmpty() || Text == QLatin1String("-")) {
        return;
    }
    // The initialiser follows the field order Text, Translation, Control, Form, Context.
    AddItem(tSprachitem{Text, QString(), Control, Form, Context});
}

bool TSprachcollector::AddItem(tSprachitem Item)
{
    // Text passes the code page before comparison, so two texts that differ only in characters the
    // code page lacks count as one entry.
    Item.Text = viaAnsi(Item.Text);
    Item.Control = myLowerCase(Item.Control);
    Item.Form = myLowerCase(Item.Form);
    Item.Context = myLowerCase(Item.Context);
    // A linear search over all entries, so each addition costs time in proportion to Count.
    for (int i = 0; i < m_list.Count(); ++i) {
        const tSprachitem *other = m_list.Items(i);
        if (other->Text == Item.Text && other->Control == Item.Control && other->Form == Item.Form
            && other->Context == Item.Context) {
            return false;
        }
    }
    m_list.Add(new tSprachitem(std::move(Item)));
    m_modified = true;
    return true;
}

QString TSprachcollector::HeaderText(int Number) const
{
    switch (Number) {
    case 1:
        return m_header1;
    case 2:
        return m_header2;
    case 3:
        return m_header3;
    default:
        return QString();
    }
}

TSprachcollector *sprachcollector()
{
    return g_collector.get();
}

void createSprachcollector()
{
    // Created without an owner, so no file is loaded and collecting stays off.
    if (!g_collector) {
        g_collector = std::make_unique<TSprachcollector>();
    }
}

void freeSprachcollector()
{
    g_collector.reset();
}

} // namespace frigano
