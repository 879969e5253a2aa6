#pragma once

#include <QString>
#include <QtGlobal>

class QBuffer;

namespace frigano {

class TmyMemoryStream;

// The series 2, 5, 10, 15, 20, 30, 50, 75, 100, 150 ... of chart axis steps (each step
// rounded, halves to even; the factors 1.3333333 and 1.6666666 make it drift above
// 30,000,000). V is the first series value >= |X|. X = 0 gives 0; X < 0 gives -V; X >= 0
// gives V with RoundUp or when X equals V, else the series value below V (2 stays 2).
// A V beyond the 32-bit range, NaN or an infinite X raise RangeError.
qint32 NiceScaleValue(bool RoundUp, double X);

// Copies the resource Name of type ResType into Stream. Resources are the data blocks
// compiled into the program (TBinaryData); ResType is matched against the block's extension
// ignoring case ("PNG" finds "IMAGES16" made from images16.png). When it cannot be loaded:
// logs "Can't load resource: " + Name and answers false, Stream untouched. Otherwise Stream
// holds exactly the (unpacked) bytes, open for reading and writing at position 0.
bool LoadResourceToStream(const QString &Name, const QString &ResType, QBuffer &Stream);

// Writes the bytes of Text (Windows-1252) at Stream's position, decoding the escapes "\0"
// (byte 0), "\\" ("\"), "\n" (byte 10) and "\r" (byte 13), then sets the position to 0.
// A "\" before any other character is dropped and the character kept; a "\" at the end is
// kept.
void EscapedTextToStream(const QString &Text, TmyMemoryStream &Stream);

// Gives a short acoustic signal. The default writes the bell character "\a" as a line to the
// debug output (so a terminal rings when FRIGANO_DEBUG is set) and is silent otherwise; the
// application installs one that sounds the desktop's beep, tests a recording one.
class Beeper
{
public:
    virtual ~Beeper() = default;
    // A tone of frequencyHz (Hz) for durationMs (ms); a beeper may ignore both.
    virtual void beep(int frequencyHz, int durationMs) = 0;
};

// The beeper in use; nullptr restores the default.
Beeper &beeper();
void setBeeper(Beeper *replacement);

// The short signal of input fields and the page control: 1000 Hz for 20 ms.
void ShortBeep();

} // namespace frigano
