#include "packer.h"

#include "log.h"
#include "uiservices.h"

#include <QBuffer>
#include <QFileDevice>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <utility>

namespace frigano {

namespace {

// The LZHUF coder (LZSS over a 4,096-byte ring with an adaptive Huffman code of the
// literals and match lengths), with the parameters and bit layout of the published
// program. The Huffman tree's array names and arithmetic follow that program closely, so
// the two can be compared line by line; the match search is our own.
constexpr int N = 4096; // ring buffer
constexpr int F = 60; // look-ahead
constexpr int THRESHOLD = 2; // matches of up to 2 bytes are coded as literals
constexpr int N_CHAR = 256 - THRESHOLD + F; // symbols: 256 literals, lengths 3..60
constexpr int T = N_CHAR * 2 - 1; // nodes of the Huffman tree
constexpr int R = T - 1; // its root
constexpr unsigned MAX_FREQ = 0x8000; // root count at which the tree is rebuilt

constexpr int kHeaderSize1 = 32;
constexpr int kHeaderSize0 = 28;
constexpr int kOldHeaderSize = 9;
constexpr char kMagic[] = "vovare";

// Once this many zero bytes have been supplied past the end of the code, decoding stops:
// a damaged size can then no longer make the decoder run on to it.
constexpr qint64 kMaxZeroBytes = 4096;

// The fixed code of a match position's upper 6 bits: the packed format's table of
// 1 code of 3 bits, 3 of 4, 8 of 5, 12 of 6, 24 of 7 and 16 of 8, assigned in order
// (0x00, 0x20, 0x30, 0x40, 0x50, 0x58, ... 0xFF, left-aligned in a byte), and the
// decoding tables indexed by the next 8 bits of the stream.
struct PositionCode
{
    std::array<quint8, 64> length{};
    std::array<quint8, 64> code{};
    std::array<quint8, 256> decodeUpper{};
    std::array<quint8, 256> decodeLength{};
};

constexpr PositionCode makePositionCode()
{
    PositionCode pc;
    constexpr int counts[][2] = {{3, 1}, {4, 3}, {5, 8}, {6, 12}, {7, 24}, {8, 16}};
    int index = 0;
    unsigned next = 0; // the next code, left-aligned in 8 bits
    for (const auto &c : counts) {
        const int bits = c[0];
        for (int k = 0; k < c[1]; ++k) {
            pc.length[index] = quint8(bits);
            pc.code[index] = quint8(next);
            const unsigned span = 1u << (8 - bits);
            for (unsigned b = 0; b < span; ++b) {
                pc.decodeUpper[next + b] = quint8(index);
                pc.decodeLength[next + b] = quint8(bits);
            }
            next += span;
            ++index;
        }
    }
    return pc;
}

constexpr PositionCode kPositionCode = makePositionCode();
static_assert(kPositionCode.code[1] == 0x20 && kPositionCode.code[4] == 0x50
              && kPositionCode.code[12] == 0x90 && kPositionCode.code[24] == 0xC0
              && kPositionCode.code[48] == 0xF0 && kPositionCode.code[63] == 0xFF);

// The checksum's table, and seven more for taking eight bytes at a time: table k gives the
// effect of a byte followed by k zero bytes.
using CrcTables = std::array<std::array<quint32, 256>, 8>;

constexpr CrcTables makeCrcTables()
{
    CrcTables tables{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        }
        tables[0][n] = c;
    }
    for (size_t k = 1; k < tables.size(); ++k) {
        for (size_t n = 0; n < 256; ++n) {
            const quint32 c = tables[k - 1][n];
            tables[k][n] = (c >> 8) ^ tables[0][c & 0xFF];
        }
    }
    return tables;
}

constexpr CrcTables kCrcTables = makeCrcTables();

quint32 crcUpdate(quint32 crc, const char *data, qint64 size)
{
    const auto &t = kCrcTables;
    qint64 i = 0;
    for (; i + 8 <= size; i += 8) {
        const quint32 low = crc ^ qFromLittleEndian<quint32>(data + i);
        const quint32 high = qFromLittleEndian<quint32>(data + i + 4);
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF]
              ^ t[4][low >> 24] ^ t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF]
              ^ t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
    }
    for (; i < size; ++i) {
        crc = (crc >> 8) ^ t[0][(crc ^ quint8(data[i])) & 0xFF];
    }
    return crc;
}

// The part form covers the first min(size - 1, 100,000) bytes.
qint64 partLength(qint64 size)
{
    return std::min<qint64>(size - 1, 100000);
}

void putLe16(char *p, quint16 v)
{
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}

void putLe32(char *p, quint32 v)
{
    for (int i = 0; i < 4; ++i) {
        p[i] = char((v >> (8 * i)) & 0xFF);
    }
}

quint16 le16(const char *p)
{
    return quint16(quint8(p[0]) | (quint8(p[1]) << 8));
}

quint32 le32(const char *p)
{
    return quint32(quint8(p[0])) | (quint32(quint8(p[1])) << 8) | (quint32(quint8(p[2])) << 16)
           | (quint32(quint8(p[3])) << 24);
}

// The class library's plain message box with one OK button.
void plainMessage(const QString &text)
{
    myMessageDlg(text, mk_Information, mbOK);
}

// Dest cleared: a QBuffer or file emptied; another random-access device only set to 0
// (it cannot be cut); a sequential one is left as it stands.
void clearDevice(QIODevice &device)
{
    if (auto *buffer = qobject_cast<QBuffer *>(&device)) {
        buffer->buffer().clear();
        buffer->seek(0);
    } else if (auto *file = qobject_cast<QFileDevice *>(&device)) {
        file->resize(0);
        file->seek(0);
    } else if (!device.isSequential()) {
        device.seek(0);
    }
}

// The adaptive Huffman tree of the packed format: freq holds the counts in ascending
// order (freq[T] is a sentinel), son the left child of each node (a leaf holds symbol + T),
// prnt the parent of each node and, at T + symbol, the node of each leaf.
class HuffmanTree
{
public:
    HuffmanTree()
    {
        for (int i = 0; i < N_CHAR; i++) {
            freq[i] = 1;
            son[i] = i + T;
            prnt[i + T] = i;
        }
        int i = 0;
        int j = N_CHAR;
        while (j <= R) {
            freq[j] = freq[i] + freq[i + 1];
            son[j] = i;
            prnt[i] = prnt[i + 1] = j;
            i += 2;
            j++;
        }
        freq[T] = 0xFFFF;
        prnt[R] = 0;
    }

    // Counts one more of symbol c and restores the ordering by exchanging nodes.
    void update(int c)
    {
        if (freq[R] == MAX_FREQ) {
            reconst();
        }
        c = prnt[c + T];
        do {
            const unsigned k = ++freq[c];
            int l = c + 1;
            if (k > freq[l]) {
                while (k > freq[++l]) {
                }
                l--;
                freq[c] = freq[l];
                freq[l] = k;

                const int i = son[c];
                prnt[i] = l;
                if (i < T) {
                    prnt[i + 1] = l;
                }
                const int j = son[l];
                son[l] = i;
                prnt[j] = c;
                if (j < T) {
                    prnt[j + 1] = c;
                }
                son[c] = j;
                c = l;
            }
        } while ((c = prnt[c]) != 0);
    }

    std::array<unsigned, T + 1> freq{};
    std::array<int, T + N_CHAR> prnt{};
    std::array<int, T> son{};

private:
    // Rebuilds the tree from the leaves with every count halved, rounded up.
    void reconst()
    {
        int j = 0;
        for (int i = 0; i < T; i++) {
            if (son[i] >= T) {
                freq[j] = (freq[i] + 1) / 2;
                son[j] = son[i];
                j++;
            }
        }
        for (int i = 0, k = 0; j < T; i += 2, j++) {
            const unsigned f = freq[j] = freq[i] + freq[i + 1];
            for (k = j - 1; f < freq[k]; k--) {
            }
            k++;
            std::memmove(&freq[k + 1], &freq[k], sizeof(freq[0]) * size_t(j - k));
            freq[k] = f;
            std::memmove(&son[k + 1], &son[k], sizeof(son[0]) * size_t(j - k));
            son[k] = i;
        }
        for (int i = 0; i < T; i++) {
            const int k = son[i];
            if (k >= T) {
                prnt[k] = i;
            } else {
                prnt[k] = prnt[k + 1] = i;
            }
        }
    }
};

// Bits filled into each byte from its most significant bit.
class BitWriter
{
public:
    explicit BitWriter(QByteArray &out)
        : m_out(out)
    { }

    // The low len bits of bits, len <= 32.
    void put(int len, quint32 bits)
    {
        m_acc = (m_acc << len) | bits;
        m_count += len;
        while (m_count >= 8) {
            m_count -= 8;
            m_out.append(char(quint8(m_acc >> m_count)));
        }
        m_acc &= (quint64(1) << m_count) - 1;
    }

    // The last byte filled up with 0 bits.
    void flush()
    {
        if (m_count > 0) {
            m_out.append(char(quint8(m_acc << (8 - m_count))));
            m_count = 0;
            m_acc = 0;
        }
    }

private:
    QByteArray &m_out;
    quint64 m_acc = 0;
    int m_count = 0;
};

// The coder. At each step it codes the longest match (3..60 bytes, and no further than the
// data) that starts within the last N - F bytes or in the F blanks before the data, the
// nearest of equal ones; else a literal. Candidates come from hash chains of their first
// three bytes, so only the steps that start a symbol search, and every byte costs one link.
class Encoder
{
public:
    explicit Encoder(QByteArray &out)
        : m_writer(out)
    {
        m_head.fill(kNoPosition);
    }

    void encode(const quint8 *in, qint64 size)
    {
        m_in = in;
        m_size = size;
        m_base = -N;
        m_filled = 0;
        fillWindow();
        // The blanks before the data are candidates as far as the look-ahead reaches back.
        for (qint64 p = -F; p < 0; ++p) {
            link(p);
        }
        qint64 r = 0;
        do {
            if (r + F + 8 > m_base + m_filled) {
                slideWindow(r);
            }
            qint64 position = 0;
            const int length = longestMatch(r, position);
            int step = 1;
            if (length <= THRESHOLD) {
                encodeChar(at(r));
            } else {
                encodeChar(255 - THRESHOLD + length);
                encodePosition(unsigned(r - position - 1));
                step = length;
            }
            for (const qint64 end = r + step; r < end; ++r) {
                link(r);
            }
        } while (r < size);
        m_writer.flush();
    }

private:
    static constexpr int kWindowData = 64 * 1024;
    // The window: N bytes before the data kept back, kWindowData taken on at a time, room for
    // the look-ahead and the last 8-byte compare.
    static constexpr int kWindowSize = N + kWindowData + F + 8;
    static constexpr int kHashBits = 14;
    static constexpr int kNoPosition = std::numeric_limits<int>::min() / 2;

    quint8 at(qint64 position) const { return m_window[size_t(position - m_base)]; }
    const quint8 *pointer(qint64 position) const { return &m_window[size_t(position - m_base)]; }

    // Window bytes from m_base + m_filled to its end: blanks before the data, 0 after it.
    void fillWindow()
    {
        qint64 position = m_base + m_filled;
        const qint64 end = m_base + kWindowSize;
        if (position < 0) {
            const qint64 blanks = std::min<qint64>(end, 0) - position;
            std::memset(&m_window[size_t(m_filled)], ' ', size_t(blanks));
            position += blanks;
        }
        if (position < end && position < m_size) {
            const qint64 bytes = std::min(end, m_size) - position;
            std::memcpy(&m_window[size_t(position - m_base)], m_in + position, size_t(bytes));
            position += bytes;
        }
        if (position < end) {
            std::memset(&m_window[size_t(position - m_base)], 0, size_t(end - position));
        }
        m_filled = kWindowSize;
    }

    // Keeps the N bytes before r and fills the rest of the window from the data.
    void slideWindow(qint64 r)
    {
        const qint64 keep = m_base + m_filled - (r - N);
        std::memmove(m_window.data(), pointer(r - N), size_t(keep));
        m_base = r - N;
        m_filled = keep;
        fillWindow();
    }

    // Puts position p at the head of the chain of its first three bytes; a position whose
    // three bytes run past the data cannot start a match and is left out.
    void link(qint64 p)
    {
        if (p + THRESHOLD >= m_size) {
            return;
        }
        const size_t h = hash(pointer(p));
        m_prev[size_t(p & (N - 1))] = m_head[h];
        m_head[h] = int(p);
    }

    static size_t hash(const quint8 *p)
    {
        const quint32 key = quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16);
        return size_t((key * 2654435761u) >> (32 - kHashBits));
    }

    // The length of the longest match for r (0 when none) and its nearest start.
    int longestMatch(qint64 r, qint64 &position) const
    {
        const int limit = int(std::min<qint64>(F, m_size - r));
        if (limit <= THRESHOLD) {
            return 0;
        }
        const quint8 *key = pointer(r);
        int best = 0;
        for (qint64 candidate = m_head[hash(key)]; r - candidate <= N - F;
             candidate = m_prev[size_t(candidate & (N - 1))]) {
            const quint8 *c = pointer(candidate);
            // Only a candidate that agrees up to the current best length and one byte more can
            // beat it; the last four of those bytes tell most others apart.
            if (best >= 3 ? qFromUnaligned<quint32>(c + best - 3)
                                    != qFromUnaligned<quint32>(key + best - 3)
                          : c[best] != key[best]) {
                continue;
            }
            const int length = commonLength(key, c, limit);
            if (length > best) {
                best = length;
                position = candidate;
                if (best == limit) {
                    break;
                }
            }
        }
        return best;
    }

    // The length of the common beginning of a and b, at most limit; compares eight bytes at
    // a time (the window holds 8 bytes beyond the look-ahead).
    static int commonLength(const quint8 *a, const quint8 *b, int limit)
    {
        for (int i = 0; i < limit; i += 8) {
            const quint64 diff = qFromLittleEndian<quint64>(a + i)
                                 ^ qFromLittleEndian<quint64>(b + i);
            if (diff != 0) {
                return std::min(limit, i + std::countr_zero(diff) / 8);
            }
        }
        return limit;
    }

    // The path from the root to the leaf of c: 0 for a node's first child, 1 for its second.
    // The tree keeps the sibling property and its root count stays at or below 0x8000, so no
    // leaf lies deeper than 21 (a Fibonacci bound) and the code fits 32 bits.
    void encodeChar(int c)
    {
        quint32 code = 0;
        int len = 0;
        int k = tree.prnt[c + T];
        do {
            code >>= 1;
            if (k & 1) {
                code |= 0x80000000u;
            }
            len++;
        } while ((k = tree.prnt[k]) != R);
        m_writer.put(len, code >> (32 - len));
        tree.update(c);
    }

    void encodePosition(unsigned c)
    {
        const unsigned upper = c >> 6;
        const int len = kPositionCode.length[upper];
        m_writer.put(len, kPositionCode.code[upper] >> (8 - len));
        m_writer.put(6, c & 0x3F);
    }

    HuffmanTree tree;
    BitWriter m_writer;
    const quint8 *m_in = nullptr;
    qint64 m_size = 0;
    // Position of m_window[0] (negative: the blanks before the data) and bytes filled.
    qint64 m_base = 0;
    qint64 m_filled = 0;
    // Filled before use: not cleared.
    std::array<quint8, kWindowSize> m_window;
    // Per hash of three bytes the latest position, per position (mod N) the one before it.
    std::array<int, size_t(1) << kHashBits> m_head{};
    std::array<int, N> m_prev{};
};

// Reads the code from a device in chunks of kInputChunk bytes, bit by bit from each byte's
// most significant bit; past the end it supplies 0 bits. Up to eight bytes are held ahead in
// a bit buffer; positions and the count of supplied 0 bytes are those of the bits taken.
class BitReader
{
public:
    explicit BitReader(QIODevice &device)
        : m_device(device)
        , m_chunkStart(device.pos())
    { }

    unsigned getBit()
    {
        if (m_count == 0) {
            refill();
        }
        const unsigned bit = unsigned(m_bits >> 63);
        m_bits <<= 1;
        --m_count;
        return bit;
    }

    // The next n bits (1..32) without taking them.
    unsigned peekBits(int n)
    {
        if (m_count < n) {
            refill();
        }
        return unsigned(m_bits >> (64 - n));
    }

    // Takes n bits (at most those peeked).
    void skipBits(int n)
    {
        m_bits <<= n;
        m_count -= n;
    }

    // The code ran out long ago.
    bool starved() const
    {
        return m_zeroBytes > kMaxZeroBytes && m_zeroBytes - m_count / 8 > kMaxZeroBytes;
    }
    // Position just after the last code byte taken.
    qint64 endPosition() const
    {
        const qint64 loaded = m_chunkStart + m_pos;
        return std::min(loaded + m_zeroBytes - m_count / 8, loaded);
    }

private:
    static constexpr qint64 kInputChunk = 16 * 1024;

    // Tops the bit buffer up to at least 57 bits.
    void refill()
    {
        while (m_count <= 56) {
            m_bits |= quint64(nextByte()) << (56 - m_count);
            m_count += 8;
        }
    }

    unsigned nextByte()
    {
        if (m_pos == m_size) {
            if (m_zeroBytes == 0) {
                m_chunkStart += m_size;
                m_size = std::max<qint64>(m_device.read(m_chunk.data(), kInputChunk), 0);
                m_pos = 0;
            }
            if (m_size == 0) {
                ++m_zeroBytes;
                return 0;
            }
        }
        return quint8(m_chunk[size_t(m_pos++)]);
    }

    QIODevice &m_device;
    std::array<char, kInputChunk> m_chunk; // filled before use: not cleared
    qint64 m_size = 0;
    qint64 m_pos = 0;
    qint64 m_chunkStart = 0;
    qint64 m_zeroBytes = 0;
    // The next m_count bits, left-aligned.
    quint64 m_bits = 0;
    int m_count = 0;
};

// Which checksum the unpacked bytes get: none, the whole data's (version 1) or the part form's
// (version 0).
enum class Pruefung { Keine, Ganz, Teil };

// Unpacks into a device in chunks of kOutputChunk bytes, so that memory stays bounded whatever
// the size, and keeps the checksum of the bytes written.
class Decoder
{
public:
    Decoder(QIODevice &source, QIODevice &dest, Pruefung pruefung)
        : m_reader(source)
        , m_dest(dest)
        , m_pruefung(pruefung)
    { }

    // Decodes symbols until at least size bytes are out (a last match is copied whole);
    // false when the code ran out long before.
    bool decode(qint64 size)
    {
        std::fill(text_buf.begin(), text_buf.begin() + (N - F), quint8(' '));
        int r = N - F;
        qsizetype o = 0;
        while (m_written + o < size) {
            if (m_reader.starved()) {
                flush(o);
                return false;
            }
            if (o > kOutputChunk - F) {
                flush(o);
                o = 0;
            }
            const int c = decodeChar();
            if (c < 256) {
                m_out[size_t(o++)] = char(c);
                text_buf[size_t(r)] = quint8(c);
                r = (r + 1) & (N - 1);
            } else {
                const int i = (r - decodePosition() - 1) & (N - 1);
                const int j = c - 255 + THRESHOLD;
                for (int k = 0; k < j; k++) {
                    const quint8 b = text_buf[size_t((i + k) & (N - 1))];
                    m_out[size_t(o++)] = char(b);
                    text_buf[size_t(r)] = b;
                    r = (r + 1) & (N - 1);
                }
            }
        }
        flush(o);
        return true;
    }

    // Bytes decoded, all handed to dest.
    qint64 written() const { return m_written; }
    // Dest took every byte handed to it.
    bool destTookAll() const { return m_destTookAll; }
    // The checksum asked for, of the bytes decoded.
    quint32 checksum() const
    {
        if (m_pruefung == Pruefung::Teil && m_written <= kPartLimit) {
            // The part form leaves out the last byte of a short stream.
            return m_crcBeforeLast;
        }
        return m_crc;
    }
    qint64 endPosition() const { return m_reader.endPosition(); }

private:
    static constexpr qsizetype kOutputChunk = 64 * 1024;
    // The part form's checksum covers at most this many bytes.
    static constexpr qint64 kPartLimit = 100000;

    void flush(qsizetype length)
    {
        if (length == 0) {
            return;
        }
        const char *data = m_out.data();
        if (m_pruefung == Pruefung::Ganz) {
            m_crc = crcUpdate(m_crc, data, length);
        } else if (m_pruefung == Pruefung::Teil) {
            const qint64 take = std::clamp<qint64>(kPartLimit - m_written, 0, length);
            if (take > 0) {
                m_crcBeforeLast = crcUpdate(m_crc, data, take - 1);
                m_crc = crcUpdate(m_crcBeforeLast, data + take - 1, 1);
            }
        }
        // Once dest has refused bytes, it is broken; nothing more is written.
        if (m_destTookAll && m_dest.write(data, length) != length) {
            m_destTookAll = false;
        }
        m_written += length;
    }

    int decodeChar()
    {
        int c = tree.son[R];
        while (c < T) {
            c += int(m_reader.getBit());
            c = tree.son[size_t(c)];
        }
        c -= T;
        tree.update(c);
        return c;
    }

    // The upper 6 bits through the fixed position code, then the lower 6 as they stand.
    int decodePosition()
    {
        const unsigned bits = m_reader.peekBits(14);
        const unsigned first = bits >> 6;
        const int length = kPositionCode.decodeLength[first];
        m_reader.skipBits(length + 6);
        const unsigned lower = (bits >> (8 - length)) & 0x3F;
        return int((unsigned(kPositionCode.decodeUpper[first]) << 6) | lower);
    }

    HuffmanTree tree;
    BitReader m_reader;
    QIODevice &m_dest;
    Pruefung m_pruefung;
    std::array<quint8, N> text_buf{};
    std::array<char, kOutputChunk> m_out; // filled before use: not cleared
    qint64 m_written = 0;
    bool m_destTookAll = true;
    quint32 m_crc = 0;
    quint32 m_crcBeforeLast = 0;
};

template<typename Coder, typename... Args>
std::unique_ptr<Coder> makeCoder(Args &&...args)
{
    try {
        return std::make_unique<Coder>(std::forward<Args>(args)...);
    } catch (const std::bad_alloc &) {
        throw ElzhException(QStringLiteral("LZH: Nicht genug Speicher für Tabelle"));
    }
}

bool sizeAllowed(qint64 unpackedSize)
{
    return unpackedSize >= 0 && unpackedSize <= kMaxUnpackedSize;
}

} // namespace

bool LZHPack(QIODevice &source, QIODevice &dest, bool append)
{
    return LZHPackEx(source, dest, append, QByteArray(), 0, 0);
}

bool LZHPackEx(QIODevice &source,
               QIODevice &dest,
               bool append,
               const QByteArray &name,
               qint32 value1,
               qint32 value2)
{
    if (!dest.isWritable()) {
        plainMessage(QStringLiteral("LZH.nach = nil"));
        return false;
    }
    if (!source.isReadable() || name.size() > 0xFFFF) {
        return false;
    }
    if (!source.isSequential()) {
        source.seek(0);
    }
    const QByteArray data = source.readAll();
    if (data.size() > kMaxUnpackedSize) {
        return false;
    }
    if (!append) {
        clearDevice(dest);
    }

    QByteArray block(kHeaderSize1, '\0');
    block.reserve(kHeaderSize1 + name.size() + 1 + data.size() / 2 + 64);
    char *h = block.data();
    std::memcpy(h, kMagic, 6);
    h[6] = 1;
    putLe32(h + 12, quint32(data.size()));
    putLe32(h + 16, quint32(value1));
    putLe32(h + 20, quint32(value2));
    putLe16(h + 26, quint16(name.size()));
    putLe32(h + 28, crcUpdate(0, data.constData(), data.size()));
    block.append(name);
    block.append('\0');
    {
        auto encoder = makeCoder<Encoder>(block);
        encoder->encode(reinterpret_cast<const quint8 *>(data.constData()), data.size());
    }
    putLe32(block.data() + 8, quint32(block.size()));
    return dest.write(block) == block.size();
}

bool ReadPackHeader(QIODevice &stream, tmyHeadintern &head)
{
    head = tmyHeadintern();
    const QByteArray first = stream.peek(1);
    if (!first.isEmpty() && quint8(first[0]) == 0xFE) {
        const QByteArray h = stream.read(kOldHeaderSize);
        if (h.size() < kOldHeaderSize) {
            plainMessage(QStringLiteral("Binarydata.head nicht möglich"));
            return false;
        }
        head.totalSize = head.unpackedSize = qint32(le32(h.constData() + 1));
        return sizeAllowed(head.unpackedSize);
    }
    if (first.isEmpty() || first[0] != kMagic[0]) {
        Log(QStringLiteral("Binarydata.head.unbekannt"), 0);
        return false;
    }
    const QByteArray h = stream.peek(kHeaderSize1);
    if (h.size() < kHeaderSize1) {
        stream.read(h.size());
        plainMessage(QStringLiteral("Binarydata.head nicht möglich"));
        return false;
    }
    const char *p = h.constData();
    head.magic = h.left(6);
    head.version = quint8(p[6]);
    head.reserved = quint8(p[7]);
    if (head.version == 0) {
        stream.read(kHeaderSize0);
        head.totalSize = qint32(le32(p + 8));
        head.unpackedSize = qint32(le32(p + 12));
        head.value = double(qint32(le32(p + 16)));
        head.nameLength = le16(p + 20);
        head.crc = le32(p + 24);
    } else if (head.version == 1) {
        stream.read(kHeaderSize1);
        head.totalSize = qint32(le32(p + 8));
        head.unpackedSize = qint32(le32(p + 12));
        std::memcpy(&head.value, p + 16, sizeof head.value);
        head.reserved2 = le16(p + 24);
        head.nameLength = le16(p + 26);
        head.crc = le32(p + 28);
    } else {
        // No such block is ever written; its fields mean nothing.
        stream.read(kHeaderSize1);
        Log(QStringLiteral("Binarydata.head.unbekannt"), 0);
        return false;
    }
    if (head.nameLength > 0) {
        head.name = stream.read(head.nameLength);
    }
    char terminator = 1;
    if (head.name.size() != head.nameLength || !stream.getChar(&terminator) || terminator != 0) {
        plainMessage(QStringLiteral("Binarydata.head.lesefehler"));
        return false;
    }
    return sizeAllowed(head.unpackedSize);
}

bool LZHUnpack(QIODevice &source, QIODevice &dest, bool fromCurrentPos)
{
    clearDevice(dest);
    if (!source.isReadable() || source.isSequential() || source.size() < 5) {
        return false;
    }
    if (!fromCurrentPos) {
        source.seek(0);
    }
    const qint64 start = source.pos();
    tmyHeadintern head;
    if (!ReadPackHeader(source, head)) {
        plainMessage(QStringLiteral("error unpack.head"));
        return false;
    }
    const qint64 codeStart = source.pos();

    Pruefung pruefung = Pruefung::Keine;
    if (head.crc != 0) {
        pruefung = head.version == 1 ? Pruefung::Ganz : Pruefung::Teil;
    }
    bool ok = false;
    qint64 codeEnd = codeStart;
    {
        auto decoder = makeCoder<Decoder>(source, dest, pruefung);
        ok = decoder->decode(head.unpackedSize) && decoder->destTookAll();
        if (pruefung != Pruefung::Keine) {
            ok = ok && decoder->written() == head.unpackedSize && decoder->checksum() == head.crc;
        }
        codeEnd = decoder->endPosition();
    }
    if (fromCurrentPos) {
        // A damaged total size must neither stall a reader of blocks in a row nor let the
        // position run past the stream.
        source.seek(std::clamp(start + qint64(head.totalSize), codeStart, source.size()));
    } else {
        source.seek(std::min(codeEnd, source.size()));
    }
    return ok;
}

quint32 StreamCRC32(QIODevice &stream, bool part, bool fromStart)
{
    if (part || fromStart) {
        stream.seek(0);
    }
    if (part && !fromStart) {
        const qint64 length = partLength(stream.size());
        if (length <= 0) {
            return 0;
        }
        const QByteArray bytes = stream.read(length);
        return crcUpdate(0, bytes.constData(), bytes.size());
    }
    quint32 crc = 0;
    for (;;) {
        const QByteArray chunk = stream.read(800001);
        if (chunk.isEmpty()) {
            break;
        }
        crc = crcUpdate(crc, chunk.constData(), chunk.size());
    }
    return crc;
}

QByteArray packBytes(const QByteArray &data)
{
    QByteArray source = data;
    QBuffer in(&source);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    LZHPack(in, out, false);
    return out.data();
}

bool unpackBytes(const QByteArray &packed, QByteArray &out)
{
    QByteArray source = packed;
    QBuffer in(&source);
    in.open(QIODevice::ReadOnly);
    QBuffer dest;
    dest.open(QIODevice::WriteOnly);
    const bool ok = LZHUnpack(in, dest, false);
    out = dest.data();
    return ok;
}

} // namespace frigano
