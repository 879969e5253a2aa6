/*
 * Tests the room dialogs through the running main window: the copy form, which windows stay on
 * top, rotating and mirroring the working room, adding the cooling load to a room, and mailing a
 * screenshot. Each test clicks rows of the tree, queues the answers for the next modal dialog
 * before the call that opens it, and then checks the project data, mostly the working room. A
 * queued answer can inspect the dialog, set values on it and then close it with a click or a key.
 * The fixture starts the program once per test, so every form and the example project's rooms are
 * ready before a test runs.
 */
#include "app/dialogs/raumdialoge.h"
#include "app/dialogs/screenshotform.h"

#include "app/logic/baumzeilen.h"

#include "controls/buttons/btnok.h"
#include "controls/dialogs/dialoguiservices.h"
#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/panels/mylabel.h"
#include "controls/core/plainimage.h"
#include "controls/tools/compass.h"

#include "model/konstanten.h"

#include "draw/bitmap.h"

#include "base/proginfo.h"

#include "../mainwindow/friganofenster.h"

#include <QDir>
#include <QWindow>

namespace frigano::test {
namespace {

class RaumdialogeTest : public FriganoFenster
{
protected:
    // The base setup must run first, and only then is the program started, so each test begins
    // with the example project open and every form built.
    void SetUp() override
    {
        FriganoFenster::SetUp();
        starten();
    }

    // The forms belong to the running program, so each call reaches the same form objects for the
    // whole test.
    Startformen &formen() const { return lauf->Formen(); }
    // Keeps the wall order of the working room, so the rotate test can compare each wall's
    // orientation by its index before and after.
    QStringList orientierungen() const
    {
        QStringList o;
        for (const tWand &w : daten().Arbeitsraum.Waende) {
            o << w.HR;
        }
        return o;
    }
};

TEST_F(RaumdialogeTest, CopyDialogTakesTheSourceFromTheTree)
{
    // The copy form opens without a modal loop, so the test checks whether it is visible rather
    // than queueing an answer for it.
    TKuehl_Kopierform &kopie = formen().Kopierform();
    klickeZeile(QStringLiteral("05 Schlafzimmer"));
    steuerung().DatenKopieren();
    ASSERT_TRUE(kopie.isVisible());
    EXPECT_TRUE(kopie.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(
            kopie.Teile().Label1->Caption().startsWith(QStringLiteral("Ziel: 05 Schlafzimmer")));
    // A heating-only target: only the build-up and the other data.
    EXPECT_TRUE(kopie.Teile().wandchk->isEnabled());
    EXPECT_TRUE(kopie.Teile().sonstchk->isEnabled());
    for (TMyCheckbox *c : {kopie.Teile().perchk,
                           kopie.Teile().belchk,
                           kopie.Teile().stochk,
                           kopie.Teile().maschk,
                           kopie.Teile().Anlagechk}) {
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    }
    // The main window's pages stay disabled while the copy form is open, and they are enabled
    // again once it closes.
    EXPECT_FALSE(fenster().Teile().PageControl1->isEnabled());

    // The target itself: the note and no source; a floor: no source, OK off.
    klickeZeile(QStringLiteral("05 Schlafzimmer"));
    EXPECT_EQ(ui.texts().last(),
              QStringLiteral(
                      "Bitte wählen Sie den Raum aus, von dem Sie die Daten kopieren möchten."));
    EXPECT_EQ(kopie.Teile().vonlabel->Caption(), QStringLiteral("Quelle: -"));
    klickeZeile(QStringLiteral("DIN 4701"));
    EXPECT_EQ(kopie.Teile().vonlabel->Caption(), QStringLiteral("Quelle: -"));
    EXPECT_FALSE(kopie.Teile().bi_ok->Enabled());

    klickeZeile(QStringLiteral("Zeichensaal"));
    EXPECT_TRUE(
            kopie.Teile().vonlabel->Caption().startsWith(QStringLiteral("Quelle: Zeichensaal")));
    // A source alone does not enable OK; at least one part must be checked, here the build-up.
    EXPECT_FALSE(kopie.Teile().bi_ok->Enabled());
    QTest::mouseClick(kopie.Teile().wandchk, Qt::LeftButton);
    EXPECT_TRUE(kopie.Teile().wandchk->Checked());
    ASSERT_TRUE(kopie.Teile().bi_ok->Enabled());
    saveShot(&kopie, QStringLiteral("kopierform"));
    // The tree's menu and Delete key rest while the form is open.
    EXPECT_FALSE(steuerung().MenuZustand().Loeschen);

    // The source's wall count is taken before the copy, so the target can be compared with it
    // afterwards.
    const qsizetype waende = RaumVon(zeile(QStringLiteral("Zeichensaal")))->Waende.size();
    QTest::mouseClick(kopie.Teile().bi_ok, Qt::LeftButton);
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Daten wurden erfolgreich kopiert."));
    EXPECT_FALSE(kopie.isVisible());
    EXPECT_TRUE(fenster().Teile().PageControl1->isEnabled());
    const tRaum *ziel = RaumVon(zeile(QStringLiteral("05 Schlafzimmer")));
    EXPECT_EQ(ziel->Waende.size(), waende);
    // The copy takes the walls but leaves the target's own title in place.
    EXPECT_EQ(ziel->Titel, QStringLiteral("05 Schlafzimmer"));
    // The tree selects the room the editor shows, the target.
    EXPECT_EQ(baum().SelectedItem(), zeile(QStringLiteral("05 Schlafzimmer")));
    // ZeileVon maps the room being edited back to its tree row, and that row must be the selected
    // one.
    EXPECT_EQ(ZeileVon(baum(), daten().Bearbeitet), baum().SelectedItem());
}

// The copy dialog stays on top of the other windows. The program's own messages it asks
// belong to it and stay on top too, above it; a dialog that opens while a window of the
// program stays on top stays on top, and no longer once none does.
TEST_F(RaumdialogeTest, MessagesAndDialogsStayAboveTheWindowsOnTop)
{
    // The real dialog services are used so that actual message boxes open as modals; the recording
    // fake is put back at the end for the fixture.
    setUiServices(&dialogUiServices());
    TKuehl_Kopierform &kopie = formen().Kopierform();
    klickeZeile(QStringLiteral("05 Schlafzimmer"));
    steuerung().DatenKopieren();
    klickeZeile(QStringLiteral("Zeichensaal"));
    QTest::mouseClick(kopie.Teile().wandchk, Qt::LeftButton);
    // The user's click on OK makes the dialog the active window.
    QApplication::setActiveWindow(&kopie);
    int gesehen = 0;
    // This inspects the success message that OK opens: it is owned by the copy form's window and
    // stays on top. Return then closes it.
    answerNextModal({inspect([&](QWidget *modal) {
                         EXPECT_EQ(modal->windowHandle()->transientParent(), kopie.windowHandle());
                         EXPECT_TRUE(modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
                         ++gesehen;
                     }),
                     pressKey(Qt::Key_Return)});
    QTest::mouseClick(kopie.Teile().bi_ok, Qt::LeftButton);
    // Pending events are processed so that the form's hiding after OK has taken effect before it
    // is checked.
    QApplication::processEvents();
    ASSERT_FALSE(kopie.isVisible());

    // The room sketch stays on top: the rotate dialog above it, then not on top without it.
    klickeZeile(QStringLiteral("Zeichensaal"));
    QTest::mouseClick(fenster().Teile().skizzebtn, Qt::LeftButton);
    QApplication::processEvents();
    QApplication::setActiveWindow(&fenster());
    // In the first round the sketch is open, so the rotate dialog must stay on top. The sketch is
    // closed at the end of that round, so in the second round the dialog is no longer on top.
    for (const bool skizze : {true, false}) {
        answerNextModal(
                {inspect([&](QWidget *modal) {
                     EXPECT_EQ(modal, &formen().RaumDrehenForm());
                     EXPECT_EQ(modal->windowHandle()->transientParent(), fenster().windowHandle());
                     EXPECT_EQ(modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint), skizze);
                     ++gesehen;
                 }),
                 pressKey(Qt::Key_Escape)});
        QTest::mouseClick(fenster().Teile().Drehenbtn, Qt::LeftButton);
        QApplication::processEvents();
        fenster().SkizzeSchliessen();
        QApplication::processEvents();
    }
    // Three dialogs are seen: the copy form's success message and one rotate dialog in each of the
    // two rounds.
    EXPECT_EQ(gesehen, 3);
    setUiServices(&ui);
}

TEST_F(RaumdialogeTest, RotateAndMirrorTheWorkingRoom)
{
    klickeZeile(QStringLiteral("Zeichensaal"));
    const QStringList vorher = orientierungen();
    ASSERT_TRUE(vorher.contains(QStringLiteral("S")));
    // Each show of the rotate dialog starts on "Drehen" at angle 0; the compass is set to 2 before
    // OK is clicked.
    answerNextModal({inspect([](QWidget *m) {
                         auto *f = qobject_cast<TRaumDrehenForm *>(m);
                         ASSERT_NE(f, nullptr);
                         EXPECT_TRUE(f->Teile().ra1->Checked());
                         EXPECT_EQ(f->Winkel(), 0);
                         f->Teile().Compass->SetWinkel(2);
                         saveShot(f, QStringLiteral("raumdrehen"));
                     }),
                     clickOn(QStringLiteral("OkBtn"))});
    QTest::mouseClick(fenster().Teile().Drehenbtn, Qt::LeftButton);
    const QStringList gedreht = orientierungen();
    ASSERT_EQ(gedreht.size(), vorher.size());
    const QList<tWand> &waende = daten().Arbeitsraum.Waende;
    // Walls are compared index by index, which is only valid because the wall count was asserted
    // to be unchanged.
    for (qsizetype i = 0; i < vorher.size(); ++i) {
        // Walls, windows and doors turn; "H" and "-" stay, as every other kind does.
        const bool dreht = waende[i].Typ <= WandIT && vorher[i] != QStringLiteral("H")
                           && vorher[i] != QStringLiteral("-");
        // Of the orientations that turn, only S and W are checked; the other turning values are
        // not asserted here.
        if (!dreht) {
            EXPECT_EQ(gedreht[i], vorher[i]) << i;
        } else if (vorher[i] == QStringLiteral("S")) {
            EXPECT_EQ(gedreht[i], QStringLiteral("W")) << i;
        } else if (vorher[i] == QStringLiteral("W")) {
            EXPECT_EQ(gedreht[i], QStringLiteral("N")) << i;
        }
    }
    // Rotating marks the room as changed, which the controller reports.
    EXPECT_TRUE(steuerung().RaumGeaendert());

    // The next show starts with "Drehen" and 0° again; mirroring about N-S turns W into O.
    answerNextModal(
            {inspect([](QWidget *m) {
                 auto *f = qobject_cast<TRaumDrehenForm *>(m);
                 ASSERT_NE(f, nullptr);
                 EXPECT_TRUE(f->Teile().ra1->Checked());
                 EXPECT_EQ(f->Winkel(), 0);
             }),
             clickOn(QStringLiteral("ra2")),
             inspect([](QWidget *m) {
                 EXPECT_TRUE(qobject_cast<TRaumDrehenForm *>(m)->Teile().Compass->SpiegelAchse());
             }),
             clickOn(QStringLiteral("OkBtn"))});
    QTest::mouseClick(fenster().Teile().Drehenbtn, Qt::LeftButton);
    const QStringList gespiegelt = orientierungen();
    // After mirroring, only the walls that pointed W after the rotation are checked.
    for (qsizetype i = 0; i < gedreht.size(); ++i) {
        if (gedreht[i] == QStringLiteral("W")) {
            EXPECT_EQ(gespiegelt[i], QStringLiteral("O")) << i;
        }
    }
}

TEST_F(RaumdialogeTest, AddingTheCoolingLoadPresetsAndKeepsTheWindows)
{
    klickeZeile(QStringLiteral("05 Schlafzimmer"));
    answerNextModal(
            {inspect([](QWidget *m) {
                 auto *f = qobject_cast<Tkuehl_addkuehlform *>(m);
                 ASSERT_NE(f, nullptr);
                 EXPECT_EQ(f->Teile().Label2->Caption(),
                           QStringLiteral(
                                   "Wenn Sie für den Raum \"05 Schlafzimmer\" die Kühllast "
                                   "berechnen wollen, dann sind einige Angaben erforderlich."));
                 // The preset set temperature is shown with a decimal comma, as the binding writes
                 // it.
                 EXPECT_EQ(f->Teile().solltemp->Text(), QStringLiteral("26,0"));
                 EXPECT_EQ(f->Teile().bauartbox->ItemIndex(), 8);
                 EXPECT_EQ(f->Teile().bauartbox->Text(), QStringLiteral("M"));
                 saveShot(f, QStringLiteral("addkuehl"));
             }),
             clickOn(QStringLiteral("OkBtn"))});
    steuerung().KuehllastErgaenzen();
    const tRaum &a = daten().Arbeitsraum;
    // After OK, type 3 is the room with its cooling load; the rooms further down start at type 1
    // before it is added.
    EXPECT_EQ(a.Typ, 3);
    EXPECT_EQ(a.Bauart, 8);
    EXPECT_DOUBLE_EQ(a.Solltemp, 26.0);
    // Adding the cooling load keeps the walls' window types; at least one wall must still carry
    // its window.
    EXPECT_TRUE(std::any_of(a.Waende.begin(), a.Waende.end(), [](const tWand &w) {
        return w.fenstertyp == QStringLiteral("Holzfenster 101/126");
    }));
}

// The set temperature goes through the room editor's binding: typed -> taken, or refused
// with OK held back (the room stays without cooling load).
TEST_F(RaumdialogeTest, AddingTheCoolingLoadTakesTheSetTemperatureThroughItsBinding)
{
    const struct
    {
        const char *getippt;
        bool ok;
        double solltemp;
    } faelle[] = {
            {"", false, 0},
            {"150", false, 0},
            {"-60", false, 0},
            {"22,5", true, 22.5}, // last: the room then has its cooling load
    };
    // Each case selects the room again. Refused cases leave it at type 1, which the assertion
    // below relies on, so the accepted case must come last.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.getippt);
        klickeZeile(QStringLiteral("05 Schlafzimmer"));
        ASSERT_EQ(daten().Arbeitsraum.Typ, 1);
        answerNextModal({inspect([&f](QWidget *m) {
                             auto *dialog = qobject_cast<Tkuehl_addkuehlform *>(m);
                             ASSERT_NE(dialog, nullptr);
                             TEdit2 *feld = dialog->Teile().solltemp;
                             feld->setFocus();
                             feld->SelectAll();
                             // Selecting all and deleting removes the preset text, so the field
                             // holds only what the case types.
                             QTest::keyClick(feld, Qt::Key_Delete);
                             QTest::keyClicks(feld, QString::fromUtf8(f.getippt));
                             EXPECT_EQ(dialog->Teile().OkBtn->isEnabled(), f.ok);
                             // Beyond the bounds: the field shows its error too.
                             if (*f.getippt) {
                                 EXPECT_EQ(feld->Fehler(), !f.ok);
                             }
                             if (!f.ok) {
                                 // Nor does Enter or a direct OK end it.
                                 dialog->done(mrOk);
                                 EXPECT_TRUE(dialog->isVisible());
                             }
                         }),
                         clickOn(QString::fromLatin1(f.ok ? "OkBtn" : "AbbruchBtn"))});
        steuerung().KuehllastErgaenzen();
        const tRaum &a = daten().Arbeitsraum;
        // A refused entry leaves the room at type 1, heating only, with no cooling load added.
        EXPECT_EQ(a.Typ, f.ok ? 3 : 1);
        if (f.ok) {
            EXPECT_DOUBLE_EQ(a.Solltemp, f.solltemp);
        }
    }
}

// Typed text never leaves the dialog without a construction class: the room's results
// would fail on it.
TEST_F(RaumdialogeTest, AddingTheCoolingLoadTakesTheClassFromTheListOnly)
{
    klickeZeile(QStringLiteral("05 Schlafzimmer"));
    answerNextModal({inspect([](QWidget *m) {
                         auto *f = qobject_cast<Tkuehl_addkuehlform *>(m);
                         ASSERT_NE(f, nullptr);
                         f->Teile().bauartbox->setFocus();
                         // The typed "99" is not an item of the list, so the construction class
                         // stays at its preset of 8.
                         QTest::keyClicks(f->Teile().bauartbox, QStringLiteral("99"));
                     }),
                     clickOn(QStringLiteral("OkBtn"))});
    steuerung().KuehllastErgaenzen();
    EXPECT_EQ(daten().Arbeitsraum.Bauart, 8);
    // No message or question is asked about the typed text; it is simply not taken.
    EXPECT_TRUE(ui.requests.isEmpty());
}

// A screen that shows a plain picture, or nothing.
class BildSchirm : public ScreenSource
{
public:
    // Both capture kinds give back the same picture; an empty QImage stands for nothing captured.
    QImage activeWindow() override { return bild; }
    QImage wholeScreen() override { return bild; }
    QImage bild;
};

TEST_F(RaumdialogeTest, ScreenshotTakesTheNextNumberAndMailsIt)
{
    BildSchirm schirm;
    schirm.bild = QImage(320, 200, QImage::Format_RGB32);
    schirm.bild.fill(Qt::darkCyan);
    setScreenSource(&schirm);
    const QString temp = progInfo().TempPfad;
    // Empty files numbered 001 and 002 already exist, so the screenshot must take 003 as the next
    // free number.
    for (const char *name : {"FRIGANO_bild001.jpg", "FRIGANO_bild002.jpg"}) {
        QFile f(temp + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // Refused: no file, no form.
    ui.answers = {1};
    // With the question answered 1, the screenshot is refused and no picture file is written.
    ScreenshotMailen();
    EXPECT_FALSE(QFile::exists(temp + QStringLiteral("FRIGANO_bild003.jpg")));

    // Answer 0 accepts the question, so the picture is saved and the mailer form opens.
    ui.answers = {0};
    // The mailer form shows the new file and its picture; send is clicked first, then the cancel
    // button closes the form.
    answerNextModal({inspect([](QWidget *m) {
                         auto *f = qobject_cast<Ttool_screen2jpgForm *>(m);
                         ASSERT_NE(f, nullptr);
                         EXPECT_TRUE(f->Datei.endsWith(QStringLiteral("FRIGANO_bild003.jpg")));
                         EXPECT_FALSE(f->Image1->Picture().isNull());
                         saveShot(f, QStringLiteral("screenshot-mailer"));
                     }),
                     clickOn(QStringLiteral("sendbtn")),
                     clickOn(QStringLiteral("Abbruchbutton1"))});
    // No mail program could be opened: the user learns which picture to send by hand.
    mails.result = MailResult::HelperFailed;
    ScreenshotMailen();
    EXPECT_TRUE(QFile::exists(temp + QStringLiteral("FRIGANO_bild003.jpg")));
    EXPECT_TRUE(ui.texts().last().endsWith(QStringLiteral(":\r\n") + temp
                                           + QStringLiteral("FRIGANO_bild003.jpg")));
    // The mail is still recorded, once, even though the helper failed to open a mail program.
    ASSERT_EQ(mails.messages.size(), 1);
    EXPECT_EQ(mails.messages[0].subject,
              QStringLiteral("FRIGANO Ver. ") + progInfo().VersionLang
                      + QStringLiteral(" - Vorschlag"));
    EXPECT_TRUE(mails.messages[0].attachments.join(u'\n').contains(
            QStringLiteral("FRIGANO_bild003.jpg")));

    // Nothing to capture: the message, no form.
    schirm.bild = QImage();
    ui.answers = {0};
    // Without a picture the message is shown and no form opens, so no modal answer is queued for
    // it.
    ScreenshotMailen();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Der Screenshot konnte nicht erstellt werden."));
    // The screen source is reset so later tests do not capture from this fake.
    setScreenSource(nullptr);
}

} // namespace
} // namespace frigano::test
