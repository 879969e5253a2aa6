/*
 * Turns the data of picture registrations into images (a QR matrix enlarged five times, JPEG or
 * BMP bytes), keeps them in a GrafikListe, and works out where a picture goes on the page from its
 * call's options. DruckLauf registers a picture at the document line that names it and later looks
 * it up by name to draw it. A picture only counts for lines after the one that registered it.
 * Drawing happens only in the drawing pass, but the flow position moves on in both passes, so the
 * two passes stay in step.
 */
#include "berichtbilder.h"

#include "drucklauf.h"

#include "draw/bitmap.h"
#include "base/log.h"
#include "base/mymemorystream.h"
#include "base/numeric.h"
#include "base/numformat.h"
#include "base/streams.h"
#include "base/uiservices.h"

#include <algorithm>

namespace frigano {

namespace {

int begrenzt(qint64 Wert)
{
    // Keeps 64-bit lengths within ±kDruckWertGrenze, so that they fit the int fields of QRect and
    // BildPlatz.
    return int(std::clamp<qint64>(Wert, -kDruckWertGrenze, kDruckWertGrenze));
}

} // namespace

QImage qrBild(const QString &Daten, QString &Fehler)
{
    Fehler.clear();
    qint64 breite = 0;
    qint64 hoehe = 0;
    QString module;
    QString rest = Daten;
    // Each round takes a key up to "=" and its value up to ",", then goes on after that comma:
    // "w=2,h=1,data=10" gives width 2, height 1 and modules "10". When a key comes twice, the
    // later value wins.
    while (!rest.isEmpty()) {
        const qsizetype gleich = rest.indexOf(u'=');
        const QString schluessel = gleich < 0 ? rest : rest.left(gleich);
        const QString nachher = gleich < 0 ? QString() : rest.mid(gleich + 1);
        const qsizetype komma = nachher.indexOf(u',');
        const QString wert = komma < 0 ? nachher : nachher.left(komma);
        if (schluessel == u"w") {
            breite = myStrToInt64Ex(wert, false);
        } else if (schluessel == u"h") {
            hoehe = myStrToInt64Ex(wert, false);
        } else if (schluessel == u"data") {
            module = wert;
        } else {
            Fehler = meldungQrKennung() + rest;
            return {};
        }
        rest = komma < 0 ? QString() : nachher.mid(komma + 1);
    }
    // The factor 25 is the 5 × 5 enlargement: w = h = 21 gives 441 modules and 11025 pixels.
    if (module.isEmpty() || breite < 1 || hoehe < 1 || breite * hoehe != module.size()
        || 25 * breite * hoehe > kMaxBildPixel) {
        Fehler = meldungQrDaten();
        return {};
    }
    QImage klein(int(breite), int(hoehe), QImage::Format_Grayscale8);
    for (int y = 0; y < klein.height(); ++y) {
        uchar *zeile = klein.scanLine(y);
        for (int x = 0; x < klein.width(); ++x) {
            // The modules are read row by row, so the module at (x, y) is at index y × w + x. "1"
            // gives black (0), anything else white (255).
            zeile[x] = module.at(qsizetype(y) * breite + x) == u'1' ? 0 : 255;
        }
    }
    QImage gross(klein.width() * 5, klein.height() * 5, QImage::Format_RGB888);
    ResampleBitmap(klein, gross);
    return gross;
}

QImage jpegBild(const QByteArray &Bytes)
{
    QImage bild;
    DecodeJpeg(Bytes, kMaxBildPixel, bild);
    return bild;
}

QImage bmpBild(const QByteArray &Bytes)
{
    QImage bild;
    DecodePicture(Bytes, "BMP", kMaxBildPixel, bild);
    return bild;
}

bool GrafikListe::registrieren(const GrafikRegistrierung &Registrierung, int Zeile, QString &Fehler)
{
    Fehler.clear();
    // The earlier registration stays, so a second one with the same name cannot replace its
    // picture.
    if (finden(Registrierung.Name)) {
        return false;
    }
    tgrafikeintrag eintrag;
    eintrag.Name = Registrierung.Name;
    eintrag.Art = Registrierung.Art;
    eintrag.Zeile = Zeile;
    // The kind is compared as written, in upper case. Any other kind leaves the picture null.
    if (eintrag.Art == u"QRDATA") {
        eintrag.Bild = qrBild(Registrierung.Daten, Fehler);
    } else if (eintrag.Art == u"JPG" || eintrag.Art == u"BMP") {
        TmyMemoryStream strom;
        EscapedTextToStream(Registrierung.Daten, strom);
        eintrag.Bild = eintrag.Art == u"JPG" ? jpegBild(strom.Data()) : bmpBild(strom.Data());
    }
    // The entry is appended even when its picture is null. finden still finds it, and
    // grafikZeichnen then reports the picture as missing.
    m_eintraege.append(eintrag);
    return true;
}

const tgrafikeintrag *GrafikListe::finden(const QString &Name) const
{
    for (qsizetype i = m_eintraege.size() - 1; i >= 0; --i) {
        if (m_eintraege.at(i).Name == Name) {
            return &m_eintraege.at(i);
        }
    }
    return nullptr;
}

BildPlatz GrafikPlatzieren(const QSize &Bild,
                           const QList<GrafikOption> &Optionen,
                           const BildSeite &Seite)
{
    const qint64 nutzbar = qint64(Seite.Breite) - Seite.Links - Seite.Rechts;
    // -1 means that no "B" was given; wirksameBreite then falls back to the picture's own width.
    qint64 breite = -1;
    qint64 x = 0;
    qint64 y = Seite.Y;
    bool xGegeben = false;
    bool xVonL = false;
    bool yGegeben = false;
    bool zentriert = false;
    auto wirksameBreite = [&]() { return breite >= 0 ? breite : qint64(Bild.width()); };
    auto zentrieren = [&]() {
        x = roundToInt64(Seite.Links + double(nutzbar - wirksameBreite()) / 2.0);
    };
    // Options take effect in order. "Z" centres with the width known at that moment, and a later
    // "L" replaces its x.
    for (const GrafikOption &option : Optionen) {
        switch (option.Buchstabe.unicode()) {
        case u'B':
            if (option.Prozent) {
                // With a usable width of 1700 and "B50%", the width is 850. Any figure above 100
                // gives the full page width.
                breite = option.Wert <= 100 ? roundToInt64(double(nutzbar) * option.Wert / 100.0)
                                            : Seite.Breite;
            } else {
                breite = qint64(option.Wert) * 10;
            }
            break;
        case u'L':
            x = qint64(option.Wert) * 10;
            xGegeben = true;
            xVonL = true;
            break;
        case u'O':
            y = qint64(option.Wert) * 10;
            yGegeben = true;
            break;
        case u'Z':
            zentriert = true;
            zentrieren();
            xGegeben = true;
            xVonL = false;
            break;
        default:
            break;
        }
    }
    if (!xGegeben) {
        x = qint64(Seite.Links) + Seite.Einzug;
    } else if (xVonL && x < 0) {
        // Page width 2100, "L-10" and width 500 give x = 2100 − 100 − 500 = 1500, so the right
        // edge lies at 2000.
        x = Seite.Breite + x - wirksameBreite();
    }
    const qint64 notiz = Seite.Notiz ? 40 : 0;
    qint64 hoehe = Bild.height();
    qint64 gezeichnet = Bild.width();
    if (breite >= 0) {
        // A 400 × 200 picture at width 800 becomes 400 high.
        hoehe = Bild.width() > 0
                        ? roundToInt64(double(Bild.height()) * double(breite) / Bild.width())
                        : 0;
        gezeichnet = breite;
        // Height 2970, reserve 200, y 2500, height 400 and no note: 3100 ≥ 2970, so the height
        // becomes 2970 − 200 − 2500 − 40 − 1 = 229 and the width 400 × 229 / 200 = 458, truncated.
        if (!yGegeben && y + hoehe + Seite.UntenReserve + notiz >= Seite.Hoehe) {
            hoehe = std::max<qint64>(0, Seite.Hoehe - Seite.UntenReserve - y - 40 - notiz - 1);
            gezeichnet = Bild.height() > 0 ? qint64(double(Bild.width()) * double(hoehe)
                                                    / double(Bild.height()))
                                           : 0;
            breite = gezeichnet;
            if (zentriert) {
                zentrieren();
            }
        }
    }
    if (yGegeben && y < 0) {
        // The bottom edge ends |y| above the page bottom.
        y = Seite.Hoehe - hoehe + y;
    }
    BildPlatz platz;
    platz.Rechteck = QRect(begrenzt(x), begrenzt(y), begrenzt(gezeichnet), begrenzt(hoehe));
    platz.Hoehe = begrenzt(hoehe);
    platz.YWeiter = !yGegeben;
    return platz;
}

void DruckLauf::grafikRegistrieren(const QString &Zeile)
{
    QString fehler;
    // A message shows only for a newly appended entry whose data were rejected, and only while
    // messages have not been shown yet.
    if (m_grafiken.registrieren(grafikRegistrierungLesen(Zeile), m_index, fehler)
        && !fehler.isEmpty() && !m_meldungenGezeigt) {
        ErrorReportDlg(fehler);
    }
}

int DruckLauf::grafikZeichnen(const QString &Text, bool Stumm)
{
    if (Text.isEmpty()) {
        return 0;
    }
    const GrafikAufruf aufruf = grafikAufrufLesen(Text);
    const tgrafikeintrag *eintrag = m_grafiken.finden(aufruf.Name);
    // A picture counts from the line that registers it on, in both passes alike.
    const bool sichtbar = eintrag && eintrag->Zeile < m_bildBezug && !eintrag->Bild.isNull();
    if (!sichtbar) {
        const bool spaeter = eintrag && eintrag->Zeile >= m_bildBezug;
        // Nothing is reported when Stumm is set, or when this pass draws and the picture is
        // registered only at a later line.
        if (!Stumm && !(spaeter && zeichnet())) {
            melden(meldungGrafikFehlt() + aufruf.Name);
        }
        return 0;
    }
    BildSeite seite;
    seite.Breite = m_breite;
    seite.Hoehe = m_hoehe;
    seite.Links = m_f.Raender.Links;
    seite.Rechts = m_f.Raender.Rechts;
    seite.Einzug = m_f.Einzug;
    seite.Y = m_y;
    seite.UntenReserve = m_f.UntenReserve;
    seite.Notiz = !m_f.Notiz.isEmpty();
    const BildPlatz platz = GrafikPlatzieren(eintrag->Bild.size(), aufruf.Optionen, seite);
    // The flow still moves on below when nothing is drawn, so the measuring pass gets the same
    // positions as the drawing pass.
    if (zeichnet() && !platz.Rechteck.isEmpty()) {
        m_c.StretchDraw(platz.Rechteck, eintrag->Bild);
    }
    if (platz.YWeiter) {
        m_y += platz.Hoehe;
    }
    return platz.Hoehe;
}

} // namespace frigano
