#include "inifile2.h"

#include "codec1252.h"
#include "files.h"
#include "folders.h"
#include "log.h"
#include "numeric.h"
#include "numformat.h"
#include "packer.h"
#include "speicherzahl.h"
#include "standkette.h"
#include "stringlib.h"
#include "uiservices.h"
#include "viererzeichen.h"

#include "platform/dateifehler.h"
#include "platform/savefile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>

namespace frigano {

namespace {

const QString kBoolStr[2] = {QStringLiteral("0"), QStringLiteral("1")};
// Decimal comma of stored floats, whatever the locale.
const QString kStoredSeparator = QStringLiteral(",");
constexpr int kDefaultFloatDecimals = 3;

// The digest of lines First to End - 1 of Lines as the file holds them: each in the code page,
// followed by CR LF.
QByteArray linesDigest(const QStringList &Lines, qsizetype First, qsizetype End)
{
    qsizetype size = 0;
    for (qsizetype i = First; i < End; ++i) {
        size += Lines.at(i).size() + 2;
    }
    QByteArray bytes(size, Qt::Uninitialized);
    char *ziel = bytes.data();
    for (qsizetype i = First; i < End; ++i) {
        ziel = toAnsiInto(Lines.at(i), ziel);
        *ziel++ = '\r';
        *ziel++ = '\n';
    }
    return BytesStand(QByteArrayView(bytes.constData(), ziel - bytes.constData()));
}

// The file's bytes split at CR LF, LF and CR, each line taken from the code page; a break at
// the very end opens no further line. With Digests, also the digest of each section as
// SectionDigest gives it: straight from the file's bytes where its lines end in CR LF, as a
// save writes them. A digest has no block of its own, which would stay among the lines'
// blocks when they go and keep their pages.
QStringList splitLines(QByteArrayView bytes, std::vector<IniSectionDigest> *Digests)
{
    const char *const anfang = bytes.constData();
    const char *const ende = anfang + bytes.size();
    QStringList lines;
    // Lines end in CR LF or LF as a rule.
    lines.reserve(qsizetype(std::count(anfang, ende, '\n')) + 1);
    // The open section: its header's line, the bytes of its lines up to the last one not
    // empty, that line, and its first line whose break is not CR LF (-1: none).
    int kopf = -1;
    const char *von = nullptr;
    const char *bis = nullptr;
    int letzte = -1;
    int ungleich = -1;
    const auto abschliessen = [&] {
        if (kopf < 0) {
            return;
        }
        IniSectionDigest &d = Digests->emplace_back();
        d.Header = kopf;
        if (ungleich < 0 || ungleich > letzte) {
            StandKette kette;
            kette.aufnehmen(QByteArrayView(von, bis - von));
            kette.standIn(d.Stand);
        } else {
            const QByteArray stand = linesDigest(lines, kopf + 1, letzte + 1);
            std::memcpy(d.Stand, stand.constData(), sizeof d.Stand);
        }
    };
    const char *zeile = anfang;
    while (zeile != ende) {
        const char *p = zeile;
        while (p != ende && *p != '\r' && *p != '\n') {
            ++p;
        }
        const int nummer = int(lines.size());
        lines.append(fromAnsi(zeile, p - zeile));
        bool crlf = false;
        const char *naechste = p;
        if (p != ende) {
            crlf = *p == '\r' && p + 1 != ende && p[1] == '\n';
            naechste = p + (crlf ? 2 : 1);
        }
        if (Digests) {
            if (p != zeile && *zeile == '[') {
                abschliessen();
                kopf = nummer;
                von = bis = naechste;
                letzte = nummer;
                ungleich = -1;
            } else if (kopf >= 0) {
                if (!crlf && ungleich < 0) {
                    ungleich = nummer;
                }
                if (p != zeile) {
                    bis = naechste;
                    letzte = nummer;
                }
            }
        }
        zeile = naechste;
    }
    if (Digests) {
        abschliessen();
    }
    return lines;
}

bool isHeaderLine(const QString &line)
{
    return !line.isEmpty() && line.front() == u'[';
}

// ansiUpper(a + b + c): plain ASCII, most keys and headers, without the code page's round trip.
// Upper-cases plain ASCII text into Ziel; false at the first character beyond ASCII.
bool upperAsciiInto(QStringView Teil, QChar *&Ziel)
{
    const char16_t *p = Teil.utf16();
    const qsizetype n = Teil.size();
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        const quint64 w = VierZeichen(p + i);
        if (VierNichtAscii(w)) {
            return false;
        }
        const quint64 gross = VierAsciiGross(w);
        std::memcpy(static_cast<void *>(Ziel), &gross, sizeof gross);
        Ziel += 4;
    }
    for (const QChar ch : Teil.mid(i)) {
        const char16_t u = ch.unicode();
        if (u >= 0x80) {
            return false;
        }
        *Ziel++ = QChar(u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u);
    }
    return true;
}

QString upperJoined(QStringView a, QStringView b, QStringView c = {})
{
    QString out(a.size() + b.size() + c.size(), Qt::Uninitialized);
    QChar *ziel = out.data();
    if (!upperAsciiInto(a, ziel) || !upperAsciiInto(b, ziel) || !upperAsciiInto(c, ziel)) {
        return ansiUpper(a.toString() + b.toString() + c.toString());
    }
    return out;
}

// upperKey is the upper-cased Ident + "=". A key line is found by its text up to and
// including its first "=", upper-cased; nothing is trimmed.
bool isKeyLine(const QString &line, const QString &upperKey)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0 || eq + 1 != upperKey.size()) {
        return false;
    }
    return upperJoined(QStringView(line).left(eq + 1), {}) == upperKey;
}

QString upperKeyOf(const QString &Ident)
{
    return upperJoined(Ident, u"=");
}

bool keepsItsCode(char16_t c)
{
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF);
}

// The line Ident=Value as the file holds it, into Ziel (room for Ident, "=" and Value): the value
// stays on its line (CR and LF become blanks). True when a character of it changes on its way
// through the code page.
[[gnu::always_inline]] inline bool keyLineInto(QStringView Ident, QStringView Value, QChar *Ziel)
{
    bool umwandeln = false;
    for (const QChar ch : Ident) {
        umwandeln = umwandeln || !keepsItsCode(ch.unicode());
        *Ziel++ = ch;
    }
    *Ziel++ = u'=';
    // Four ASCII characters at a time, none a line break.
    qsizetype i = 0;
    for (; i + 4 <= Value.size(); i += 4) {
        const quint64 w = VierZeichen(Value.utf16() + i);
        if (VierNichtAscii(w) || VierMit(w, u'\r') || VierMit(w, u'\n')) {
            break;
        }
        std::memcpy(static_cast<void *>(Ziel), &w, sizeof w);
        Ziel += 4;
    }
    for (const QChar ch : Value.mid(i)) {
        const char16_t c = ch.unicode();
        if (c == u'\r' || c == u'\n') {
            *Ziel++ = u' ';
            continue;
        }
        umwandeln = umwandeln || !keepsItsCode(c);
        *Ziel++ = ch;
    }
    return umwandeln;
}

// The bytes of Text into Ziel, which moves past them, when Text is plain ASCII without a
// control character; false otherwise (Ziel somewhere behind its start).
[[gnu::always_inline]] inline bool schlichteBytes(QStringView Text, char *&Ziel)
{
    const char16_t *p = Text.utf16();
    const qsizetype n = Text.size();
    if (n < 4) {
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = p[i];
            if (c >= 0x80 || c < 0x20) {
                return false;
            }
            Ziel[i] = char(c);
        }
        Ziel += n;
        return true;
    }
    // Four characters at a time, the last four again where they overlap the four before.
    for (qsizetype i = 0;; i += 4) {
        if (i > n - 4) {
            i = n - 4;
        }
        const quint64 w = VierZeichen(p + i);
        if (VierNichtSchlicht(w)) {
            return false;
        }
        const quint32 b = VierBytes(w);
        std::memcpy(Ziel + i, &b, sizeof b);
        if (i == n - 4) {
            break;
        }
    }
    Ziel += n;
    return true;
}

// The decimal digits of Value, "-" for negatives, at Ziel (room for 20); their end.
char *decimalBytes(qint64 Value, char *Ziel)
{
    quint64 betrag = Value < 0 ? quint64(0) - quint64(Value) : quint64(Value);
    if (Value < 0) {
        *Ziel++ = '-';
    }
    int stellen = 1;
    for (quint64 rest = betrag; rest >= 10; rest /= 10) {
        ++stellen;
    }
    char *const ende = Ziel + stellen;
    char *p = ende;
    do {
        *--p = char('0' + betrag % 10);
        betrag /= 10;
    } while (betrag != 0);
    return ende;
}

// The code page's bytes of the line keyLineInto makes, for a line of plain ASCII text without
// a control character, into Bytes (one a character), which moves past them; false, with Bytes
// somewhere behind its start, for a line with other characters.
[[gnu::always_inline]] inline bool asciiKeyLineInto(QStringView Ident,
                                                    QStringView Value,
                                                    char *&Bytes)
{
    if (!schlichteBytes(Ident, Bytes)) {
        return false;
    }
    *Bytes++ = '=';
    return schlichteBytes(Value, Bytes);
}

// The line Ident=Value as the file holds it: keyLineInto, and the whole passes the code page.
QString keyLine(const QString &Ident, QStringView Value)
{
    QString line(Ident.size() + 1 + Value.size(), Qt::Uninitialized);
    return keyLineInto(Ident, Value, line.data()) ? viaAnsi(line) : line;
}

// Decimal digits of Value, "-" for negatives, into a buffer of 20 characters; their view.
QStringView decimalText(qint64 Value, char16_t (&Puffer)[20])
{
    quint64 betrag = Value < 0 ? quint64(0) - quint64(Value) : quint64(Value);
    char16_t *ende = Puffer + 20;
    char16_t *p = ende;
    do {
        *--p = char16_t(u'0' + betrag % 10);
        betrag /= 10;
    } while (betrag != 0);
    if (Value < 0) {
        *--p = u'-';
    }
    return QStringView(p, ende - p);
}

// WriteFloat skips a value that equals its default bit for bit, not within a tolerance.
bool sameStoredValue(double a, double b)
{
    return a == b;
}

} // namespace

TIniFile2::TIniFile2(const QString &FileName, IniOpen Open)
    : m_fileName(FileName)
{
    if (Open != IniOpen::Replace && !m_fileName.isEmpty() && QFile::exists(m_fileName)) {
        load(Open);
    }
    m_exchangeRead = false;
    m_modified = false;
    m_sectionIndex = -1;
    m_active = true;
}

TIniFile2::~TIniFile2()
{
    if (m_active) {
        Close();
    }
}

void TIniFile2::load(IniOpen Open)
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_loadStatus = IniLoadStatus::ReadFailed;
        Log(QStringLiteral("tinifile2.lesefehler: ") + m_fileName + QStringLiteral(": ")
                    + DateiFehlerText(file.errorString()),
            0);
        return;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_loadStatus = IniLoadStatus::ReadFailed;
        Log(QStringLiteral("tinifile2.lesefehler: ") + m_fileName + QStringLiteral(": ")
                    + DateiFehlerText(file.errorString()),
            0);
        return;
    }
    file.close();

    m_loadStatus = IniLoadStatus::Loaded;
    const bool wholeBlock = bytes.startsWith("vov");
    if (wholeBlock || bytes.startsWith("VOV")) {
        m_packed = true;
        QBuffer source(&bytes);
        source.open(QIODevice::ReadOnly);
        if (!wholeBlock) {
            source.seek(3);
        }
        QBuffer dest;
        dest.open(QIODevice::ReadWrite);
        if (!LZHUnpack(source, dest, !wholeBlock)) {
            m_loadStatus = IniLoadStatus::UnpackFailed;
            Log(QStringLiteral("tinifile2.entpacken fehlgeschlagen: ") + m_fileName, 0);
        }
        bytes = dest.data();
    }
    m_endsInsideALine = !bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r');
    if (Open == IniOpen::Read) {
        m_lines = splitLines(bytes, &m_digests);
        m_digestsValid = true;
    }
    forgetIndexes();
}

bool TIniFile2::Close()
{
    bool ok = true;
    if (m_active && m_modified && !m_fileName.isEmpty()) {
        ok = Save();
    }
    m_active = false;
    m_modified = false;
    // Given back, not kept for lines to come: the block of a large file's list would stay
    // with the heap until its release.
    m_lines = QStringList();
    forgetDigests();
    forgetAppended();
    m_sectionIndex = -1;
    m_sectionName.clear();
    forgetIndexes();
    return ok;
}

void TIniFile2::Discard()
{
    m_modified = false;
    Close();
}

bool TIniFile2::Save()
{
    if (m_fileName.isEmpty()) {
        m_modified = false;
        return false;
    }
    if (m_loadStatus == IniLoadStatus::ReadFailed || m_loadStatus == IniLoadStatus::UnpackFailed) {
        Log(QStringLiteral("tinifile2.nicht gespeichert (Datei nicht gelesen): ") + m_fileName, 0);
        return false;
    }
    if (m_folder == IniFolder::CreateWhenMissing) {
        const QString folder = QFileInfo(m_fileName).absolutePath();
        // Made again as at the start; when that fails, the save below fails and says so.
        if (!QFileInfo(folder).isDir() && ForceFolder(folder + u'/')) {
            Log(QStringLiteral("tinifile2.Ordner neu angelegt: ") + folder, 0);
        }
    }
    if (IsReadOnlyFileW(m_fileName)) {
        myMessageDlg(QStringLiteral("Die Datei %a ist schreibgeschützt. Nicht gespeichert.|")
                             + m_fileName,
                     mk_Warnung,
                     mbOK);
        return false;
    }

    // The lines straight into the code page, each followed by CR LF; the sections kept as
    // bytes after them.
    m_appended.truncate(m_appendedSize);
    QByteArray bytes = m_appended;
    if (!m_lines.isEmpty()) {
        qsizetype size = m_appended.size();
        for (const QString &line : std::as_const(m_lines)) {
            size += line.size() + 2;
        }
        bytes = QByteArray(size, Qt::Uninitialized);
        char *ziel = bytes.data();
        for (const QString &line : std::as_const(m_lines)) {
            ziel = toAnsiInto(line, ziel);
            *ziel++ = '\r';
            *ziel++ = '\n';
        }
        if (!m_appended.isEmpty()) {
            std::memcpy(ziel, m_appended.constData(), size_t(m_appended.size()));
            ziel += m_appended.size();
        }
        bytes.truncate(ziel - bytes.data());
    }

    QString failure;
    try {
        if (m_packed) {
            QBuffer source(&bytes);
            source.open(QIODevice::ReadOnly);
            QBuffer block;
            block.open(QIODevice::ReadWrite);
            if (!LZHPack(source, block, false)) {
                failure = QStringLiteral("packen");
            }
            bytes = block.data();
        }
        if (failure.isEmpty()) {
            saveFileAtomically(m_fileName, bytes, failure);
        }
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    }

    m_modified = false;
    if (!failure.isEmpty()) {
        Log(QStringLiteral("tinifile2.nicht gespeichert: ") + m_fileName + QStringLiteral(": ")
                    + failure,
            0);
        // The file keeps its old content; the user learns that the changes are not in it.
        myMessageDlg(QStringLiteral("Die Datei %a konnte nicht gespeichert werden (%b).|")
                             + m_fileName + u'|' + failure,
                     mk_Fehler,
                     mbOK);
        return false;
    }
    Log(QStringLiteral("tinifile2.saved: ") + m_fileName, 0);
    return true;
}

int TIniFile2::FindSection(const QString &Section)
{
    // The name asked for again is mostly the very text kept, shared.
    if (m_sectionIndex >= 0
        && ((m_sectionName.constData() == Section.constData()
             && m_sectionName.size() == Section.size())
            || m_sectionName == Section)) {
        return m_sectionIndex;
    }
    if (m_appendedSize > 0 && isAppended(Section)) {
        takeAppended();
    }
    m_sectionName = Section;
    m_sectionIndex = -1;
    if (!m_headerIndexValid) {
        buildHeaderIndex();
    }
    m_sectionIndex = m_headerIndex.Finden(m_lines,
                                          ZeilenIndex::Hash(u"[", Section, u"]"),
                                          u"[",
                                          Section,
                                          u"]");
    return m_sectionIndex;
}

void TIniFile2::SectionKeyViews(const QString &Section,
                                const std::function<void(QStringView)> &Taken)
{
    const int header = m_active ? FindSection(Section) : -1;
    if (header < 0) {
        return;
    }
    const ZeilenIndex &index = keyIndex(header).Lines;
    index.FuerJedeZeile([&](int line) { Taken(index.SchluesselVon(m_lines.at(line))); });
}

bool TIniFile2::SectionLines(const QString &Section, int &First, int &End)
{
    const int header = m_active ? FindSection(Section) : -1;
    if (header < 0) {
        First = End = 0;
        return false;
    }
    First = header + 1;
    End = keyIndex(header).End;
    while (End > First && m_lines.at(End - 1).isEmpty()) {
        --End;
    }
    return true;
}

QByteArray TIniFile2::SectionDigest(const QString &Section)
{
    if (m_appendedSize > 0 && Section == m_appendedLast) {
        // Key lines only, each ended by CR LF: the bytes as they stand.
        return BytesStand(QByteArrayView(m_appended.constData() + m_appendedLastStart,
                                         m_appendedSize - m_appendedLastStart));
    }
    const int header = m_active ? FindSection(Section) : -1;
    if (header < 0) {
        return {};
    }
    if (m_digestsValid) {
        const auto it = std::lower_bound(m_digests.cbegin(),
                                         m_digests.cend(),
                                         header,
                                         [](const IniSectionDigest &e, int h) {
                                             return e.Header < h;
                                         });
        if (it != m_digests.cend() && it->Header == header) {
            return QByteArray(it->Stand, sizeof it->Stand);
        }
    }
    int first = 0;
    int end = 0;
    SectionLines(Section, first, end);
    return linesDigest(m_lines, first, end);
}

int TIniFile2::SectionCount()
{
    takeAppended();
    if (!m_headerIndexValid) {
        buildHeaderIndex();
    }
    return m_headerIndex.Anzahl();
}

void TIniFile2::ForEachSectionName(const std::function<void(QStringView)> &Taken)
{
    takeAppended();
    if (!m_headerIndexValid) {
        buildHeaderIndex();
    }
    m_headerIndex.FuerJedeZeile([this, &Taken](int Zeile) {
        // A line "[" without its "]" names no section a lookup finds.
        if (const QString &kopf = m_lines.at(Zeile); kopf.size() >= 2 && kopf.back() == u']') {
            Taken(QStringView(kopf).mid(1, kopf.size() - 2));
        }
    });
}

QStringList TIniFile2::SectionKeys(const QString &Section)
{
    if (!m_active) {
        return {};
    }
    const int header = FindSection(Section);
    if (header < 0) {
        return {};
    }
    QList<int> lines = keyIndex(header).Lines.Zeilen();
    std::sort(lines.begin(), lines.end());
    QStringList keys;
    keys.reserve(lines.size());
    for (const int line : std::as_const(lines)) {
        const QString &text = m_lines.at(line);
        keys.append(text.left(text.indexOf(u'=')));
    }
    return keys;
}

void TIniFile2::buildHeaderIndex()
{
    m_headerIndex.Leeren();
    m_lastIndexedHeader = -1;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (isHeaderLine(m_lines.at(i))) {
            m_headerIndex.Aufnehmen(m_lines, i);
            m_lastIndexedHeader = i;
        }
    }
    m_headerIndexValid = true;
}

const TIniFile2::KeyIndex &TIniFile2::keyIndex(int Header)
{
    if (m_keyIndex.Header == Header) {
        return m_keyIndex;
    }
    resetKeyIndex(Header);
    int ende = Header + 1;
    while (ende < m_lines.size() && !isHeaderLine(m_lines.at(ende))) {
        ++ende;
    }
    m_keyIndex.Lines.Reservieren(ende - Header - 1);
    int i = Header + 1;
    for (; i < ende; ++i) {
        if (ErstesZeichen(m_lines.at(i), u'=') >= 0) {
            m_keyIndex.Lines.Aufnehmen(m_lines, i);
            m_keyIndex.Last = i;
        }
    }
    m_keyIndex.End = i;
    return m_keyIndex;
}

void TIniFile2::resetKeyIndex(int Header)
{
    m_keyIndex.Header = Header;
    m_keyIndex.End = 0;
    m_keyIndex.Last = -1;
    m_keyIndex.Lines.Leeren();
}

int TIniFile2::findKey(int Header, const QString &Ident, size_t Hash)
{
    return keyIndex(Header).Lines.Finden(m_lines, Hash, Ident, u"=");
}

void TIniFile2::addKey(const QString &Ident, size_t Hash, int Line)
{
    // The line's key is Ident's unless Ident holds an "=".
    if (ErstesZeichen(Ident, u'=') >= 0) {
        m_keyIndex.Lines.Aufnehmen(m_lines, Line);
    } else {
        m_keyIndex.Lines.Einfuegen(Hash, Line);
    }
    m_keyIndex.Last = std::max(m_keyIndex.Last, Line);
}

void TIniFile2::lineInserted(int Index)
{
    // A key added to the last section (every key of a save that writes section after
    // section) moves no header, so the headers are walked only when one lies behind Index.
    if (m_headerIndexValid && Index <= m_lastIndexedHeader) {
        m_headerIndex.Verschieben(Index);
        ++m_lastIndexedHeader;
    }
    if (m_keyIndex.Header >= Index) {
        resetKeyIndex(-1);
        return;
    }
    if (m_keyIndex.Header >= 0 && Index <= m_keyIndex.End) {
        ++m_keyIndex.End;
        if (Index <= m_keyIndex.Last) {
            m_keyIndex.Lines.Verschieben(Index);
            ++m_keyIndex.Last;
        }
    }
}

void TIniFile2::forgetDigests()
{
    m_digests = std::vector<IniSectionDigest>();
    m_digestsValid = false;
}

void TIniFile2::forgetIndexes()
{
    m_headerIndex.Leeren();
    m_headerIndexValid = false;
    m_lastIndexedHeader = -1;
    resetKeyIndex(-1);
}

const QStringList &TIniFile2::Lines() const
{
    if (m_appendedSize > 0) {
        // Reading the lines makes the kept bytes lines; no store is made const.
        const_cast<TIniFile2 *>(this)->takeAppended();
    }
    return m_lines;
}

void TIniFile2::ForEachLine(const std::function<void(QStringView)> &Taken) const
{
    for (const QString &line : m_lines) {
        Taken(line);
    }
    forEachAppendedLine(0, Taken);
}

template<class F>
void TIniFile2::forEachAppendedLine(qsizetype From, F &&Taken) const
{
    // Each line ends in CR LF.
    const char *zeile = m_appended.constData() + From;
    const char *const ende = m_appended.constData() + m_appendedSize;
    QVarLengthArray<QChar, 256> puffer;
    while (zeile != ende) {
        const auto *lf = static_cast<const char *>(std::memchr(zeile, '\n', size_t(ende - zeile)));
        const qsizetype laenge = lf - 1 - zeile;
        puffer.resize(laenge);
        fromAnsiInto(zeile, laenge, puffer.data());
        Taken(QStringView(puffer.data(), laenge));
        zeile = lf + 1;
    }
}

bool TIniFile2::isAppended(const QString &Section) const
{
    return m_appendedSize > 0
           && (Section == m_appendedLast
               || m_appendedNames.contains(ZeilenIndex::Hash(u"[", Section, u"]")));
}

bool TIniFile2::appendLine(const QString &Section, const QString &Ident, QStringView Value)
{
    if (m_appendedSize == 0 || Section != m_appendedLast) {
        const size_t hash = ZeilenIndex::Hash(u"[", Section, u"]");
        // A name the code page changes goes the usual way, as does a section the store holds
        // (a hash met before makes no difference but the way).
        if ((m_appendedSize > 0 && m_appendedNames.contains(hash)) || viaAnsi(Section) != Section) {
            return false;
        }
        if (!m_headerIndexValid) {
            buildHeaderIndex();
        }
        if (m_headerIndex.Finden(m_lines, hash, u"[", Section, u"]") >= 0) {
            return false;
        }
        // A new section after one empty line.
        if (m_appendedSize > 0 || (!m_lines.isEmpty() && !m_lines.constLast().isEmpty())) {
            appendBytes("\r\n");
        }
        reserveAppended(Section.size() + 4);
        char *ziel = m_appended.data() + m_appendedSize;
        *ziel++ = '[';
        ziel = toAnsiInto(Section, ziel);
        *ziel++ = ']';
        *ziel++ = '\r';
        *ziel++ = '\n';
        m_appendedSize = ziel - m_appended.constData();
        m_appendedNames.insert(hash);
        m_appendedLast = Section;
        m_appendedLastStart = m_appendedSize;
    }
    appendKeyLine(Ident, Value);
    return true;
}

void TIniFile2::appendKeyLine(QStringView Ident, QStringView Value)
{
    // The bytes are kept in a block larger than they are: m_appendedSize of them count.
    const qsizetype laenge = Ident.size() + 1 + Value.size();
    reserveAppended(laenge + 2);
    char *const anfang = m_appended.data() + m_appendedSize;
    char *ziel = anfang;
    if (!asciiKeyLineInto(Ident, Value, ziel)) {
        ziel = codePageKeyLine(Ident, Value, anfang);
    }
    ziel[0] = '\r';
    ziel[1] = '\n';
    m_appendedSize += ziel + 2 - anfang;
    m_modified = true;
}

template<class Wert>
bool TIniFile2::appendWith(const QString &Section,
                           const QString &Ident,
                           qsizetype Hoechstens,
                           Wert &&Schreiben)
{
    if (!m_active || Ident.isEmpty() || !lastAppended(Section)) {
        return false;
    }
    reserveAppended(Ident.size() + 1 + Hoechstens + 2);
    char *const anfang = m_appended.data() + m_appendedSize;
    char *ziel = anfang;
    // Nothing counts until the line is whole: a key beyond plain ASCII goes the usual way.
    if (!schlichteBytes(Ident, ziel)) {
        return false;
    }
    *ziel++ = '=';
    ziel = Schreiben(ziel);
    if (!ziel) {
        return false;
    }
    ziel[0] = '\r';
    ziel[1] = '\n';
    m_appendedSize += ziel + 2 - anfang;
    m_modified = true;
    return true;
}

char *TIniFile2::codePageKeyLine(QStringView Ident, QStringView Value, char *Ziel)
{
    // The code page's bytes of the line as the store writes it.
    const qsizetype laenge = Ident.size() + 1 + Value.size();
    QVarLengthArray<QChar, 256> puffer(laenge);
    keyLineInto(Ident, Value, puffer.data());
    return toAnsiInto(QStringView(puffer.data(), laenge), Ziel);
}

void TIniFile2::growAppended(qsizetype Bytes)
{
    m_appended.resize(std::max(2 * m_appended.size(), m_appendedSize + Bytes + 4096));
}

void TIniFile2::appendBytes(QByteArrayView Bytes)
{
    reserveAppended(Bytes.size());
    std::memcpy(m_appended.data() + m_appendedSize, Bytes.data(), size_t(Bytes.size()));
    m_appendedSize += Bytes.size();
}

void TIniFile2::takeAppended()
{
    if (m_appendedSize == 0) {
        return;
    }
    // Behind every section: the digests of those before stay as they are.
    m_lines.append(splitLines(QByteArrayView(m_appended.constData(), m_appendedSize), nullptr));
    forgetAppended();
    forgetIndexes();
}

void TIniFile2::forgetAppended()
{
    m_appended.clear();
    m_appendedSize = 0;
    m_appendedNames.clear();
    m_appendedLast.clear();
}

QStringView TIniFile2::findValue(const QString &Section, const QString &Ident, bool &Found)
{
    Found = false;
    if (!m_active) {
        return {};
    }
    const int header = FindSection(Section);
    if (header < 0) {
        return {};
    }
    const int line = findKey(header, Ident, ZeilenIndex::Hash(Ident, u"="));
    if (line < 0) {
        return {};
    }
    Found = true;
    const QString &text = m_lines.at(line);
    return QStringView(text).mid(ErstesZeichen(text, u'=') + 1);
}

QString TIniFile2::ReadString(const QString &Section, const QString &Ident, const QString &Default)
{
    bool found = false;
    const QStringView value = findValue(Section, Ident, found);
    return found ? value.toString() : viaAnsi(Default);
}

void TIniFile2::WriteString(const QString &Section, const QString &Ident, const QString &Value)
{
    writeLine(Section, Ident, Value);
}

void TIniFile2::writeLine(const QString &Section, const QString &Ident, QStringView Value)
{
    if (!m_active) {
        return;
    }
    if (Ident.isEmpty()) {
        ShowInfo(QStringLiteral("tinifile2.writestring: ") + Section
                 + QStringLiteral(".ident ist leer"));
        return;
    }
    if (m_keysOnce) {
        if (lastAppended(Section)) {
            appendKeyLine(Ident, Value);
            return;
        }
        if (appendLine(Section, Ident, Value)) {
            return;
        }
    }
    // A section kept as bytes lies behind every line: the lines are whole before any changes.
    if (m_appendedSize > 0) {
        takeAppended();
    }
    if (m_digestsValid) {
        forgetDigests();
    }
    QString newLine = keyLine(Ident, Value);
    const size_t hash = ZeilenIndex::Hash(Ident, u"=");
    const int header = FindSection(Section);
    if (header < 0) {
        if (!m_lines.isEmpty() && !m_lines.constLast().isEmpty()) {
            m_lines.append(QString());
        }
        m_lines.append(viaAnsi(u'[' + Section + u']'));
        m_sectionIndex = int(m_lines.size()) - 1;
        m_sectionName = Section;
        m_lines.append(std::move(newLine));
        if (m_headerIndexValid) {
            m_headerIndex.Aufnehmen(m_lines, m_sectionIndex);
            m_lastIndexedHeader = m_sectionIndex;
        }
        resetKeyIndex(m_sectionIndex);
        m_keyIndex.End = int(m_lines.size());
        addKey(Ident, hash, m_keyIndex.End - 1);
        m_modified = true;
        return;
    }

    const int existing = findKey(header, Ident, hash);
    if (existing >= 0) {
        m_lines[existing] = std::move(newLine);
        // An Ident with "=" finds no line (a line's key ends at its first "="); kept safe.
        if (Ident.contains(u'=')) {
            resetKeyIndex(-1);
        }
    } else {
        const int end = m_keyIndex.End;
        int at = int(m_lines.size());
        if (end < m_lines.size()) {
            // The new key goes in front of the empty line that separates the sections.
            at = m_lines.at(end - 1).isEmpty() ? end - 1 : end;
        }
        if (at == m_lines.size()) {
            m_lines.append(std::move(newLine));
        } else {
            m_lines.insert(at, std::move(newLine));
        }
        lineInserted(at);
        addKey(Ident, hash, at);
    }
    m_modified = true;
}

void TIniFile2::removeKeyLines(const QString &Section, const QString &Ident)
{
    // The last section added holds no line of a key not written yet.
    if (m_keysOnce && m_appendedSize > 0 && Section == m_appendedLast) {
        return;
    }
    takeAppended();
    const int header = FindSection(Section);
    if (header < 0) {
        return;
    }
    int i = findKey(header, Ident, ZeilenIndex::Hash(Ident, u"="));
    if (i < 0) {
        return;
    }
    const QString key = upperKeyOf(Ident);
    forgetDigests();
    while (i < m_lines.size() && !isHeaderLine(m_lines.at(i))) {
        if (isKeyLine(m_lines.at(i), key)) {
            m_lines.removeAt(i);
            m_modified = true;
        } else {
            ++i;
        }
    }
    forgetIndexes();
}

bool TIniFile2::ReadBool(const QString &Section, const QString &Ident, bool Default)
{
    bool found = false;
    const QStringView value = findValue(Section, Ident, found);
    return found ? value != kBoolStr[0] : Default;
}

void TIniFile2::WriteBool(const QString &Section, const QString &Ident, bool Value)
{
    if (appendWith(Section, Ident, 1, [Value](char *Ziel) {
            *Ziel = Value ? '1' : '0';
            return Ziel + 1;
        })) {
        return;
    }
    writeLine(Section, Ident, kBoolStr[Value ? 1 : 0]);
}

qint64 TIniFile2::ReadInt64(const QString &Section, const QString &Ident, qint64 Default)
{
    bool found = false;
    const QStringView value = findValue(Section, Ident, found);
    if (!found) {
        // A default of plain digits reads back as itself.
        return Default >= 0 ? Default : myStrToInt64Ex(myIntToStr(Default), true);
    }
    // Plain digits, the common case, without a copy of the text.
    if (const qsizetype n = value.size(); n > 0 && n <= 18) {
        qint64 wert = 0;
        qsizetype i = 0;
        for (; i < n && value[i] >= u'0' && value[i] <= u'9'; ++i) {
            wert = wert * 10 + (value[i].unicode() - u'0');
        }
        if (i == n) {
            return wert;
        }
    }
    return myStrToInt64Ex(value.toString(), true);
}

void TIniFile2::WriteInt64(const QString &Section, const QString &Ident, qint64 Value)
{
    if (appendWith(Section, Ident, 20, [Value](char *Ziel) { return decimalBytes(Value, Ziel); })) {
        return;
    }
    char16_t puffer[20];
    writeLine(Section, Ident, decimalText(Value, puffer));
}

double TIniFile2::ReadFloat(const QString &Section, const QString &Ident, double Default)
{
    bool found = false;
    const QStringView value = findValue(Section, Ident, found);
    if (found) {
        return StoredToFloat(value);
    }
    return AbsentFloat(Default);
}

double TIniFile2::AbsentFloat(double Default)
{
    // The default as its text with three decimals reads back; the few defaults a program
    // uses are kept with their results.
    struct Gerundet
    {
        double Vorgabe;
        double Wert;
    };
    static thread_local QList<Gerundet> gerundet;
    for (const Gerundet &g : std::as_const(gerundet)) {
        if (std::memcmp(&g.Vorgabe, &Default, sizeof Default) == 0) {
            return g.Wert;
        }
    }
    const double wert = myStrToFloat(myFloatToStr(kDefaultFloatDecimals, false, false, Default),
                                     false,
                                     kStoredSeparator);
    if (gerundet.size() < 64) {
        gerundet.append({Default, wert});
    }
    return wert;
}

void TIniFile2::WriteFloat(
        const QString &Section, const QString &Ident, double Value, int Decimals, double Default)
{
    if (!m_active) {
        return;
    }
    if (sameStoredValue(Value, Default)) {
        // Readers supply the same default, so no line is needed; an older line would be
        // read back instead of the default. The section written last with KeysOnce holds
        // none.
        if (!Ident.isEmpty() && !lastAppended(Section)) {
            removeKeyLines(Section, Ident);
        }
        return;
    }
    if (appendWith(Section, Ident, kStoredFloatChars, [Decimals, Value](char *Ziel) -> char * {
            const int n = StoredFloatBytes(Decimals, Value, Ziel);
            return n < 0 ? nullptr : Ziel + n;
        })) {
        return;
    }
    char16_t puffer[kStoredFloatChars];
    if (const int n = StoredFloatChars(Decimals, Value, puffer); n >= 0) {
        writeLine(Section, Ident, QStringView(puffer, n));
        return;
    }
    writeLine(Section, Ident, myFloatToStr(Decimals, false, false, Value));
}

void TIniFile2::ExchangeString(const QString &Section,
                               const QString &Ident,
                               QString &Value,
                               const QString &Default)
{
    if (m_exchangeRead) {
        Value = ReadString(Section, Ident, Default);
    } else {
        WriteString(Section, Ident, Value);
    }
}

void TIniFile2::ExchangeBool(const QString &Section, const QString &Ident, bool &Value, bool Default)
{
    if (m_exchangeRead) {
        Value = ReadBool(Section, Ident, Default);
    } else {
        WriteBool(Section, Ident, Value);
    }
}

void TIniFile2::ExchangeInteger(const QString &Section,
                                const QString &Ident,
                                int &Value,
                                int Default)
{
    if (!m_exchangeRead) {
        WriteInt64(Section, Ident, Value);
        return;
    }
    const qint64 stored = ReadInt64(Section, Ident, Default);
    Value = stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max()
                    ? int(stored)
                    : storedInt32(stored,
                                  Default,
                                  QStringLiteral("tinifile2.exchangeinteger: ") + Section + u'.'
                                          + Ident);
}

void TIniFile2::ExchangeFloat(
        const QString &Section, const QString &Ident, double &Value, int Decimals, double Default)
{
    if (m_exchangeRead) {
        Value = ReadFloat(Section, Ident, Default);
    } else {
        WriteFloat(Section, Ident, Value, Decimals, Default);
    }
}

void TIniFile2::EraseSection(const QString &Section)
{
    takeAppended();
    if (!m_active || m_lines.isEmpty()) {
        return;
    }
    const int i = FindSection(Section);
    if (i < 0) {
        return;
    }
    forgetIndexes();
    forgetDigests();
    // The section reaches to the next header, as a read sees it: keys written after an empty
    // line inside it go with it. Only the empty lines that end it stay, as the separator.
    int end = i + 1;
    while (end < m_lines.size() && !isHeaderLine(m_lines.at(end))) {
        ++end;
    }
    while (end > i + 1 && m_lines.at(end - 1).isEmpty()) {
        --end;
    }
    m_lines.remove(i, end - i);
    m_modified = true;
    if (i >= m_lines.size()) {
        m_sectionIndex = -1;
        return;
    }
    // Of the empty lines around the gap, keep one.
    if (m_lines.at(i).isEmpty()) {
        if (i > 0 && m_lines.at(i - 1).isEmpty()) {
            m_lines.removeAt(i);
        } else if (i + 1 < m_lines.size() && m_lines.at(i + 1).isEmpty()) {
            m_lines.removeAt(i);
        }
    }
    m_sectionIndex = -1;
    if (i + 1 < m_lines.size() && isHeaderLine(m_lines.at(i)) && m_lines.at(i).endsWith(u']')) {
        // The section that now follows is cached by its name. A damaged file may hold the
        // same header further up: the lookup caches the one a read finds, the first.
        const QString header = m_lines.at(i);
        FindSection(header.mid(1, header.size() - 2));
    }
}

void TIniFile2::Clear()
{
    if (!m_active) {
        return;
    }
    m_lines = QStringList();
    forgetDigests();
    forgetAppended();
    m_sectionIndex = -1;
    m_sectionName.clear();
    forgetIndexes();
    m_modified = true;
}

} // namespace frigano
