#pragma once

#include "app/dialogs/gvform.h"
#include "app/logic/kuehlsteuerung.h"
#include "app/mainwindow/flaechenpanel.h"
#include "app/mainwindow/kuehlform.h"
#include "app/mainwindow/lastlisten.h"
#include "app/mainwindow/raumeditor.h"
#include "app/pages/framefenster.h"
#include "app/startblock.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/myradiobutton.h"
#include "controls/choice/myradiogroup.h"
#include "controls/dialogs/inputdlg.h"
#include "controls/dialogs/waitmessages.h"
#include "controls/edit/edit2.h"
#include "controls/dialogs/wartenform.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"
#include "controls/menus/mymainmenu.h"
#include "controls/menus/mymenuitem.h"

#include "print/vorschau/druckform.h"
#include "print/vorschau/pdfdateidrucker.h"
#include "support/dateidialoge.h"
#include "support/uitest.h"

#include "base/inifile2.h"
#include "base/uiservices.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace frigano::test {

// The program started in process in a fresh working folder, its main window shown
// offscreen and driven with real mouse clicks and keys; modal forms and popups are answered
// through answerNextModal, message boxes through `ui`, program and web starts and mails
// are recorded; the wait window shows but processes no events. Each test starts the program once (starten) and may stop and start it again.
class FriganoFenster : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        setLauncher(&launcher);
        setMailHandoff(&mails);
        // The wait window processes nothing: the modal answers wait for the real modal.
        setWaitMessageHandler([](UserInput) {});
    }
    void TearDown() override
    {
        lauf.reset();
        setWaitMessageHandler({});
        FreeWartenForm();
        setLauncher(nullptr);
        setMailHandoff(nullptr);
        UiTest::TearDown();
    }

    // The start block in the working folder, then the main window shown as the loop would.
    void starten()
    {
        lauf = std::make_unique<Testlauf>(ordner.path(),
                                          std::make_unique<PdfDateiDrucker>(
                                                  pfad(QStringLiteral("drucker.pdf"))));
        fenster().show();
        QApplication::processEvents();
    }
    // Closes the main window as its close box does; true when it closed.
    bool schliessen()
    {
        fenster().close();
        QApplication::processEvents();
        return !fenster().isVisible();
    }

    TKuehlForm &fenster() const { return lauf->Hauptfenster(); }
    KuehlSteuerung &steuerung() const { return fenster().Steuerung(); }
    RaumEditor &editor() const { return fenster().Raumeditor(); }
    const RaumEditorTeile &teile() const { return editor().Teile(); }
    const FlaechenPanelTeile &flaechen() const { return editor().Flaechen().Teile(); }
    Projektdaten &daten() const { return fenster().Daten(); }
    ListViewCore &baum() const { return fenster().Teile().tree->Core(); }
    QString pfad(const QString &Name) const { return ordner.filePath(Name); }
    QByteArray bytes(const QString &Name) const
    {
        QFile f(pfad(Name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The lines of a file of the working folder as the ini store reads it (packed or plain).
    QStringList zeilen(const QString &Name) const
    {
        TIniFile2 ini(pfad(Name));
        return ini.Lines();
    }
    // The program ini's lines (it is written packed).
    QStringList programmIni() const { return zeilen(QStringLiteral("FRIGANO.ini")); }

    // The row with that caption; fails when there is none.
    tmylistitem *zeile(const QString &Caption) const
    {
        tmylistitem *z = baum().FindItem(Caption, 0, nullptr, true, 0);
        EXPECT_NE(z, nullptr) << Caption.toStdString();
        return z;
    }
    // A left click on the row's caption in the tree.
    void klickeZeile(const QString &Caption)
    {
        const tmylistitem *z = zeile(Caption);
        ASSERT_NE(z, nullptr);
        const QPoint oben = z->GetPosition();
        QTest::mouseClick(fenster().Teile().tree,
                          Qt::LeftButton,
                          Qt::NoModifier,
                          oben + QPoint(48, baum().LineHeight() / 2));
    }
    // Types Text into a field as the user does: focus, select all, keys.
    void tippe(TEdit2 *Feld, const QString &Text)
    {
        Feld->setFocus();
        Feld->SelectAll();
        QTest::keyClicks(Feld, Text);
        QApplication::processEvents();
    }
    // The window-type page's glazing dialog opened by the glass share's button, its
    // construction Bauart chosen and the dialog left with OK.
    void glasdialog(TFrame_Fenster &Seite, int Bauart)
    {
        answerNextModal({test::inspect([Bauart](QWidget *modal) {
                             auto *form = qobject_cast<TgvForm *>(modal);
                             ASSERT_NE(form, nullptr);
                             QTest::mouseClick(form->Teile().bauartgroup->Buttons().at(Bauart),
                                               Qt::LeftButton);
                         }),
                         test::clickOn(QStringLiteral("okbtn"))});
        QTest::mouseClick(Seite.gVtxt->Button(), Qt::LeftButton);
        QApplication::processEvents();
    }
    // A report button: the report's lines as the preview showed them (closed with Esc).
    QStringList berichtZeilen(Tmybtn *Knopf)
    {
        TDruck &druck = *fenster().Anwendung().Druck();
        QStringList zeilen;
        answerNextModal({inspect([&](QWidget *) { zeilen = druck.Dokument().Zeilen(); }),
                         pressKey(Qt::Key_Escape)});
        QTest::mouseClick(Knopf, Qt::LeftButton);
        QApplication::processEvents();
        return zeilen;
    }
    // Opens a menu of the menu bar with a click; script answers the popup.
    void klickeMenu(TmyMenuItem *Menu, QList<ModalStep> Script)
    {
        answerNextModal(std::move(Script));
        QMenuBar *leiste = fenster().Teile().MainMenu1;
        QTest::mouseClick(leiste,
                          Qt::LeftButton,
                          Qt::NoModifier,
                          leiste->actionGeometry(Menu).center());
        QApplication::processEvents();
    }

    // The dialogs of the room editor that open over the main window, each with the command
    // that opens it: a message and an input box, the pick list of window types, and with
    // Gross the load and glazing dialogs, which need a screen larger than the test's.
    QList<QPair<const char *, std::function<void()>>> dialogeUeberDemFenster(bool Gross)
    {
        QList<QPair<const char *, std::function<void()>>> laeufe = {
                {"Meldung", [] { ShowInfo(QStringLiteral("Daten wurden erfolgreich kopiert.")); }},
                {"Eingabe",
                 [] {
                     QString text;
                     InputDlgText(QStringLiteral("Zuluftvolumenstrom ermitteln"),
                                  QStringLiteral("Zuluft-Temperatur [°C]:"),
                                  text);
                 }},
                {"Fenstertyp wählen", [this] { flaechen().fenstertypbtn->Click(nullptr); }},
                {"I-Träger", [this] { flaechen().TRbutton->Click(nullptr); }},
        };
        if (Gross) {
            laeufe.append({"Maschinen",
                           [this] { teile().Lastlisten->Hinzufuegen(LastListe::Maschinen); }});
            laeufe.append({"Verglasung", [this] { fenster().Fensterseite().gVtxtButtonClick(); }});
        }
        return laeufe;
    }
    // Opens each dialog twice (a form made once is placed again at its next show), Pruefen
    // looks at it, then it is closed.
    void jedenZweimal(const QList<QPair<const char *, std::function<void()>>> &Laeufe,
                      const std::function<void(QWidget *)> &Pruefen)
    {
        for (int mal = 0; mal < 2; ++mal) {
            for (const auto &[name, oeffnen] : Laeufe) {
                SCOPED_TRACE(name);
                bool gesehen = false;
                answerNextModal({inspect([&](QWidget *modal) {
                    Pruefen(modal);
                    gesehen = true;
                    closeModal(modal);
                })});
                oeffnen();
                QApplication::processEvents();
                EXPECT_TRUE(gesehen);
            }
        }
    }

    QTemporaryDir ordner;
    RecordingLauncher launcher;
    RecordingMailHandoff mails;
    // The open and save dialogs answer from dialoge.answers.
    PresetFileDialogs dialoge;
    std::unique_ptr<Testlauf> lauf;
};

// A click on an item of the shown popup menu.
inline ModalStep waehlePunkt(TmyMenuItem *Punkt)
{
    return {QStringLiteral("menu item ") + Punkt->Caption(), [Punkt](QWidget *modal) {
                auto *menu = qobject_cast<QMenu *>(modal);
                ASSERT_NE(menu, nullptr);
                QTest::mouseClick(menu,
                                  Qt::LeftButton,
                                  Qt::NoModifier,
                                  menu->actionGeometry(Punkt).center());
            }};
}

} // namespace frigano::test
