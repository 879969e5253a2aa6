#pragma once

#include "controls/calendar/logic/staedtetabelle.h"

#include "controls/core/myform.h"

#include "base/clock.h"

namespace frigano {

class TEdit2;
class TMyComboBox;
class TMyPanel;

// "Mond- und Sonnendaten": facts of the date in `datum`, and the sun's and the moon's rise,
// set and transit for the city chosen in `city` (the built-in city table).
class TMondform : public TMyForm
{
    Q_OBJECT
public:
    explicit TMondform(QWidget *Owner = nullptr);

    TEdit2 *datum = nullptr;
    TMyComboBox *city = nullptr;
    TEdit2 *laengetxt = nullptr, *breitetxt = nullptr, *Uhrzeit = nullptr, *bisheute = nullptr;
    TEdit2 *wochentag = nullptr, *tageimjahr = nullptr, *xteTag = nullptr, *jahresende = nullptr,
           *jahreszeit = nullptr, *restzeit = nullptr, *sterntxt = nullptr;
    TMyPanel *sonne = nullptr, *mond = nullptr;
    TEdit2 *sonnenauf = nullptr, *sonnenunter = nullptr, *sonnenmax = nullptr,
           *tageslaenge = nullptr, *sonnenkm = nullptr;
    TEdit2 *mondauf = nullptr, *mondunter = nullptr, *mondmax = nullptr, *mondalter = nullptr,
           *mondphase = nullptr, *mondkm = nullptr;

    // On a change of city or date: selects the remembered city while none is selected,
    // else remembers it, shows its coordinates and computes.
    void cityChangeHier();
    void Berechnen();
    // A click on the form's background: the focus report (ShowFocusedControl).
    void FormClick();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QList<tStadt> m_staedte;
    bool m_imWechsel = false;
    bool m_grundGedrueckt = false;
};

// Opens the form for Datum, owned by Owner, modally.
void MondformZeigen(QWidget *Owner, TDateTime Datum);

} // namespace frigano
