#pragma once

#include "dialogregeln.h"

#include "controls/core/myform.h"

namespace frigano {

class TEdit2;
class Tmybtn;
class TMyComboBox;
class TMyGroupBox;

// "Formular-Einstellungen": the form template, the paper form of the current printer (or
// "Benutzerdefiniert" with width and height), the orientation and the margins of the first
// and the following pages. With a template in use the page is the template's and only the
// template can be changed.
class TDruck_Seitenformat : public TMyForm
{
    Q_OBJECT
public:
    TDruck_Seitenformat(TTool_Layout &Arbeit,
                        TTool_Layout &Vorlage,
                        int Vorlagennummer,
                        const QString &Vorlagentext,
                        QWidget *Owner = nullptr);

    // The template button's work on the chosen file (VorlageLaden in the working folder).
    void VorlageWaehlen(const QString &Datei);
    // Stores template, margins and page size into the edited layout.
    void Speichern();
    int Vorlagennummer() const { return m_nummer; }

    TEdit2 *Edit21 = nullptr;
    TEdit2 *vorlagetxt = nullptr;
    TMyComboBox *formatbox = nullptr;
    TEdit2 *pagewidth = nullptr;
    TEdit2 *pageheight = nullptr;
    TMyComboBox *Orientationbox = nullptr;
    TMyGroupBox *textgroup0 = nullptr;
    TMyGroupBox *textgroup1 = nullptr;
    TEdit2 *border0top = nullptr;
    TEdit2 *border0left = nullptr;
    TEdit2 *border0right = nullptr;
    TEdit2 *border0bottom = nullptr;
    TEdit2 *border1top = nullptr;
    TEdit2 *border1left = nullptr;
    TEdit2 *border1bottom = nullptr;
    Tmybtn *copybtn = nullptr;

private:
    void felderZeigen(const SeitenFelder &Felder);
    SeitenFelder felder() const;
    void papierListe();
    void freigeben();
    void papierGewaehlt();

    TTool_Layout &m_arbeit;
    TTool_Layout &m_vorlage;
    int m_nummer = 0;
    QList<PapierForm> m_formen;
    bool m_fuellen = false;
};

// Runs the page format dialog; on OK the edited layout holds the entry and Vorlagennummer
// and Vorlagendatei the template's number and file name. True on OK.
bool SeitenformatDialog(QWidget *Owner,
                        TTool_Layout &Arbeit,
                        TTool_Layout &Vorlage,
                        int &Vorlagennummer,
                        QString &Vorlagendatei);

} // namespace frigano
