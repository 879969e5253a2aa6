#include "bildgen.h"

#include "glyphen.h"

#include "base/bildnamen.h"

#include <QHash>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace frigano::bildgen {

namespace {

constexpr int kSpalten = 32;
constexpr int kZeilen = 16;

bool artLesen(const QString &Text, Eintrag::Art &Art)
{
    static const QHash<QString, Eintrag::Art> arten = {
            {QStringLiteral("tango"), Eintrag::Art::Tango},
            {QStringLiteral("glyph"), Eintrag::Art::Glyphe},
            {QStringLiteral("tile"), Eintrag::Art::Kachel},
            {QStringLiteral("same"), Eintrag::Art::Gleich},
            {QStringLiteral("none"), Eintrag::Art::Ohne},
    };
    const auto it = arten.constFind(Text);
    if (it == arten.constEnd()) {
        return false;
    }
    Art = it.value();
    return true;
}

// The number of arguments each kind takes.
int argumente(Eintrag::Art Art)
{
    switch (Art) {
    case Eintrag::Art::Kachel:
        return 2;
    case Eintrag::Art::Ohne:
        return 0;
    default:
        return 1;
    }
}

QString pruefeEintrag(const Eintrag &e, int Wert)
{
    const tbild bild = tbild(Wert);
    switch (e.Quelle) {
    case Eintrag::Art::Ohne:
        return ImageIndexOfBild(bild) < 0 ? QString() : QStringLiteral("has a picture position");
    case Eintrag::Art::Gleich: {
        const tbild partner = BildFromName(e.Wert);
        if (partner == bi_none || !HatEigenesBild(partner)
            || ImageIndexOfBild(partner) != ImageIndexOfBild(bild) || HatEigenesBild(bild)) {
            return QStringLiteral("does not share its position with ") + e.Wert;
        }
        return QString();
    }
    case Eintrag::Art::Kachel:
        if (e.Wert.isEmpty() || e.Wert.size() > 2 || !SchriftKann(e.Wert)) {
            return QStringLiteral("tile letters must be one or two characters of the font");
        }
        if (!QRegularExpression(QStringLiteral("^[0-9A-F]{6}$")).match(e.Farbe).hasMatch()) {
            return QStringLiteral("tile colour must be RRGGBB");
        }
        break;
    case Eintrag::Art::Glyphe:
        if (!GlyphenNamen().contains(e.Wert)) {
            return QStringLiteral("unknown glyph ") + e.Wert;
        }
        break;
    case Eintrag::Art::Tango:
        break;
    }
    return HatEigenesBild(bild) ? QString() : QStringLiteral("has no picture of its own");
}

} // namespace

QString QuelleText(const Eintrag &e)
{
    switch (e.Quelle) {
    case Eintrag::Art::Tango:
        return QStringLiteral("Tango `") + e.Wert + QStringLiteral(".png`");
    case Eintrag::Art::Glyphe:
        return QStringLiteral("drawn glyph \"") + e.Wert + QLatin1Char('"');
    case Eintrag::Art::Kachel:
        return QStringLiteral("lettered tile \"") + e.Wert + QStringLiteral("\" on #") + e.Farbe;
    case Eintrag::Art::Gleich:
        return QStringLiteral("same as `") + e.Wert + QLatin1Char('`');
    case Eintrag::Art::Ohne:
        return QStringLiteral("none");
    }
    return QString();
}

namespace {

QString liesmich(const QList<Eintrag> &Eintraege)
{
    QString t;
    t += QStringLiteral(
            "# Built-in images\n"
            "\n"
            "`images16.png` (512 x 256) and `images32.png` (1024 x 512) are the two image strips "
            "of the program, built in as the data blocks IMAGES16 and IMAGES32: 32 columns and "
            "16 rows of 16 x 16 and 32 x 32 pixel cells with alpha; image n sits in row n div "
            "32, column n mod 32. Each `tbild` value with a picture of its own sits at its own "
            "number; a value that shares a picture sits at the position of its partner.\n"
            "\n"
            "Both files are written by `frigano_bildgen tools/bildgen data/images` from "
            "`tools/bildgen/manifest.txt`; a test regenerates them and compares. Do not edit "
            "them by hand.\n"
            "\n"
            "Sources:\n"
            "- Tango: icons of the Tango icon theme 0.8.90 (Debian package tango-icon-theme), "
            "released into the public domain by their authors; the files used are copied "
            "under `tools/bildgen/tango/` with the package's copyright notice.\n"
            "- drawn glyph: drawn by the generator (`tools/bildgen/glyphen.cpp`).\n"
            "- lettered tile: a coloured tile with one or two letters of the generator's own "
            "5 x 7 pixel font.\n"
            "\n"
            "The generator also draws the three sort arrows of the list view's header, built "
            "in as the data blocks PFEILUP (sorted ascending), PFEILDO (sorted descending) and "
            "PFEILNIX (sortable, not sorted) from `pfeilup.png`, `pfeildo.png` and "
            "`pfeilnix.png`: 16 x 12 pixels without alpha, the colour of pixel (0, 0) being "
            "transparent.\n"
            "\n"
            "| Position | Name | Source |\n"
            "|---:|---|---|\n");
    for (int i = 0; i < Eintraege.size(); ++i) {
        const int position = ImageIndexOfBild(tbild(i));
        t += QStringLiteral("| ") + (position < 0 ? QStringLiteral("-") : QString::number(position))
             + QStringLiteral(" | `") + Eintraege[i].Name + QStringLiteral("` | ")
             + QuelleText(Eintraege[i]) + QStringLiteral(" |\n");
    }
    return t;
}

// Key colour of the arrows: marks their transparent pixels.
constexpr QRgb kSchluessel = 0xFFFF00FF;

// A triangle centred on x 7: Reihen rows from row Oben, widening by one pixel to each side per
// row (Auf) or narrowing (ab).
void dreieck(QImage &Bild, int Oben, int Reihen, bool Auf, QRgb Farbe)
{
    for (int k = 0; k < Reihen; ++k) {
        const int halb = Auf ? k : Reihen - 1 - k;
        for (int x = 7 - halb; x <= 7 + halb; ++x) {
            Bild.setPixel(x, Oben + k, Farbe);
        }
    }
}

QList<std::pair<QString, QImage>> pfeile()
{
    QList<std::pair<QString, QImage>> liste;
    const auto neu = [] {
        QImage bild(16, 12, QImage::Format_RGB32);
        bild.fill(kSchluessel);
        return bild;
    };
    QImage auf = neu();
    dreieck(auf, 3, 5, true, 0xFF404040);
    QImage ab = neu();
    dreieck(ab, 3, 5, false, 0xFF404040);
    QImage nix = neu();
    dreieck(nix, 1, 3, true, 0xFFA0A0A0);
    dreieck(nix, 7, 3, false, 0xFFA0A0A0);
    liste.append({QStringLiteral("PFEILUP"), auf});
    liste.append({QStringLiteral("PFEILDO"), ab});
    liste.append({QStringLiteral("PFEILNIX"), nix});
    return liste;
}

} // namespace

QImage ZeichneZelle(const Eintrag &e, const QString &TangoOrdner, int Size, QString &Fehler)
{
    QImage bild(Size, Size, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    if (e.Quelle == Eintrag::Art::Tango) {
        const QString pfad = TangoOrdner + QStringLiteral("/%1x%1/").arg(Size) + e.Wert
                             + QStringLiteral(".png");
        const QImage icon(pfad);
        if (icon.size() != QSize(Size, Size)) {
            Fehler = QStringLiteral("missing or wrong size: ") + pfad;
            return {};
        }
        return icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QPainter p(&bild);
    if (e.Quelle == Eintrag::Art::Glyphe) {
        ZeichneGlyphe(p, e.Wert, Size);
    } else {
        ZeichneKachel(p, e.Wert, QColor(QLatin1Char('#') + e.Farbe), Size);
    }
    return bild;
}

QImage GeradesAlpha(const QImage &Picture)
{
    const QImage quelle = Picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage bild(quelle.size(), QImage::Format_ARGB32);
    for (int y = 0; y < quelle.height(); ++y) {
        const auto *von = reinterpret_cast<const QRgb *>(quelle.constScanLine(y));
        auto *nach = reinterpret_cast<QRgb *>(bild.scanLine(y));
        for (int x = 0; x < quelle.width(); ++x) {
            const QRgb p = von[x];
            const uint a = qAlpha(p);
            if (a == 0 || a == 255) {
                nach[x] = a == 0 ? 0 : p;
                continue;
            }
            // floor(c x 255 / a + 1/2); c <= a in a premultiplied pixel, so at most 255.
            const auto gerade = [a](uint c) { return std::min((2 * c * 255 + a) / (2 * a), 255u); };
            nach[x] = qRgba(int(gerade(qRed(p))),
                            int(gerade(qGreen(p))),
                            int(gerade(qBlue(p))),
                            int(a));
        }
    }
    return bild;
}

bool LeseManifest(const QString &Text, QList<Eintrag> &Eintraege, QString &Fehler)
{
    Eintraege.clear();
    Fehler.clear();
    const QStringList zeilen = Text.split(u'\n');
    for (int nr = 0; nr < zeilen.size(); ++nr) {
        const QString zeile = zeilen[nr].trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u'#')) {
            continue;
        }
        const QString ort = QStringLiteral("line %1: ").arg(nr + 1);
        const QStringList teile = zeile.split(u' ', Qt::SkipEmptyParts);
        Eintrag e;
        if (teile.size() < 2 || !artLesen(teile[1], e.Quelle)
            || teile.size() != 2 + argumente(e.Quelle)) {
            Fehler = ort + QStringLiteral("expected \"name kind [argument [colour]]\"");
            return false;
        }
        e.Name = teile[0];
        e.Wert = teile.value(2);
        e.Farbe = teile.value(3);
        const int wert = int(Eintraege.size());
        if (wert > bi_bilderanzahl || e.Name != BildName(tbild(wert))) {
            Fehler = ort + QStringLiteral("expected ") + BildName(tbild(wert));
            return false;
        }
        const QString problem = pruefeEintrag(e, wert);
        if (!problem.isEmpty()) {
            Fehler = ort + e.Name + QLatin1Char(' ') + problem;
            return false;
        }
        Eintraege.append(e);
    }
    if (Eintraege.size() != bi_bilderanzahl + 1) {
        Fehler = QStringLiteral("the manifest ends before ") + BildName(tbild(Eintraege.size()));
        return false;
    }
    return true;
}

bool Erzeuge(const QList<Eintrag> &Eintraege,
             const QString &TangoOrdner,
             Ergebnis &Ausgabe,
             QString &Fehler)
{
    Fehler.clear();
    for (const int groesse : {16, 32}) {
        QImage streifen(kSpalten * groesse, kZeilen * groesse, QImage::Format_ARGB32_Premultiplied);
        streifen.fill(Qt::transparent);
        QHash<QByteArray, QString> gesehen;
        QPainter p(&streifen);
        for (int i = 0; i < Eintraege.size(); ++i) {
            const Eintrag &e = Eintraege[i];
            if (e.Quelle == Eintrag::Art::Ohne || e.Quelle == Eintrag::Art::Gleich) {
                continue;
            }
            const QImage bild = ZeichneZelle(e, TangoOrdner, groesse, Fehler);
            if (bild.isNull()) {
                return false;
            }
            const QByteArray pixel(reinterpret_cast<const char *>(bild.constBits()),
                                   bild.sizeInBytes());
            if (gesehen.contains(pixel)) {
                Fehler = e.Name + QStringLiteral(" looks like ") + gesehen.value(pixel)
                         + QStringLiteral(" at %1 pixels").arg(groesse);
                return false;
            }
            gesehen.insert(pixel, e.Name);
            const int position = ImageIndexOfBild(tbild(i));
            p.drawImage((position % kSpalten) * groesse, (position / kSpalten) * groesse, bild);
        }
        p.end();
        (groesse == 16 ? Ausgabe.Streifen16 : Ausgabe.Streifen32) = GeradesAlpha(streifen);
    }
    Ausgabe.Pfeile = pfeile();
    Ausgabe.Liesmich = liesmich(Eintraege);
    return true;
}

QString PfeilDatei(const QString &Block)
{
    return Block.toLower() + QStringLiteral(".png");
}

namespace {

quint32 crc32Von(const QByteArray &Bytes)
{
    static const auto tabelle = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : Bytes) {
        c = tabelle[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

void grossEndian(QByteArray &Ziel, quint32 Wert)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        Ziel.append(char((Wert >> shift) & 0xFF));
    }
}

void pngBlock(QByteArray &Datei, const char *Typ, const QByteArray &Inhalt)
{
    grossEndian(Datei, quint32(Inhalt.size()));
    const QByteArray block = QByteArray(Typ, 4) + Inhalt;
    Datei.append(block);
    grossEndian(Datei, crc32Von(block));
}

} // namespace

QByteArray PngOhneFilter(const QImage &Picture)
{
    const QImage bild = Picture.convertToFormat(QImage::Format_RGBA8888);
    QByteArray roh;
    roh.reserve(qsizetype(bild.height()) * (bild.width() * 4 + 1));
    for (int y = 0; y < bild.height(); ++y) {
        roh.append('\0'); // filter type none
        roh.append(reinterpret_cast<const char *>(bild.constScanLine(y)), bild.width() * 4);
    }
    QByteArray kopf;
    grossEndian(kopf, quint32(bild.width()));
    grossEndian(kopf, quint32(bild.height()));
    // 8 bits, RGBA, deflate, adaptive filtering (each row says "none"), no interlace.
    kopf.append("\x08\x06\x00\x00\x00", 5);
    QByteArray datei("\x89PNG\r\n\x1A\n", 8);
    pngBlock(datei, "IHDR", kopf);
    // qCompress puts the length in front of the zlib stream.
    pngBlock(datei, "IDAT", qCompress(roh, 9).mid(4));
    pngBlock(datei, "IEND", QByteArray());
    return datei;
}

} // namespace frigano::bildgen
