/*
 * Lays out and draws lines of text that carry inline codes. kDegree followed by "(" starts a
 * command word, kDegree followed by "." starts a dotted word, and tabs split the text into columns
 * on stops 116 pixels apart. markupTokens splits a column into text, command and dot tokens.
 * MarkupRun walks those tokens on a TmyCanvas, drawing only when asked but always advancing the
 * pen X and raising the line height. DrawMarkupText (plain painter) and TmyCanvas::DrawMarkup
 * (surface painter) run a MarkupRun over the columns and report width and height; when they only
 * measure, they set the font back afterwards.
 */
#include "markup.h"

#include "canvas.h"
#include "base/clock.h"
#include "colors.h"
#include "base/numeric.h"
#include "base/numformat.h"
#include "base/stringlib.h"

#include <QChar>
#include <QTime>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace frigano {

namespace {

constexpr char16_t kDegree = 0x00B0;
// Tab stops are multiples of this many pixels, counted from the x where a column starts.
constexpr int kTabStop = 116;

// Links a command word to a code in the Symbol font; ">=" and "=>" share 179.
struct SymbolWord
{
    const char16_t *word;
    int code;
};

// Command words drawn as one character of the "Symbol" font, with its code there.
constexpr std::array kSymbolWords{
        SymbolWord{u">=", 179},      SymbolWord{u"=>", 179},     SymbolWord{u"=<", 163},
        SymbolWord{u"<=", 163},      SymbolWord{u"->", 174},     SymbolWord{u"<-", 172},
        SymbolWord{u"*", 215},       SymbolWord{u"~", 187},      SymbolWord{u"<>", 185},
        SymbolWord{u"not", 185},     SymbolWord{u"+-", 177},     SymbolWord{u"quer", 198},
        SymbolWord{u"sum", 83},      SymbolWord{u"sqrt", 214},   SymbolWord{u"copy", 211},
        SymbolWord{u"alpha", 97},    SymbolWord{u"beta", 98},    SymbolWord{u"delta", 68},
        SymbolWord{u"epsilon", 101}, SymbolWord{u"eta", 104},    SymbolWord{u"gamma", 103},
        SymbolWord{u"kappa", 107},   SymbolWord{u"lambda", 108}, SymbolWord{u"n\u00fch", 110},
        SymbolWord{u"ohm", 87},      SymbolWord{u"omega", 119},  SymbolWord{u"phi", 106},
        SymbolWord{u"pi", 112},      SymbolWord{u"roh", 114},    SymbolWord{u"tau", 116},
        SymbolWord{u"teta", 74},     SymbolWord{u"zeta", 122},
};

// A linear scan in which the first match wins; -1 means the word is no symbol.
int symbolCode(const QString &word)
{
    for (const SymbolWord &symbol : kSymbolWords) {
        if (word == QStringView(symbol.word)) {
            return symbol.code;
        }
    }
    return -1;
}

// Command words of fixed spelling: a word that begins with one of them followed by a
// character that cannot continue a word ends there ("-sub." is "-sub" and the text ".").
constexpr std::array kFixedWords{
        u"sub",       u"super",        u"-sub",      u"-super",       u"date",     u"col-",
        u"colfett",   u"col-fett",     u"colkursiv", u"col-kursiv",   u"coldurch", u"col-durch",
        u"col_",      u"col-_",        u"colsub",    u"colsuper",     u"col-sub",  u"col-super",
        u"colrot",    u"colred",       u"colblau",   u"colgr\u00fcn", u"colgreen", u"colgelb",
        u"colyellow", u"colwei\u00df", u"colwhite",  u"colschwarz",
};

// Commands that take the rest of their word as a value.
constexpr std::array kValueWords{u"color", u"colfs", u"colfontname="};

bool isFixedWord(QStringView word)
{
    // Symbol words count as fixed words, so ">=." is also cut after ">=".
    return symbolCode(word.toString()) >= 0
           || std::any_of(kFixedWords.begin(), kFixedWords.end(), [word](const char16_t *w) {
                  return word == QStringView(w);
              });
}

// The length of the command at the start of Word (lower case): the whole word, or the
// longest fixed word it begins with when that is followed by neither a letter nor a digit
// and the whole word is no command.
qsizetype commandLength(const QString &word)
{
    // A value word such as "colfs12" or "colfontname=x" is taken whole, together with its value.
    if (isFixedWord(word)
        || std::any_of(kValueWords.begin(), kValueWords.end(), [&word](const char16_t *w) {
               return word.startsWith(QStringView(w));
           })) {
        return word.size();
    }
    // Tries prefixes from the longest down and cuts only where the next character is neither a
    // letter nor a digit. e.g. "sub.": the whole word fails, and n = 3 finds '.' after "sub", so
    // the length is 3. For "suba" every cut falls before a letter, so the whole word comes back.
    for (qsizetype n = word.size() - 1; n > 0; --n) {
        if (!word.at(n).isLetterOrNumber() && isFixedWord(QStringView(word).left(n))) {
            return n;
        }
    }
    return word.size();
}

// Keeps an oversized number in "colfs" at the int limits instead of letting it wrap.
int clampToInt(qint64 v)
{
    return int(
            std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

enum class PainterKind { Plain, Surface };

// One run of a painter over a text: the pen position X, the text's top Y, the line height so
// far and, for the plain painter, its own script mode (the surface painter uses the
// surface's).
class MarkupRun
{
public:
    // x is the pen position, y is the top of the text, and lineHeight is the minimum line height
    // that the run then raises.
    MarkupRun(TmyCanvas &canvas, PainterKind kind, bool draw, int startX, int baseY, int lineHeight)
        : x(startX)
        , y(baseY)
        , height(lineHeight)
        , m_canvas(canvas)
        , m_kind(kind)
        , m_draw(draw)
    { }

    void column(const QString &text)
    {
        if (!text.contains(QChar(kDegree))) {
            // No code: the column is its one last piece.
            piece(text, true);
            return;
        }
        const QList<MarkupToken> tokens = markupTokens(text);
        for (qsizetype i = 0; i < tokens.size(); ++i) {
            const MarkupToken &token = tokens.at(i);
            switch (token.kind) {
            case MarkupToken::Kind::Text:
                // markupTokens always ends with a text token, so last marks the column's final
                // text; the plain painter adds no 2-pixel gap after it.
                piece(token.text, i == tokens.size() - 1);
                break;
            case MarkupToken::Kind::Command:
                command(token.text);
                break;
            case MarkupToken::Kind::Dot:
                dot(token.text);
                break;
            }
        }
    }

    int x;
    int y;
    int height;

private:
    bool surface() const { return m_kind == PainterKind::Surface; }

    // The surface painter keeps the script mode on the canvas, so it outlasts the run; the plain
    // mode lives only as long as the run.
    quint8 mode() const { return surface() ? m_canvas.GetSubSuper() : m_plainMode; }

    void setMode(quint8 mode)
    {
        if (surface()) {
            m_canvas.SetSubSuper(mode);
        } else {
            m_plainMode = mode;
        }
    }

    void raiseHeight(int h) { height = qMax(height, h); }

    // Text output of the painter: the surface's own output follows its script mode; the
    // plain painter's canvas stays in normal mode, so the text comes out in full size.
    void textOut(int atX, int atY, const QString &text)
    {
        if (m_draw && !text.isEmpty()) {
            m_canvas.TextOut(atX, atY, text);
        }
    }

    // An empty piece (before a code at the start, or between two codes) counts like any
    // other: it advances by the gap and raises the line height; only its output is skipped.
    void piece(const QString &text, bool last)
    {
        // The surface canvas applies its own script mode in TextOut and TextWidth, so this branch
        // only advances. It adds the 2-pixel gap even after the last piece.
        if (surface()) {
            textOut(x, y, text);
            x += m_canvas.TextWidth(text) + 2;
            raiseHeight(m_canvas.TextHeight(text));
            return;
        }
        // The font height may be negative: h * 2 / 3 keeps the sign for SetFontHeight, while the
        // offsets use the magnitude.
        const int h = m_canvas.GetFontHeight();
        const int absH = h < 0 ? -h : h;
        const quint8 m = mode();
        if (m_draw && !text.isEmpty()) {
            if (m == ssNormal) {
                m_canvas.TextOut(x, y, text);
            } else {
                // e.g. h = -12: the script text is drawn at height -8; superscript sits at x + 1
                // and 3 pixels higher (12 / 4), subscript 4 pixels lower (24 / 5).
                m_canvas.SetFontHeight(h * 2 / 3);
                if (m == ssSuperscript) {
                    m_canvas.TextOut(x + 1, y - absH / 4, text);
                } else {
                    m_canvas.TextOut(x, y + (2 * absH) / 5, text);
                }
                m_canvas.SetFontHeight(h);
            }
        }
        int width = m_canvas.TextWidth(text);
        if (last) {
            if (width == 0 || width > 3000) {
                // Measured again on the main form's canvas, in the same font height.
                TmyCanvas &main = mainFormCanvas();
                const int mainHeight = main.GetFontHeight();
                main.SetFontHeight(h);
                width = main.TextWidth(text);
                main.SetFontHeight(mainHeight);
            }
            x += width;
        } else {
            x += width + 2;
        }
        // Measured back in the full font height. The script offset is then added, e.g. 3 for
        // superscript at absH 12, so the line height makes room for the shifted text.
        int textHeight = m_canvas.TextHeight(text);
        if (m == ssSuperscript) {
            textHeight += absH / 4;
        } else if (m == ssSubscript) {
            textHeight += (2 * absH) / 5;
        }
        raiseHeight(textHeight);
    }

    void command(const QString &word)
    {
        // Read before any change, so the symbol branch can put back the font name it replaces with
        // "Symbol".
        const QString remembered = m_canvas.GetFontName();
        // Every word that begins with "col" goes to colourCommand, including "color..." and
        // "colfs...".
        if (word.startsWith(u"col")) {
            colourCommand(word.mid(3));
        } else if (word == u"sub") {
            setMode(ssSubscript);
        } else if (word == u"super") {
            setMode(ssSuperscript);
        } else if (word == u"-sub" || word == u"-super") {
            setMode(ssNormal);
        } else if (const int code = symbolCode(word); code >= 0) {
            m_canvas.SetFontName(QStringLiteral("Symbol"));
            const QString character = QString(QChar(char16_t(code)));
            textOut(x + 2, y, character);
            // The height is measured on the command word in the Symbol font; the symbol gets a
            // 2-pixel gap before it and 3 pixels of advance after its width.
            raiseHeight(m_canvas.TextHeight(word));
            x += m_canvas.TextWidth(character) + 3;
            m_canvas.SetFontName(remembered);
        } else if (word == u"date") {
            // Draws the hour, minute and second of clock().now(), each through IntToStrZero(2,
            // ...), joined with colons.
            const QTime now = clock().now().time();
            wordText(IntToStrZero(2, now.hour()) + u':' + IntToStrZero(2, now.minute()) + u':'
                     + IntToStrZero(2, now.second()));
        } else {
            // An unknown word is drawn as it stands, already lower-cased by markupTokens.
            wordText(word);
        }
    }

    void wordText(const QString &text)
    {
        // 2 pixels of space before the word and 3 pixels of advance after its width.
        textOut(x + 2, y, text);
        x += m_canvas.TextWidth(text) + 3;
        raiseHeight(m_canvas.TextHeight(text));
    }

    void setStyle(TFontStyle flag, bool on)
    {
        // Changes only one style flag and keeps the others.
        TFontStyles style = m_canvas.GetFontStyle();
        style.setFlag(flag, on);
        m_canvas.SetFontStyle(style);
    }

    void colourCommand(const QString &rest)
    {
        // "col-" resets the colour to black, clears the style and sets size 10. Only the surface
        // painter also resets the script mode here; the plain painter keeps it.
        if (rest == u"-") {
            m_canvas.SetFontColor(clBlack);
            m_canvas.SetFontStyle({});
            m_canvas.SetFontSize(10);
            if (surface()) {
                setMode(ssNormal);
            }
        } else if (rest == u"fett" || rest == u"-fett") {
            // Each style comes in a pair: the plain word sets the flag and the "-" form clears it.
            setStyle(fsBold, rest == u"fett");
        } else if (rest == u"kursiv" || rest == u"-kursiv") {
            setStyle(fsItalic, rest == u"kursiv");
        } else if (rest == u"durch" || rest == u"-durch") {
            setStyle(fsStrikeOut, rest == u"durch");
        } else if (rest == u"_" || rest == u"-_") {
            setStyle(fsUnderline, rest == u"_");
        } else if (surface() && rest == u"sub") {
            setMode(ssSubscript);
        } else if (surface() && rest == u"super") {
            setMode(ssSuperscript);
        } else if (surface() && (rest == u"-sub" || rest == u"-super")) {
            setMode(ssNormal);
        } else if (rest == u"rot" || rest == u"red") {
            m_canvas.SetFontColor(clRed);
        } else if (rest == u"blau") {
            m_canvas.SetFontColor(clBlue);
        } else if (rest == u"gr\u00fcn" || rest == u"green") {
            m_canvas.SetFontColor(clGreen);
        } else if (rest == u"gelb" || rest == u"yellow") {
            m_canvas.SetFontColor(clYellow);
        } else if (rest == u"wei\u00df" || rest == u"white") {
            m_canvas.SetFontColor(clWhite);
        } else if (rest.startsWith(u"or")) {
            if (!surface()) {
                m_canvas.SetFontColor(TextToColor(rest));
            } else if (rest == u"or-") {
                m_canvas.SetFontColor(clBlack);
            } else {
                m_canvas.SetFontColor(TextToColor(rest.mid(2)));
            }
        } else if (rest.startsWith(u"fs")) {
            m_canvas.SetFontSize(clampToInt(myStrToInt64Ex(rest.mid(2), false)));
        } else if (rest.startsWith(u"fontname=")) {
            // The value keeps its lower case. Underscores become blanks because a command word
            // ends at a blank; e.g. "colfontname=courier_new" gives "courier new".
            QString name = rest.mid(9);
            name.replace(u'_', u' ');
            m_canvas.SetFontName(name);
        } else if (rest == u"schwarz") {
            m_canvas.SetFontColor(clBlack);
        } else {
            // Any other word after "col" is read as a colour by TextToColor.
            m_canvas.SetFontColor(TextToColor(rest));
        }
    }

    void dot(const QString &word)
    {
        // The width counts the trimmed word plus one pixel; the advance uses it with no gap after.
        const int w = m_canvas.TextWidth(myTrim(word)) + 1;
        const int h = m_canvas.GetFontHeight();
        // The dot's size is about a tenth of the font height's magnitude; e.g. h = -20 gives 2.3
        // before the conversion. qMax keeps it at least 1 pixel for small fonts.
        const int d = qMax(1, truncToInt(std::abs(double(h)) * 0.1 + 0.3));
        if (m_draw) {
            textOut(x, y, word);
            const TColor color = m_canvas.GetFontColor();
            m_canvas.SetBrushStyle(bsSolid);
            m_canvas.SetPenColor(color);
            m_canvas.SetBrushColor(color);
            // The dot is centred across the word's width and starts one pixel above the text's
            // top.
            m_canvas.Ellipse(x + (w - d) / 2, y - 1, x + (w + d) / 2, y + d);
            // The brush is left clear; the pen and brush colours stay at the font colour.
            m_canvas.SetBrushStyle(bsClear);
        }
        x += w;
        // The line is made 10 percent higher than the word to leave room for the dot above it.
        raiseHeight(roundToInt(double(m_canvas.TextHeight(word)) * 1.1));
    }

    TmyCanvas &m_canvas;
    PainterKind m_kind;
    bool m_draw;
    quint8 m_plainMode = ssNormal;
};

// Null until setMainFormCanvas is called; mainFormCanvas then falls back to its own canvas.
TmyCanvas *g_mainFormCanvas = nullptr;

} // namespace

QList<MarkupToken> markupTokens(const QString &column)
{
    // The two-character markers that begin a command and a dotted word.
    static const QString open = QString(QChar(kDegree)) + u'(';
    static const QString dotted = QString(QChar(kDegree)) + u'.';
    QList<MarkupToken> tokens;
    const qsizetype size = column.size();
    qsizetype pos = 0;
    for (;;) {
        const qsizetype atOpen = column.indexOf(open, pos);
        const qsizetype atDot = column.indexOf(dotted, pos);
        // No markers remain: the rest, possibly empty, becomes the final text token.
        if (atOpen < 0 && atDot < 0) {
            tokens.append({MarkupToken::Kind::Text, column.mid(pos)});
            return tokens;
        }
        // The earlier marker wins when both are found.
        const bool isCommand = atDot < 0 || (atOpen >= 0 && atOpen < atDot);
        const qsizetype at = isCommand ? atOpen : atDot;
        // A text token comes before every code, empty when codes touch or one starts the column.
        // The list therefore alternates text and code and always starts and ends with text.
        tokens.append({MarkupToken::Kind::Text, column.mid(pos, at - pos)});
        pos = at + 2;
        const qsizetype blank = column.indexOf(u' ', pos);
        if (isCommand) {
            const QString word = myLowerCase(blank < 0 ? column.mid(pos)
                                                       : column.mid(pos, blank - pos));
            const qsizetype length = commandLength(word);
            tokens.append({MarkupToken::Kind::Command, word.left(length)});
            // A command cut short leaves the rest of its word, and the blank, as text.
            pos = length < word.size() ? pos + length : blank < 0 ? size : blank + 1;
            continue;
        }
        const qsizetype degree = column.indexOf(QChar(kDegree), pos);
        // A dotted word ends at the next blank, which is used up, or just before the next kDegree,
        // which is kept so it can start a code, or else at the end of the column.
        if (blank >= 0 && (degree < 0 || blank < degree)) {
            tokens.append({MarkupToken::Kind::Dot, column.mid(pos, blank - pos)});
            pos = blank + 1;
        } else if (degree >= 0) {
            tokens.append({MarkupToken::Kind::Dot, column.mid(pos, degree - pos)});
            pos = degree;
        } else {
            tokens.append({MarkupToken::Kind::Dot, column.mid(pos)});
            pos = size;
        }
    }
}

bool onlyMarkupCodes(const QString &Text)
{
    if (!Text.contains(QChar(kDegree))) {
        // Text without kDegree, including empty text, gives false.
        return false;
    }
    // Colour, style and script switches draw nothing; a symbol, the time or an unknown word
    // is drawn.
    auto stumm = [](const QString &word) {
        return word.startsWith(u"col") || word == u"sub" || word == u"super" || word == u"-sub"
               || word == u"-super";
    };
    bool codes = false;
    for (const MarkupToken &token : markupTokens(Text)) {
        const bool befehl = token.kind == MarkupToken::Kind::Command;
        // Text and dot tokens must be empty, and commands must be silent; at least one command is
        // needed for true.
        if (befehl ? !stumm(token.text) : !token.text.isEmpty()) {
            return false;
        }
        codes = codes || befehl;
    }
    return codes;
}

void DrawMarkupText(TmyCanvas *Canvas, int X, int Y, const QString &Text, int &Width, int &Height)
{
    // A null canvas means the main form's canvas.
    TmyCanvas &canvas = Canvas ? *Canvas : mainFormCanvas();
    // A negative Width asks for measuring only; nothing is drawn.
    const bool draw = Width >= 0;
    const QString name = canvas.GetFontName();
    const TColor color = canvas.GetFontColor();
    const TFontStyles style = canvas.GetFontStyle();
    const int size = canvas.GetFontSize();
    // The plain painter does its own sub- and superscript on a canvas in normal mode.
    const quint8 surfaceMode = canvas.GetSubSuper();
    canvas.SetSubSuper(ssNormal);

    const int startX = X;
    MarkupRun run(canvas,
                  PainterKind::Plain,
                  draw,
                  X,
                  Y + 2,
                  canvas.TextHeight(QStringLiteral("\u00c4_g")) + 2);
    QString rest = Text;
    while (rest.contains(u'\t')) {
        const int x0 = run.x;
        run.column(CutToken(rest, QStringLiteral("\t")));
        // Moves to the next stop after the column's end, counted from the column's start: e.g. a
        // column 50 pixels wide gives x0 + 116, and one 116 wide gives x0 + 232.
        run.x = x0 + ((run.x - x0) / kTabStop + 1) * kTabStop;
    }
    run.column(rest);

    Width = run.x - startX;
    Height = run.height;
    // A font size above 30 adds 40 pixels of height.
    if (canvas.GetFontSize() > 30) {
        Height += 40;
    }
    // After drawing, the font changes made by the codes stay in force; measuring sets them back.
    // The script mode is set back in both cases.
    if (!draw) {
        canvas.SetFontName(name);
        canvas.SetFontColor(color);
        canvas.SetFontStyle(style);
        canvas.SetFontSize(size);
    }
    canvas.SetSubSuper(surfaceMode);
}

int MarkupTextWidth(TmyCanvas *Canvas, const QString &Text)
{
    int width = -1;
    int height = 0;
    // Width -1 measures only; Y plays no part in the result.
    DrawMarkupText(Canvas, 0, -1, Text, width, height);
    return width;
}

int MarkupTextHeight(TmyCanvas *Canvas, const QString &Text)
{
    int width = -1;
    int height = 0;
    DrawMarkupText(Canvas, 0, -1, Text, width, height);
    return height;
}

void TmyCanvas::DrawMarkup(int X, int Y, const QString &Text, int &Width, int &Height)
{
    const bool draw = Width >= 0;
    // Width -2 measures like any negative Width but keeps the font changes the codes made.
    const bool keep = Width == -2;
    if ((draw || keep) && !Text.contains(QChar(kDegree)) && !Text.contains(u'\t')) {
        // No code and no tab: one piece, and nothing to set back.
        const int lineHeight = TextHeight(QStringLiteral("A_"));
        if (draw && !Text.isEmpty()) {
            TextOut(X, Y + 2, Text);
        }
        // 2 pixels of extra width; the height is at least that of "A_", plus 4.
        Width = TextWidth(Text) + 2;
        Height = qMax(lineHeight, TextHeight(Text)) + 4;
        return;
    }
    const QString name = GetFontName();
    const TColor color = GetFontColor();
    const TFontStyles style = GetFontStyle();
    const int fontHeight = GetFontHeight();
    const quint8 mode = GetSubSuper();

    const int startX = X;
    // Unlike the plain painter, the minimum line height has no +2; the +4 is added at the end.
    MarkupRun run(*this, PainterKind::Surface, draw, X, Y + 2, TextHeight(QStringLiteral("A_")));
    QString rest = Text;
    while (rest.contains(u'\t')) {
        const int x0 = run.x;
        run.column(CutToken(rest, QStringLiteral("\t")));
        // A column that ends just before a stop keeps a gap to the next column.
        if (run.x % kTabStop > 110) {
            run.x += kTabStop;
        }
        // e.g. x0 = 0: a column ending at 50 gives (53 / 116 + 1) * 116 = 116. One ending at 113
        // is first bumped to 229 and then reaches 348.
        run.x = x0 + ((run.x - x0 + 3) / kTabStop + 1) * kTabStop;
    }
    run.column(rest);

    Width = run.x - startX;
    Height = run.height + 4;
    // Sets back the font height, not the size, as well as the script mode, but only when measuring
    // without keep.
    if (!draw && !keep) {
        SetFontName(name);
        SetFontColor(color);
        SetFontStyle(style);
        SetFontHeight(fontHeight);
        SetSubSuper(mode);
    }
}

void FitTextToWidth(TmyCanvas *Canvas, const QString &Text, int MaxWidth, QString &Result)
{
    TmyCanvas &canvas = Canvas ? *Canvas : mainFormCanvas();
    const QString ellipsis = QStringLiteral("...");
    // One pixel is kept free; with less than 9 left, only "..." is returned.
    const int m = MaxWidth - 1;
    if (m < 9) {
        Result = ellipsis;
        return;
    }
    const int textWidth = canvas.TextWidth(Text);
    if (textWidth <= m) {
        Result = Text;
        return;
    }
    QString head;
    QString rest = Text;
    // Big steps first: half the text, then a quarter of the rest, while they fit.
    if (2 * qint64(m) > textWidth) {
        const QString half = rest.left(rest.size() / 2);
        if (canvas.TextWidth(half + ellipsis) < m) {
            head = half;
            rest.remove(0, half.size());
            const QString quarter = rest.left(rest.size() / 4);
            if (canvas.TextWidth(head + quarter + ellipsis) < m) {
                head += quarter;
                rest.remove(0, quarter.size());
            }
        }
    }
    QString candidate;
    // Adds one character at a time. The candidate that ends the loop is never added: either it
    // overflows, or it is the last character, and the whole text is already known not to fit.
    for (;;) {
        head += candidate;
        candidate = rest.left(1);
        rest.remove(0, 1);
        if (canvas.TextWidth(head + candidate + ellipsis) > m || rest.isEmpty()) {
            break;
        }
    }
    Result = head + ellipsis;
}

TmyCanvas &mainFormCanvas()
{
    // Holds no painter and no Qt font object, so it may outlive the application object.
    static TCanvasOri fallback;
    // A set canvas takes precedence over the fallback.
    return g_mainFormCanvas ? *g_mainFormCanvas : fallback;
}

void setMainFormCanvas(TmyCanvas *canvas)
{
    // Stores the pointer as it is; null brings back the fallback. The canvas is handed out by
    // reference, so it has to stay alive while it is set.
    g_mainFormCanvas = canvas;
}

} // namespace frigano
