#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace frigano {

class TmyCanvas;

// Inline text markup. Codes begin with the degree sign: "°(" + word runs a command (bold,
// italic, colour, size, font name, sub- and superscript, Greek letters and symbols, "date");
// "°." + word draws the word with a dot above it ("°.Q", a heat flow). A tab starts the next
// column at a stop every 116 units. A "°" before any other character is text. Both painters
// draw or measure one line; they never wrap.

// One element of a markup column (a text without tabs), read from left to right.
struct MarkupToken
{
    enum class Kind : quint8 {
        // Text drawn as it is; a column always ends with one (empty when the column ends
        // with a code), the column's last piece.
        Text,
        // The command word after "°(", cut at the first blank (which is dropped) or at the
        // end, lower-cased in the 8-bit code page; may be empty. A word that is no command
        // but begins with a command of fixed spelling followed by neither a letter nor a
        // digit ends after that command, and the rest stays text: "°(-sub." ends the
        // subscript and draws ".".
        Command,
        // The word after "°.", cut at the first blank (dropped) or before the next "°",
        // whichever comes first, else at the end.
        Dot,
    };
    Kind kind = Kind::Text;
    QString text;

    friend bool operator==(const MarkupToken &, const MarkupToken &) = default;
};

// The elements of one column. Every code is preceded by the text before it (possibly
// empty), and the last element is the text after the last code.
QList<MarkupToken> markupTokens(const QString &column);

// True when Text holds codes and nothing to draw: colour, style and script switches ("°(col…",
// "°(sub", "°(-sub", "°(super", "°(-super") alone, such as the bold switch before a figure,
// which take no room of their own.
bool onlyMarkupCodes(const QString &Text);

// The plain painter, for the labels of the controls. Canvas nullptr: mainFormCanvas().
// Width >= 0 on entry draws at (X, Y); a negative Width only measures and sets the font's
// name, colour, style and size back afterwards (when drawing, the text's font changes stay).
// On return Width is the advance from X to the end of the text and Height the line height
// (at least the height of "Ä_g" + 2; 40 more when the font size ends above 30).
// It starts in normal script and shifts and shrinks sub- and superscript pieces itself
// (the canvas's own script mode is left as it was and not used); a piece advances by its
// full-size width, + 2 unless it ends a column; "col" + "sub" / "super" and "color..." are
// plain colour words here (black). Tab stops are at start X + multiples of 116.
void DrawMarkupText(TmyCanvas *Canvas, int X, int Y, const QString &Text, int &Width, int &Height);
// Width / height of DrawMarkupText in measuring mode (X 0, Y -1, Width -1).
int MarkupTextWidth(TmyCanvas *Canvas, const QString &Text);
int MarkupTextHeight(TmyCanvas *Canvas, const QString &Text);

// A plain text (no markup) shortened at its end and followed by "..." so that it fits into
// MaxWidth - 1 units on the canvas: the text itself when it fits, "..." when MaxWidth - 1 is
// below 9. Canvas nullptr: mainFormCanvas().
void FitTextToWidth(TmyCanvas *Canvas, const QString &Text, int MaxWidth, QString &Result);

// The canvas that stands for the application's main form: the plain painter draws on it
// for a null canvas and measures a last piece of width 0 or above 3,000 on it again. The
// application installs the main form's surface; until then (and after nullptr) a surface
// without a painter in the default font answers. The caller keeps an installed canvas alive.
TmyCanvas &mainFormCanvas();
void setMainFormCanvas(TmyCanvas *canvas);

} // namespace frigano
