#include "friganofenster.h"

#include "app/dialogs/einstellungform.h"
#include "app/dialogs/raumdialoge.h"
#include "app/mainwindow/lastlisten.h"

#include "app/dialogs/screenshotform.h"
#include "app/logic/fensterbild.h"
#include "app/logic/kwertrechnung.h"
#include "app/pages/framefenster.h"
#include "app/pages/frameprojekt.h"
#include "app/pages/kwertform.h"

#include "controls/calendar/kalenderform.h"
#include "controls/calendar/mondform.h"
#include "controls/dialogs/dialoguiservices.h"
#include "controls/dialogs/dirdialog.h"
#include "controls/dialogs/filedialogs.h"
#include "controls/dialogs/inputdlg.h"
#include "controls/dialogs/listform.h"
#include "controls/dialogs/messagedlg.h"
#include "controls/dialogs/messageerror.h"
#include "controls/dialogs/vorschlagmailen.h"
#include "controls/core/myform.h"
#include "controls/core/plainimage.h"
#include "controls/edit/editmemo.h"
#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistview.h"
#include "controls/tools/farbdialog.h"
#include "controls/tools/farbebild.h"
#include "controls/tools/fontdialog.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "support/beschriftungen.h"
#include "support/warten.h"

#include "print/layout/layout.h"
#include "print/layout/schriftstil.h"
#include "print/layout/zone.h"
#include "print/layouteditor/bereichform.h"
#include "print/layouteditor/layouteditor.h"
#include "print/layouteditor/positionsform.h"
#include "print/layouteditor/rasterform.h"
#include "print/layouteditor/seitenformat.h"
#include "print/layouteditor/stilvorlagenform.h"
#include "print/layouteditor/texteditform.h"

#include "draw/screen.h"

#include "base/clock.h"
#include "base/uiservices.h"

#include <QAbstractProxyModel>
#include <QDate>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QLabel>
#include <QPushButton>
#include <QHeaderView>
#include <QTreeView>

namespace frigano {
namespace {

using FensterregelnTest = test::FriganoFenster;

// The captions of Qt's open dialog, buttons and labels.
QStringList dialogTexte(QWidget *Dialog)
{
    QStringList texte;
    for (const QPushButton *b : Dialog->findChildren<QPushButton *>()) {
        if (!b->isHidden() && !b->text().isEmpty()) {
            texte << b->text();
        }
    }
    for (const QLabel *l : Dialog->findChildren<QLabel *>()) {
        if (!l->isHidden() && !l->text().isEmpty()) {
            texte << l->text();
        }
    }
    return texte;
}

// The cells of a file's row in Qt's file dialog as its list shows them, once it has read them:
// size and time.
QStringList dateiZellen(QFileDialog *Dialog, const QString &Pfad)
{
    const auto *dateien = Dialog->findChild<QFileSystemModel *>();
    const auto *liste = Dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!dateien || !liste) {
        ADD_FAILURE() << "keine Dateiliste";
        return {};
    }
    QStringList zellen;
    const auto lesen = [&] {
        const QModelIndex quelle = dateien->index(Pfad);
        const QModelIndex zeile = Dialog->proxyModel() ? Dialog->proxyModel()->mapFromSource(quelle)
                                                       : quelle;
        zellen = {liste->model()->data(zeile.siblingAtColumn(1)).toString(),
                  liste->model()->data(zeile.siblingAtColumn(3)).toString()};
        return quelle.isValid() && dateien->size(quelle) > 0 && !zellen.contains(QString());
    };
    EXPECT_TRUE(QTest::qWaitFor(lesen, test::kWarteMs)) << zellen.join(u'|').toStdString();
    // The time is shown whole, not cut short by its column.
    if (zellen.size() == 2) {
        EXPECT_GE(liste->header()->sectionSize(3),
                  liste->fontMetrics().horizontalAdvance(zellen.at(1)));
    }
    return zellen;
}

TEST_F(FensterregelnTest, QtsOpenDialogSpeaksGerman)
{
    starten();
    // A project of 8,520 bytes, last written on 15 Dec 2026 at 21:49:38.
    const QString datei = pfad(QStringLiteral("gross.frg"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8520, 'x'));
        ASSERT_TRUE(f.flush());
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 12, 15), QTime(21, 49, 38)),
                                  QFileDevice::FileModificationTime));
    }
    // Qt's own dialog instead of the preset answers.
    setDateiDialogLauf({});
    QStringList texte;
    QStringList zellen;
    answerNextModal({test::inspect([&](QWidget *modal) {
                         auto *dialog = qobject_cast<QFileDialog *>(modal);
                         ASSERT_NE(dialog, nullptr);
                         texte = dialogTexte(modal);
                         zellen = dateiZellen(dialog, datei);
                         test::saveShot(modal, QStringLiteral("dateidialog_laden"));
                     }),
                     test::pressKey(Qt::Key_Escape)});
    fenster().Teile().Laden1->Click();
    QApplication::processEvents();

    const QString alle = texte.join(u'|');
    for (const char *deutsch :
         {"&Öffnen", "Abbrechen", "Suchen in:", "Datei&name:", "Dateien des Typs:"}) {
        EXPECT_TRUE(texte.contains(QString::fromUtf8(deutsch)))
                << deutsch << " in " << alle.toStdString();
    }
    for (const char *englisch :
         {"Open", "&Open", "Cancel", "Look in:", "File &name:", "Files of type:"}) {
        EXPECT_FALSE(texte.contains(QLatin1String(englisch))) << englisch;
    }
    // Its list: sizes and times in German whatever the system's locale.
    EXPECT_EQ(zellen, QStringList({QStringLiteral("8,32 KiB"), QStringLiteral("15.12.2026 21:49")}));
    // File types come from the default locale.
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 15), QStringLiteral("d MMM")), u"15 Dez.");
    EXPECT_NE(QMimeDatabase().mimeTypeForName(QStringLiteral("application/octet-stream")).comment(),
              u"unknown");
}

// The frame's centre of Dialog lies over the frame's centre of Fenster (1 pixel for odd sizes).
void mittigUeber(const QWidget *Dialog, const QWidget *Fenster)
{
    const QPoint d = Dialog->frameGeometry().center() - Fenster->frameGeometry().center();
    EXPECT_LE(std::abs(d.x()), 1) << Dialog->objectName().toStdString();
    EXPECT_LE(std::abs(d.y()), 1) << Dialog->objectName().toStdString();
}

TEST_F(FensterregelnTest, DialogsOpenCentredOverTheMainWindow)
{
    starten();
    // Not centred on the (800 x 600) screen, so that a screen-centred dialog shows.
    fenster().setGeometry(0, 0, 800, 500);
    QApplication::processEvents();

    // The settings dialog without a stored place.
    answerNextModal({test::inspect([this](QWidget *modal) { mittigUeber(modal, &fenster()); }),
                     test::pressKey(Qt::Key_Escape)});
    fenster().Teile().Einstellungen1->Click();
    QApplication::processEvents();

    klickeZeile(QStringLiteral("Zeichensaal"));
    answerNextModal({test::inspect([this](QWidget *modal) {
                         EXPECT_EQ(modal, &lauf->Formen().RaumDrehenForm());
                         mittigUeber(modal, &fenster());
                         test::saveShot(modal, QStringLiteral("raumdrehen"));
                     }),
                     test::pressKey(Qt::Key_Escape)});
    QTest::mouseClick(fenster().Teile().Drehenbtn, Qt::LeftButton);
    QApplication::processEvents();

    // After the main window moved, again over it.
    fenster().setGeometry(0, 60, 800, 500);
    QApplication::processEvents();
    answerNextModal({test::inspect([this](QWidget *modal) { mittigUeber(modal, &fenster()); }),
                     test::pressKey(Qt::Key_Escape)});
    QTest::mouseClick(fenster().Teile().Drehenbtn, Qt::LeftButton);
    QApplication::processEvents();
}

// The message and input boxes and the pick lists, whose code placed them on the screen's
// centre: over the main window, also at their second show. (The test screen is hardly larger
// than the main window; the dialogs made once are tried on a larger one, test_fenstersystem.)
TEST_F(FensterregelnTest, RunTimeDialogsOpenCentredOverTheMainWindow)
{
    starten();
    fenster().setGeometry(0, 0, 800, 500);
    klickeZeile(QStringLiteral("Zeichensaal"));
    QApplication::processEvents();
    setUiServices(&dialogUiServices());
    jedenZweimal(dialogeUeberDemFenster(false),
                 [this](QWidget *modal) { mittigUeber(modal, &fenster()); });
    setUiServices(&ui);
}

TEST_F(FensterregelnTest, SettingsDialogOpensAtItsStoredPlace)
{
    QFile ini(pfad(QStringLiteral("FRIGANO.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[FensterKuehl_Einstellungform]\r\nVonOben=33\r\nLinks=44\r\n");
    ini.close();
    starten();
    QPoint ort;
    answerNextModal({test::inspect([&ort](QWidget *modal) { ort = modal->pos(); }),
                     test::pressKey(Qt::Key_Escape)});
    fenster().Teile().Einstellungen1->Click();
    QApplication::processEvents();
    EXPECT_EQ(ort, QPoint(44, 33));
}

TEST_F(FensterregelnTest, MainWindowPlacementAndMaximisedStateSurviveARestart)
{
    starten();
    fenster().setGeometry(0, 30, 800, 500);
    QApplication::processEvents();
    const QRect normal = fenster().geometry();
    ASSERT_TRUE(schliessen());
    lauf.reset();

    starten();
    EXPECT_EQ(fenster().geometry(), normal);
    EXPECT_FALSE(fenster().isMaximized());
    fenster().showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(schliessen());
    lauf.reset();

    starten();
    EXPECT_TRUE(fenster().isMaximized());
    // Its normal place is kept for the way back (the frame may move it by its width).
    EXPECT_EQ(fenster().normalGeometry().size(), normal.size());
    EXPECT_EQ(fenster().normalGeometry().top(), normal.top());
    fenster().showNormal();
    QApplication::processEvents();
    ASSERT_TRUE(schliessen());
    lauf.reset();

    starten();
    EXPECT_FALSE(fenster().isMaximized());
}

// The texts of the pages' own drawings on Form that do not read whole: the temperatures
// of the U-value page's wall over each other or over its frame, and any text of either
// drawing that the sheet around it cuts.
QStringList zeichnungsTexte(QWidget *Form)
{
    QStringList funde;
    const QString formName = Form->objectName();
    for (const Tkuehl_kWertform *seite : Form->findChildren<Tkuehl_kWertform *>()) {
        if (!seite->im->isVisibleTo(Form)) {
            continue;
        }
        const TCanvasOri mass;
        const KwertSchrift schrift = KwertSchriftVon(mass);
        const QString wer = formName + QStringLiteral("/im ");
        for (const QString &konflikt : KwertTexteKonflikte(seite->Zeichnung(), schrift)) {
            funde << wer + konflikt;
        }
        for (const KwertZeichnung::Text &t : seite->Zeichnung().Texte) {
            const QString wo = test::ausserhalbDerSicht(seite->im,
                                                        Form,
                                                        KwertTextFlaeche(t, schrift));
            if (!wo.isEmpty()) {
                funde << wer + u'"' + t.Inhalt + QStringLiteral("\": ") + wo;
            }
        }
    }
    for (const TFrame_Fenster *seite : Form->findChildren<TFrame_Fenster *>()) {
        const PlainImage *bild = seite->Image;
        if (!bild->isVisibleTo(Form)) {
            continue;
        }
        for (const FensterbildWort &t : kFensterbildWorte) {
            const QString wo = test::ausserhalbDerSicht(bild, Form, FensterbildWortFlaeche(t));
            if (!wo.isEmpty()) {
                funde << formName + QStringLiteral("/Image \"") + QString::fromLatin1(t.Text)
                                 + QStringLiteral("\": ") + wo;
            }
        }
    }
    return funde;
}

// Columns of free texts that a list shortens as any list does, not texts of the program:
// the catalogue's descriptions the user typed (the column that takes the width the others
// leave) and the font dialog's names of the fonts installed.
const QStringList kFreieSpalten = {QStringLiteral("view/Beschreibung"),
                                   QStringLiteral("view/Schriftart")};

// The captions, list cells and drawing texts on Form that do not fit.
QStringList nichtPassend(QWidget *Form)
{
    return test::abgeschnitteneBeschriftungen(Form) + test::gekuerzteZellen(Form, kFreieSpalten)
           + zeichnungsTexte(Form);
}

// The captions that do not fit on Form, with every sheet of its page controls shown in turn
// (a sheet not shown is not laid out), also a sheet whose tab another state shows (the room
// editor's sheets of the other method). The sheets shown before come back.
QStringList seitenweise(QWidget *Form)
{
    QStringList funde = nichtPassend(Form);
    const QList<TmyPageControl *> seiten = Form->findChildren<TmyPageControl *>();
    QList<QPair<TmyPageControl *, TmyTabSheet *>> vorher;
    for (TmyPageControl *p : seiten) {
        vorher.append({p, p->ActivePage()});
    }
    for (TmyPageControl *p : seiten) {
        for (int i = 0; i < p->PageCount(); ++i) {
            TmyTabSheet *blatt = p->Pages(i);
            // The sheets around it shown too.
            for (QWidget *w = blatt; w && w != Form; w = w->parentWidget()) {
                if (auto *s = qobject_cast<TmyTabSheet *>(w); s && s->PageControl()) {
                    s->PageControl()->SetActivePage(s);
                }
            }
            QApplication::processEvents();
            funde << nichtPassend(Form);
        }
    }
    for (const auto &[p, blatt] : vorher) {
        p->SetActivePage(blatt);
    }
    funde.removeDuplicates();
    return funde;
}

TEST_F(FensterregelnTest, EveryCaptionFitsItsControl)
{
    starten();
    // The main window at its first size (no stored place, on a screen larger than the test's
    // 800 x 600), with a room in the editor and a window type in the window page's editor.
    fenster().resize(943, 640);
    klickeZeile(QStringLiteral("Zeichensaal"));
    // The pages that their sheets' first show builds, built, so that their own sheets count.
    fenster().KWertseite();
    TFrame_Fenster &fensterSeite = fenster().Fensterseite();
    fensterSeite.view->Core().SetItemIndex(0);
    fensterSeite.kEdit();
    QApplication::processEvents();
    QStringList funde;
    for (QWidget *form : lauf->Formen().Formen()) {
        // A form lays itself out when shown: each one as a command shows it (not modal here).
        // The test screen is 800 x 600: a form cut to it gets its own size back, as on a
        // screen large enough for it.
        const bool versteckt = !form->isVisible();
        if (versteckt) {
            const QSize entwurf = form->size();
            form->show();
            QApplication::processEvents();
            // One that fills the screen gets a screen of 1024 x 768.
            QSize groesse = entwurf;
            if (form->frameGeometry().width() >= form->screen()->availableGeometry().width()) {
                groesse = QSize(1024, 768);
            }
            if (form->size() != groesse && !form->isMaximized()) {
                form->resize(groesse);
                QApplication::processEvents();
            }
        }
        funde << seitenweise(form);
        if (versteckt) {
            form->hide();
            QApplication::processEvents();
        }
    }
    EXPECT_EQ(funde, QStringList()) << funde.join(u'\n').toStdString();
}

// Every number field of the program names itself in its messages: "abc" pasted into one is
// refused with its name in front. The fields whose label stands apart from them name
// themselves too, pasted into with Ctrl+V as the user pastes.
TEST_F(FensterregelnTest, EveryNumberFieldNamesItselfInItsMessages)
{
    starten();
    klickeZeile(QStringLiteral("01 Hobbyraum"));
    // What the first show of a sheet or a dialog builds, built.
    fenster().Projektseite();
    Tkuehl_kWertform &kwerte = fenster().KWertseite();
    fenster().Fensterseite();
    editor().Teile();
    for (QWidget *form : lauf->Formen().Formen()) {
        if (const auto *f = qobject_cast<const TMyForm *>(form)) {
            f->Aufbauen();
        }
    }
    const QString ungueltig = QStringLiteral(": Zahl ist ungültig.");
    QStringList ohneNamen;
    for (QWidget *form : lauf->Formen().Formen()) {
        for (TEdit2 *feld : form->findChildren<TEdit2 *>()) {
            if (feld->Na_typ() != na_zahl || feld->ReadOnly()) {
                continue;
            }
            ui.requests.clear();
            feld->InsertText(QStringLiteral("abc"));
            const QStringList gesagt = ui.texts();
            if (gesagt.size() != 1 || !gesagt.first().endsWith(ungueltig)) {
                ohneNamen << form->objectName() + u'/' + feld->objectName() + QStringLiteral(": ")
                                     + gesagt.join(QStringLiteral(" | "));
            }
        }
    }
    EXPECT_EQ(ohneNamen, QStringList()) << ohneNamen.join(u'\n').toStdString();

    const TFrame_Projekt &projekt = fenster().Projektseite();
    const struct
    {
        TEdit2 *feld;
        const char *meldung;
    } faelle[] = {
            {kwerte.ratxt, "Ra [m²K/W]: Zahl ist ungültig."},
            {kwerte.ritxt, "Ri [m²K/W]: Zahl ist ungültig."},
            {teile().tnormitxt, "Norminnentemperatur: Zahl ist ungültig."},
            {projekt.tNormAtxt, "Außentemperatur: Zahl ist ungültig."},
            {projekt.lamtxt, "Wärmeleitfähigkeit des Erdreichs: Zahl ist ungültig."},
    };
    ClipboardSetTextW(QStringLiteral("abc"));
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.feld->objectName().toStdString());
        ASSERT_TRUE(f.feld->isEnabled());
        const QString vorher = f.feld->RawText();
        ui.requests.clear();
        f.feld->setFocus();
        QTest::keyClick(f.feld, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(ui.texts(), QStringList{QString::fromUtf8(f.meldung)});
        EXPECT_EQ(f.feld->RawText(), vorher);
    }
}

// The size a window has when it is first shown, before it is placed on the screen.
class ErsteGroesse : public QObject
{
public:
    QSize groesse;

protected:
    bool eventFilter(QObject *Objekt, QEvent *Ereignis) override
    {
        auto *w = qobject_cast<QWidget *>(Objekt);
        if (Ereignis->type() == QEvent::Show && w && w->isWindow() && !groesse.isValid()) {
            groesse = w->size();
        }
        return false;
    }
};

// The dialogs a command makes when it runs, each opened as its command opens it.
TEST_F(FensterregelnTest, EveryCaptionOfADialogMadeAtRunTimeFits)
{
    starten();
    fenster().resize(943, 640);
    klickeZeile(QStringLiteral("Zeichensaal"));
    QApplication::processEvents();
    // The program's own message and input dialogs instead of the scripted answers.
    setUiServices(&dialogUiServices());
    TTool_Layout layout;
    auto zone = std::make_unique<TTool_Print_Zone>();
    zone->height = 100;
    TTool_Print_Zone &bereich = *zone;
    layout.AddZone(std::move(zone));

    const QList<QPair<const char *, std::function<void()>>> laeufe = {
            {"Neuen Raum anlegen", [this] { steuerung().NeuerRaum(); }},
            {"Neue Etage anlegen", [this] { steuerung().NeueEtage(); }},
            {"Raum umbenennen", [this] { steuerung().Umbenennen(); }},
            {"Raum um Kühllast ergänzen",
             [this] {
                 int bauart = 0;
                 double solltemp = 0;
                 lauf->Formen().Addkuehlform().Execute(QStringLiteral("Zeichensaal"),
                                                       bauart,
                                                       solltemp);
             }},
            {"Neue Personen", [this] { teile().Lastlisten->Hinzufuegen(LastListe::Personen); }},
            {"Neue Beleuchtung",
             [this] { teile().Lastlisten->Hinzufuegen(LastListe::Beleuchtung); }},
            {"Neue Stoffe", [this] { teile().Lastlisten->Hinzufuegen(LastListe::Stoffe); }},
            {"Neue Maschinen", [this] { teile().Lastlisten->Hinzufuegen(LastListe::Maschinen); }},
            {"Neue Anlagen", [this] { teile().Lastlisten->Hinzufuegen(LastListe::Anlagen); }},
            {"Frage",
             [] {
                 uiServices().messageDlg(QStringLiteral("Soll der Raum gelöscht werden?"),
                                         mk_Bestaetigen,
                                         mbYesNo);
             }},
            {"Hinweis mit Haken",
             [] {
                 uiServices().showInfoCheckbox(QStringLiteral("Die Datei wurde gespeichert."),
                                               QStringLiteral("Nicht mehr anzeigen"),
                                               bi_none);
             }},
            {"Fehlerbericht",
             [] { uiServices().errorReport(QStringLiteral("Zugriffsverletzung"), QString()); }},
            {"Zuluftvolumenstrom ermitteln",
             [] {
                 QString text;
                 InputDlgText(QStringLiteral("Zuluftvolumenstrom ermitteln"),
                              QStringLiteral("Zuluft-Temperatur [°C]:"),
                              text);
             }},
            {"Energiedurchlaßgrad",
             [] {
                 QString text = QStringLiteral("0,60");
                 InputDlgTyp(QStringLiteral("Energiedurchlaßgrad g nach DIN 4108 bzw. DIN 67507"),
                             QStringLiteral("g  (Umrechnung nach VDI 2078, Gl. 5.16)"),
                             text,
                             na_text,
                             bi_none,
                             1,
                             0);
             }},
            {"Großstädte", [this] { fenster().Projektseite().ortKtxtButtonClick(); }},
            {"Außenlufttemperaturen", [this] { fenster().Projektseite().ortHtxtButtonClick(); }},
            {"Fenstertyp wählen",
             [] {
                 TListForm pick(QStringLiteral("Fenstertyp wählen"),
                                QStringLiteral("Bezeichnung|-k-Wert"),
                                false,
                                false);
                 pick.AddLine(QStringLiteral("Isolierglas|2,8"));
                 pick.Execute();
             }},
            {"Ordner wählen",
             [this] {
                 QString wahl = pfad(QString());
                 VerzeichnisWaehlen(wahl, QStringLiteral("Datenverzeichnis"));
             }},
            {"Text bearbeiten", [] { tEditmemo().Execute(); }},
            {"Kalender",
             [] {
                 tKalender_form kalender;
                 kalender.Datum = Now();
                 kalender.Execute();
             }},
            {"Sonne und Mond", [] { MondformZeigen(nullptr, Now()); }},
            {"Farbe",
             [] {
                 int farbe = 0;
                 FarbeWaehlen(farbe, QStringLiteral("ohne"));
             }},
            {"Farbe aus Bild",
             [] {
                 QImage bild(200, 120, QImage::Format_RGB32);
                 bild.fill(Qt::darkCyan);
                 TFarbeBildForm(bild).ShowModal();
             }},
            {"Schriftart",
             [] {
                 QString schrift = QStringLiteral("Arial");
                 SchriftartWaehlen(schrift);
             }},
            {"Vorschlag mailen", [] { VorschlagMailen(); }},
            {"Screenshot",
             [] {
                 Ttool_screen2jpgForm form;
                 form.ShowModal();
             }},
            {"Layout bearbeiten",
             [] {
                 TLayoutdata daten;
                 LayoutBearbeiten(nullptr, daten, {{{QStringLiteral("raum"), {}}}});
             }},
            {"Seitenformat",
             [&layout] {
                 TTool_Layout vorlage;
                 int nummer = -1;
                 QString datei;
                 SeitenformatDialog(nullptr, layout, vorlage, nummer, datei);
             }},
            {"Raster",
             [] {
                 RasterFelder r{2, true, 5.0, 5.0};
                 RasterDialog(nullptr, r);
             }},
            {"Stilvorlagen",
             [&layout] { StilVorlagenBearbeiten(nullptr, layout.Stile, DefaultFontStyles()); }},
            {"Position",
             [] {
                 PositionsDaten d{fhSchrift, 2100, 2970, true, {200, 251}, {819, 293}};
                 PositionDialog(nullptr, d);
             }},
            {"Bereich", [&layout, &bereich] { BereichDialog(nullptr, layout, bereich); }},
            {"Text",
             [] {
                 QString text = QStringLiteral("Seite");
                 QList<TText_Formel> formeln;
                 TextDialog(nullptr, text, formeln, {QStringLiteral("raum")});
             }},
    };
    QStringList funde;
    // Installed after the modal answers: it sees a show first.
    ErsteGroesse erste;
    qApp->installEventFilter(&erste);
    for (const auto &[name, oeffnen] : laeufe) {
        bool gezeigt = false;
        erste.groesse = QSize();
        answerNextModal({test::inspect([&funde, &gezeigt, &erste](QWidget *modal) {
            gezeigt = true;
            QApplication::processEvents();
            // The test screen is 800 x 600: a dialog cut to it gets its own size back, as on
            // a screen large enough for it.
            const QSize bildschirm = modal->screen()->availableGeometry().size();
            const QSize rahmen = modal->frameGeometry().size();
            if ((rahmen.width() >= bildschirm.width() || rahmen.height() >= bildschirm.height())
                && erste.groesse.isValid()) {
                modal->resize(erste.groesse);
                QApplication::processEvents();
            }
            funde << seitenweise(modal);
            test::closeModal(modal);
        })});
        oeffnen();
        QApplication::processEvents();
        EXPECT_TRUE(gezeigt) << name;
    }
    qApp->removeEventFilter(&erste);
    setUiServices(&ui);
    EXPECT_EQ(funde, QStringList()) << funde.join(u'\n').toStdString();
}

} // namespace
} // namespace frigano
