/*
 * Builds one table of every VdiGenParameter field, with its name, a pointer to it, its range and
 * an integer flag, and serves both the range check and the "name=wert" setter from it.
 * pruefeVdiGenParameter walks the table over a copy and reports the first value that is not
 * finite, is outside its bounds or, for a time lag, is not whole. setzeVdiGenParameter matches the
 * lower-cased name against the table and writes the parsed decimal-comma number through the stored
 * pointer, leaving the range to the check.
 */
#include "vdigenparameter.h"

#include "base/numformat.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace frigano {

namespace {

// One parameter as the command line and the range check see it.
struct Eintrag
{
    QString name;
    double *wert;
    double min;
    double max;
    const char *bedeutung;
    bool ganz = false;
};

// The pointers point into p, so the list is only usable while p lives. The entry order decides
// which fault is reported first. Months give linke1..linke12, and construction classes give
// daempfungN and verzoegerungN side by side.
std::vector<Eintrag> eintraege(VdiGenParameter &p)
{
    std::vector<Eintrag> e;
    auto neu = [&e](const QString &name, double &wert, double min, double max, const char *text) {
        e.push_back({name, &wert, min, max, text});
    };
    neu(QStringLiteral("breite"), p.Breite, 0.0, 66.0, "geografische Breite in Grad Nord");
    for (size_t m = 0; m < p.Linke.size(); ++m) {
        neu(QStringLiteral("linke%1").arg(m + 1), p.Linke[m], 1.0, 8.0, "Linke-Trübung");
    }
    neu(QStringLiteral("bodenreflexion"), p.Bodenreflexion, 0.0, 1.0, "Reflexionsgrad des Bodens");
    neu(QStringLiteral("brechzahl"), p.Brechzahl, 1.3, 2.0, "Brechzahl des Glases");
    neu(QStringLiteral("extinktion"), p.Extinktion, 0.0, 100.0, "Extinktion des Glases in 1/m");
    neu(QStringLiteral("scheibendicke"), p.Scheibendicke, 0.001, 0.02, "Scheibendicke in m");
    neu(QStringLiteral("alphaaussen"), p.AlphaAussen, 5.0, 100.0, "Wärmeübergang außen in W/m²K");
    neu(QStringLiteral("raumtemperatur"), p.Raumtemperatur, 10.0, 35.0, "Raumtemperatur in °C");
    neu(QStringLiteral("bezugsmittel"), p.Bezugsmittel, -20.0, 45.0, "Mittel des Bezugstags in °C");
    neu(QStringLiteral("bezugsamplitude"),
        p.Bezugsamplitude,
        0.0,
        20.0,
        "Amplitude des Bezugstags in K");
    neu(QStringLiteral("absorptionwand"), p.AbsorptionWand, 0.0, 1.0, "Absorptionsgrad Wand");
    neu(QStringLiteral("absorptiondach"), p.AbsorptionDach, 0.0, 1.0, "Absorptionsgrad Dach");
    neu(QStringLiteral("emissionwand"), p.EmissionWand, 0.0, 1.0, "Emissionsgrad Wand");
    neu(QStringLiteral("emissiondach"), p.EmissionDach, 0.0, 1.0, "Emissionsgrad Dach");
    neu(QStringLiteral("farbaenderung"), p.Farbaenderung, 0.0, 1.0, "Änderung der Absorption");
    for (size_t k = 0; k < p.Daempfung.size(); ++k) {
        neu(QStringLiteral("daempfung%1").arg(k + 1), p.Daempfung[k], 0.0, 1.0, "Dämpfungsfaktor");
        neu(QStringLiteral("verzoegerung%1").arg(k + 1),
            p.Verzoegerung[k],
            0.0,
            23.0,
            "Phasenverschiebung in h");
        // Flags only the verzoegerung entry just added as whole-numbered; the daempfung entry
        // before it stays fractional.
        e.back().ganz = true;
    }
    neu(QStringLiteral("sofortanteil"), p.SofortAnteil, 0.0, 1.0, "sofort wirksamer Anteil");
    neu(QStringLiteral("konvektivfenster"), p.KonvektivFenster, 0.0, 1.0, "konvektiver Anteil");
    neu(QStringLiteral("jahresgangmittel"),
        p.JahresgangMittel,
        0.0,
        40.0,
        "Abfall Juli bis Januar in K");
    neu(QStringLiteral("jahresgangamplitude"),
        p.JahresgangAmplitude,
        0.0,
        6.0,
        "Abfall Juli bis Januar in K");
    return e;
}

bool istGanz(double v)
{
    // For 3.0 this gives 3 - 3 = 0, true; for 3.5 it gives 3 - 3.5 = -0.5, false.
    return std::trunc(v) - v == 0.0;
}

QString zahl(double v)
{
    return myFloatToStr(-6, false, false, v);
}

} // namespace

QString pruefeVdiGenParameter(const VdiGenParameter &p)
{
    // eintraege needs a non-const object to hand out writable pointers, so the check reads through
    // a copy and leaves p untouched.
    VdiGenParameter kopie = p;
    for (const Eintrag &e : eintraege(kopie)) {
        const double v = *e.wert;
        const bool ganzOk = !e.ganz || istGanz(v);
        // isfinite comes first because every comparison with NaN is false, so a NaN would
        // otherwise pass the bounds.
        if (!std::isfinite(v) || v < e.min || v > e.max || !ganzOk) {
            return QStringLiteral("%1 = %2 liegt nicht in %3 bis %4%5 (%6)")
                    .arg(e.name, zahl(v), zahl(e.min), zahl(e.max))
                    .arg(e.ganz ? QStringLiteral(", ganzzahlig") : QString())
                    .arg(QString::fromUtf8(e.bedeutung));
        }
    }
    return QString();
}

bool setzeVdiGenParameter(VdiGenParameter &p, const QString &Zuweisung, QString &Fehler)
{
    // Allows an optional minus, digits and at most one comma fraction: "50,5" and "-3" match,
    // while "50.5", "5e2", ",5" and "+1" do not.
    static const QRegularExpression zahlText(QStringLiteral("^-?\\d+(,\\d+)?$"));
    const qsizetype gleich = Zuweisung.indexOf(u'=');
    // Without '=' gleich is -1 and left(-1) returns the whole string, so the whole text becomes
    // the name and the value is empty, which a known name then rejects as no number.
    const QString name = Zuweisung.left(gleich).trimmed().toLower();
    const QString text = gleich < 0 ? QString() : Zuweisung.mid(gleich + 1).trimmed();
    for (const Eintrag &e : eintraege(p)) {
        if (e.name != name) {
            continue;
        }
        if (!zahlText.match(text).hasMatch()) {
            Fehler = QStringLiteral("%1: \"%2\" ist keine Zahl (Dezimalkomma)").arg(name, text);
            return false;
        }
        *e.wert = myStrToFloat(text, false, QStringLiteral(","));
        return true;
    }
    // Also reached for an empty name, since no entry is named "".
    Fehler = QStringLiteral("unbekannter Parameter \"%1\"").arg(name);
    return false;
}

} // namespace frigano
