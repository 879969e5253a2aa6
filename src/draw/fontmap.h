#pragma once

#include <QString>

namespace frigano {

// Font names of the program (Windows names) resolved to installed fonts with the same
// metrics, compared ignoring case: "MS Sans Serif" and "Arial" -> "Liberation Sans",
// "Times New Roman" -> "Liberation Serif", "Courier New" -> "Liberation Mono", "Symbol" ->
// "DejaVu Sans" (whose glyphs cover the Symbol font's characters, see symbolToUnicode).
// Any other name is returned unchanged and left to the font matching of the system.
QString resolveFontFamily(const QString &name);

// True when name is the "Symbol" font (ignoring case), whose 8-bit codes stand for Greek
// letters and mathematical symbols rather than Windows-1252 characters.
bool isSymbolFont(const QString &name);

// The Unicode character of one code of the Symbol font (published Symbol encoding: 97 "α",
// 179 "≥", 214 "√" ...). Codes without a glyph of their own (0..31, 127..159, 240, 255)
// come back as the Windows-1252 character of the byte.
QChar symbolToUnicode(unsigned char code);

// A text in the Symbol font as Unicode: the text is taken as 8-bit codes (via Windows-1252,
// so a character the code page lacks is "?" first) and each code is mapped.
QString symbolTextToUnicode(const QString &text);

} // namespace frigano
