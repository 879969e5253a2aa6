/*
 * Lays out label captions. A Run walks the caption once, splitting it at blanks and CRs into
 * pieces that it measures or draws through DrawMarkupText, while tracking the pen position, the
 * current line's height and the widest line end. Over-long words are broken by a prefix search
 * that grows by doubling and narrows by halving, and measures are cached per text while only
 * measuring. Around this sit the alignment offset, the drawing of a label's shadowed or disabled
 * copies, the click marker's square and the filling of %p..%y placeholders.
 */
#include "labellayout.h"

#include "draw/markup.h"

#include <QHash>
#include <QRect>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace frigano {

namespace {

// Words up to this length are measured whole; longer ones by prefixes of growing length
// until one is too wide, so a huge word costs what fits, not its whole length each time.
constexpr int kWholeWord = 16;

struct Piece
{
    int width = 0;
    int height = 0;
};

// Holds references to the canvas and the caption, so it lives only within the LayoutText call that
// builds it.
class Run
{
public:
    Run(TmyCanvas &canvas, const QString &caption, int width, bool autosize, LabelLayoutMode mode)
        : m_canvas(canvas)
        , m_caption(caption)
        , m_width(width)
        , m_autosize(autosize)
        , m_draw(mode == LabelLayoutMode::Draw)
    { }

    QSize lay(int dx, int dy)
    {
        const int x0 = dx;
        int x = dx;
        int y = dy;
        // Every line starts at least 8 high, and the result is at least 10 wide.
        int lineHeight = 8;
        int widest = 10;
        const qsizetype n = m_caption.size();
        if (m_autosize && !m_caption.contains(u'\r')) {
            // One piece for the whole caption: the result is max(its width, Dx) wide and its
            // height + 8 high, e.g. a 40 x 13 caption at Dx = 0 gives 40 x 21.
            const Piece p = put(x, y, m_caption, measure(m_caption));
            widest = p.width;
            y += p.height;
            return QSize(std::max(widest, x), std::max(10, y + lineHeight - dy));
        }
        qsizetype pos = 0;
        // blank and cr hold the next blank and CR at or after pos (-2 not searched yet, -1 none
        // left); each is searched again only once pos has passed it, so the caption is scanned
        // once.
        qsizetype blank = -2;
        qsizetype cr = -2;
        while (pos < n) {
            if (blank != -1 && blank < pos) {
                blank = m_caption.indexOf(u' ', pos);
            }
            if (cr != -1 && cr < pos) {
                cr = m_caption.indexOf(u'\r', pos);
            }
            if (blank >= 0 && (cr < 0 || cr > blank)) {
                // A blank only moves the pen; it is never drawn and never starts a line.
                if (blank == pos) {
                    x += blankWidth();
                    ++pos;
                    continue;
                }
                const qsizetype wordLength = blank - pos;
                qsizetype pieceLength = wordLength;
                Piece known;
                bool measured = false;
                if (!m_autosize) {
                    // The word wraps to a new line when it does not fit into what is left of this
                    // line.
                    if (wider(pos, wordLength, m_width - x + x0, known, measured)) {
                        y += lineHeight;
                        x = x0;
                        lineHeight = 8;
                    }
                    // Still too wide at the start of a line: only a piece is placed now, and pos
                    // stops inside the word, so the rest is handled as the next word.
                    if (x == x0 && wider(pos, wordLength, m_width - x, known, measured)) {
                        pieceLength = splitLength(pos, wordLength + 1, m_width - x);
                        // known holds the whole word's measure, not the piece's.
                        measured = false;
                    }
                }
                const QString piece = m_caption.mid(pos, pieceLength);
                const Piece p = put(x, y, piece, measured ? known : measure(piece));
                lineHeight = std::max(lineHeight, p.height);
                x += p.width;
                widest = std::max(widest, x);
                // pieceLength is at least 1 (splitLength never returns less), so every pass moves
                // pos forward.
                pos += pieceLength;
            } else if (cr >= 0) {
                // Text up to the CR is placed as one piece, wrapped but never broken.
                const QString before = m_caption.mid(pos, cr - pos);
                const Piece known = measure(before);
                if (!m_autosize && x + known.width - x0 > m_width) {
                    y += lineHeight;
                    widest = std::max(widest, x - x0);
                    x = x0;
                    lineHeight = 8;
                }
                if (!before.isEmpty()) {
                    const Piece p = put(x, y, before, known);
                    widest = std::max(widest, x + p.width - x0);
                    lineHeight = std::max(lineHeight, p.height);
                }
                pos = cr + 1;
                // A CR followed by an LF counts as one break.
                if (pos < n && m_caption.at(pos) == u'\n') {
                    ++pos;
                }
                y += lineHeight;
                lineHeight = 8;
                widest = std::max(widest, x - x0);
                x = x0;
            } else {
                // The rest after the last blank and CR is placed whole: it moves to a new line
                // when too wide, but is not broken.
                const QString last = m_caption.mid(pos);
                const Piece known = measure(last);
                if (!m_autosize && x + known.width - x0 > m_width) {
                    y += lineHeight;
                    x = x0;
                }
                const Piece p = put(x, y, last, known);
                lineHeight = std::max(lineHeight, p.height);
                x += p.width;
                pos = n;
            }
        }
        return QSize(std::max(widest, x), std::max(10, y + lineHeight - dy));
    }

private:
    Piece measure(const QString &text)
    {
        // Measuring sets the font back, so while nothing is drawn a text measures the same
        // each time; words recur often in long captions.
        if (!m_draw) {
            const auto known = m_measured.constFind(text);
            if (known != m_measured.cend()) {
                return *known;
            }
        }
        Piece p;
        p.width = -1;
        DrawMarkupText(&m_canvas, 0, -1, text, p.width, p.height);
        if (!m_draw) {
            m_measured.insert(text, p);
        }
        return p;
    }

    int prefixWidth(qsizetype pos, qsizetype length)
    {
        return measure(m_caption.mid(pos, length)).width;
    }

    // Draws the piece in Draw mode (its own width and height), else gives the measured ones.
    Piece put(int x, int y, const QString &text, const Piece &measured)
    {
        if (!m_draw) {
            return measured;
        }
        Piece p;
        DrawMarkupText(&m_canvas, x, y, text, p.width, p.height);
        // Drawn markup may leave the font changed.
        if (text.contains(QChar(0xB0))) {
            // The next blank is then measured again in the font now set.
            m_blankWidth = -1;
        }
        return p;
    }

    // The plain width of " " in the canvas's font; measuring leaves the font as it was.
    int blankWidth()
    {
        if (m_blankWidth < 0) {
            m_blankWidth = m_canvas.TextWidth(QStringLiteral(" "));
        }
        return m_blankWidth;
    }

    // Whether the word at pos is wider than limit. A word measured whole leaves its measures
    // in known.
    bool wider(qsizetype pos, qsizetype length, int limit, Piece &known, bool &measured)
    {
        if (measured) {
            return known.width > limit;
        }
        // Prefixes of 16, 32, 64 ... characters below the length are tried first; e.g. a
        // 100-character word already too wide within 32 characters costs two measures, not one of
        // all 100.
        for (qsizetype probe = kWholeWord; probe < length; probe *= 2) {
            if (prefixWidth(pos, probe) > limit) {
                return true;
            }
        }
        // Only a whole-word measure is kept; an early true above leaves measured false, so a later
        // call probes again.
        known = measure(m_caption.mid(pos, length));
        measured = true;
        return known.width > limit;
    }

    // The length of the piece of an over-long word, b its length + 1 (the blank included):
    // n is the largest count from 4 to b whose first n characters fit into limit, else 3
    // (b when b is below 4); the piece is n - 1 characters long, or ends after the last ",",
    // "." or ";" at positions 4 to n. Widths grow with n, so the search doubles and halves
    // instead of trying every count.
    qsizetype splitLength(qsizetype pos, qsizetype b, int limit)
    {
        // n = b for b of 3 or less, else 3 until 4 characters fit; since b is a word length + 1,
        // the piece n - 1 is at least 1.
        qsizetype n = std::min<qsizetype>(b, 3);
        if (b > 3 && prefixWidth(pos, 4) <= limit) {
            qsizetype fits = 4;
            qsizetype tooWide = -1;
            // Doubling from 8, capped at b, until a prefix is too wide or all of b fits; fits and
            // tooWide then bracket the answer.
            for (qsizetype probe = 8; tooWide < 0; probe *= 2) {
                const qsizetype at = std::min(probe, b);
                if (prefixWidth(pos, at) <= limit) {
                    fits = at;
                    if (at == b) {
                        break;
                    }
                } else {
                    tooWide = at;
                }
            }
            // Halving between them: e.g. b = 11 with 7 characters fitting: 8 is too wide, then 6
            // and 7 fit, so n = 7 and the piece is 6 characters long.
            while (tooWide > fits + 1) {
                const qsizetype mid = fits + (tooWide - fits) / 2;
                if (prefixWidth(pos, mid) <= limit) {
                    fits = mid;
                } else {
                    tooWide = mid;
                }
            }
            n = fits;
        }
        if (n > 3) {
            // Position b is the blank after the word, never a stop, so the piece stays inside the
            // word.
            for (qsizetype i = n; i >= 4; --i) {
                const QChar c = m_caption.at(pos + i - 1);
                if (c == u',' || c == u'.' || c == u';') {
                    return i;
                }
            }
        }
        return n - 1;
    }

    TmyCanvas &m_canvas;
    const QString &m_caption;
    int m_width;
    bool m_autosize;
    bool m_draw;
    int m_blankWidth = -1;
    QHash<QString, Piece> m_measured;
};

} // namespace

QSize LayoutText(TmyCanvas &Canvas,
                 const QString &Caption,
                 int Width,
                 bool Autosize,
                 LabelLayoutMode Mode,
                 int Dx,
                 int Dy)
{
    Run run(Canvas, Caption, Width, Autosize, Mode);
    return run.lay(Dx, Dy);
}

int LabelOffset(TAlignment Alignment, int Width, int CaptionWidth, bool HasCR)
{
    if (Alignment == taLeftJustify) {
        return 0;
    }
    // E.g. with Width 100 and a 30-pixel caption: right gives 70 and centre 35; a 10-pixel caption
    // counts as 20, giving 80 and 40.
    const int w = HasCR ? 20 : std::max(20, CaptionWidth);
    return Alignment == taRightJustify ? Width - w : (Width - w) / 2;
}

void DrawLabelCaption(TmyCanvas &Canvas, const LabelLook &Look)
{
    Canvas.SetFont(Look.font);
    const bool hasCR = Look.caption.contains(u'\r');
    // The width is measured only where it counts: not for left alignment and not for a caption
    // with a CR.
    const int captionWidth = Look.alignment == taLeftJustify || hasCR
                                     ? 0
                                     : MarkupTextWidth(&Canvas, Look.caption);
    const int a = LabelOffset(Look.alignment, Look.width, captionWidth, hasCR);
    // Each copy sets the font, colour and clear brush again, since drawn markup may leave the font
    // changed.
    const auto copy = [&](int dx, int dy, TColor color) {
        Canvas.SetFont(Look.font);
        Canvas.SetFontColor(color);
        Canvas.SetBrushStyle(bsClear);
        LayoutText(Canvas,
                   Look.caption,
                   Look.width,
                   Look.autosize,
                   LabelLayoutMode::Draw,
                   a + dx,
                   dy);
    };
    // Disabled drawing ignores Schatten.
    if (!Look.enabled) {
        copy(1, 1, clBtnHighlight);
        copy(0, 0, clBtnShadow);
        return;
    }
    // Shadow copies are drawn first, so the caption in its own colour lies on top of them.
    if (Look.schatten) {
        // From an absolute height of 17, a second highlight copy is drawn up and to the left.
        if (std::abs(Look.font.Height) < 17) {
            copy(1, 1, clBtnHighlight);
        } else {
            copy(-1, -1, clBtnHighlight);
            copy(1, 1, clBtnHighlight);
        }
    }
    copy(0, 0, Look.font.Color);
}

QRect LabelClickMarker(int AbsFontHeight)
{
    // E.g. height 13: s = round(2.6) = 3 and left = 20 + 1 - 3 = 18, giving a 3 x 3 square at (18,
    // 3).
    const int s = int(std::nearbyint(0.2 * AbsFontHeight));
    const int left = 20 + s / 2 - s;
    return QRect(left, s, s, s);
}

QString CaptionFromX(const QString &Template, const QStringList &Values)
{
    QString result;
    result.reserve(Template.size());
    for (qsizetype i = 0; i < Template.size(); ++i) {
        const QChar c = Template.at(i);
        if (c == u'%' && i + 1 < Template.size()) {
            // toLower makes %P and %p the same; p .. y give the indexes 0 .. 9.
            const char16_t k = Template.at(i + 1).toLower().unicode();
            if (k >= u'p' && k <= u'y') {
                const qsizetype index = k - u'p';
                // Values past the list's end give empty text, e.g. "%P of %q" with ("3", "7")
                // gives "3 of 7"; a "%" before any other character, or at the end, stays as it is.
                result += index < Values.size() ? Values.at(index) : QString();
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

} // namespace frigano
