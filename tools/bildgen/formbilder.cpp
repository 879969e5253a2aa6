/*
 * Parses a form's strip manifest into FormBild records, then draws those records into one 512 x 48
 * strip along with its section of the description. LeseFormManifest checks each line's position,
 * kind, argument count, glyph name, tile letters and colour, so ErzeugeFormStreifen receives a
 * list in rising position order. ErzeugeFormStreifen draws each entry through ZeichneZelle at 16
 * pixels on a premultiplied canvas and rejects a picture whose pixel bytes match an earlier one.
 * It builds the table in the same loop as the drawing and converts the canvas to straight alpha at
 * the end.
 */
#include "formbilder.h"

#include "glyphen.h"

#include <QHash>
#include <QPainter>
#include <QRegularExpression>

namespace frigano::bildgen {

namespace {

// 32 columns of 16 pixels make the strip 512 wide, and 96 images / 32 columns give 3 rows, so it
// is 48 pixels high.
constexpr int kSpalten = 32;
constexpr int kGroesse = 16;

} // namespace

bool LeseFormManifest(const QString &Text, QList<FormBild> &Bilder, QString &Fehler)
{
    Bilder.clear();
    Fehler.clear();
    const QStringList zeilen = Text.split(u'\n');
    // Starting at -1 lets position 0 come first; each accepted position becomes the new bound, so
    // a repeated or falling position fails.
    int letzte = -1;
    for (int nr = 0; nr < zeilen.size(); ++nr) {
        const QString zeile = zeilen[nr].trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u'#')) {
            continue;
        }
        // Lines are counted from 1 including blank and comment lines, so the message points at the
        // right line of the file.
        const QString ort = QStringLiteral("line %1: ").arg(nr + 1);
        FormBild b;
        // The use is everything after the first '|', with any later '|' kept in it; a line without
        // '|' leaves it empty and fails the check below.
        b.Zweck = zeile.section(u'|', 1).trimmed();
        // Only the part before '|' is split, and empty parts are dropped, so several blanks
        // between fields are accepted.
        const QStringList teile = zeile.section(u'|', 0, 0).split(u' ', Qt::SkipEmptyParts);
        bool zahl = false;
        // On a line with no fields, value(0) is an empty string, toInt fails, and zahl stays
        // false.
        b.Position = teile.value(0).toInt(&zahl);
        if (!zahl || b.Position <= letzte || b.Position >= kFormStreifenBilder) {
            Fehler = ort
                     + QStringLiteral("expected a rising position below %1").arg(kFormStreifenBilder);
            return false;
        }
        const QString art = teile.value(1);
        // A tile takes letters and a colour, so "5 tile AB 3465A4 | x" has 2 + 2 = 4 parts; tango
        // and glyph lines need exactly 3.
        const int argumente = art == QStringLiteral("tile") ? 2 : 1;
        if ((art != QStringLiteral("tango") && art != QStringLiteral("glyph")
             && art != QStringLiteral("tile"))
            || teile.size() != 2 + argumente || b.Zweck.isEmpty()) {
            Fehler = ort + QStringLiteral("expected \"position kind argument [colour] | use\"");
            return false;
        }
        // The position's own text serves as the entry's name.
        b.Bild.Name = teile[0];
        b.Bild.Quelle = art == QStringLiteral("tango")   ? Eintrag::Art::Tango
                        : art == QStringLiteral("glyph") ? Eintrag::Art::Glyphe
                                                         : Eintrag::Art::Kachel;
        b.Bild.Wert = teile[2];
        // For tango and glyph lines there is no fourth part, so value(3) leaves Farbe empty.
        b.Bild.Farbe = teile.value(3);
        if (b.Bild.Quelle == Eintrag::Art::Glyphe && !GlyphenNamen().contains(b.Bild.Wert)) {
            Fehler = ort + QStringLiteral("unknown glyph ") + b.Bild.Wert;
            return false;
        }
        // A tile needs at most two characters, all of them present in the pixel font, and exactly
        // six upper-case hex digits; "3465a4" is rejected.
        if (b.Bild.Quelle == Eintrag::Art::Kachel
            && (b.Bild.Wert.size() > 2 || !SchriftKann(b.Bild.Wert)
                || !QRegularExpression(QStringLiteral("^[0-9A-F]{6}$"))
                            .match(b.Bild.Farbe)
                            .hasMatch())) {
            Fehler = ort + QStringLiteral("tile needs one or two letters and RRGGBB");
            return false;
        }
        letzte = b.Position;
        Bilder.append(b);
    }
    return true;
}

bool ErzeugeFormStreifen(const QList<FormBild> &Bilder,
                         const QString &TangoOrdner,
                         const QString &Titel,
                         const QString &Datei,
                         QImage &Streifen,
                         QString &Liesmich,
                         QString &Fehler)
{
    Fehler.clear();
    // The canvas is painted premultiplied, and GeradesAlpha converts it at the end so the output
    // bytes do not depend on the processor.
    QImage streifen(kSpalten * kGroesse,
                    kFormStreifenBilder / kSpalten * kGroesse,
                    QImage::Format_ARGB32_Premultiplied);
    // Cells that no entry draws into stay fully transparent.
    streifen.fill(Qt::transparent);
    // Maps the raw pixel bytes of each drawn picture to the first position that produced them.
    QHash<QByteArray, int> gesehen;
    QPainter p(&streifen);
    QString tabelle;
    for (const FormBild &b : Bilder) {
        // ZeichneZelle fills Fehler itself when it returns a null image, so the early return
        // passes its message on.
        const QImage bild = ZeichneZelle(b.Bild, TangoOrdner, kGroesse, Fehler);
        if (bild.isNull()) {
            return false;
        }
        const QByteArray pixel(reinterpret_cast<const char *>(bild.constBits()), bild.sizeInBytes());
        if (gesehen.contains(pixel)) {
            // The message names the later position first, e.g. "40 looks like 7".
            Fehler = QStringLiteral("%1 looks like %2").arg(b.Position).arg(gesehen.value(pixel));
            return false;
        }
        gesehen.insert(pixel, b.Position);
        // Position 40 goes to column 40 % 32 = 8 and row 40 / 32 = 1, i.e. to the pixel (128, 16).
        p.drawImage((b.Position % kSpalten) * kGroesse, (b.Position / kSpalten) * kGroesse, bild);
        tabelle += QStringLiteral("| %1 | %2 | %3 |\n")
                           .arg(b.Position)
                           .arg(b.Zweck, QuelleText(b.Bild));
    }
    // The painter must finish before the canvas is read for conversion.
    p.end();
    Streifen = GeradesAlpha(streifen);
    // Datei.section('.', 0, 0) drops the extension, so "x.png" names the manifest
    // "tools/bildgen/x.txt".
    Liesmich = QStringLiteral("\n## ") + Titel + QStringLiteral("\n\n`") + Datei
               + QStringLiteral("` (512 x 48) is this form's own strip of 16 x 16 pixel pictures, "
                                "built in as a data block of the same name in upper case without "
                                "extension: 32 columns and 3 rows; image n sits in row n div 32, "
                                "column n mod 32, the cells not listed are empty. It is written "
                                "by the same generator from `tools/bildgen/")
               + Datei.section(u'.', 0, 0)
               + QStringLiteral(".txt`.\n\n| Position | Use | Source |\n|---:|---|---|\n")
               + tabelle;
    return true;
}

} // namespace frigano::bildgen
