#include "xmltree.h"

#include "codec1252.h"
#include "numeric.h"
#include "numformat.h"
#include "rangeerror.h"
#include "stringlib.h"
#include "uiservices.h"

#include <QBuffer>
#include <QFileDevice>
#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <exception>
#include <limits>

namespace frigano {

namespace {

const QByteArray kDeclaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
const QByteArray kBinarySuffix = QByteArrayLiteral(".xdata");
const QByteArray kCrLf = QByteArrayLiteral("\r\n");

struct FontStyleWord
{
    quint32 bit;
    const char *member;
    const char *word;
};

const FontStyleWord kFontStyleWords[] = {
        {0x01, "fsBold", "Bold"},
        {0x02, "fsItalic", "Italic"},
        {0x04, "fsUnderline", "Underline"},
        {0x08, "fsStrikeOut", "StrikeOut"},
};

// Items of a read document nest at most this deep; a deeper document is refused (its text
// would grow with the square of the depth when written indented).
constexpr int kMaxEbenen = 256;

qint32 checkedInt32(qint64 v)
{
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max()) {
        throw RangeError(QStringLiteral("Bereichsüberschreitung: %1").arg(v));
    }
    return qint32(v);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// One word of a tag: plain bytes (quotes removed, doubled quotes taken as one) or, for a
// binary attribute, the bytes before the quote and the raw data.
struct TagWord
{
    QByteArray text;
    std::optional<QByteArray> data;
};

enum class TagKind { Opening, Closing, Empty, Declaration };

enum class LexResult { Ok, Unterminated, BadBinary };

// Reads the tag that starts after the "<" at pos; pos ends behind its ">". A binary
// attribute ("name.xdata=" then a quote) is read by its size: the decimal count, one blank,
// that many raw bytes and the closing quote, so its data cannot end the tag early.
LexResult lexTag(const QByteArray &bytes, qsizetype &pos, TagKind &kind, QList<TagWord> &words)
{
    const qsizetype n = bytes.size();
    kind = TagKind::Opening;
    words.clear();
    if (pos < n && bytes[pos] == '/') {
        kind = TagKind::Closing;
        ++pos;
    } else if (pos < n && bytes[pos] == '?') {
        kind = TagKind::Declaration;
        ++pos;
    }
    TagWord word;
    bool inWord = false;
    const auto flush = [&] {
        if (inWord) {
            words.append(word);
            word = TagWord();
            inWord = false;
        }
    };
    while (pos < n) {
        const char c = bytes[pos];
        if (c == '>') {
            ++pos;
            flush();
            return LexResult::Ok;
        }
        if (isBlank(c)) {
            flush();
            ++pos;
            continue;
        }
        if (c == '/') {
            if (kind == TagKind::Opening) {
                kind = TagKind::Empty;
            }
            flush();
            ++pos;
            continue;
        }
        inWord = true;
        if (c != '"') {
            word.text.append(c);
            ++pos;
            continue;
        }
        ++pos;
        if (word.text.endsWith(kBinarySuffix + '=') && !word.data) {
            qint64 size = 0;
            qsizetype digits = 0;
            while (pos < n && bytes[pos] >= '0' && bytes[pos] <= '9' && digits < 12) {
                size = size * 10 + (bytes[pos] - '0');
                ++pos;
                ++digits;
            }
            if (digits == 0 || pos >= n || bytes[pos] != ' ' || size > n - pos - 1) {
                return LexResult::BadBinary;
            }
            ++pos;
            const qsizetype end = pos + qsizetype(size);
            if (end >= n || bytes[end] != '"') {
                return LexResult::BadBinary;
            }
            word.data = bytes.mid(pos, qsizetype(size));
            pos = end + 1;
            continue;
        }
        for (;;) {
            if (pos >= n) {
                return LexResult::Unterminated;
            }
            if (bytes[pos] == '"') {
                if (pos + 1 < n && bytes[pos + 1] == '"') {
                    word.text.append('"');
                    pos += 2;
                    continue;
                }
                ++pos;
                break;
            }
            word.text.append(bytes[pos]);
            ++pos;
        }
    }
    return LexResult::Unterminated;
}

enum class NameKind { Tag, Text, Binary };

// A name that the tag reader gives back as it was written. A blank, a quote, "=", "<", ">"
// or "/" would split the word, open a quoted part, cut the name or end the tag (a damaged
// file reads such names through quotes: `a" "b="1"` is one attribute "a b"), so each
// becomes "_". A tag name must not begin with "?" (a declaration), a text attribute's name
// not end in ".xdata" (binary data). Names of intact files pass unchanged.
QString writableName(const QString &name, NameKind kind)
{
    static const QString kBreaking = QStringLiteral(" \t\r\n\"=<>/");
    // Through the code page first: a character it lacks is written "?".
    QString out = viaAnsi(name);
    for (QChar &c : out) {
        if (kBreaking.contains(c)) {
            c = u'_';
        }
    }
    if (kind == NameKind::Tag && out.startsWith(u'?')) {
        out[0] = u'_';
    }
    if (kind == NameKind::Text && out.endsWith(QLatin1String(kBinarySuffix))) {
        out[out.size() - kBinarySuffix.size()] = u'_';
    }
    return out;
}

XMLAttribute attributeFromWord(const TagWord &word)
{
    XMLAttribute a;
    const qsizetype eq = word.text.indexOf('=');
    if (word.data) {
        // The word is "name.xdata=": the attribute keeps the name without the suffix.
        a.Name = fromAnsi(word.text.left(word.text.size() - kBinarySuffix.size() - 1));
        a.Data = *word.data;
    } else if (eq < 0) {
        a.Name = fromAnsi(word.text);
    } else {
        a.Name = fromAnsi(word.text.left(eq));
        a.Value = fromAnsi(word.text.mid(eq + 1));
    }
    a.Name = writableName(a.Name, a.Data ? NameKind::Binary : NameKind::Text);
    return a;
}

QByteArray quoted(const QString &value)
{
    QByteArray bytes = toAnsi(value);
    bytes.replace('"', QByteArrayLiteral("\"\""));
    return '"' + bytes + '"';
}

} // namespace

TXMLitem::TXMLitem(TXML *document, TXMLitem *parent, const QString &name)
    : m_document(document)
    , m_parent(parent)
    , m_name(name)
{ }

TXMLitem *TXMLitem::AddChild(const QString &Name)
{
    return m_document->appendItem(this, Name);
}

TXMLitem *TXMLitem::FirstChild() const
{
    const TmyList<TXMLitem> &items = m_document->Items();
    for (int i = items.IndexOf(this) + 1; i < items.Count(); ++i) {
        if (items[i]->m_parent == this) {
            return items[i];
        }
    }
    return nullptr;
}

TXMLitem *TXMLitem::NextSibling() const
{
    const TmyList<TXMLitem> &items = m_document->Items();
    for (int i = items.IndexOf(this) + 1; i < items.Count(); ++i) {
        if (items[i]->m_parent == m_parent) {
            return items[i];
        }
    }
    return nullptr;
}

bool TXMLitem::HasChildren() const
{
    return FirstChild() != nullptr;
}

int TXMLitem::Level() const
{
    int level = 0;
    for (const TXMLitem *p = m_parent; p; p = p->m_parent) {
        ++level;
    }
    return level;
}

bool TXMLitem::NameIs(const QString &Name) const
{
    return myLowerCase(m_name) == myLowerCase(Name);
}

bool TXMLitem::IsReading() const
{
    return m_document->IsReading();
}

void TXMLitem::AddAttribute(const QString &Name, const QString &Value)
{
    if (!m_text.isEmpty()) {
        ErrorReportDlg(Name + QStringLiteral(": Item darf kein Attribut haben"));
        return;
    }
    m_attributes.append({Name, Value, std::nullopt});
}

void TXMLitem::AddAttributeInt(const QString &Name, qint32 Value)
{
    AddAttribute(Name, myIntToStr(Value));
}

void TXMLitem::AddAttributeStream(const QString &Name, QIODevice &Stream)
{
    if (!Stream.isReadable() || Stream.isSequential()) {
        return;
    }
    const qint64 old = Stream.pos();
    Stream.seek(0);
    QByteArray data = Stream.readAll();
    Stream.seek(old);
    if (data.isEmpty()) {
        return;
    }
    m_attributes.append({Name, QString(), std::move(data)});
}

QString TXMLitem::GetAttribute(const QString &Name, const QString &Default) const
{
    for (const XMLAttribute &a : m_attributes) {
        if (!a.Data && a.Name == Name) {
            return a.Value;
        }
    }
    return Default;
}

qint32 TXMLitem::GetAttributeInt(const QString &Name, qint32 Default) const
{
    // Comma mode: the stored decimal text is read the same whatever the locale.
    return checkedInt32(myStrToInt64Ex(GetAttribute(Name, myIntToStr(Default)), true));
}

void TXMLitem::GetAttributeStream(const QString &Name, QBuffer &Stream) const
{
    QByteArray data;
    for (const XMLAttribute &a : m_attributes) {
        if (a.Data && a.Name == Name) {
            data = *a.Data;
            break;
        }
    }
    if (Stream.isOpen()) {
        Stream.close();
    }
    Stream.setData(data);
    Stream.open(QIODevice::ReadWrite);
    Stream.seek(0);
}

void TXMLitem::ExchangeString(const QString &Name, QString &Value, const QString &Default)
{
    if (IsReading()) {
        Value = GetAttribute(Name, Default);
    } else if (Value != Default) {
        AddAttribute(Name, Value);
    }
}

void TXMLitem::ExchangeWideString(const QString &Name, QString &Value, const QString &Default)
{
    if (IsReading()) {
        Value = GetAttribute(Name, Default);
    } else if (Value != Default) {
        AddAttribute(Name, viaAnsi(Value));
    }
}

void TXMLitem::ExchangeBool(const QString &Name, bool &Value, bool Default)
{
    if (IsReading()) {
        Value = GetAttribute(Name, BoolTo01(Default)) == QLatin1String("1");
    } else if (Value != Default) {
        AddAttribute(Name, BoolTo01(Value));
    }
}

void TXMLitem::ExchangeInt(const QString &Name, qint32 &Value, qint32 Default)
{
    if (IsReading()) {
        // A stored number outside 32 bits comes from a damaged file; the record keeps going
        // with the default.
        Value = storedInt32(myStrToInt64Ex(GetAttribute(Name, myIntToStr(Default)), true),
                            Default,
                            QStringLiteral("TXML: ") + m_name + u'.' + Name);
    } else if (Value != Default) {
        AddAttributeInt(Name, Value);
    }
}

void TXMLitem::ExchangeColor(const QString &Name, quint32 &Value, quint32 Default)
{
    qint32 v = qint32(Value);
    ExchangeInt(Name, v, qint32(Default));
    Value = quint32(v);
}

void TXMLitem::exchangeFontStyleBits(const QString &Name, quint32 &bits)
{
    if (IsReading()) {
        const QString text = GetAttribute(Name, QString());
        bits = 0;
        for (const FontStyleWord &w : kFontStyleWords) {
            if (ContainsNoCase(QLatin1String(w.word), text)) {
                bits |= w.bit;
            }
        }
        return;
    }
    QStringList members;
    for (const FontStyleWord &w : kFontStyleWords) {
        if (bits & w.bit) {
            members.append(QLatin1String(w.member));
        }
    }
    if (!members.isEmpty()) {
        AddAttribute(Name, QLatin1Char('[') + members.join(QLatin1Char(',')) + QLatin1Char(']'));
    }
}

TXML::TXML() = default;

TXML::~TXML() = default;

// Reading and writing keep their state in locals, so there is nothing to reset.
void TXML::Clear() { }

TXMLitem *TXML::appendItem(TXMLitem *parent, const QString &name)
{
    auto *item = new TXMLitem(this, parent, name);
    m_items.Add(item);
    return item;
}

TXMLitem *TXML::Root()
{
    if (m_items.Count() > 0) {
        return m_items[0];
    }
    if (m_reading) {
        return nullptr;
    }
    return appendItem(nullptr, QString());
}

bool TXML::LoadFromStream(QIODevice &Stream)
{
    m_reading = true;
    m_geschlossen = false;
    if (!Stream.isReadable()) {
        return false;
    }
    if (!Stream.isSequential()) {
        Stream.seek(0);
    }
    const QByteArray bytes = Stream.readAll();
    const qsizetype n = bytes.size();

    TXMLitem *current = nullptr;
    int depth = 0;
    TXMLitem *lastItem = nullptr;
    QByteArray lastName;
    QByteArray text;
    QList<TagWord> words;
    qsizetype pos = 0;
    while (pos < n) {
        const char c = bytes[pos];
        if (c != '<') {
            if (current && c != '\r' && c != '\n') {
                text.append(c);
            }
            ++pos;
            continue;
        }
        ++pos;
        TagKind kind = TagKind::Opening;
        if (lexTag(bytes, pos, kind, words) != LexResult::Ok) {
            return false;
        }
        if (kind == TagKind::Closing) {
            const QByteArray name = words.isEmpty() ? QByteArray() : words.first().text;
            if (lastItem && name == lastName) {
                lastItem->m_text = fromAnsi(text);
            }
            // The text went to its item; a repeated closing tag must not take it again.
            lastItem = nullptr;
            current = current ? current->m_parent : nullptr;
            depth = std::max(0, depth - 1);
        } else if (kind == TagKind::Declaration) {
            // The declaration is the document's, not an item; it is written anew on saving.
        } else {
            if (depth >= kMaxEbenen) {
                ShowInfo(QStringLiteral("XML-Datei zu tief verschachtelt (mehr als %a Ebenen), "
                                        "nicht gelesen.|")
                         + myIntToStr(kMaxEbenen));
                return false;
            }
            const QByteArray name = words.isEmpty() ? QByteArray() : words.first().text;
            TXMLitem *item = appendItem(current, writableName(fromAnsi(name), NameKind::Tag));
            for (qsizetype i = 1; i < words.size(); ++i) {
                item->m_attributes.append(attributeFromWord(words[i]));
            }
            lastName = name;
            if (kind == TagKind::Opening) {
                lastItem = item;
                current = item;
                ++depth;
            } else {
                // An empty element has no text: the next closing tag of the same name is its
                // parent's.
                lastItem = nullptr;
            }
        }
        text.clear();
    }
    m_geschlossen = depth == 0;
    return true;
}

QByteArray TXML::serialize() const
{
    // Children in document order, gathered once; the walk uses its own stack so a deeply
    // nested document cannot exhaust the call stack.
    QHash<const TXMLitem *, QList<const TXMLitem *>> children;
    QList<const TXMLitem *> topLevel;
    for (int i = 0; i < m_items.Count(); ++i) {
        const TXMLitem *item = m_items[i];
        if (item->m_parent) {
            children[item->m_parent].append(item);
        } else {
            topLevel.append(item);
        }
    }

    QByteArray out = kDeclaration;
    struct Frame
    {
        const TXMLitem *item;
        int level;
        bool closing;
    };
    QList<Frame> stack;
    for (qsizetype i = topLevel.size() - 1; i >= 0; --i) {
        stack.append({topLevel[i], 0, false});
    }
    while (!stack.isEmpty()) {
        const Frame f = stack.takeLast();
        const QByteArray indent(2 * f.level, ' ');
        const QByteArray name = toAnsi(writableName(f.item->m_name, NameKind::Tag));
        if (f.closing) {
            out += indent + "</" + name + '>' + kCrLf;
            continue;
        }
        // Without a name the first attribute would be read back as the name: an empty
        // quoted word stands for it, which reads back as no name.
        out += indent + '<'
               + (name.isEmpty() && !f.item->m_attributes.isEmpty() ? QByteArrayLiteral("\"\"")
                                                                    : name);
        for (const XMLAttribute &a : f.item->m_attributes) {
            if (!a.Data) {
                out += ' ' + toAnsi(writableName(a.Name, NameKind::Text)) + '=' + quoted(a.Value);
            } else if (!a.Data->isEmpty()) {
                out += ' ' + toAnsi(writableName(a.Name, NameKind::Binary)) + kBinarySuffix + "=\""
                       + QByteArray::number(a.Data->size()) + ' ' + *a.Data + '"';
            }
        }
        const QByteArray text = toAnsi(f.item->m_text);
        const QList<const TXMLitem *> kids = children.value(f.item);
        if (kids.isEmpty()) {
            if (text.isEmpty()) {
                out += " />" + kCrLf;
            } else {
                out += '>' + text + "</" + name + '>' + kCrLf;
            }
            continue;
        }
        out += '>' + text + kCrLf;
        stack.append({f.item, f.level, true});
        for (qsizetype i = kids.size() - 1; i >= 0; --i) {
            stack.append({kids[i], f.level + 1, false});
        }
    }
    return out;
}

bool TXML::SaveToStream(QIODevice &Stream)
{
    m_reading = false;
    try {
        const QByteArray bytes = serialize();
        if (!Stream.isWritable() || (!Stream.isSequential() && !Stream.seek(0))) {
            return false;
        }
        if (Stream.write(bytes) != bytes.size()) {
            return false;
        }
        if (auto *buffer = qobject_cast<QBuffer *>(&Stream)) {
            buffer->buffer().truncate(bytes.size());
        } else if (auto *file = qobject_cast<QFileDevice *>(&Stream)) {
            if (file->size() > bytes.size() && !file->resize(bytes.size())) {
                return false;
            }
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace frigano
