#pragma once

#include "zeilenindex.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <vector>

namespace frigano {

// How the file of a store was read at creation.
enum class IniLoadStatus {
    // No file name, or no such file: the store starts empty.
    NoFile,
    // Read, plain or packed.
    Loaded,
    // The file exists but could not be read: the store starts empty.
    ReadFailed,
    // A packed file whose block is broken or fails its check: the lines hold whatever the
    // unpacker delivered.
    UnpackFailed,
};

// The digest of a section read from a file (TIniFile2::SectionDigest): its header's line and
// the bytes of the digest.
struct IniSectionDigest
{
    int Header = -1;
    char Stand[2 * sizeof(size_t)] = {};
};

// How a store takes its file.
enum class IniOpen {
    // Its lines are read.
    Read,
    // It is read and unpacked only to learn whether it can be (loadStatus()); no line is
    // kept, since the caller writes the whole file anew.
    Overwrite,
    // It is not read (loadStatus() NoFile): the caller writes it anew and knows that it can
    // be read, having read or written it itself, unchanged since.
    Replace,
};

// What a save does when the file's folder is missing.
enum class IniFolder {
    // The save fails and says so.
    MustExist,
    // The folder is made first, with its parents (the working folder, which may have gone
    // while the program ran); only when that fails does the save fail.
    CreateWhenMissing,
};

// The ini store: a whole ini text file held in memory as lines, read and written by section
// and key, written back at release when something was written, erased or cleared.
//
// Texts pass the Windows-1252 code page (characters it lacks become "?"); files are
// Windows-1252 with CR LF line ends (CR LF, LF and CR accepted on reading). Section headers
// and keys match ignoring 8-bit case but without trimming, so blanks are significant. A new
// section is appended after one empty line; a new key goes to the end of its section, in
// front of the empty line that separates it from the next header.
//
// A file beginning "vov" is one packed block; one beginning "VOV" holds the block after
// those three letters. A packed file is saved packed, as one block from offset 0.
//
// A store whose file could not be read or unpacked (loadStatus()) never saves over it.
// Saves are atomic. A write-protected file is not saved, nor one that cannot be written (a
// folder without write right, a full disk); the user is told, with the file's name.
//
// Sections and a section's keys are found through indexes built in one pass, so reading a
// file's keys takes time linear in its size; writing a new key to the last section (a save,
// which writes section after section) takes time linear in the key and its value.
class TIniFile2
{
public:
    // Loads FileName when it is not empty and exists; else starts with no lines. An empty
    // FileName makes a store that is never saved.
    explicit TIniFile2(const QString &FileName = QString(), IniOpen Open = IniOpen::Read);
    // Close() unless already closed.
    ~TIniFile2();

    TIniFile2(const TIniFile2 &) = delete;
    TIniFile2 &operator=(const TIniFile2 &) = delete;

    // Releases the store: saves when it is active, modified and has a file name, then makes
    // it inactive (reads give their defaults, writes do nothing). False when a due save
    // failed (write-protected, refused after a failed load, or not written); true otherwise.
    bool Close();
    // Releases the store without saving: the file stays as it was (a write that went wrong
    // half-way).
    void Discard();

    IniLoadStatus loadStatus() const { return m_loadStatus; }
    // Whether the file's text (unpacked) ends inside a line, its last character no line end: a
    // file cut short, as no save leaves one. False for an empty file and a store without one.
    bool EndsInsideALine() const { return m_endsInsideALine; }

    // Line index of the section's header; -1 when absent. Caches the section.
    int FindSection(const QString &Section);

    // Calls Taken with each of the section's keys once, as its first line spells it and
    // followed by its "=", in no particular order (a view valid for the call only); not at all
    // when the section is absent. Keys compare ignoring 8-bit case: "k=" and "K=" are one.
    void SectionKeyViews(const QString &Section, const std::function<void(QStringView)> &Taken);
    // The lines of the section after its header up to the next header, the empty lines at
    // its end left out: First to End - 1 (First == End for none). False when it is absent.
    bool SectionLines(const QString &Section, int &First, int &End);

    // The digest (BytesStand) of the lines SectionLines gives for the section as the file holds
    // them: each in the code page and followed by CR LF. Empty when the section is absent.
    // Taken from the file's bytes as it is read, and for a section kept as bytes from them.
    QByteArray SectionDigest(const QString &Section);

    // Number of different section headers.
    int SectionCount();
    // Calls Taken with the name of each different section (its first header line without the
    // brackets; a view valid for the call only), in no particular order. A line "[" without
    // its "]" at the end names none.
    void ForEachSectionName(const std::function<void(QStringView)> &Taken);
    // The section's keys, each once, as its first line spells it, in file order; empty when
    // the section is absent.
    QStringList SectionKeys(const QString &Section);

    // The key's value; Default when the section or key is absent. An empty value gives "".
    QString ReadString(const QString &Section, const QString &Ident, const QString &Default);
    // The key's value as it stands in its line (a view valid until the store changes) and
    // Found; empty and Found false when the section or key is absent.
    QStringView ReadView(const QString &Section, const QString &Ident, bool &Found)
    {
        return findValue(Section, Ident, Found);
    }
    // Replaces the key's first line in the section or adds Ident=Value. CR and LF in Value
    // are written as blanks. An empty Ident shows an information box and changes nothing.
    // Sets Modified, also for an unchanged value.
    void WriteString(const QString &Section, const QString &Ident, const QString &Value);
    // True for every value other than "0" (an empty value too).
    bool ReadBool(const QString &Section, const QString &Ident, bool Default);
    // Writes "1" or "0".
    void WriteBool(const QString &Section, const QString &Ident, bool Value);
    // The value cut at its first ","; -1 for a value that holds no number (empty too).
    qint64 ReadInt64(const QString &Section, const QString &Ident, qint64 Default);
    // Decimal digits, "-" for negatives, no grouping.
    void WriteInt64(const QString &Section, const QString &Ident, qint64 Value);
    // The stored number (decimal comma); for an absent key Default rounded to 3 decimals.
    double ReadFloat(const QString &Section, const QString &Ident, double Default);
    // What ReadFloat gives for an absent key: Default rounded to 3 decimals.
    static double AbsentFloat(double Default);
    // Value with Decimals decimals, decimal comma, no grouping (negative Decimals: at most
    // -Decimals, trailing zeros dropped). Value equal to Default writes nothing and removes
    // the key's lines from the section instead.
    void WriteFloat(const QString &Section,
                    const QString &Ident,
                    double Value,
                    int Decimals,
                    double Default);

    // Exchange operations: read into Value when ExchangeRead(), else write Value.
    void ExchangeString(const QString &Section,
                        const QString &Ident,
                        QString &Value,
                        const QString &Default);
    void ExchangeBool(const QString &Section, const QString &Ident, bool &Value, bool Default);
    // A stored number outside 32 bits reads as Default and is logged.
    void ExchangeInteger(const QString &Section, const QString &Ident, int &Value, int Default);
    // Writing a Value equal to Default writes nothing (see WriteFloat).
    void ExchangeFloat(const QString &Section,
                       const QString &Ident,
                       double &Value,
                       int Decimals,
                       double Default);

    // Removes the header and its lines up to the first empty line (or the next header, or
    // the end) and one of the empty lines around the gap.
    void EraseSection(const QString &Section);
    // Removes all lines.
    void Clear();
    bool IsEmpty() const { return m_lines.isEmpty() && m_appendedSize == 0; }

    // Direction of the exchange operations: true reads, false (the start) writes.
    bool ExchangeRead() const { return m_exchangeRead; }
    void setExchangeRead(bool read) { m_exchangeRead = read; }
    // Set when the file was read packed; while set, the file is saved packed.
    bool Packed() const { return m_packed; }
    void setPacked(bool packed) { m_packed = packed; }
    // MustExist unless set.
    void setFolder(IniFolder folder) { m_folder = folder; }
    // Set by a writer that writes each key of a section at most once while that section is the
    // last one written (a file written anew, section after section). A section that a write
    // adds at the end of the store is then kept as the file's bytes, its lines neither looked
    // up nor held as texts until something reads, erases or changes it; a key written twice
    // there would stand twice (a read gives the first). Such a writer's keys and section names
    // hold no line break. Off unless set.
    void setKeysOnce(bool Once) { m_keysOnce = Once; }
    bool KeysOnce() const { return m_keysOnce; }

    bool Active() const { return m_active; }
    bool Modified() const { return m_modified; }
    const QString &FileName() const { return m_fileName; }
    // The lines in file order, without line ends.
    const QStringList &Lines() const;
    // Calls Taken with each line of Lines() in turn (a view valid for the call only), without
    // making texts of the sections kept as bytes.
    void ForEachLine(const std::function<void(QStringView)> &Taken) const;
    // The section cache: the name last looked up and its header's line (-1: none).
    const QString &SectionName() const { return m_sectionName; }
    int SectionIndex() const { return m_sectionIndex; }

private:
    // The keys of one section, read in one pass: the line of each key's first occurrence;
    // End is the line of the next header (or the line count); no line of Lines lies behind
    // Last.
    struct KeyIndex
    {
        int Header = -1;
        int End = 0;
        int Last = -1;
        ZeilenIndex Lines{ZeilenIndex::Schluessel::BisGleich};
    };

    void load(IniOpen Open);
    // With KeysOnce: writes the line to the section last added at the end, or adds the
    // section there when the store holds it nowhere; false, nothing done, when it is elsewhere.
    bool appendLine(const QString &Section, const QString &Ident, QStringView Value);
    // Ident=Value to the section last added at the end.
    void appendKeyLine(QStringView Ident, QStringView Value);
    // With KeysOnce: whether Section is the one last added at the end, by the very text
    // given then (a section's writer hands the same text to each of its keys).
    bool lastAppended(const QString &Section) const
    {
        return m_keysOnce && m_appendedSize > 0 && Section.constData() == m_appendedLast.constData()
               && Section.size() == m_appendedLast.size();
    }
    // Ident= and the value that Schreiben writes (char *: its start → its end, nullptr for a
    // value it cannot write; at most Hoechstens bytes of ASCII) to the section last added at
    // the end (lastAppended) and true; false, nothing written, for another section, an
    // inactive store, an Ident not plain ASCII or a value not written.
    template<class Wert>
    bool appendWith(const QString &Section,
                    const QString &Ident,
                    qsizetype Hoechstens,
                    Wert &&Schreiben);
    // The code page's bytes of Ident=Value as the store writes the line, at Ziel; their end.
    [[gnu::noinline]] static char *codePageKeyLine(QStringView Ident, QStringView Value, char *Ziel);
    // The sections kept as bytes join the lines.
    void takeAppended();
    void forgetAppended();
    // Room for Bytes more bytes after the kept ones.
    void reserveAppended(qsizetype Bytes)
    {
        if (m_appended.size() - m_appendedSize < Bytes) {
            growAppended(Bytes);
        }
    }
    void growAppended(qsizetype Bytes);
    void appendBytes(QByteArrayView Bytes);
    // Calls Taken with each line kept as bytes from offset From on.
    template<class F>
    void forEachAppendedLine(qsizetype From, F &&Taken) const;
    // Whether the section is one of those kept as bytes.
    bool isAppended(const QString &Section) const;
    bool Save();
    // WriteString for a non-empty Ident.
    void writeLine(const QString &Section, const QString &Ident, QStringView Value);
    void removeKeyLines(const QString &Section, const QString &Ident);
    // The key's value in its line (valid until the lines change) and Found; empty when absent.
    QStringView findValue(const QString &Section, const QString &Ident, bool &Found);
    // Line of Ident's first occurrence in the section whose header is at Header; -1. Hash is
    // ZeilenIndex::Hash(Ident, "=").
    int findKey(int Header, const QString &Ident, size_t Hash);
    // The key index takes the line Line, just written for Ident (hash as for findKey).
    void addKey(const QString &Ident, size_t Hash, int Line);
    const KeyIndex &keyIndex(int Header);
    // The key index of the section at Header (-1: none), with no key yet.
    void resetKeyIndex(int Header);
    void buildHeaderIndex();
    // After a line was inserted at Index: the indexes follow the lines that moved.
    void lineInserted(int Index);
    // After lines were removed or replaced wholesale: the indexes are built again when next
    // needed.
    void forgetIndexes();
    void forgetDigests();

    QString m_sectionName;
    QString m_fileName;
    bool m_active = false;
    bool m_modified = false;
    int m_sectionIndex = -1;
    QStringList m_lines;
    bool m_exchangeRead = false;
    bool m_packed = false;
    IniFolder m_folder = IniFolder::MustExist;
    IniLoadStatus m_loadStatus = IniLoadStatus::NoFile;
    bool m_endsInsideALine = false;
    // Every header line by its first occurrence, so that finding a section does not scan
    // the file.
    ZeilenIndex m_headerIndex{ZeilenIndex::Schluessel::GanzeZeile};
    bool m_headerIndexValid = false;
    // No header of m_headerIndex lies behind this line; -1 when it holds none.
    int m_lastIndexedHeader = -1;
    KeyIndex m_keyIndex;
    // The digest of each section read from the file, by its header's line, ascending; valid
    // while no line was changed or removed since (lines added behind them leave them).
    std::vector<IniSectionDigest> m_digests;
    bool m_digestsValid = false;
    bool m_keysOnce = false;
    // The sections added at the end with KeysOnce, after m_lines: their lines as the file's
    // bytes, each ended by CR LF, the first m_appendedSize bytes of m_appended; their headers
    // hashed as the header index hashes them (ZeilenIndex::Hash); the last one's name as
    // written.
    QByteArray m_appended;
    qsizetype m_appendedSize = 0;
    QSet<size_t> m_appendedNames;
    QString m_appendedLast;
    // Where the last section's key lines begin in m_appended.
    qsizetype m_appendedLastStart = 0;
};

} // namespace frigano
