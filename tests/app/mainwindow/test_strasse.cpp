#include "friganofenster.h"

#include "app/dialogs/gvform.h"
#include "app/dialogs/lastdialog.h"
#include "app/dialogs/raumdialoge.h"
#include "app/logic/baumzeilen.h"
#include "app/logic/lastzeilen.h"
#include "app/mainwindow/lastlisten.h"
#include "app/pages/framefenster.h"
#include "app/pages/frameprojekt.h"
#include "app/pages/kwertform.h"
#include "app/views/raumskizzeform.h"

#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/choice/myradiogroup.h"
#include "controls/dialogs/dialoguiservices.h"
#include "controls/edit/edit2.h"
#include "controls/edit/logic/editrules.h"
#include "controls/edit/mycombobox.h"
#include "controls/edit/mymemo.h"
#include "controls/listview/mylistview.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"
#include "controls/panels/panelfuss.h"
#include "controls/tools/knopfleiste.h"
#include "controls/tools/logic/knopfleisteregeln.h"

#include "print/layouteditor/editorbild.h"
#include "print/layouteditor/layouteditor.h"
#include "print/layout/layout.h"
#include "print/layoutform/druck2form.h"
#include "print/vorschau/druckform.h"
#include "print/vorschau/printpreview.h"

#include "model/druckdokument.h"
#include "model/etage.h"
#include "model/konstanten.h"
#include "model/projektdatei.h"

#include "draw/stil.h"

#include "base/binarydata.h"
#include "base/codec1252.h"
#include "base/datetime.h"
#include "base/numformat.h"
#include "base/proginfo.h"
#include "base/rangeerror.h"
#include "base/textcollector.h"

#include "print/drucktest.h"
#include "support/poppler.h"
#include "support/recordingcanvas.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <tuple>

namespace frigano {
namespace {

// The user's road through the real main window, one step after the other: each step is a
// method, so that the steps of later parts of the program slot in between.
class Strasse : public test::FriganoFenster
{
protected:
    // Start in a fresh working folder: the example project is loaded.
    void start()
    {
        starten();
        ASSERT_EQ(baum().ItemCount(), 5);
        ASSERT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
    }
    // The project page shows the example's project. The start ends on the sheet "Raum" with
    // the loaded room; a click on the first tab shows the project.
    void projektseite()
    {
        TmyPageControl *seiten = fenster().Teile().PageControl1;
        const QPoint tab = seiten->TabRect(0).center();
        QWidget *leiste = seiten->childAt(tab);
        ASSERT_NE(leiste, nullptr);
        QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier, leiste->mapFrom(seiten, tab));
        QApplication::processEvents();
        EXPECT_EQ(seiten->ActivePage(), fenster().Teile().Projektsheet);
        const TFrame_Projekt &seite = fenster().Projektseite();
        EXPECT_TRUE(seite.isVisible());
        EXPECT_EQ(seite.ortKtxt->Text(), QStringLiteral("Würzburg"));
        EXPECT_EQ(seite.klimabox->Text(), QStringLiteral("4"));
        EXPECT_EQ(seite.monatbox->Text(), QStringLiteral("Juli"));
    }
    // The window-type page holds the example's two window types.
    void fensterseite()
    {
        const ListViewCore &v = fenster().Fensterseite().view->Core();
        ASSERT_EQ(v.ItemCount(), 2);
        EXPECT_EQ(v.Items().GetItem(0)->GetCaption(), QStringLiteral("Fensterband Zeichensaal"));
        EXPECT_EQ(v.Items().GetItem(1)->GetCaption(), QStringLiteral("Holzfenster 101/126"));
        EXPECT_EQ(fenster().Teile().SheetFenster->Caption(), QStringLiteral("Fenster (2)"));
        // The window type's U-value box offers the catalogue's entries.
        EXPECT_EQ(fenster().Fensterseite().kwertbox->Items().size(), 5);
    }
    // A mouse click on a room of the tree puts it into the editor.
    void raumWaehlen(const QString &Raum, const QString &Etage)
    {
        klickeZeile(Raum);
        const tRaum &a = daten().Arbeitsraum;
        EXPECT_EQ(a.Titel, Raum);
        ASSERT_NE(a.Etage, nullptr);
        EXPECT_EQ(a.Etage->Etage, Etage);
        EXPECT_EQ(ZeileVon(baum(), daten().Bearbeitet), baum().SelectedItem());
    }
    // "Projekt" / "Speichern": the file is written packed.
    void speichern()
    {
        klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
        EXPECT_TRUE(bytes(QStringLiteral("beispiel.frg")).startsWith("vov"));
        EXPECT_TRUE(fenster().SpeichernOk());
    }
    // "Projekt" / "Laden..." through the open dialog: the file is read again.
    void laden(const QString &Datei)
    {
        dialoge.answers = {Datei};
        klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Laden1)});
        EXPECT_TRUE(dialoge.answers.isEmpty());
        EXPECT_EQ(fenster().Dateiname(), Datei);
    }
    // The tree as captions indented by level.
    QStringList baumZeilen() const
    {
        QStringList z;
        for (int i = 0; i < baum().ItemCount(); ++i) {
            const tmylistitem *r = baum().Items().GetItem(i);
            z << QString(2 * r->Level(), u' ') + r->GetCaption();
        }
        return z;
    }
    // A report button of the room sheet: the preview shows modally; Pruefen looks at it
    // (the preview form, its document's lines) before it is closed with Esc.
    void bericht(Tmybtn *Knopf, std::function<void(TDruck &, const QStringList &)> Pruefen)
    {
        TDruck &druck = *fenster().Anwendung().Druck();
        bool gezeigt = false;
        answerNextModal({test::inspect([&](QWidget *modal) {
                             ASSERT_EQ(modal, &druck);
                             gezeigt = true;
                             Pruefen(druck, druck.Dokument().Zeilen());
                         }),
                         test::pressKey(Qt::Key_Escape)});
        QTest::mouseClick(Knopf, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(gezeigt);
    }
    // The kinds of the chart blocks of a report, in order.
    static QList<int> diagramme(const QStringList &Zeilen)
    {
        QList<int> typen;
        for (const QString &z : Zeilen) {
            if (z.startsWith(QStringLiteral("°Dctyp:"))) {
                typen << z.mid(7, 1).toInt();
            }
        }
        return typen;
    }
    // "EDV-Verfahren" on the selected room: several pages with the two charts; the preview's
    // "PDF" writes the report as a PDF file.
    void edvVerfahren(const QString &Pdf)
    {
        bericht(fenster().Teile().edvbtn, [&](TDruck &Druck, const QStringList &Zeilen) {
            EXPECT_GT(Druck.PP()->TotalPages(), 1);
            EXPECT_TRUE(Zeilen.contains(QStringLiteral("°ÜKühllastberechnung")));
            EXPECT_EQ(diagramme(Zeilen), QList<int>({5, 4}));
            QKeyEvent ende(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
            QApplication::sendEvent(&Druck, &ende);
            QTest::mouseClick(Druck.zoomFitbtn(), Qt::LeftButton);
            test::saveShot(&Druck, QStringLiteral("edv_diagramme"));
            dialoge.answers = {Pdf};
            QTest::mouseClick(Druck.SavePDFButton(), Qt::LeftButton);
        });
        EXPECT_TRUE(bytes(QFileInfo(Pdf).fileName()).startsWith("%PDF-"));
    }
    // "KurzVerfahren": its four charts.
    void kurzVerfahren()
    {
        bericht(fenster().Teile().kurzbtn, [](TDruck &, const QStringList &Zeilen) {
            EXPECT_EQ(diagramme(Zeilen), QList<int>({5, 4, 4, 4}));
        });
    }
    // "KurzVerfahren" of "01 Hobbyraum" in the preview: each table's sum stands on the page
    // of the last entry it closes, never alone at the top of a page.
    void kurzVerfahrenSummen()
    {
        bericht(fenster().Teile().kurzbtn, [](TDruck &Druck, const QStringList &) {
            DruckAusgabe &ausgabe = Druck.Ausgabe();
            const QStringList &zeilen = ausgabe.Renderer().Zeilen();
            const QList<tseite> &seiten = ausgabe.Seitenliste();
            ASSERT_GE(seiten.size(), 4);
            auto seiteVon = [&](qsizetype Zeile) {
                int seite = 0;
                for (int p = 0; p < seiten.size(); ++p) {
                    if (seiten.at(p).ErsteZeile >= 0 && seiten.at(p).ErsteZeile <= Zeile) {
                        seite = p;
                    }
                }
                return seite;
            };
            static const QRegularExpression summe(QStringLiteral("^°ZOC[0-9]+r"));
            int summen = 0;
            for (qsizetype i = 1; i < zeilen.size(); ++i) {
                if (!summe.match(zeilen.at(i - 1)).hasMatch()) {
                    continue;
                }
                // The entry before it: the last row with a first cell.
                qsizetype eintrag = i - 1;
                while (eintrag > 0
                       && (zeilen.at(eintrag).startsWith(u'|')
                           || zeilen.at(eintrag).startsWith(QStringLiteral("°Z")))) {
                    --eintrag;
                }
                EXPECT_EQ(seiteVon(i), seiteVon(eintrag)) << zeilen.at(i).toStdString();
                ++summen;
            }
            EXPECT_GE(summen, 6);
        });
    }
    // "Wärmebedarf": the heating report of the selected room.
    void waermebedarf(const QString &Raum)
    {
        bericht(fenster().Teile().heizbtn, [&](TDruck &Druck, const QStringList &Zeilen) {
            EXPECT_GE(Druck.PP()->TotalPages(), 1);
            EXPECT_TRUE(Zeilen.contains(QStringLiteral("°ÜWärmebedarfsberechnung")));
            EXPECT_TRUE(Zeilen.join(u'\n').contains(QStringLiteral("Raum: ") + Raum));
            EXPECT_TRUE(diagramme(Zeilen).isEmpty());
        });
    }

    // "Zeichensaal" in the room editor: its ten surfaces in the surface list, its
    // computer-method maximum in the result line.
    void zeichensaalPruefen()
    {
        const ListViewCore &wandzeilen = flaechen().list->Core();
        ASSERT_EQ(wandzeilen.ItemCount(), 10);
        EXPECT_EQ(wandzeilen.Items().GetItem(0)->GetCellText(0), QStringLiteral("AF"));
        EXPECT_EQ(wandzeilen.Items().GetItem(9)->GetCellText(0), QStringLiteral("IR"));
        const tRaum &a = daten().Arbeitsraum;
        ASSERT_GT(a.MaxKuehllastStunde, 0);
        EXPECT_EQ(flaechen().heizlabel->Caption(),
                  QStringLiteral("Kühllast (EDV)°(sub max°(-sub : ")
                          + myFloatToStr(0, true, true, a.MaxKuehllast) + QStringLiteral(" W um ")
                          + QString::number(a.MaxKuehllastStunde) + QStringLiteral(" Uhr"));
        EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
    }
    // The U-value page shows the example's catalogue, the first entry with its layers.
    void kwertSeite()
    {
        const Tkuehl_kWertform &seite = fenster().KWertseite();
        ASSERT_EQ(seite.view->Core().ItemCount(), 5);
        EXPECT_EQ(seite.view->Core().SelectedItem()->GetCaption(), QStringLiteral("AW1"));
        EXPECT_EQ(seite.list2->Core().ItemCount(), 3);
        EXPECT_EQ(fenster().Teile().sheetKwert->Caption(), QStringLiteral("k-Werte (5)"));
    }
    // The layout print form, handed a new document: the working room's report as the computer
    // method writes it; then shown.
    TDruck2 &layoutBericht()
    {
        TDruck2 &druck2 = lauf->Formen().Druck2();
        druck2.clear();
        Projektdaten &d = daten();
        DruckDokument &dokument = druck2.Dokument();
        d.Arbeitsraum.acalc(d.Projekt);
        d.Arbeitsraum.DruckEigenschaften(dokument, d.Projekt, *d.Tabellen, true);
        dokument.Seitenumbruch();
        d.Arbeitsraum.kuehllast(dokument, d.Projekt, *d.Tabellen, true, false);
        druck2.show();
        QApplication::processEvents();
        return druck2;
    }
    // No command shows the layout print form: it is handed the working room's report (as
    // the computer method writes it) and shown through the built-in default layout; a click
    // on its tool bar opens the layout editor, where the date box is moved down two arrow
    // steps; the preview shows it moved, and the pages are saved as PDF.
    void layoutDruck()
    {
        TDruck2 &druck2 = layoutBericht();
        const int seiten = druck2.PP()->TotalPages();
        ASSERT_GE(seiten, 2);
        EXPECT_EQ(druck2.Ausgabe().LayoutMenuetext(), QStringLiteral("Layout bearbeiten"));
        test::saveShot(&druck2, QStringLiteral("strasse_druck2"));

        test::DruckAufnahme aufnahme;
        aufnahme.page = [&druck2] { return druck2.Ausgabe().Seiten().Anzahl() - 1; };
        druck2.Ausgabe().setOberflaeche(&aufnahme);
        answerNextModal({test::inspect([](QWidget *m) {
                             auto *editor = qobject_cast<TDruck_Layoutedit *>(m);
                             ASSERT_NE(editor, nullptr);
                             const QPoint datum = editor->BildPunkt({600, 2720});
                             QTest::mouseMove(editor->Bild(), datum);
                             QTest::mouseClick(editor->Bild(), Qt::LeftButton, {}, datum);
                             ASSERT_EQ(editor->Kern().Auswahl().size(), 1);
                             QTest::keyClick(editor, Qt::Key_Down);
                             QTest::keyClick(editor, Qt::Key_Down);
                             test::saveShot(editor, QStringLiteral("strasse_layouteditor"));
                         }),
                         test::closeBox()});
        QTest::mouseClick(druck2.Panel1(),
                          Qt::LeftButton,
                          {},
                          QPoint(druck2.Panel1()->width() - 3, 2));
        const QString datum = DateTextShort(false, Now());
        EXPECT_NEAR(aufnahme.find(datum).y, 2700 + 50, 5);
        EXPECT_EQ(druck2.Ausgabe().Layoutdata()[0].Nummer, 1);
        EXPECT_EQ(druck2.PP()->TotalPages(), seiten);
        druck2.Ausgabe().setOberflaeche(nullptr);

        dialoge.answers = {pfad(QStringLiteral("zeichensaal."))};
        druck2.SavePDFButtonClick();
        const QString pdf = pfad(QStringLiteral("zeichensaal.pdf"));
        EXPECT_TRUE(QFile::exists(pdf));
        if (const std::optional<QString> n = test::pdfInfoFeld(pdf, QStringLiteral("Pages"))) {
            EXPECT_EQ(*n, QString::number(seiten));
        }
        druck2.close();
        EXPECT_FALSE(druck2.isVisible());
    }
    // A right click on a row of the tree opens its context menu; Punkt is clicked there and
    // Danach answers the modal form it shows (empty: it shows none).
    void baumMenu(const QString &Caption, TmyMenuItem *Punkt, QList<test::ModalStep> Danach)
    {
        answerNextModal({test::waehlePunkt(Punkt)});
        if (!Danach.isEmpty()) {
            answerNextModal(std::move(Danach));
        }
        rechtsklick(Caption);
    }
    // A right click on the tree row Caption, as the mouse gives it: press, the context-menu
    // event, release.
    void rechtsklick(const QString &Caption)
    {
        const tmylistitem *z = zeile(Caption);
        ASSERT_NE(z, nullptr);
        const QPoint punkt = z->GetPosition() + QPoint(48, baum().LineHeight() / 2);
        QWidget *tree = fenster().Teile().tree;
        QTest::mousePress(tree, Qt::RightButton, Qt::NoModifier, punkt);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, punkt, tree->mapToGlobal(punkt));
        QApplication::sendEvent(tree, &menu);
        QTest::mouseRelease(tree, Qt::RightButton, Qt::NoModifier, punkt);
        QApplication::processEvents();
    }
    // "Neuer Raum..." on the floor of the row Caption, named in the input dialog.
    void neuerRaum(const QString &Caption, const QString &Name)
    {
        baumMenu(Caption,
                 fenster().Teile().NeuerRaum1,
                 {test::typeText(Name), test::clickOn(QStringLiteral("BtnOk"))});
        EXPECT_EQ(daten().Arbeitsraum.Titel, Name);
    }
    // A click on the tab of Sheet of Seiten; the sheet shows unless a question went back.
    void tabDruecken(TmyPageControl *Seiten, TmyTabSheet *Sheet)
    {
        const QPoint tab = Seiten->TabRect(Sheet->PageIndex()).center();
        QWidget *leiste = Seiten->childAt(tab);
        ASSERT_NE(leiste, nullptr);
        QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier, leiste->mapFrom(Seiten, tab));
        QApplication::processEvents();
    }
    // A click on the tab of Sheet of Seiten, which shows it.
    void tabKlicken(TmyPageControl *Seiten, TmyTabSheet *Sheet)
    {
        tabDruecken(Seiten, Sheet);
        ASSERT_EQ(Seiten->ActivePage(), Sheet);
    }
    // A click on the tab of a sheet of the main window.
    void hauptTab(TmyTabSheet *Sheet) { tabKlicken(fenster().Teile().PageControl1, Sheet); }
    // A click on the tab of the room editor's sheet.
    void raumTab(TmyTabSheet *Sheet) { tabKlicken(teile().ArtControl, Sheet); }
    // A lighting item from 1 to 18 o'clock of power P added through its dialog: a double
    // click below the rows of the lighting list (on the sheet "Kühllast").
    void lichtHinzufuegen(const QString &P)
    {
        TLastlisten &listen = *teile().Lastlisten;
        listen.lightlist->Core().SelectItem(nullptr);
        answerNextModal({test::clickOn(QStringLiteral("bistxt")),
                         test::typeText(QStringLiteral("18")),
                         test::clickOn(QStringLiteral("ptxt")),
                         test::typeText(P),
                         test::clickOn(QStringLiteral("BtnOk"))});
        QTest::mouseDClick(listen.lightlist,
                           Qt::LeftButton,
                           Qt::NoModifier,
                           QPoint(20, listen.lightlist->height() - 8));
        QApplication::processEvents();
    }
    // "L" of the first lighting item typed over its four characters in its dialog, taken with
    // OK (on the sheet "Kühllast").
    void lichtLAendern(const QString &L)
    {
        TLastlisten &listen = *teile().Lastlisten;
        ASSERT_NE(listen.ZeileZeigen(LastListe::Beleuchtung, 0), nullptr);
        answerNextModal({test::clickOn(QStringLiteral("Ltxt")),
                         test::pressKey(Qt::Key_End),
                         test::pressKey(Qt::Key_Backspace),
                         test::pressKey(Qt::Key_Backspace),
                         test::pressKey(Qt::Key_Backspace),
                         test::pressKey(Qt::Key_Backspace),
                         test::typeText(L),
                         test::clickOn(QStringLiteral("BtnOk"))});
        listen.Aendern(LastListe::Beleuchtung);
        QApplication::processEvents();
    }
    // The example's lines with, per change, the first line Von after the head "[Sektion]"
    // replaced by the lines of Nach (apart by "\n").
    static QStringList beispielZeilen(
            const QList<std::tuple<const char *, const char *, const char *>> &Aenderungen)
    {
        QStringList z = TBinaryData(QStringLiteral("beispieldatei")).Lines();
        for (const auto &[sektion, von, nach] : Aenderungen) {
            const qsizetype kopf = z.indexOf(u'[' + QString::fromUtf8(sektion) + u']');
            const qsizetype i = kopf < 0 ? -1 : z.indexOf(QString::fromUtf8(von), kopf);
            if (i < 0) {
                ADD_FAILURE() << sektion << " " << von;
                continue;
            }
            const QStringList neu = QString::fromUtf8(nach).split(u'\n');
            z.remove(i);
            for (qsizetype k = 0; k < neu.size(); ++k) {
                z.insert(i + k, neu.at(k));
            }
        }
        return z;
    }
    // The example so changed, written plain as Name.
    void schreiben(const QString &Name,
                   const QList<std::tuple<const char *, const char *, const char *>> &Aenderungen)
    {
        QFile f(pfad(Name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(toAnsi(beispielZeilen(Aenderungen).join(QStringLiteral("\r\n"))
                       + QStringLiteral("\r\n")));
    }
    // The close box ends the program, saving once more.
    void ende()
    {
        EXPECT_TRUE(schliessen());
        EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    }
};

TEST_F(Strasse, StartExampleRoomSaveLoadClose)
{
    start();
    kwertSeite();
    fensterseite();
    raumWaehlen(QStringLiteral("01 Hobbyraum"), QStringLiteral("DIN 4701"));
    speichern();
    const QStringList gespeichert = zeilen(QStringLiteral("beispiel.frg"));
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("Treenode=3")));
    const QStringList baum = baumZeilen();

    laden(pfad(QStringLiteral("beispiel.frg")));
    EXPECT_EQ(baumZeilen(), baum);
    EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("01 Hobbyraum"));
    ASSERT_EQ(dialoge.requests.size(), 1);
    EXPECT_FALSE(dialoge.requests[0].Speichern);
    EXPECT_EQ(QDir(dialoge.requests[0].Ordner).absolutePath(), QDir(ordner.path()).absolutePath());
    EXPECT_EQ(dialoge.requests[0].Endung, QStringLiteral("frg"));

    ende();
    EXPECT_EQ(zeilen(QStringLiteral("beispiel.frg")), gespeichert);
}

TEST_F(Strasse, OutOfBoundsProjectIsShownRefusedAndNotRewritten)
{
    start();
    // The example edited by hand: the outdoor design temperature, the drawing room's norm
    // inside temperature and the temperature of the air flowing in beyond their bounds.
    QStringList z = TBinaryData(QStringLiteral("beispieldatei")).Lines();
    for (const auto &[von, nach] : {std::pair{"tNormA=-12", "tNormA=-70"},
                                    std::pair{"tNormI=20", "tNormI=55"},
                                    std::pair{"TAbluftstrom=20", "TAbluftstrom=250"}}) {
        const qsizetype i = z.indexOf(QString::fromUtf8(von));
        ASSERT_GE(i, 0) << von;
        z[i] = QString::fromUtf8(nach);
    }
    const QString datei = pfad(QStringLiteral("grenzen.frg"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(toAnsi(z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    ui.requests.clear();
    laden(datei);
    ASSERT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));

    // Shown as stored, the first refused number named, no result computed on it.
    EXPECT_TRUE(ui.texts().contains(QStringLiteral(
            "Raum \"Zeichensaal\": Norminnentemperatur: Die Zahl ist zu groß (höchstens 50).")))
            << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(teile().tnormitxt->Text(), QStringLiteral("55"));
    EXPECT_TRUE(teile().tnormitxt->Fehler());
    EXPECT_EQ(teile().tablufttxt->Text(), QStringLiteral("250"));
    EXPECT_TRUE(flaechen().heizlabel->Caption().isEmpty())
            << flaechen().heizlabel->Caption().toStdString();
    test::saveShot(&fenster(), QStringLiteral("strasse_grenzen_raum"));
    const TFrame_Projekt &seite = fenster().Projektseite();
    EXPECT_EQ(seite.tNormAtxt->Text(), QStringLiteral("-70"));
    EXPECT_TRUE(seite.tNormAtxt->Fehler());

    // Saved straight away, the file keeps every number; "sichern" refuses and changes none.
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
    for (const char *zeile : {"tNormA=-70", "tNormI=55", "TAbluftstrom=250"}) {
        EXPECT_TRUE(zeilen(QStringLiteral("grenzen.frg")).contains(QString::fromUtf8(zeile)))
                << zeile;
    }
    // The building's heat demand is refused as well: nothing is calculated at -70 °C.
    projektseite();
    ui.requests.clear();
    QTest::mouseClick(fenster().Teile().gebaeudeHeatbtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(ui.texts(),
              QStringList{
                      QStringLiteral("Außentemperatur: Die Zahl ist zu klein (mindestens -60).")});
    hauptTab(fenster().Teile().Raumsheet);

    EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
    ui.requests.clear();
    EXPECT_FALSE(steuerung().Sichern());
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Raum \"Zeichensaal\": Norminnentemperatur: Die Zahl ist "
                                         "zu groß (höchstens 50).")});
    EXPECT_EQ(RaumVon(zeile(QStringLiteral("Zeichensaal")))->tNormI, 55);

    // The user puts the numbers right, one refusal after the other; the fields have the
    // focus of the active window, where "-" starts a negative number.
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    const auto sichernKlicken = [this] {
        ui.requests.clear();
        QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
        QApplication::processEvents();
    };
    tippe(teile().tnormitxt, QStringLiteral("22"));
    EXPECT_TRUE(fenster().Teile().UpdateRaumbtn->isEnabled());
    sichernKlicken();
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Raum \"Zeichensaal\": Temperatur der nachströmenden "
                                         "Luft [°C]: Die Zahl ist zu groß (höchstens 200).")});
    tippe(teile().tablufttxt, QStringLiteral("-10"));
    sichernKlicken();
    EXPECT_EQ(ui.texts(),
              QStringList{
                      QStringLiteral("Außentemperatur: Die Zahl ist zu klein (mindestens -60).")});
    EXPECT_EQ(RaumVon(zeile(QStringLiteral("Zeichensaal")))->tNormI, 55);

    projektseite();
    tippe(fenster().Projektseite().tNormAtxt, QStringLiteral("-14"));
    hauptTab(fenster().Teile().Raumsheet);
    EXPECT_TRUE(flaechen().heizlabel->Caption().startsWith(QStringLiteral("Kühllast ("))
                || flaechen().heizlabel->Caption().startsWith(QStringLiteral("Norm-Wärmebedarf: ")))
            << flaechen().heizlabel->Caption().toStdString();
    sichernKlicken();
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
    const tRaum *raum = RaumVon(zeile(QStringLiteral("Zeichensaal")));
    EXPECT_EQ(raum->tNormI, 22);
    EXPECT_EQ(raum->TAbluftstrom, -10);

    // Saved: the typed numbers as typed, the other rooms as they were.
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
    const QStringList gespeichert = zeilen(QStringLiteral("grenzen.frg"));
    for (const char *zeile : {"tNormA=-14", "tNormI=22", "TAbluftstrom=-10"}) {
        EXPECT_TRUE(gespeichert.contains(QString::fromUtf8(zeile))) << zeile;
    }
    EXPECT_EQ(gespeichert.count(QStringLiteral("tNormI=20")), 2);
    EXPECT_EQ(gespeichert.count(QStringLiteral("TAbluftstrom=20")), 2);
    ende();
}

// A number the project page refuses, typed over a good one, is not dropped by a save: the
// save refuses with the field's message, and the project counts as changed.
TEST_F(Strasse, RefusedProjectNumberIsNotSavedAway)
{
    start();
    const QStringList vorher = zeilen(QStringLiteral("beispiel.frg"));
    projektseite();
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    tippe(fenster().Projektseite().tNormAtxt, QStringLiteral("-70"));
    ui.requests.clear();
    EXPECT_FALSE(steuerung().ProjektSpeichern());
    EXPECT_EQ(ui.texts(),
              QStringList{
                      QStringLiteral("Außentemperatur: Die Zahl ist zu klein (mindestens -60).")});
    EXPECT_EQ(zeilen(QStringLiteral("beispiel.frg")), vorher);
    EXPECT_TRUE(steuerung().ProjektGeaendert());

    // Put right, it is saved as typed.
    ui.requests.clear();
    tippe(fenster().Projektseite().tNormAtxt, QStringLiteral("-14"));
    EXPECT_TRUE(steuerung().ProjektSpeichern());
    EXPECT_TRUE(zeilen(QStringLiteral("beispiel.frg")).contains(QStringLiteral("tNormA=-14")));
    EXPECT_FALSE(steuerung().ProjektGeaendert());
    ende();
}

TEST_F(Strasse, RoomReportsPreviewPdfThenSaveUnchanged)
{
    start();
    raumWaehlen(QStringLiteral("01 Hobbyraum"), QStringLiteral("DIN 4701"));
    speichern();
    const QStringList gespeichert = zeilen(QStringLiteral("beispiel.frg"));

    raumWaehlen(QStringLiteral("Zeichensaal"), QStringLiteral("VDI 2078"));
    const QString pdf = pfad(QStringLiteral("zeichensaal.pdf"));
    edvVerfahren(pdf);
    if (const std::optional<QString> text = test::poppler(QStringLiteral("pdftotext"),
                                                          {pdf, QStringLiteral("-")})) {
        EXPECT_TRUE(text->contains(QStringLiteral("Kühllast - Raum - Eigenschaften")));
    }
    kurzVerfahren();

    raumWaehlen(QStringLiteral("01 Hobbyraum"), QStringLiteral("DIN 4701"));
    waermebedarf(QStringLiteral("01 Hobbyraum"));
    kurzVerfahrenSummen();
    speichern();
    EXPECT_EQ(zeilen(QStringLiteral("beispiel.frg")), gespeichert);
    ende();
}

// A report whose pages cannot all be made (the renderer fails midway: its progress throws as
// the test double of a failure) is shown as far as it came: the user is told that it is
// incomplete, the preview's page status says so, and its "PDF" writes no file. The next
// report is whole again and goes to its PDF.
TEST_F(Strasse, IncompleteReportIsToldAndNotSavedAsPdf)
{
    start();
    raumWaehlen(QStringLiteral("Zeichensaal"), QStringLiteral("VDI 2078"));
    TDruck &druck = *fenster().Anwendung().Druck();
    // Once the drawing has made two pages.
    druck.Ausgabe().Renderer().setFortschritt([&druck](double) {
        if (druck.Ausgabe().Seiten().Anzahl() >= 2) {
            throw RangeError(QStringLiteral("Testfehler"));
        }
    });
    const QString pdf = pfad(QStringLiteral("unvollstaendig.pdf"));
    bericht(fenster().Teile().edvbtn, [&](TDruck &Druck, const QStringList &) {
        EXPECT_EQ(Druck.PP()->TotalPages(), 2);
        EXPECT_TRUE(
                Druck.Labelseite()->Caption().endsWith(QStringLiteral(" - Bericht unvollständig")))
                << Druck.Labelseite()->Caption().toStdString();
        test::saveShot(&Druck, QStringLiteral("strasse_unvollstaendig"));
        dialoge.answers = {pdf};
        QTest::mouseClick(Druck.SavePDFButton(), Qt::LeftButton);
    });
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(ui.texts(),
              (QStringList{QStringLiteral("Der Bericht konnte nicht vollständig aufgebaut "
                                          "werden. Die Vorschau zeigt nur die Seiten bis zum "
                                          "Fehler. Drucken, PDF und E-Mail sind für diesen "
                                          "Bericht gesperrt."),
                           QStringLiteral("Dieser Bericht ist unvollständig. Er kann nicht "
                                          "gedruckt, als PDF gesichert oder verschickt "
                                          "werden.")}));
    // Nothing was asked for the file.
    EXPECT_EQ(dialoge.answers, QStringList{pdf});
    dialoge.answers.clear();
    ui.requests.clear();

    druck.Ausgabe().Renderer().setFortschritt({});
    edvVerfahren(pfad(QStringLiteral("ganz.pdf")));
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    ende();
}

TEST_F(Strasse, ProjectPageShowsTheExampleAndSavesItsText)
{
    start();
    projektseite();
    fensterseite();
    speichern();
    EXPECT_EQ(zeilen(QStringLiteral("beispiel.frg")),
              TBinaryData(QStringLiteral("beispieldatei")).Lines());

    // The cover sheet the calculation commands put in front of a report.
    TDruck *druck = fenster().Anwendung().Druck();
    ASSERT_NE(druck, nullptr);
    druck->Dokument().clear();
    fenster().Projektseite().drucken(QStringLiteral("Kühllastberechnung"));
    const QStringList &z = druck->Dokument().Zeilen();
    EXPECT_TRUE(z.contains(QStringLiteral("°ÜKühllastberechnung")));
    EXPECT_TRUE(z.contains(QStringLiteral("|Projekt-Nr. |2024-017")));
    EXPECT_TRUE(z.contains(QStringLiteral("||Zeichensaal, Hobbyraum und Schlafzimmer")));
    EXPECT_EQ(z.last(), QStringLiteral("°XA"));
    ende();
}

// The group "Kühllastzone 5" is enabled exactly in zone 5, from the first show on: the
// example's zone 4 shows it greyed. Zone 5 chosen from the zone box, the altitude typed there is
// kept whole, saved and shown again after a reload.
TEST_F(Strasse, ZoneFiveGroupFollowsTheZoneAndKeepsTheTypedAltitude)
{
    start();
    projektseite();
    TFrame_Projekt &seite = fenster().Projektseite();
    EXPECT_FALSE(seite.GroupBox4->Enabled());
    EXPECT_FALSE(seite.k5txt->isEnabled());
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());

    // A click opens the zone box's list; the row "5" is clicked.
    answerNextModal({test::inspect([](QWidget *liste) {
        auto *zeilen = liste->findChild<Tmylistview *>(QStringLiteral("ComboList"));
        ASSERT_NE(zeilen, nullptr);
        const tmylistitem *fuenf = zeilen->Core().Items().GetItem(4);
        ASSERT_NE(fuenf, nullptr);
        ASSERT_EQ(fuenf->GetCaption(), QStringLiteral("5"));
        QTest::mouseClick(zeilen,
                          Qt::LeftButton,
                          Qt::NoModifier,
                          fuenf->GetPosition() + QPoint(10, zeilen->Core().LineHeight() / 2));
    })});
    QTest::mouseClick(seite.klimabox, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(seite.klimabox->Text(), QStringLiteral("5"));
    EXPECT_TRUE(seite.GroupBox4->Enabled());

    // The list closed, the main window is the active one again (offscreen it stays the list's).
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    tippe(seite.k5txt, QStringLiteral("850"));
    EXPECT_EQ(seite.k5txt->Text(), QStringLiteral("850"));
    EXPECT_TRUE(seite.k5txt->hasFocus());
    EXPECT_TRUE(seite.GroupBox4->Enabled());
    EXPECT_EQ(daten().Projekt.Klimazone, 5);
    EXPECT_EQ(daten().Projekt.Klimazone5h, 850);
    test::saveShot(&fenster(), QStringLiteral("strasse_zone5"));

    speichern();
    const QStringList gespeichert = zeilen(QStringLiteral("beispiel.frg"));
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("Klimazone=5")));
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("Klimazone5h=850")));
    laden(pfad(QStringLiteral("beispiel.frg")));
    EXPECT_TRUE(seite.GroupBox4->Enabled());
    EXPECT_EQ(seite.k5txt->Text(), QStringLiteral("850"));
    ende();
}

// The example's zone 4 leaves the group "Kühllastzone 5" disabled: its height field is drawn
// as a disabled field (the style's face for it), not as one that takes input. A sheet change
// leaves the city focused with its text selected; a click on the height then takes the focus
// from the city, so "850" typed changes neither the height nor the city.
TEST_F(Strasse, DisabledZoneFiveHeightIsDrawnDisabledAndTakesNoTyping)
{
    start();
    projektseite();
    TFrame_Projekt &seite = fenster().Projektseite();
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    ASSERT_EQ(seite.klimabox->Text(), QStringLiteral("4"));
    ASSERT_FALSE(seite.GroupBox4->Enabled());
    EXPECT_TRUE(seite.k5txt->Enabled()) << "its own flag: only the group is disabled";

    test::RecordingCanvas hoehe;
    seite.k5txt->PaintField(hoehe);
    ASSERT_FALSE(hoehe.calls.isEmpty());
    EXPECT_EQ(hoehe.calls.first(),
              QStringLiteral("FillRect(0,0,%1,%2) ")
                              .arg(seite.k5txt->width())
                              .arg(seite.k5txt->height())
                      + test::RecordingCanvas::hex(currentStil().FarbeInaktiv));
    EXPECT_TRUE(hoehe.find(QStringLiteral("0")).page >= 0);
    test::saveShot(&fenster(), QStringLiteral("strasse_zone4"));

    tabKlicken(seite.configsheet, seite.waermesheet);
    QTest::mouseClick(seite.ortHtxt, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    ASSERT_TRUE(seite.ortHtxt->hasFocus());
    tabKlicken(seite.configsheet, seite.kuehlsheet);
    ASSERT_TRUE(seite.ortKtxt->hasFocus());
    ASSERT_EQ(seite.ortKtxt->SelLength(), 8);

    QTest::mouseClick(seite.k5txt, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    QApplication::processEvents();
    EXPECT_FALSE(seite.ortKtxt->hasFocus());
    EXPECT_FALSE(seite.k5txt->hasFocus());
    QWidget *tasten = QApplication::focusWidget();
    QTest::keyClicks(tasten ? tasten : &fenster(), QStringLiteral("850"));
    QApplication::processEvents();
    EXPECT_EQ(seite.ortKtxt->Text(), QStringLiteral("Würzburg"));
    EXPECT_EQ(seite.k5txt->Text(), QStringLiteral("0"));
    EXPECT_EQ(daten().Projekt.OrtK, QStringLiteral("Würzburg"));
    ende();
    EXPECT_TRUE(zeilen(QStringLiteral("beispiel.frg")).contains(QStringLiteral("OrtK=Würzburg")));
}

// A digit typed between the building width's full decimals takes its place: the whole number
// stays, nothing rounds it, and the saved width is the one shown.
TEST_F(Strasse, DigitsTypedIntoFullDecimalsKeepTheWholeNumber)
{
    start();
    projektseite();
    TFrame_Projekt &seite = fenster().Projektseite();
    tabKlicken(seite.configsheet, seite.waermesheet);
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    TEdit2 *breite = seite.GBreitetxt;
    tippe(breite, QStringLiteral("1,99"));
    ASSERT_EQ(breite->Text(), QStringLiteral("1,99"));
    QTest::keyClick(breite, Qt::Key_Left);
    QTest::keyClicks(breite, QStringLiteral("9"));
    EXPECT_EQ(breite->Text(), QStringLiteral("1,99"));
    QTest::keyClick(breite, Qt::Key_Left);
    QTest::keyClicks(breite, QStringLiteral("5"));
    EXPECT_EQ(breite->Text(), QStringLiteral("1,95"));
    EXPECT_EQ(seite.LBlabel->Caption(), QStringLiteral("l/b = 7,69"));
    speichern();
    EXPECT_TRUE(zeilen(QStringLiteral("beispiel.frg")).contains(QStringLiteral("GebäudeB=1,95")));
    ende();
}

// "Hinzufügen/Update" on an entry nobody edited changes nothing: each of the example's
// entries clicked in the catalogue and stored, the saved file is the same to the byte (the
// inner wall given directly keeps its Ra of 0,130).
TEST_F(Strasse, UValueEntriesStoredUnchangedLeaveTheFileAsItWas)
{
    start();
    hauptTab(fenster().Teile().sheetKwert);
    speichern();
    const QByteArray vorher = bytes(QStringLiteral("beispiel.frg"));
    ASSERT_TRUE(zeilen(QStringLiteral("beispiel.frg")).contains(QStringLiteral("1_Ra=0,130")));

    Tkuehl_kWertform &seite = fenster().KWertseite();
    Tmylistview *katalog = seite.view;
    for (int i = 0; i < katalog->Core().ItemCount(); ++i) {
        const tmylistitem *z = katalog->Core().Items().GetItem(i);
        SCOPED_TRACE(z->GetCaption().toStdString());
        QTest::mouseClick(katalog,
                          Qt::LeftButton,
                          Qt::NoModifier,
                          z->GetPosition() + QPoint(10, katalog->Core().LineHeight() / 2));
        QApplication::processEvents();
        ASSERT_EQ(katalog->Core().SelectedItem(), z);
        ASSERT_TRUE(seite.Addbtn->isEnabled());
        QTest::mouseClick(seite.Addbtn, Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(fenster().Teile().sheetKwert->Caption(), QStringLiteral("k-Werte (5)"));
    speichern();
    EXPECT_TRUE(bytes(QStringLiteral("beispiel.frg")) == vorher);
    EXPECT_TRUE(zeilen(QStringLiteral("beispiel.frg")).contains(QStringLiteral("1_Ra=0,130")));
    ende();
}

TEST_F(Strasse, RoomEditorWidthSecuredSavedAndReloaded)
{
    start();
    raumWaehlen(QStringLiteral("01 Hobbyraum"), QStringLiteral("DIN 4701"));
    EXPECT_EQ(flaechen().list->Core().ItemCount(), daten().Arbeitsraum.Waende.size());
    raumWaehlen(QStringLiteral("Zeichensaal"), QStringLiteral("VDI 2078"));
    zeichensaalPruefen();
    // With no edit "Speichern" writes the example's own text.
    const QStringList beispiel = zeilen(QStringLiteral("beispiel.frg"));
    speichern();
    EXPECT_EQ(zeilen(QStringLiteral("beispiel.frg")), beispiel);

    tippe(teile().raumbtxt, QStringLiteral("9,5"));
    EXPECT_TRUE(fenster().Teile().UpdateRaumbtn->isEnabled());
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
    speichern();

    laden(pfad(QStringLiteral("beispiel.frg")));
    const tRaum *raum = RaumVon(zeile(QStringLiteral("Zeichensaal")));
    ASSERT_NE(raum, nullptr);
    EXPECT_DOUBLE_EQ(raum->RaumB, 9.5);
    EXPECT_EQ(raum->memo,
              QStringLiteral("Eckraum im obersten Geschoss mit Süd- und Westfassade unter dem "
                             "Flachdach"));
    EXPECT_EQ(teile().raumbtxt->Text(), QStringLiteral("9,50"));
    EXPECT_EQ(teile().Memo1->GetText(), raum->memo);
    ende();
}

TEST_F(Strasse, LoadListsOfTheDrawingRoomEditedSavedAndReloaded)
{
    start();
    raumWaehlen(QStringLiteral("01 Hobbyraum"), QStringLiteral("DIN 4701"));
    raumWaehlen(QStringLiteral("Zeichensaal"), QStringLiteral("VDI 2078"));
    TLastlisten &listen = *teile().Lastlisten;
    const tRaum &a = daten().Arbeitsraum;
    ASSERT_EQ(listen.personlist->Core().ItemCount(), a.Personen.size());
    ASSERT_EQ(listen.lightlist->Core().ItemCount(), a.Beleuchtung.size());
    EXPECT_EQ(listen.Stofflist->Core().ItemCount(), a.Stoffe.size());
    EXPECT_EQ(listen.Maschinelist->Core().ItemCount(), a.Maschinen.size());
    EXPECT_EQ(listen.anlagelist->Core().ItemCount(), a.Anlagen.size());
    if (!a.Personen.isEmpty()) {
        EXPECT_EQ(listen.personlist->Core().Items().GetItem(0)->GetText(),
                  PersonText(a.Personen[0]) + u'|');
    }
    const qsizetype lichter = a.Beleuchtung.size();

    // A lighting item added through its dialog flags the edit.
    teile().ArtControl->SetActivePage(teile().KuehlSheet);
    QApplication::processEvents();
    lichtHinzufuegen(QStringLiteral("500"));
    ASSERT_EQ(listen.lightlist->Core().ItemCount(), lichter + 1);
    EXPECT_EQ(a.Beleuchtung.size(), lichter + 1);
    EXPECT_TRUE(fenster().Teile().UpdateRaumbtn->isEnabled());
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    speichern();

    laden(pfad(QStringLiteral("beispiel.frg")));
    const tRaum *raum = RaumVon(zeile(QStringLiteral("Zeichensaal")));
    ASSERT_NE(raum, nullptr);
    ASSERT_EQ(raum->Beleuchtung.size(), lichter + 1);
    const tBeleuchtung &neu = raum->Beleuchtung.last();
    EXPECT_EQ(neu.Von, 1);
    EXPECT_EQ(neu.Bis, 18);
    EXPECT_EQ(neu.P, 500);
    EXPECT_EQ(listen.lightlist->Core().ItemCount(), lichter + 1);
    ende();
}

TEST_F(Strasse, LookAtTheRoomSheetWithAnOuterWall)
{
    start();
    fenster().resize(943, 640);
    ListViewCore &wandzeilen = flaechen().list->Core();
    // Row 1 is the south wall.
    wandzeilen.SelectItem(wandzeilen.Items().GetItem(1));
    QApplication::processEvents();
    EXPECT_EQ(editor().PanelWand().Typ, WandAW);
    EXPECT_FALSE(flaechen().AWpanel->isHidden());
    EXPECT_TRUE(flaechen().updatebtn->isEnabled());
    EXPECT_FALSE(test::saveShot(&fenster(), QStringLiteral("raum_zeichensaal_aw")).isEmpty());
    teile().ArtControl->SetActivePage(teile().KuehlSheet);
    QApplication::processEvents();
    EXPECT_FALSE(test::saveShot(&fenster(), QStringLiteral("raum_zeichensaal_kuehl")).isEmpty());
    teile().ArtControl->SetActivePage(teile().WaermeSheet);
    editor().RaumErgebnisAnzeigen();
    QApplication::processEvents();
    EXPECT_FALSE(test::saveShot(&fenster(), QStringLiteral("raum_zeichensaal_waerme")).isEmpty());
}

TEST_F(Strasse, BuildingCommandsAndAnnualCourseLeaveTheRoomsAndTheMonth)
{
    start();
    raumWaehlen(QStringLiteral("Zeichensaal"), QStringLiteral("VDI 2078"));
    // The preview shows each report modally; its lines are looked at there.
    QStringList bericht;
    const auto berichtNehmen = [&bericht](QWidget *m) {
        auto *d = qobject_cast<TDruck *>(m);
        ASSERT_NE(d, nullptr);
        bericht = d->Dokument().Zeilen();
    };
    answerNextModal({test::inspect(berichtNehmen),
                     test::inspect([](QWidget *m) {
                         // The report's first page after the cover sheet.
                         QTest::mouseClick(qobject_cast<TDruck *>(m)->PageVorbtn(), Qt::LeftButton);
                         test::saveShot(m, QStringLiteral("gebaeudekuehllast"));
                     }),
                     test::closeBox()});
    QTest::mouseClick(fenster().Teile().gebaeudeCoolbtn, Qt::LeftButton);
    EXPECT_TRUE(bericht.contains(
            QStringLiteral("°ÜGebäudekühllast von Projekt: Beispiele aus VDI 2078 und DIN 4701")));
    EXPECT_TRUE(bericht.contains(QStringLiteral("°ÜKühllastberechnung")));
    EXPECT_FALSE(bericht.join(u'\n').contains(QStringLiteral("05 Schlafzimmer|")));

    answerNextModal({test::inspect(berichtNehmen), test::closeBox()});
    QTest::mouseClick(fenster().Teile().gebaeudeHeatbtn, Qt::LeftButton);
    EXPECT_TRUE(bericht.contains(QStringLiteral("°ÜWärmebedarfsberechnung")));
    EXPECT_TRUE(bericht.join(u'\n').contains(QStringLiteral("05 Schlafzimmer|")));
    // The working room is still the editor's.
    EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
    EXPECT_EQ(ZeileVon(baum(), daten().Bearbeitet), baum().SelectedItem());

    // A pending width edit is asked about by the building command, which reads the project's
    // rooms; "a" keeps it and runs nothing, and "sichern" writes it into its own room only.
    const double schlafzimmerBreite = RaumVon(zeile(QStringLiteral("05 Schlafzimmer")))->RaumB;
    tippe(teile().raumbtxt, QStringLiteral("9,5"));
    ui.requests.clear();
    ui.answers = {2};
    QTest::mouseClick(fenster().Teile().gebaeudeCoolbtn, Qt::LeftButton);
    EXPECT_EQ(
            ui.texts(),
            QStringList{QStringLiteral(
                    "Sie haben Änderungen am Raum vorgenommen. Sollen diese übernommen werden?")});
    ui.requests.clear();
    EXPECT_TRUE(fenster().Teile().UpdateRaumbtn->isEnabled());
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(RaumVon(zeile(QStringLiteral("Zeichensaal")))->RaumB, 9.5);
    EXPECT_DOUBLE_EQ(RaumVon(zeile(QStringLiteral("05 Schlafzimmer")))->RaumB, schlafzimmerBreite);

    answerNextModal({test::inspect(berichtNehmen), test::closeBox()});
    QTest::mouseClick(fenster().Teile().Jahresbtn, Qt::LeftButton);
    EXPECT_TRUE(bericht.contains(QStringLiteral("°ÜKühllast - Jahresverlauf")));
    EXPECT_EQ(daten().Projekt.Monat, 7);
    speichern();
    EXPECT_TRUE(zeilen(QStringLiteral("beispiel.frg")).contains(QStringLiteral("Monat=7")));
    ende();
}

TEST_F(Strasse, NewRoomAfterTheShortMethodShowsNoResultAndNoSurface)
{
    start();
    raumWaehlen(QStringLiteral("Zeichensaal"), QStringLiteral("VDI 2078"));
    kurzVerfahren();
    ASSERT_GT(daten().Arbeitsraum.MaxKuehllastStunde, 0);

    neuerRaum(QStringLiteral("Zeichensaal"), QStringLiteral("Lager"));
    const QString keine = QStringLiteral("Kühllast (EDV): keine");
    EXPECT_EQ(flaechen().heizlabel->Caption(), keine);
    EXPECT_EQ(daten().Arbeitsraum.MaxKuehllastStunde, 0);
    // The surface-entry panel holds no surface of the room before.
    EXPECT_EQ(flaechen().list->Core().ItemCount(), 0);
    EXPECT_EQ(flaechen().typbox->ItemIndex(), -1);
    EXPECT_TRUE(flaechen().AFpanel->isHidden());
    EXPECT_EQ(flaechen().fensterLabel->Caption(), QStringLiteral("-"));
    EXPECT_EQ(editor().PanelWand().fenstertyp, QStringLiteral("-"));
    EXPECT_FALSE(flaechen().addbtn->isEnabled());
    fenster().resize(943, 640);
    QApplication::processEvents();
    EXPECT_FALSE(
            test::saveShot(&fenster(), QStringLiteral("neuer_raum_nach_kurzverfahren")).isEmpty());

    // The same text after a restart, with the new room selected again.
    EXPECT_TRUE(schliessen());
    starten();
    EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Lager"));
    EXPECT_EQ(flaechen().heizlabel->Caption(), keine);
    // Back on the drawing room: its own surface in the panel, its own result.
    raumWaehlen(QStringLiteral("Zeichensaal"), QStringLiteral("VDI 2078"));
    zeichensaalPruefen();
    EXPECT_EQ(flaechen().fensterLabel->Caption(), QStringLiteral("Fensterband Zeichensaal"));
    ende();
}

TEST_F(Strasse, SupplyAirBoxChangesAreEditsAndACancelledPickUndoesTheTick)
{
    start();
    raumWaehlen(QStringLiteral("Zeichensaal"), QStringLiteral("VDI 2078"));
    raumTab(teile().KuehlSheet);
    TMyCheckbox *vzu = teile().vzuermitteln;
    ASSERT_TRUE(vzu->Checked());

    // Unticking is an edit: "sichern" comes on, and the next room click asks about it.
    QTest::mouseClick(vzu, Qt::LeftButton);
    EXPECT_FALSE(vzu->Checked());
    EXPECT_TRUE(fenster().Teile().UpdateRaumbtn->isEnabled());
    ui.answers = {0};
    klickeZeile(QStringLiteral("01 Hobbyraum"));
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral(
                      "Sie haben Änderungen im Raum Zeichensaal vorgenommen. Raumdaten sichern?")});
    EXPECT_FALSE(RaumVon(zeile(QStringLiteral("Zeichensaal")))->VZuermitteln);
    EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("01 Hobbyraum"));

    // Ticking, then cancelling the temperature, leaves the box unticked and nothing pending.
    raumWaehlen(QStringLiteral("Zeichensaal"), QStringLiteral("VDI 2078"));
    raumTab(teile().KuehlSheet);
    ASSERT_FALSE(vzu->Checked());
    QTest::mouseClick(vzu, Qt::LeftButton);
    EXPECT_EQ(ui.requests.last().kind, QStringLiteral("input"));
    EXPECT_FALSE(vzu->Checked());
    EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
    ASSERT_TRUE(editor().Form2cool());
    EXPECT_FALSE(daten().Arbeitsraum.VZuermitteln);
    EXPECT_TRUE(schliessen());
}

TEST_F(Strasse, FailedSaveAsKeepsTheFileNameTitleAndLastProject)
{
    start();
    const QString beispiel = pfad(QStringLiteral("beispiel.frg"));
    const QString titel = fenster().windowTitle();
    raumWaehlen(QStringLiteral("01 Hobbyraum"), QStringLiteral("DIN 4701"));
    // A folder that cannot be written, also by root: its "folder" is a file.
    const QString unmoeglich = beispiel + QStringLiteral("/kopie.frg");
    dialoge.answers = {unmoeglich};
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichernunter1)});
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_TRUE(ui.texts()[0].startsWith(QStringLiteral("Die Datei ") + unmoeglich
                                         + QStringLiteral(" konnte nicht gespeichert werden (")))
            << ui.texts()[0].toStdString();
    EXPECT_FALSE(fenster().SpeichernOk());
    EXPECT_EQ(fenster().Dateiname(), beispiel);
    EXPECT_EQ(fenster().windowTitle(), titel);

    // "Speichern" writes the loaded file, named in the menu.
    klickeMenu(fenster().Teile().Projektmnu,
               {test::inspect([&](QWidget *) {
                    EXPECT_EQ(fenster().Teile().Speichern1->Caption(),
                              QStringLiteral("Speichern  (") + beispiel + u')');
                }),
                test::waehlePunkt(fenster().Teile().Speichern1)});
    EXPECT_TRUE(fenster().SpeichernOk());
    EXPECT_TRUE(zeilen(QStringLiteral("beispiel.frg")).contains(QStringLiteral("Treenode=3")));

    EXPECT_TRUE(schliessen());
    EXPECT_TRUE(programmIni().contains(QStringLiteral("Datei=") + beispiel));
    EXPECT_EQ(ui.requests.size(), 1) << ui.texts().join(u'\n').toStdString();
}

TEST_F(Strasse, RoomReportThroughTheLayoutPrintForm)
{
    start();
    layoutDruck();
    ende();
}

// The program ended and started again in the same process: the short method's report of
// "Zeichensaal" holds the same lines as at the first start, its charts included, and goes
// through the layout print form to as many pages.
TEST_F(Strasse, ASecondStartInTheSameProcessReportsTheChartsAsTheFirst)
{
    QList<QStringList> berichte;
    QList<int> seiten;
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        lauf.reset();
        start();
        klickeZeile(QStringLiteral("Zeichensaal"));
        berichte.append(berichtZeilen(fenster().Teile().kurzbtn));
        Druck2Ausgabe &ausgabe = lauf->Formen().Druck2().Ausgabe();
        ausgabe.clear();
        ausgabe.Dokument().Zeilen() = berichte.last();
        ausgabe.zeigen(1000);
        seiten.append(ausgabe.Seiten().Anzahl());
        ausgabe.schliessen(150);
        ende();
    }
    EXPECT_TRUE(std::any_of(berichte.first().begin(), berichte.first().end(), [](const QString &z) {
        return z.startsWith(QStringLiteral("°Dc"));
    }));
    EXPECT_EQ(berichte.last(), berichte.first());
    EXPECT_EQ(seiten.last(), seiten.first());
}

// Damaged layout files in the working folder, where the layout print form reads them: each
// is told once, naming it, not for every report; the report goes out through the built-in
// layout, and the file stays as it was, also after the program's end.
TEST_F(Strasse, DamagedLayoutFilesAreToldOnceAndLeftAsTheyAre)
{
    start();
    const QString datei = pfad(QStringLiteral("layout.xml"));
    ASSERT_EQ(QFileInfo(progInfo().DatenPfad + QStringLiteral("layout.xml")), QFileInfo(datei));
    // A sound layout file as the layout editor writes one, named.
    TTool_Layout layout;
    layout.DokumentName = QStringLiteral("Hauslayout");
    QByteArray gut;
    {
        QBuffer puffer(&gut);
        puffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(layout.SaveToStream(puffer));
    }
    layout.Raender[0].Oben = 2000;
    layout.Raender[0].Unten = 2000;
    QByteArray raender;
    {
        QBuffer puffer(&raender);
        puffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(layout.SaveToStream(puffer));
    }
    const QString unlesbar = QStringLiteral(
            " kann nicht gelesen werden: sie ist leer, unvollständig oder kein Layout.");
    const struct
    {
        const char *fall;
        QByteArray inhalt;
        QString meldung;
    } faelle[] = {
            {"truncated", gut.left(gut.size() / 2), unlesbar},
            {"garbage", QByteArray::fromHex("4d5a9000ff") + "<MAIN", unlesbar},
            {"empty", QByteArray(), unlesbar},
            {"margins of 200 mm on A4",
             raender,
             QStringLiteral(" lässt zwischen den Seitenrändern nur 170,0 × 0,0 mm für den Text;")},
    };
    int seiten = 0;
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        test::writeFile(datei, f.inhalt);
        TDruck2 &druck2 = layoutBericht();
        ASSERT_EQ(ui.requests.size(), 1);
        const QString text = ui.texts().first();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Die Layoutdatei ") + datei + f.meldung))
                << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral(" Es wird das eingebaute Layout verwendet.")));
        EXPECT_EQ(druck2.Ausgabe().LayoutMenuetext(), QStringLiteral("Layout bearbeiten"));
        EXPECT_GE(druck2.PP()->TotalPages(), 2);
        if (seiten == 0) {
            seiten = druck2.PP()->TotalPages();
        }
        EXPECT_EQ(druck2.PP()->TotalPages(), seiten);
        druck2.close();
        ui.requests.clear();
        EXPECT_EQ(bytes(QStringLiteral("layout.xml")), f.inhalt);
    }
    // The next report, with the file as it is: not told again.
    layoutBericht().close();
    EXPECT_TRUE(ui.requests.isEmpty());
    // The sound file is taken.
    test::writeFile(datei, gut);
    TDruck2 &druck2 = layoutBericht();
    EXPECT_EQ(druck2.Ausgabe().LayoutMenuetext(), QStringLiteral("Layout bearbeiten (Hauslayout)"));
    druck2.close();
    test::writeFile(datei, faelle[3].inhalt);
    ende();
    EXPECT_EQ(bytes(QStringLiteral("layout.xml")), faelle[3].inhalt);
}

// Replacing the open project ("Laden...", "Neu...") through the menu while it holds
// unsaved changes, and the room editor afterwards.
class Projektwechsel : public Strasse
{
protected:
    const QString kProjektFrage = QStringLiteral(
            "Sie haben Änderungen am Projekt vorgenommen. Sollen diese gespeichert werden?");
    const QString kRaumFrage = QStringLiteral(
            "Sie haben Änderungen am Raum vorgenommen. Sollen diese übernommen werden?");

    // A project of its own: the floor "EG" with the room "Buero", 4,5 m wide; Treenode 0
    // selects the floor, 1 the room.
    QString bueroProjekt(int Treenode)
    {
        const QString datei = pfad(QStringLiteral("buero.frg"));
        QFile f(datei);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Allgemein]\r\nTreenode=%1\r\n[List]\r\nCount=2\r\n[0]\r\n"
                               "Level=0\r\nEtage=EG\r\n[1]\r\nLevel=1\r\nTitel=Buero\r\n"
                               "RaumB=4,5\r\n")
                        .arg(Treenode)
                        .toLatin1());
        return datei;
    }
    // A fresh start on the example project, "Zeichensaal" in the editor.
    void neuStarten()
    {
        lauf.reset();
        QFile::setPermissions(pfad(QStringLiteral("beispiel.frg")),
                              QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(TBinaryData(QStringLiteral("beispieldatei"))
                            .SaveToFile(pfad(QStringLiteral("beispiel.frg"))));
        start();
    }
    // The drawing room made 9,5 m wide; Sichern presses "sichern".
    void breiteAendern(bool Sichern)
    {
        tippe(teile().raumbtxt, QStringLiteral("9,5"));
        ASSERT_TRUE(fenster().Teile().UpdateRaumbtn->isEnabled());
        if (Sichern) {
            QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
            QApplication::processEvents();
        }
    }
    // "Projekt" / "Laden..." of Datei; Antworten answer the message boxes.
    void ladenMit(const QString &Datei, QList<int> Antworten)
    {
        ui.requests.clear();
        ui.answers = std::move(Antworten);
        dialoge.answers = {Datei};
        klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Laden1)});
    }
    // "Projekt" / "Neu..." named Name; Antworten answer the message boxes.
    void neuMit(const QString &Name, QList<int> Antworten)
    {
        ui.requests.clear();
        ui.inputs = {Name};
        ui.answers = std::move(Antworten);
        klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Neu1)});
    }
    // The width of the drawing room in the project file (its tree row is section "1").
    double breiteImBeispiel() const
    {
        TIniFile2 ini(pfad(QStringLiteral("beispiel.frg")));
        return ini.ReadFloat(QStringLiteral("1"), QStringLiteral("RaumB"), 0.0);
    }
    // A new project "Neubau" with the floor "EG" and the room "Buero 1", 5 × 4 m and 2,8 m
    // high as typed into the editor.
    void bueroImNeubau()
    {
        start();
        neuMit(QStringLiteral("Neubau"), {});
        ui.inputs = {QStringLiteral("EG")};
        fenster().Teile().NeueEtage1->Click();
        QApplication::processEvents();
        neuerRaum(QStringLiteral("EG"), QStringLiteral("Buero 1"));
        tippe(teile().raumbtxt, QStringLiteral("5"));
        tippe(teile().raumltxt, QStringLiteral("4"));
        tippe(teile().raumhtxt, QStringLiteral("2,8"));
    }
    // The editor shows no room: empty and disabled, nothing to secure.
    void keinRaumImEditor()
    {
        EXPECT_EQ(ZeileVon(baum(), daten().Bearbeitet), nullptr);
        EXPECT_EQ(teile().raumbtxt->Text(), QString());
        EXPECT_EQ(teile().Memo1->GetText(), QString());
        EXPECT_EQ(flaechen().heizlabel->Caption(), QString());
        EXPECT_EQ(flaechen().list->Core().ItemCount(), 0);
        EXPECT_EQ(teile().Lastlisten->personlist->Core().ItemCount(), 0);
        EXPECT_FALSE(fenster().Teile().Raumsheet->isEnabled());
        EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
    }
};

TEST_F(Projektwechsel, LoadingAnotherProjectAsksAboutUnsavedChanges)
{
    const QString beispiel = pfad(QStringLiteral("beispiel.frg"));
    const struct
    {
        const char *name;
        bool gesichert;
        int antwort;
        bool ersetzt;
        bool geschrieben;
    } faelle[] = {
            {"secured, Abbrechen", true, 2, false, false},
            {"secured, box closed", true, -1, false, false},
            {"secured, Ja", true, 0, true, true},
            {"secured, Nein", true, 1, true, false},
            {"pending, Abbrechen", false, 2, false, false},
            {"pending, Ja", false, 0, true, true},
            {"pending, Nein", false, 1, true, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        neuStarten();
        const QByteArray vorher = bytes(QStringLiteral("beispiel.frg"));
        breiteAendern(f.gesichert);
        ladenMit(bueroProjekt(1), {f.antwort});

        ASSERT_FALSE(ui.requests.isEmpty());
        EXPECT_EQ(ui.requests[0].text, f.gesichert ? kProjektFrage : kRaumFrage);
        EXPECT_EQ(ui.requests[0].buttons, QStringLiteral("j|n|a"));
        EXPECT_EQ(ui.requests.size(), 1) << ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(bytes(QStringLiteral("beispiel.frg")) != vorher, f.geschrieben);
        if (f.geschrieben) {
            EXPECT_DOUBLE_EQ(breiteImBeispiel(), 9.5);
        }
        if (f.ersetzt) {
            EXPECT_EQ(fenster().Dateiname(), pfad(QStringLiteral("buero.frg")));
            EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Buero"));
            EXPECT_EQ(teile().raumbtxt->Text(), QStringLiteral("4,50"));
            continue;
        }
        // "Abbrechen" keeps everything open as it was, the edit included.
        EXPECT_EQ(fenster().Dateiname(), beispiel);
        EXPECT_EQ(baum().ItemCount(), 5);
        EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
        EXPECT_EQ(teile().raumbtxt->Text(), QStringLiteral("9,50"));
        EXPECT_EQ(fenster().Teile().UpdateRaumbtn->isEnabled(), !f.gesichert);
        EXPECT_DOUBLE_EQ(RaumVon(zeile(QStringLiteral("Zeichensaal")))->RaumB,
                         f.gesichert ? 9.5 : 8.0);
    }
}

TEST_F(Projektwechsel, NewProjectAsksTheSameAndAFailingSaveKeepsTheProject)
{
    start();
    const QString beispiel = pfad(QStringLiteral("beispiel.frg"));
    const QByteArray vorher = bytes(QStringLiteral("beispiel.frg"));
    breiteAendern(true);

    neuMit(QStringLiteral("Neubau"), {2});
    EXPECT_EQ(ui.texts(), (QStringList{QStringLiteral("Neues Projekt anlegen..."), kProjektFrage}));
    EXPECT_EQ(fenster().Dateiname(), beispiel);
    EXPECT_EQ(baum().ItemCount(), 5);

    // "Ja" with a file that cannot be written: the save says so and both commands keep the
    // project.
    ASSERT_TRUE(QFile::setPermissions(beispiel, QFile::ReadOwner));
    ladenMit(bueroProjekt(1), {0});
    EXPECT_TRUE(ui.texts().join(u'\n').contains(QStringLiteral("schreibgeschützt")))
            << ui.texts().join(u'\n').toStdString();
    neuMit(QStringLiteral("Neubau"), {0});
    EXPECT_TRUE(ui.texts().join(u'\n').contains(QStringLiteral("schreibgeschützt")));
    EXPECT_EQ(fenster().Dateiname(), beispiel);
    EXPECT_EQ(baum().ItemCount(), 5);
    EXPECT_DOUBLE_EQ(RaumVon(zeile(QStringLiteral("Zeichensaal")))->RaumB, 9.5);
    EXPECT_TRUE(bytes(QStringLiteral("beispiel.frg")) == vorher);
    ASSERT_TRUE(QFile::setPermissions(beispiel, QFile::ReadOwner | QFile::WriteOwner));

    // "Ja" saves, then the new project replaces the old one.
    neuMit(QStringLiteral("Neubau"), {0});
    EXPECT_DOUBLE_EQ(breiteImBeispiel(), 9.5);
    EXPECT_EQ(fenster().Dateiname(), pfad(QStringLiteral("Neubau.frg")));
    EXPECT_EQ(baum().ItemCount(), 0);
    keinRaumImEditor();
    EXPECT_TRUE(schliessen());
}

TEST_F(Projektwechsel, TheEditorShowsARoomOfTheNewProjectOrNone)
{
    start();
    // Unchanged projects go without a question.
    ladenMit(bueroProjekt(0), {});
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(fenster().Dateiname(), pfad(QStringLiteral("buero.frg")));
    EXPECT_TRUE(fenster().Teile().Raumsheet->TabVisible());
    keinRaumImEditor();
    fenster().Teile().PageControl1->SetActivePage(fenster().Teile().Raumsheet);
    QApplication::processEvents();
    test::saveShot(&fenster(), QStringLiteral("projektwechsel_kein_raum"));

    ladenMit(bueroProjekt(1), {});
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Buero"));
    EXPECT_EQ(ZeileVon(baum(), daten().Bearbeitet), zeile(QStringLiteral("Buero")));
    EXPECT_EQ(teile().raumbtxt->Text(), QStringLiteral("4,50"));
    EXPECT_TRUE(fenster().Teile().Raumsheet->isEnabled());

    neuMit(QStringLiteral("Neubau"), {});
    EXPECT_EQ(ui.texts(),
              (QStringList{QStringLiteral("Neues Projekt anlegen..."),
                           QStringLiteral("Vervollständigen Sie zuerst die Gebäudedaten auf der "
                                          "Registerkarte Projekt, bevor Sie einen Raum "
                                          "berechnen.")}));
    keinRaumImEditor();
    EXPECT_FALSE(fenster().Teile().Raumsheet->TabVisible());
    EXPECT_TRUE(schliessen());
}

TEST_F(Projektwechsel, TheFirstRoomOfANewProjectHasItsHeadButtons)
{
    start();
    neuMit(QStringLiteral("Neubau"), {});
    // The building data first, as the note after "Neu..." asks: each edit of the page is
    // taken into the project while no room exists yet.
    tippe(fenster().Projektseite().p1, QStringLiteral("Halle 3"));
    EXPECT_EQ(daten().Projekt.pb1, QStringLiteral("Halle 3"));
    ui.inputs = {QStringLiteral("EG")};
    fenster().Teile().NeueEtage1->Click();
    QApplication::processEvents();
    neuerRaum(QStringLiteral("EG"), QStringLiteral("Lager"));
    EXPECT_EQ(fenster().Teile().PageControl1->ActivePage(), fenster().Teile().Raumsheet);
    for (Tmybtn *b : {fenster().Teile().edvbtn,
                      fenster().Teile().kurzbtn,
                      fenster().Teile().heizbtn,
                      fenster().Teile().Raumaufbaubtn}) {
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    }
    EXPECT_TRUE(teile().ArtControl->isEnabled());
    tippe(teile().raumbtxt, QStringLiteral("5"));
    EXPECT_TRUE(fenster().Teile().UpdateRaumbtn->isEnabled());
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(RaumVon(zeile(QStringLiteral("Lager")))->RaumB, 5.0);
    fenster().resize(943, 640);
    QApplication::processEvents();
    test::saveShot(&fenster(), QStringLiteral("neues_projekt_erster_raum"));
}

// The tab "k-Werte" counts the catalogue's entries as they are added in a new project, and as
// one is deleted.
TEST_F(Projektwechsel, TheUValueTabCountsTheEntriesOfANewProject)
{
    start();
    neuMit(QStringLiteral("Neubau"), {});
    // The new project hides the tab "Raum": the sheet is chosen by the page control.
    TmyTabSheet *tab = fenster().Teile().sheetKwert;
    fenster().Teile().PageControl1->SetActivePage(tab);
    QApplication::processEvents();
    EXPECT_EQ(tab->Caption(), QStringLiteral("k-Werte (-)"));
    Tkuehl_kWertform &seite = fenster().KWertseite();
    for (int n = 1; n <= 5; ++n) {
        tippe(seite.titeltxt, QStringLiteral("AW%1").arg(n));
        tippe(seite.ktxt, QStringLiteral("0,5"));
        tippe(seite.btxt, QStringLiteral("Wand %1").arg(n));
        QTest::mouseClick(seite.Addbtn, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(tab->Caption(), QStringLiteral("k-Werte (%1)").arg(n));
    }
    EXPECT_EQ(daten().Projekt.KWerte.size(), 5);
    const tmylistitem *letzte = seite.view->Core().Items().GetItem(4);
    QTest::mouseClick(seite.view,
                      Qt::LeftButton,
                      Qt::NoModifier,
                      letzte->GetPosition() + QPoint(10, seite.view->Core().LineHeight() / 2));
    QTest::mouseClick(seite.delbtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(tab->Caption(), QStringLiteral("k-Werte (4)"));
}

TEST_F(Projektwechsel, ANewRoomsVolumeAndFloorAreaFollowItsDimensions)
{
    bueroImNeubau();
    EXPECT_EQ(teile().vraumtxt->Text(), QStringLiteral("56,0"));
    EXPECT_EQ(teile().Araumtxt->Text(), QStringLiteral("20,0"));
    // The heated room has its minimum air change: 0.5/h × 56 m³ / 3.6 × 1.2 × (20 − (−10)) K.
    raumTab(teile().WaermeSheet);
    EXPECT_EQ(flaechen().heizlabel->Caption(), QStringLiteral("Norm-Wärmebedarf: 280 W"));
    // A later change of a dimension is followed; a volume the user gave is kept.
    raumTab(teile().Raum2Sheet);
    tippe(teile().raumbtxt, QStringLiteral("6"));
    EXPECT_EQ(teile().vraumtxt->Text(), QStringLiteral("67,2"));
    EXPECT_EQ(teile().Araumtxt->Text(), QStringLiteral("24,0"));
    tippe(teile().vraumtxt, QStringLiteral("70"));
    tippe(teile().raumltxt, QStringLiteral("5"));
    EXPECT_EQ(teile().vraumtxt->Text(), QStringLiteral("70,0"));
    EXPECT_EQ(teile().Araumtxt->Text(), QStringLiteral("30,0"));
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    const tRaum *raum = RaumVon(zeile(QStringLiteral("Buero 1")));
    EXPECT_DOUBLE_EQ(raum->VRaum, 70.0);
    EXPECT_DOUBLE_EQ(raum->ARaum, 30.0);
}

// A floor on the ground of a new cooled room: "erdreichberührt" greys the neighbour
// temperatures, which it then does not wait for; it is inserted and computed. Before its
// U-value is chosen, the disabled "einfügen" names the field it waits for.
TEST_F(Projektwechsel, AGroundFloorIsInsertedWithoutNeighbourTemperatures)
{
    bueroImNeubau();
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(daten().Arbeitsraum.Typ & 2, 2);
    flaechen().typbox->SetItemIndex(WandFB);
    QTest::mouseClick(flaechen().ErdeChk,
                      Qt::LeftButton,
                      Qt::NoModifier,
                      QPoint(6, flaechen().ErdeChk->height() / 2));
    ASSERT_TRUE(flaechen().ErdeChk->Checked());
    EXPECT_FALSE(flaechen().NRpanel->Enabled());
    EXPECT_FALSE(flaechen().addbtn->isEnabled());
    EXPECT_EQ(flaechen().addbtn->Hint(), QStringLiteral("Bitte ausfüllen: k-Wert"));
    tippe(flaechen().kwertbox, QStringLiteral("0,35"));
    ASSERT_TRUE(flaechen().addbtn->isEnabled());
    EXPECT_TRUE(flaechen().addbtn->Hint().isEmpty());
    ui.requests.clear();
    QTest::mouseClick(flaechen().addbtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    ASSERT_EQ(flaechen().list->Core().ItemCount(), 1);
    EXPECT_TRUE(daten().Arbeitsraum.Waende.value(0).erde);
    EXPECT_TRUE(flaechen().heizlabel->Caption().startsWith(QStringLiteral("Kühllast (")))
            << flaechen().heizlabel->Caption().toStdString();
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(RaumVon(zeile(QStringLiteral("Buero 1")))->Waende.size(), 1);
}

TEST_F(Projektwechsel, AnOuterWallWithTheRoomsClassIsCalculatedByBothMethods)
{
    bueroImNeubau();
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    // An outer wall, a floor and a ceiling as the panel presets them; the wall keeps the
    // class box at "-": the room's class.
    for (const int typ : {WandAW, WandFB, WandDE}) {
        flaechen().typbox->SetItemIndex(typ);
        tippe(flaechen().kwertbox, QStringLiteral("0,35"));
        if (typ != WandAW) {
            tippe(flaechen().tNrHtxt, QStringLiteral("20"));
            tippe(flaechen().tnrtxt, QStringLiteral("26"));
        }
        ASSERT_TRUE(flaechen().addbtn->isEnabled()) << typ;
        QTest::mouseClick(flaechen().addbtn, Qt::LeftButton);
    }
    ASSERT_EQ(flaechen().list->Core().ItemCount(), 3);
    EXPECT_EQ(flaechen().wandklassebox->Text(), QStringLiteral("-"));
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    const tRaum *raum = RaumVon(zeile(QStringLiteral("Buero 1")));
    ASSERT_EQ(raum->Waende.size(), 3);
    EXPECT_LT(raum->Waende[0].Bauart, 1);
    for (Tmybtn *knopf : {fenster().Teile().edvbtn, fenster().Teile().kurzbtn}) {
        ui.requests.clear();
        bericht(knopf, [&](TDruck &, const QStringList &Zeilen) {
            EXPECT_FALSE(Zeilen.join(u'\n').contains(QStringLiteral("nicht möglich")))
                    << knopf->objectName().toStdString();
            // The room of class 2 lends the wall its class.
            EXPECT_TRUE(Zeilen.join(u'\n').contains(QStringLiteral("Bauart:2 z:0h")))
                    << knopf->objectName().toStdString();
        });
    }
}

TEST_F(Strasse, LoadedRoomsKeepTheirVolumeWhenADimensionChanges)
{
    start();
    // The drawing room's 307,2 m³ were given by its file: a width edit leaves them. Its floor
    // area the file leaves to the dimensions: it follows them.
    tippe(teile().raumbtxt, QStringLiteral("9,5"));
    EXPECT_EQ(teile().vraumtxt->Text(), QStringLiteral("307,2"));
    EXPECT_EQ(teile().Araumtxt->Text(), QStringLiteral("114,0"));
}

TEST_F(Strasse, SupplyAirCaptionIsDrawnWithItsMarkupAndAClickOnItTicksTheBox)
{
    start();
    raumTab(teile().KuehlSheet);
    TMyCheckbox *vzu = teile().vzuermitteln;
    const TMyLabel *text = teile().vzulabel;
    ASSERT_TRUE(vzu->Checked());
    // A click on the caption, routed by the window as a user's, unticks the box.
    const QPoint mitte = text->mapTo(&fenster(), text->rect().center());
    QTest::mouseClick(fenster().windowHandle(), Qt::LeftButton, Qt::NoModifier, mitte);
    QApplication::processEvents();
    EXPECT_FALSE(vzu->Checked());
    EXPECT_EQ(text->Caption(), QStringLiteral("°.V°(sub Zu°(-sub bei 16°C ermitteln."));
    // The box itself writes no text: the markup is drawn by the label only.
    EXPECT_EQ(vzu->Caption(), QString());
    EXPECT_TRUE(text->isVisible());
    EXPECT_LE(text->geometry().right(), vzu->width());
    test::saveShot(&fenster(), QStringLiteral("zuluft_beschriftung"));
}

TEST_F(Strasse, NewRoomsHeatDemandHasTheMinimumAirChange)
{
    start();
    neuerRaum(QStringLiteral("01 Hobbyraum"), QStringLiteral("Lager"));
    EXPECT_EQ(teile().anzraeumetxt->Text(), QStringLiteral("1"));
    tippe(teile().vraumtxt, QStringLiteral("55"));
    raumTab(teile().WaermeSheet);
    EXPECT_EQ(teile().betamintxt->Text(), QStringLiteral("0,5"));
    EXPECT_EQ(teile().tablufttxt->Text(), QStringLiteral("20"));
    // 0.5/h × 55 m³ / 3.6 × 1.2 kJ/m³K × (20 − (−12)) K; the room has no surfaces yet.
    EXPECT_EQ(flaechen().heizlabel->Caption(), QStringLiteral("Norm-Wärmebedarf: 293 W"));
    fenster().resize(943, 640);
    QApplication::processEvents();
    EXPECT_FALSE(test::saveShot(&fenster(), QStringLiteral("neuer_raum_waermebedarf")).isEmpty());
}

TEST_F(Strasse, DuplicatedRoomGoesIntoTheEditorUnderANameOfItsOwn)
{
    start();
    raumWaehlen(QStringLiteral("01 Hobbyraum"), QStringLiteral("DIN 4701"));
    const double breite = RaumVon(zeile(QStringLiteral("01 Hobbyraum")))->RaumB;
    baumMenu(QStringLiteral("01 Hobbyraum"), fenster().Teile().TreeKopieerstellen, {});
    const tmylistitem *kopie = zeile(QStringLiteral("Kopie 01 Hobbyraum"));
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(baum().SelectedItem(), kopie);
    EXPECT_EQ(ZeileVon(baum(), daten().Bearbeitet), kopie);
    EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Kopie 01 Hobbyraum"));

    // An edit goes into the copy the user sees, not into the original.
    tippe(teile().raumbtxt, QStringLiteral("7,5"));
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(RaumVon(kopie)->RaumB, 7.5);
    EXPECT_DOUBLE_EQ(RaumVon(zeile(QStringLiteral("01 Hobbyraum")))->RaumB, breite);

    // A second copy of the same room gets a name no other room has.
    baumMenu(QStringLiteral("01 Hobbyraum"), fenster().Teile().TreeKopieerstellen, {});
    EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Kopie (2) 01 Hobbyraum"));
    EXPECT_EQ(baum().SelectedItem(), ZeileVon(baum(), daten().Bearbeitet));
    EXPECT_EQ(baumZeilen(),
              (QStringList{QStringLiteral("VDI 2078"),
                           QStringLiteral("  Zeichensaal"),
                           QStringLiteral("DIN 4701"),
                           QStringLiteral("  01 Hobbyraum"),
                           QStringLiteral("  05 Schlafzimmer"),
                           QStringLiteral("  Kopie 01 Hobbyraum"),
                           QStringLiteral("  Kopie (2) 01 Hobbyraum")}));
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
}

TEST_F(Strasse, AfterTheCopyDialogTheTreeSelectsTheEditorsRoom)
{
    start();
    raumWaehlen(QStringLiteral("05 Schlafzimmer"), QStringLiteral("DIN 4701"));
    TKuehl_Kopierform &dialog = lauf->Formen().Kopierform();
    const tRaum *quelle = RaumVon(zeile(QStringLiteral("01 Hobbyraum")));

    // "&Ok": the walls of the source go into the editor's room, which the tree selects again.
    baumMenu(QStringLiteral("05 Schlafzimmer"), fenster().Teile().TreeKopieren, {});
    ASSERT_TRUE(dialog.isVisible());
    klickeZeile(QStringLiteral("01 Hobbyraum"));
    EXPECT_EQ(dialog.Quelle(), zeile(QStringLiteral("01 Hobbyraum")));
    QTest::mouseClick(dialog.Teile().wandchk, Qt::LeftButton);
    QTest::mouseClick(dialog.Teile().bi_ok, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Daten wurden erfolgreich kopiert.")});
    EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("05 Schlafzimmer"));
    EXPECT_EQ(baum().SelectedItem(), zeile(QStringLiteral("05 Schlafzimmer")));
    EXPECT_EQ(flaechen().list->Core().ItemCount(), quelle->Waende.size());

    // "&Abbruch" after a source was clicked: the same.
    baumMenu(QStringLiteral("05 Schlafzimmer"), fenster().Teile().TreeKopieren, {});
    klickeZeile(QStringLiteral("Zeichensaal"));
    ASSERT_EQ(baum().SelectedItem(), zeile(QStringLiteral("Zeichensaal")));
    QTest::mouseClick(dialog.Teile().bi_cancel, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(baum().SelectedItem(), zeile(QStringLiteral("05 Schlafzimmer")));
    EXPECT_EQ(ZeileVon(baum(), daten().Bearbeitet), baum().SelectedItem());

    // A click on a room afterwards loads it as usual.
    raumWaehlen(QStringLiteral("Zeichensaal"), QStringLiteral("VDI 2078"));
}

// Edits of the window-type and U-value pages that their buttons have not taken: the window
// type "Fensterband Zeichensaal" opened with "bearbeiten" and made 3 m wide, the entry "IW1"
// given the U-value 1,80; each typed and left with Tab. Both are used by the drawing room.
class Katalogbearbeitung : public Projektwechsel
{
protected:
    const QString kFensterFrage = QStringLiteral(
            "Sie haben Änderungen am Fenstertyp \"Fensterband Zeichensaal\" vorgenommen. Sollen "
            "diese übernommen werden?");
    const QString kKwertFrage = QStringLiteral(
            "Sie haben Änderungen am k-Wert \"IW1\" vorgenommen. Sollen diese übernommen werden?");

    // The messages asked since the last clear, their placeholders filled.
    QStringList gefragt() const
    {
        QStringList t;
        for (const QString &z : ui.texts()) {
            t << TranslateText(z);
        }
        return t;
    }
    void zeileKlicken(Tmylistview *Liste, int Index)
    {
        const tmylistitem *z = Liste->Core().Items().GetItem(Index);
        QTest::mouseClick(Liste,
                          Qt::LeftButton,
                          Qt::NoModifier,
                          z->GetPosition() + QPoint(20, Liste->Core().LineHeight() / 2));
        QApplication::processEvents();
    }
    void tippeUndTab(TEdit2 *Feld, const QString &Text)
    {
        tippe(Feld, Text);
        QTest::keyClick(Feld, Qt::Key_Tab);
        QApplication::processEvents();
    }
    TFrame_Fenster &typen() const { return fenster().Fensterseite(); }
    Tkuehl_kWertform &kwerte() const { return fenster().KWertseite(); }
    void fensterBearbeiten(const QString &Breite = QStringLiteral("3"))
    {
        hauptTab(fenster().Teile().SheetFenster);
        zeileKlicken(typen().view, 0);
        QTest::mouseClick(typen().k->Knopf(kn_Bearbeiten), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(typen().EditMode());
        tippeUndTab(typen().breitetxt, Breite);
        ASSERT_TRUE(typen().Offen());
    }
    void kwertBearbeiten(const QString &K = QStringLiteral("1,8"))
    {
        hauptTab(fenster().Teile().sheetKwert);
        zeileKlicken(kwerte().view, 1);
        ASSERT_EQ(kwerte().titeltxt->Text(), QStringLiteral("IW1"));
        tippeUndTab(kwerte().ktxt, K);
        ASSERT_TRUE(kwerte().Offen());
    }
    // The window type's width and the entry's U-value as the project file holds them.
    double breiteInDatei() const
    {
        TIniFile2 ini(pfad(QStringLiteral("beispiel.frg")));
        QList<tFenster> fenster;
        EXPECT_TRUE(FensterLaden(ini, fenster));
        return fenster.value(0).Breite;
    }
    double kInDatei() const
    {
        TIniFile2 ini(pfad(QStringLiteral("beispiel.frg")));
        tProjekt p;
        p.Laden(ini);
        return p.KWert(QStringLiteral("IW1"));
    }
};

// Closing asks about each pending edit as about the room's: "j" saves it, "n" saves the file
// as it was, "a" keeps the window open with the typed value in its field.
TEST_F(Katalogbearbeitung, PendingEditsAreAskedAboutAtClosing)
{
    const struct
    {
        const char *name;
        bool fensterseite;
        int antwort;
    } faelle[] = {
            {"window type, j", true, 0},
            {"window type, n", true, 1},
            {"window type, a", true, 2},
            {"U-value, j", false, 0},
            {"U-value, n", false, 1},
            {"U-value, a", false, 2},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        neuStarten();
        const QByteArray vorher = bytes(QStringLiteral("beispiel.frg"));
        const QStringList vorherZeilen = zeilen(QStringLiteral("beispiel.frg"));
        if (f.fensterseite) {
            fensterBearbeiten();
        } else {
            kwertBearbeiten();
        }
        TEdit2 *feld = f.fensterseite ? typen().breitetxt : kwerte().ktxt;
        const QString getippt = feld->Text();
        ui.requests.clear();
        ui.answers = {f.antwort};
        EXPECT_EQ(schliessen(), f.antwort != 2);
        EXPECT_EQ(gefragt(), (QStringList{f.fensterseite ? kFensterFrage : kKwertFrage}));
        ASSERT_FALSE(ui.requests.isEmpty());
        EXPECT_EQ(ui.requests[0].buttons, QStringLiteral("j|n|a"));
        if (f.antwort == 2) {
            EXPECT_TRUE(bytes(QStringLiteral("beispiel.frg")) == vorher);
            EXPECT_TRUE(fenster().isVisible());
            EXPECT_EQ(feld->Text(), getippt);
            continue;
        }
        if (f.antwort == 0) {
            if (f.fensterseite) {
                EXPECT_DOUBLE_EQ(breiteInDatei(), 3.0);
            } else {
                EXPECT_DOUBLE_EQ(kInDatei(), 1.8);
            }
            continue;
        }
        // "n": the file's text as the start wrote it.
        EXPECT_EQ(zeilen(QStringLiteral("beispiel.frg")), vorherZeilen);
    }
}

// "Laden..." and "Neu..." ask the same before the project goes, a building command before it
// calculates: "a" keeps the edit and does nothing, "j" takes it (and saves it before another
// project is loaded), "n" drops it and calculates with the record as it was.
TEST_F(Katalogbearbeitung, TheSameQuestionBeforeLoadingANewProjectAndABuildingCommand)
{
    neuStarten();
    fensterBearbeiten();
    const QString getippt = typen().breitetxt->Text();
    const QString beispiel = pfad(QStringLiteral("beispiel.frg"));
    ladenMit(bueroProjekt(1), {2});
    EXPECT_EQ(gefragt(), QStringList{kFensterFrage});
    neuMit(QStringLiteral("Neubau"), {2});
    EXPECT_EQ(gefragt(), (QStringList{QStringLiteral("Neues Projekt anlegen..."), kFensterFrage}));
    EXPECT_EQ(fenster().Dateiname(), beispiel);
    EXPECT_EQ(typen().breitetxt->Text(), getippt);
    ladenMit(bueroProjekt(1), {0});
    EXPECT_EQ(gefragt(), QStringList{kFensterFrage});
    EXPECT_EQ(fenster().Dateiname(), pfad(QStringLiteral("buero.frg")));
    EXPECT_DOUBLE_EQ(breiteInDatei(), 3.0);

    neuStarten();
    kwertBearbeiten();
    hauptTab(fenster().Teile().Projektsheet);
    ui.requests.clear();
    ui.answers = {2};
    QTest::mouseClick(fenster().Teile().gebaeudeCoolbtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(gefragt(), QStringList{kKwertFrage});
    EXPECT_EQ(kwerte().ktxt->Text(), QStringLiteral("1,80"));
    ui.requests.clear();
    ui.answers = {1};
    EXPECT_GT(berichtZeilen(fenster().Teile().gebaeudeCoolbtn).size(), 10);
    EXPECT_EQ(gefragt(), QStringList{kKwertFrage});
    EXPECT_EQ(kwerte().ktxt->Text(), QStringLiteral("2,39"));
    EXPECT_FALSE(kwerte().Offen());
    EXPECT_DOUBLE_EQ(daten().Projekt.KWert(QStringLiteral("IW1")), 2.39);
}

// The drawing room's result line and commands read its window type: with the type's width
// typed and not taken, the sheet "Raum" and "EDV-Verfahren" ask first; after "a" the sheet
// "Fenster" stays and nothing is computed (the line as it was, no report), after "j" the room
// is computed with the new width.
TEST_F(Katalogbearbeitung, TheRoomIsNotComputedWithTheOldWindowTypeUnasked)
{
    neuStarten();
    const QString vorher = flaechen().heizlabel->Caption();
    ASSERT_FALSE(vorher.isEmpty());
    fensterBearbeiten();
    ui.requests.clear();
    ui.answers = {2};
    TmyPageControl *seiten = fenster().Teile().PageControl1;
    tabDruecken(seiten, fenster().Teile().Raumsheet);
    EXPECT_EQ(gefragt(), QStringList{kFensterFrage});
    EXPECT_EQ(seiten->ActivePage(), fenster().Teile().SheetFenster);
    EXPECT_EQ(flaechen().heizlabel->Caption(), vorher);
    // The command from the sheet "Fenster", as its button runs it.
    ui.requests.clear();
    ui.answers = {2};
    fenster().Teile().edvbtn->Click(fenster().Teile().edvbtn);
    QApplication::processEvents();
    EXPECT_EQ(gefragt(), QStringList{kFensterFrage});
    EXPECT_TRUE(typen().Offen());
    EXPECT_EQ(seiten->ActivePage(), fenster().Teile().SheetFenster);

    ui.requests.clear();
    ui.answers = {0};
    hauptTab(fenster().Teile().Raumsheet);
    EXPECT_EQ(gefragt(), QStringList{kFensterFrage});
    EXPECT_FALSE(typen().Offen());
    EXPECT_DOUBLE_EQ(daten().Projekt.Fenster.value(0).Breite, 3.0);
    EXPECT_FALSE(flaechen().heizlabel->Caption().isEmpty());
    EXPECT_NE(flaechen().heizlabel->Caption(), vorher);
    ui.requests.clear();
    EXPECT_GT(berichtZeilen(fenster().Teile().edvbtn).size(), 10);
    EXPECT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
}

// A click on another row of the U-value list asks about the entry being edited, as a click
// in the tree asks about the room: "a" keeps the entry shown with the value typed, "n" shows
// the row clicked, "j" takes the edit first. A click on the entry's own row keeps the edit.
TEST_F(Katalogbearbeitung, AClickOnAnotherUValueRowAsksFirst)
{
    neuStarten();
    kwertBearbeiten();
    Tkuehl_kWertform &seite = kwerte();
    ui.requests.clear();
    zeileKlicken(seite.view, 1);
    EXPECT_TRUE(ui.requests.isEmpty());
    EXPECT_EQ(seite.ktxt->Text(), QStringLiteral("1,80"));

    ui.answers = {2};
    zeileKlicken(seite.view, 0);
    EXPECT_EQ(gefragt(), QStringList{kKwertFrage});
    EXPECT_EQ(seite.view->Core().ItemIndex(), 1);
    EXPECT_EQ(seite.titeltxt->Text(), QStringLiteral("IW1"));
    EXPECT_EQ(seite.ktxt->Text(), QStringLiteral("1,80"));

    ui.requests.clear();
    ui.answers = {1};
    zeileKlicken(seite.view, 0);
    EXPECT_EQ(gefragt(), QStringList{kKwertFrage});
    EXPECT_EQ(seite.titeltxt->Text(), QStringLiteral("AW1"));
    EXPECT_DOUBLE_EQ(daten().Projekt.KWert(QStringLiteral("IW1")), 2.39);

    kwertBearbeiten();
    ui.requests.clear();
    ui.answers = {0};
    zeileKlicken(seite.view, 0);
    EXPECT_EQ(gefragt(), QStringList{kKwertFrage});
    EXPECT_EQ(seite.titeltxt->Text(), QStringLiteral("AW1"));
    EXPECT_DOUBLE_EQ(daten().Projekt.KWert(QStringLiteral("IW1")), 1.8);
    EXPECT_FALSE(seite.Offen());
}

// "j" with a value the page refuses: its message, its sheet shown with the focus in the field,
// the window open and the file as it was.
TEST_F(Katalogbearbeitung, ARefusedValueOnYesLeadsToItsFieldAndSavesNothing)
{
    for (const bool fensterseite : {true, false}) {
        SCOPED_TRACE(fensterseite ? "joint length deleted" : "U-value beyond its bound");
        neuStarten();
        fenster().activateWindow();
        QApplication::setActiveWindow(&fenster());
        const QByteArray vorher = bytes(QStringLiteral("beispiel.frg"));
        if (fensterseite) {
            fensterBearbeiten();
            // The joint length deleted.
            typen().fugenLtxt->setFocus();
            typen().fugenLtxt->SelectAll();
            QTest::keyClick(typen().fugenLtxt, Qt::Key_Delete);
            QTest::keyClick(typen().fugenLtxt, Qt::Key_Tab);
        } else {
            kwertBearbeiten(QStringLiteral("12"));
        }
        hauptTab(fenster().Teile().Projektsheet);
        ui.requests.clear();
        ui.answers = {0};
        EXPECT_FALSE(schliessen());
        EXPECT_EQ(
                gefragt(),
                fensterseite
                        ? (QStringList{kFensterFrage, QStringLiteral("Fugenlänge l: Zahl fehlt")})
                        : (QStringList{kKwertFrage,
                                       QStringLiteral(
                                               "k-Wert: Die Zahl ist zu groß (höchstens 9,99).")}));
        EXPECT_TRUE(bytes(QStringLiteral("beispiel.frg")) == vorher);
        EXPECT_EQ(fenster().Teile().PageControl1->ActivePage(),
                  fensterseite ? fenster().Teile().SheetFenster : fenster().Teile().sheetKwert);
        EXPECT_EQ(fenster().focusWidget(),
                  fensterseite ? static_cast<QWidget *>(typen().fugenLtxt) : kwerte().ktxt);
        test::saveShot(&fenster(),
                       fensterseite ? QStringLiteral("offen_fenstertyp_abgelehnt")
                                    : QStringLiteral("offen_kwert_abgelehnt"));
    }
}

// A surface of the drawing room typed into the surface panel and not taken with "einfügen" or
// "aktualisieren": its south wall (row 2, 12,00 m wide) made 10 m wide, left with Tab.
class Flaechenbearbeitung : public Katalogbearbeitung
{
protected:
    const QString kWandFrage = QStringLiteral(
            "Sie haben Änderungen an der Fläche \"Wände Zeile 2 (AW)\" vorgenommen. Sollen "
            "diese übernommen werden?");

    void wandBearbeiten(const QString &Breite = QStringLiteral("10"))
    {
        hauptTab(fenster().Teile().Raumsheet);
        zeileKlicken(flaechen().list, 1);
        ASSERT_EQ(flaechen().typbox->ItemIndex(), int(WandAW));
        ASSERT_EQ(flaechen().breitetxt->Text(), QStringLiteral("12,00"));
        tippeUndTab(flaechen().breitetxt, Breite);
        ASSERT_TRUE(editor().Flaechen().WandOffen());
        // What the editor shows differs from the room: "sichern" is lit.
        ASSERT_TRUE(steuerung().RaumGeaendert());
    }
    // The south wall's width in the project file (the drawing room is section "1").
    double wandbreiteInDatei() const
    {
        TIniFile2 ini(pfad(QStringLiteral("beispiel.frg")));
        return ini.ReadFloat(QStringLiteral("1"), QStringLiteral("Wand1_Breite"), 0.0);
    }
    double wandbreiteImEditor() const
    {
        const FlaechenPanel &panel = editor().Flaechen();
        return FlaechenPanel::WandVon(panel.Teile().list->Core().Items().GetItem(1))->Breite;
    }
};

// Closing asks about the surface as about the room's edits: "j" takes it into its row and
// then asks about the room, which "j" saves; "n" saves the file as it was; "a" keeps the window
// open with the width typed.
TEST_F(Flaechenbearbeitung, APendingSurfaceIsAskedAboutAtClosing)
{
    for (const int antwort : {0, 1, 2}) {
        SCOPED_TRACE(antwort);
        neuStarten();
        const QByteArray vorher = bytes(QStringLiteral("beispiel.frg"));
        const QStringList vorherZeilen = zeilen(QStringLiteral("beispiel.frg"));
        wandBearbeiten();
        ui.requests.clear();
        ui.answers = {antwort, 0};
        EXPECT_EQ(schliessen(), antwort != 2);
        ASSERT_FALSE(ui.requests.isEmpty());
        EXPECT_EQ(ui.requests[0].buttons, QStringLiteral("j|n|a"));
        if (antwort == 0) {
            EXPECT_EQ(gefragt(), (QStringList{kWandFrage, kRaumFrage}));
            EXPECT_DOUBLE_EQ(wandbreiteInDatei(), 10.0);
            continue;
        }
        EXPECT_EQ(gefragt(), QStringList{kWandFrage});
        if (antwort == 1) {
            EXPECT_EQ(zeilen(QStringLiteral("beispiel.frg")), vorherZeilen);
            continue;
        }
        EXPECT_TRUE(bytes(QStringLiteral("beispiel.frg")) == vorher);
        EXPECT_TRUE(fenster().isVisible());
        EXPECT_EQ(flaechen().breitetxt->Text(), QStringLiteral("10,00"));
        EXPECT_TRUE(editor().Flaechen().WandOffen());
    }
}

// A room command computes with the surfaces of the list: with the width typed and not taken,
// "EDV-Verfahren" asks first. "a" computes nothing (no report) and keeps the typing, "n" drops
// it and computes the wall as it was, "j" takes it into the row and computes with it. A click
// on another room asks the same: "a" keeps the drawing room in the editor.
TEST_F(Flaechenbearbeitung, ARoomCommandAndATreeClickAskAboutThePendingSurface)
{
    neuStarten();
    wandBearbeiten();
    ui.requests.clear();
    ui.answers = {2};
    QTest::mouseClick(fenster().Teile().edvbtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(gefragt(), QStringList{kWandFrage});
    EXPECT_EQ(flaechen().breitetxt->Text(), QStringLiteral("10,00"));

    ui.requests.clear();
    ui.answers = {2};
    klickeZeile(QStringLiteral("01 Hobbyraum"));
    QApplication::processEvents();
    EXPECT_EQ(gefragt(), QStringList{kWandFrage});
    EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
    EXPECT_EQ(flaechen().breitetxt->Text(), QStringLiteral("10,00"));

    ui.requests.clear();
    ui.answers = {1};
    const QStringList wieVorher = berichtZeilen(fenster().Teile().edvbtn);
    EXPECT_GT(wieVorher.size(), 10);
    EXPECT_EQ(gefragt(), QStringList{kWandFrage});
    EXPECT_EQ(flaechen().breitetxt->Text(), QStringLiteral("12,00"));
    EXPECT_FALSE(editor().Flaechen().WandOffen());
    EXPECT_DOUBLE_EQ(wandbreiteImEditor(), 12.0);
    EXPECT_FALSE(steuerung().RaumGeaendert());

    wandBearbeiten();
    ui.requests.clear();
    ui.answers = {0};
    const QStringList mitBreite = berichtZeilen(fenster().Teile().edvbtn);
    EXPECT_EQ(gefragt(), QStringList{kWandFrage});
    EXPECT_FALSE(editor().Flaechen().WandOffen());
    EXPECT_DOUBLE_EQ(wandbreiteImEditor(), 10.0);
    EXPECT_DOUBLE_EQ(daten().Arbeitsraum.Waende.value(1).Breite, 10.0);
    EXPECT_TRUE(steuerung().RaumGeaendert());
    EXPECT_NE(mitBreite, wieVorher);
    test::saveShot(&fenster(), QStringLiteral("offen_flaeche_genommen"));
}

// "j" with a width the panel refuses: its message, the sheet "Raum" shown with the focus in
// the width, nothing taken, the window open and the file as it was.
TEST_F(Flaechenbearbeitung, ARefusedWidthOnYesLeadsToItsFieldAndTakesNothing)
{
    neuStarten();
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    const QByteArray vorher = bytes(QStringLiteral("beispiel.frg"));
    wandBearbeiten(QStringLiteral("5000"));
    hauptTab(fenster().Teile().Projektsheet);
    ui.requests.clear();
    ui.answers = {0};
    EXPECT_FALSE(schliessen());
    EXPECT_EQ(gefragt(),
              (QStringList{kWandFrage,
                           QStringLiteral("Breite: Die Zahl ist zu groß (höchstens 1.000,00).")}));
    EXPECT_TRUE(bytes(QStringLiteral("beispiel.frg")) == vorher);
    EXPECT_EQ(fenster().Teile().PageControl1->ActivePage(), fenster().Teile().Raumsheet);
    EXPECT_EQ(fenster().focusWidget(), flaechen().breitetxt);
    EXPECT_DOUBLE_EQ(wandbreiteImEditor(), 12.0);
    // The surface typed stays in the panel, an edit of the room; its rows are as they were.
    EXPECT_TRUE(editor().Flaechen().WandOffen());
    EXPECT_TRUE(steuerung().RaumGeaendert());
    test::saveShot(&fenster(), QStringLiteral("offen_flaeche_abgelehnt"));
}

// Form state that follows the store: a page shows its record again when the catalogue its
// choices list changes and is reset when the project is replaced, every question's close box
// goes back, and nothing untyped is asked about or written.
class Formstand : public Flaechenbearbeitung
{
protected:
    const QString kRaumSichernFrage = QStringLiteral(
            "Sie haben Änderungen im Raum Zeichensaal vorgenommen. Raumdaten sichern?");
    const QString kAw1Frage = QStringLiteral(
            "Sie haben Änderungen am k-Wert \"AW1\" vorgenommen. Sollen diese übernommen werden?");

    // A key's value in a section of a project file of the working folder.
    QString wertInDatei(const char *Sektion,
                        const char *Key,
                        const QString &Name = QStringLiteral("beispiel.frg")) const
    {
        TIniFile2 ini(pfad(Name));
        return ini.ReadString(QString::fromUtf8(Sektion),
                              QString::fromUtf8(Key),
                              QStringLiteral("?"));
    }
    // The lines of a project file but the selected row's ("Treenode").
    QStringList ohneTreenode(const QString &Name = QStringLiteral("beispiel.frg")) const
    {
        QStringList z = zeilen(Name);
        z.removeIf(
                [](const QString &Zeile) { return Zeile.startsWith(QStringLiteral("Treenode=")); });
        return z;
    }
    // The example's lines so changed (beispielZeilen), "Treenode" aside.
    QStringList beispielMit(
            const QList<std::tuple<const char *, const char *, const char *>> &Aenderungen) const
    {
        QStringList z = beispielZeilen(Aenderungen);
        z.removeIf(
                [](const QString &Zeile) { return Zeile.startsWith(QStringLiteral("Treenode=")); });
        return z;
    }
    // "Sonnenschutz gezogen ab" of the window type opened by fensterOeffnen typed as Watt in
    // the glazing dialog (200 W before), taken there with OK.
    void sonnenschutz(const QString &Watt)
    {
        fensterOeffnen();
        answerNextModal({test::clickOn(QStringLiteral("szab")),
                         test::pressKey(Qt::Key_End),
                         test::pressKey(Qt::Key_Backspace),
                         test::pressKey(Qt::Key_Backspace),
                         test::pressKey(Qt::Key_Backspace),
                         test::typeText(Watt),
                         test::clickOn(QStringLiteral("okbtn"))});
        QTest::mouseClick(typen().gVtxt->Button(), Qt::LeftButton);
        QApplication::processEvents();
    }
    // "bearbeiten" on the first window type, "Fensterband Zeichensaal".
    void fensterOeffnen()
    {
        hauptTab(fenster().Teile().SheetFenster);
        zeileKlicken(typen().view, 0);
        QTest::mouseClick(typen().k->Knopf(kn_Bearbeiten), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(typen().EditMode());
    }
};

// A U-value taken on "k-Werte" refills the U-value boxes: the window type open on "Fenster"
// keeps its own U-value and is not pending; closing asks nothing, the file keeps the window
// type's "kwerts=2,6" and holds the U-value taken. The page's box never shows the surface
// panel's choice.
TEST_F(Formstand, AUValueTakenLeavesTheOpenWindowTypeAsItWas)
{
    neuStarten();
    // The surface panel shows the outer wall with "AW1".
    zeileKlicken(flaechen().list, 1);
    ASSERT_EQ(flaechen().kwertbox->Text(), QStringLiteral("AW1"));
    hauptTab(fenster().Teile().SheetFenster);
    EXPECT_NE(typen().kwertbox->Text(), QStringLiteral("AW1"));
    fensterOeffnen();
    EXPECT_EQ(typen().kwertbox->Text(), QStringLiteral("2,6"));
    kwertBearbeiten();
    QTest::mouseClick(kwerte().Addbtn, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(daten().Projekt.KWert(QStringLiteral("IW1")), 1.8);
    hauptTab(fenster().Teile().SheetFenster);
    EXPECT_TRUE(typen().EditMode());
    EXPECT_EQ(typen().kwertbox->Text(), QStringLiteral("2,6"));
    EXPECT_FALSE(typen().Offen());
    EXPECT_EQ(typen().kwertbox->Items().size(), 5);

    ui.requests.clear();
    EXPECT_TRUE(schliessen());
    EXPECT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
    EXPECT_EQ(wertInDatei("Fenster_0", "kwerts"), QStringLiteral("2,6"));
    EXPECT_EQ(ohneTreenode(), beispielMit({{"kWert", "1_k=2,39", "1_k=1,80"}}));
}

// A project replaced under the window-type page that a refusal opened on a damaged file's
// window type: the page leaves the entry, nothing counts as pending, no calculation and no
// closing asks, and the example keeps its values. By "Laden..." and after a restart that
// reopens the damaged file.
TEST_F(Formstand, AReplacedProjectLeavesTheEntryARefusalOpened)
{
    const struct
    {
        const char *name;
        const char *von;
        const char *nach;
        bool neustart;
    } faelle[] = {
            {"U-value 5e-324", "kwerts=2,6", "kwerts=5e-324", false},
            {"joint length 0", "fugenLaenge=8,00", "fugenLaenge=0", false},
            {"U-value 5e-324, restart", "kwerts=2,6", "kwerts=5e-324", true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        lauf.reset();
        const QString gut = f.neustart ? QStringLiteral("gut.frg") : QStringLiteral("beispiel.frg");
        const QString schlecht = f.neustart ? QStringLiteral("beispiel.frg")
                                            : QStringLiteral("beschaedigt.frg");
        schreiben(gut, {});
        schreiben(schlecht, {{"Fenster_0", f.von, f.nach}});
        ui.requests.clear();
        starten();
        if (!f.neustart) {
            ladenMit(pfad(schlecht), {});
        }
        ASSERT_EQ(ui.texts().size(), 1) << ui.texts().join(u'\n').toStdString();
        EXPECT_TRUE(ui.texts()[0].startsWith(
                QStringLiteral("Raum \"Zeichensaal\": Fenstertyp \"Fensterband Zeichensaal\": ")))
                << ui.texts()[0].toStdString();
        ASSERT_TRUE(typen().EditMode());
        const QStringList vorher = zeilen(gut);

        ladenMit(pfad(gut), {});
        EXPECT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
        EXPECT_FALSE(typen().EditMode());
        EXPECT_FALSE(typen().Offen());
        EXPECT_FALSE(steuerung().ProjektGeaendert());
        EXPECT_GT(berichtZeilen(fenster().Teile().edvbtn).size(), 10);
        hauptTab(fenster().Teile().Projektsheet);
        EXPECT_GT(berichtZeilen(fenster().Teile().gebaeudeCoolbtn).size(), 10);
        EXPECT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
        EXPECT_TRUE(schliessen());
        EXPECT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
        EXPECT_EQ(zeilen(gut), vorher);
        EXPECT_EQ(wertInDatei("Fenster_0", "kwerts", gut), QStringLiteral("2,6"));
    }
}

// The room question "Raumdaten sichern?" closed with its close box goes back as "a" does: the
// drawing room stays in the editor with its edit (a width typed, a lighting item added) and
// nothing is added, a click's row gives way to the editor's again; "j" at closing then saves
// the edit. On each road that would load another room into the editor.
TEST_F(Formstand, AClosedRoomQuestionKeepsTheRoomAndItsEdit)
{
    const struct
    {
        const char *name;
        std::function<void()> weg;
    } wege[] = {
            {"tree click", [this] { klickeZeile(QStringLiteral("01 Hobbyraum")); }},
            {"Neuer Raum...",
             [this] {
                 baumMenu(QStringLiteral("VDI 2078"),
                          fenster().Teile().NeuerRaum1,
                          {test::typeText(QStringLiteral("Neu")),
                           test::clickOn(QStringLiteral("BtnOk"))});
             }},
            {"Raum dublizieren",
             [this] {
                 baumMenu(QStringLiteral("Zeichensaal"), fenster().Teile().TreeKopieerstellen, {});
             }},
            {"copy into the editor's room",
             [this] {
                 TKuehl_Kopierform &dialog = lauf->Formen().Kopierform();
                 baumMenu(QStringLiteral("Zeichensaal"), fenster().Teile().TreeKopieren, {});
                 ASSERT_TRUE(dialog.isVisible());
                 klickeZeile(QStringLiteral("01 Hobbyraum"));
                 QTest::mouseClick(dialog.Teile().wandchk, Qt::LeftButton);
                 QTest::mouseClick(dialog.Teile().bi_ok, Qt::LeftButton);
                 QApplication::processEvents();
                 if (dialog.isVisible()) {
                     QTest::mouseClick(dialog.Teile().bi_cancel, Qt::LeftButton);
                     QApplication::processEvents();
                 }
             }},
    };
    for (const bool licht : {false, true}) {
        for (const auto &w : wege) {
            SCOPED_TRACE(std::string(w.name) + (licht ? ", lighting item" : ", width"));
            neuStarten();
            const qsizetype lichter = daten().Arbeitsraum.Beleuchtung.size();
            if (licht) {
                raumTab(teile().KuehlSheet);
                lichtHinzufuegen(QStringLiteral("500"));
            } else {
                tippe(teile().raumbtxt, QStringLiteral("9,37"));
            }
            ASSERT_TRUE(steuerung().RaumGeaendert());
            ui.requests.clear();
            ui.answers = {-1};
            w.weg();
            EXPECT_EQ(gefragt(), QStringList{kRaumSichernFrage});
            EXPECT_EQ(ui.requests.value(0).buttons, QStringLiteral("j|n"));
            EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
            EXPECT_EQ(ZeileVon(baum(), daten().Bearbeitet), zeile(QStringLiteral("Zeichensaal")));
            // The click's row gives way to the editor's (a menu's keeps the row it was opened on).
            if (w.name == std::string("tree click")) {
                EXPECT_EQ(baum().SelectedItem(), zeile(QStringLiteral("Zeichensaal")));
            }
            EXPECT_EQ(baum().ItemCount(), 5);
            EXPECT_TRUE(steuerung().RaumGeaendert());
            if (licht) {
                EXPECT_EQ(daten().Arbeitsraum.Beleuchtung.size(), lichter + 1);
            } else {
                EXPECT_EQ(teile().raumbtxt->Text(), QStringLiteral("9,37"));
            }
            ui.requests.clear();
            ui.answers = {0};
            EXPECT_TRUE(schliessen());
            EXPECT_EQ(gefragt(), QStringList{kRaumFrage});
            if (licht) {
                EXPECT_EQ(wertInDatei("1", "BeleuchtungAnz"), QString::number(lichter + 1));
            } else {
                EXPECT_EQ(wertInDatei("1", "RaumB"), QStringLiteral("9,37"));
            }
        }
    }
}

// A layer typed on "Berechnung" and left for the sheet "direkte Vorgabe" still counts:
// closing asks about the entry, "j" writes the layer and the entry stays computed from layers;
// a U-value typed for it keeps its layers.
TEST_F(Formstand, ALayerTypedOnBerechnungCountsOnEverySheet)
{
    for (const bool schicht : {true, false}) {
        SCOPED_TRACE(schicht ? "layer" : "U-value");
        neuStarten();
        hauptTab(fenster().Teile().sheetKwert);
        Tkuehl_kWertform &seite = kwerte();
        zeileKlicken(seite.view, 0);
        ASSERT_EQ(seite.PageControl->ActivePage(), seite.Sheet2);
        if (schicht) {
            ASSERT_EQ(seite.stxt->Text(), QStringLiteral("0,015"));
            tippeUndTab(seite.stxt, QStringLiteral("0,025"));
        }
        tabKlicken(seite.PageControl, seite.Sheet1);
        if (!schicht) {
            tippeUndTab(seite.ktxt, QStringLiteral("1,1"));
        }
        EXPECT_TRUE(seite.Offen());
        ui.requests.clear();
        ui.answers = {0};
        EXPECT_TRUE(schliessen());
        EXPECT_EQ(gefragt(), QStringList{kAw1Frage});
        EXPECT_EQ(ohneTreenode(),
                  schicht ? beispielMit({{"kWert", "0_0_s=0,015", "0_0_s=0,025"}})
                          : beispielMit({{"kWert", "0_k=0,98", "0_k=1,10"}}));
    }
}

// OK in a load dialog on a record left as it was changes nothing: no edit of the room, no
// question at a tree click or at closing.
TEST_F(Formstand, OkOnAnUnchangedLoadRecordIsNoEdit)
{
    neuStarten();
    TLastlisten &listen = *teile().Lastlisten;
    raumTab(teile().KuehlSheet);
    for (const LastListe liste : {LastListe::Personen,
                                  LastListe::Beleuchtung,
                                  LastListe::Stoffe,
                                  LastListe::Maschinen,
                                  LastListe::Anlagen}) {
        SCOPED_TRACE(int(liste));
        ASSERT_NE(listen.ZeileZeigen(liste, 0), nullptr);
        answerNextModal({test::clickOn(QStringLiteral("BtnOk"))});
        listen.Aendern(liste);
        QApplication::processEvents();
        EXPECT_FALSE(steuerung().RaumGeaendert());
        EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
    }
    ui.requests.clear();
    klickeZeile(QStringLiteral("01 Hobbyraum"));
    EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("01 Hobbyraum"));
    EXPECT_TRUE(schliessen());
    EXPECT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
}

// "aktualisieren" on a surface left as the panel shows it changes nothing: no edit of the
// room, no question at a tree click or at closing, and the file keeps every surface as it was.
TEST_F(Formstand, AktualisierenOnAnUnchangedSurfaceIsNoEdit)
{
    neuStarten();
    const int zeilen = flaechen().list->Core().ItemCount();
    ASSERT_GT(zeilen, 3);
    int aktualisiert = 0;
    for (int i = 0; i < zeilen; ++i) {
        SCOPED_TRACE(i);
        zeileKlicken(flaechen().list, i);
        if (!flaechen().updatebtn->isEnabled()) {
            continue;
        }
        QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
        QApplication::processEvents();
        ++aktualisiert;
        EXPECT_FALSE(steuerung().RaumGeaendert());
        EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
    }
    EXPECT_GT(aktualisiert, 3);
    ui.requests.clear();
    klickeZeile(QStringLiteral("01 Hobbyraum"));
    EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("01 Hobbyraum"));
    EXPECT_TRUE(schliessen());
    EXPECT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
    EXPECT_EQ(ohneTreenode(), beispielMit({}));
}

// A record's title or a file's path holding "|" or "%a" is named whole in the question about
// it and in the message about it (as the user sees it: the word joiner that keeps "%a" from
// the placeholder filler is shown by no font).
TEST_F(Formstand, TitlesAndPathsWithABarAreNamedWhole)
{
    const auto gezeigt = [this] {
        QStringList t = gefragt();
        for (QString &z : t) {
            z.remove(QChar(0x2060));
        }
        return t;
    };
    lauf.reset();
    const char *titel = "titel=Band|Nord %a|x";
    schreiben(QStringLiteral("beispiel.frg"),
              {{"Fenster_0", "titel=Fensterband Zeichensaal", titel},
               {"1", "Wand0_fenstertyp=Fensterband Zeichensaal", "Wand0_fenstertyp=Band|Nord %a|x"},
               {"1", "Wand2_fenstertyp=Fensterband Zeichensaal", "Wand2_fenstertyp=Band|Nord %a|x"}});
    ui.requests.clear();
    starten();
    ASSERT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
    fensterBearbeiten();
    ASSERT_EQ(typen().Titel(), QStringLiteral("Band|Nord %a|x"));
    hauptTab(fenster().Teile().sheetKwert);
    zeileKlicken(kwerte().view, 1);
    tippe(kwerte().titeltxt, QStringLiteral("a|%a"));
    tippeUndTab(kwerte().ktxt, QStringLiteral("1"));
    ui.requests.clear();
    ui.answers = {2};
    EXPECT_FALSE(schliessen());
    EXPECT_EQ(gezeigt(),
              QStringList{QStringLiteral("Sie haben Änderungen am Fenstertyp \"Band|Nord %a|x\" "
                                         "vorgenommen. Sollen diese übernommen werden?")});
    ui.requests.clear();
    ui.answers = {1, 2};
    EXPECT_FALSE(schliessen());
    EXPECT_EQ(gezeigt(),
              (QStringList{QStringLiteral("Sie haben Änderungen am Fenstertyp \"Band|Nord %a|x\" "
                                          "vorgenommen. Sollen diese übernommen werden?"),
                           QStringLiteral("Sie haben Änderungen am k-Wert \"A|%A\" vorgenommen. "
                                          "Sollen diese übernommen werden?")}));

    // A file that cannot be read is named by its whole path.
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("a|%a")));
    const QString kaputt = pfad(QStringLiteral("a|%a/b|c.frg"));
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("vov\x01\x02\x03");
    f.close();
    ui.requests.clear();
    ui.answers = {1, 1};
    dialoge.answers = {kaputt};
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Laden1)});
    EXPECT_EQ(gezeigt().value(gezeigt().size() - 1),
              QStringLiteral("Die Projektdatei \"") + kaputt
                      + QStringLiteral("\" konnte nicht gelesen werden."));
}

// A U-value title holding "|" (which splits the row's cells) is one entry: taken twice, the
// second take updates it; closing asks nothing, and the file holds it once.
TEST_F(Formstand, AUValueTitleWithABarIsOneEntry)
{
    neuStarten();
    hauptTab(fenster().Teile().sheetKwert);
    zeileKlicken(kwerte().view, 1);
    tippe(kwerte().titeltxt, QStringLiteral("a|b"));
    for (const char *k : {"1", "1,1"}) {
        tippeUndTab(kwerte().ktxt, QString::fromLatin1(k));
        QTest::mouseClick(kwerte().Addbtn, Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(kwerte().view->Core().ItemCount(), 6);
    ui.requests.clear();
    EXPECT_TRUE(schliessen());
    EXPECT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
    EXPECT_EQ(wertInDatei("Allgemein", "kWertAnzahl"), QStringLiteral("6"));
    EXPECT_EQ(wertInDatei("kWert", "5_Titel"), QStringLiteral("A|B"));
    EXPECT_EQ(wertInDatei("kWert", "5_k"), QStringLiteral("1,10"));
    EXPECT_EQ(wertInDatei("kWert", "1_k"), QStringLiteral("2,39"));
}

// A U-value entry is kept exactly while something names it, as the calculation follows the
// names: "FE1" (1,4) taken on "k-Werte" and named by the window type "Fensterband Zeichensaal"
// is kept with a message naming the type, and the drawing room computes its windows with it;
// the type back at 2,6, nothing names FE1 and it goes without a word. A file whose windows
// still hold "FE1" as the copy of their type's U-value, the type naming 2,6: FE1 goes.
TEST_F(Formstand, AUValueEntryIsKeptExactlyWhileSomethingNamesIt)
{
    const auto typKwert = [this](const QString &K) {
        fensterOeffnen();
        tippe(typen().kwertbox, K);
        QTest::mouseClick(typen().k->Knopf(kn_Speichern), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(typen().EditMode());
        EXPECT_EQ(daten().Projekt.Fenster.value(0).kwerts, K);
    };
    const auto fe1Loeschen = [this] {
        hauptTab(fenster().Teile().sheetKwert);
        if (kwerte().view->Core().ItemCount() < 6) {
            return QStringList{QStringLiteral("FE1 fehlt")};
        }
        zeileKlicken(kwerte().view, 5);
        EXPECT_EQ(kwerte().titeltxt->Text(), QStringLiteral("FE1"));
        ui.requests.clear();
        QTest::mouseClick(kwerte().delbtn, Qt::LeftButton);
        QApplication::processEvents();
        return gefragt();
    };
    neuStarten();
    hauptTab(fenster().Teile().sheetKwert);
    zeileKlicken(kwerte().view, 1);
    tippe(kwerte().titeltxt, QStringLiteral("FE1"));
    tippeUndTab(kwerte().ktxt, QStringLiteral("1,4"));
    QTest::mouseClick(kwerte().Addbtn, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(kwerte().view->Core().ItemCount(), 6);

    typKwert(QStringLiteral("FE1"));
    EXPECT_EQ(fe1Loeschen(),
              QStringList{QStringLiteral("Dieser k-Wert wird noch im Fenstertyp \"Fensterband "
                                         "Zeichensaal\" verwendet.")});
    EXPECT_EQ(kwerte().view->Core().ItemCount(), 6);
    EXPECT_EQ(daten().Projekt.KWerte.size(), 6);
    EXPECT_EQ(daten().Projekt.KWerte.value(5).Titel, QStringLiteral("FE1"));
    ui.requests.clear();
    EXPECT_GT(berichtZeilen(fenster().Teile().edvbtn).size(), 10);
    EXPECT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(daten().Arbeitsraum.Waende.value(0).kWert, 1.4);

    typKwert(QStringLiteral("2,6"));
    EXPECT_EQ(fe1Loeschen(), QStringList());
    EXPECT_EQ(daten().Projekt.KWerte.size(), 5);
    ui.requests.clear();
    EXPECT_GT(berichtZeilen(fenster().Teile().edvbtn).size(), 10);
    EXPECT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(daten().Arbeitsraum.Waende.value(0).kWert, 2.6);
    EXPECT_TRUE(schliessen());
    EXPECT_EQ(wertInDatei("Allgemein", "kWertAnzahl"), QStringLiteral("5"));

    lauf.reset();
    schreiben(QStringLiteral("beispiel.frg"),
              {{"Allgemein", "kWertAnzahl=5", "kWertAnzahl=6"},
               {"kWert", "4_Titel=FB1", "4_Titel=FB1\n5_k=1,40\n5_Titel=FE1\n5_Text=Fensterband"},
               {"1", "Wand0_ks=2,6", "Wand0_ks=FE1"},
               {"1", "Wand2_ks=2,6", "Wand2_ks=FE1"}});
    ui.requests.clear();
    starten();
    ASSERT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
    EXPECT_EQ(fe1Loeschen(), QStringList());
    EXPECT_EQ(daten().Projekt.KWerte.size(), 5);
}

// U-value titles as a file may hold them: "aw1", "AW1 ", a layer's name with a blank after it,
// and "DECKE", longer than the title field, which the rooms name as "decke", "Decke" and
// "DECKE ". Each is read in the catalogue's form (upper case, trimmed): both building commands
// compute every room, the page shows each entry with nothing pending, and closing asks nothing
// and adds no entry. A U-value typed for "DECKE", which the field shows as "DECK", is taken into
// it under its whole title.
TEST_F(Formstand, UValueTitlesOfAFileAreReadInTheCataloguesForm)
{
    using Aenderungen = QList<std::tuple<const char *, const char *, const char *>>;
    const struct
    {
        const char *name;
        Aenderungen aenderungen;
        int zeile;
        const char *titel;
    } faelle[] = {
            {"lower case", {{"kWert", "0_Titel=AW1", "0_Titel=aw1"}}, 0, "AW1"},
            {"blank after", {{"kWert", "0_Titel=AW1", "0_Titel=AW1 "}}, 0, "AW1"},
            {"layer with a blank after",
             {{"kWert", "0_0_Titel=Kalkgipsputz", "0_0_Titel=Kalkgipsputz "}},
             0,
             "AW1"},
            {"longer than the field",
             {{"kWert", "2_Titel=DE1", "2_Titel=DECKE"},
              {"1", "Wand8_ks=DE1", "Wand8_ks=decke"},
              {"3", "Wand8_ks=DE1", "Wand8_ks=Decke"},
              {"4", "Wand7_ks=DE1", "Wand7_ks=DECKE "}},
             2,
             "DECKE"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        lauf.reset();
        schreiben(QStringLiteral("beispiel.frg"), f.aenderungen);
        ui.requests.clear();
        starten();
        EXPECT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
        hauptTab(fenster().Teile().Projektsheet);
        EXPECT_GT(berichtZeilen(fenster().Teile().gebaeudeHeatbtn).size(), 10);
        EXPECT_GT(berichtZeilen(fenster().Teile().gebaeudeCoolbtn).size(), 10);
        EXPECT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
        hauptTab(fenster().Teile().sheetKwert);
        for (int i = 0; i < 5; ++i) {
            zeileKlicken(kwerte().view, i);
            EXPECT_FALSE(kwerte().Offen()) << i;
        }
        EXPECT_EQ(daten().Projekt.KWerte.value(f.zeile).Titel, QString::fromUtf8(f.titel));
        EXPECT_EQ(daten().Projekt.KWerte.value(0).Wandteile.value(0).Titel,
                  QStringLiteral("Kalkgipsputz"));
        EXPECT_FALSE(steuerung().ProjektGeaendert());
        ui.requests.clear();
        EXPECT_TRUE(schliessen());
        EXPECT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
        EXPECT_EQ(wertInDatei("Allgemein", "kWertAnzahl"), QStringLiteral("5"));
        EXPECT_EQ(wertInDatei("kWert", f.zeile == 0 ? "0_Titel" : "2_Titel"),
                  QString::fromUtf8(f.titel));
    }

    // The file just closed holds "DECKE": a U-value typed for it, "j" at closing.
    lauf.reset();
    ui.requests.clear();
    starten();
    hauptTab(fenster().Teile().sheetKwert);
    zeileKlicken(kwerte().view, 2);
    ASSERT_EQ(kwerte().titeltxt->Text(), QStringLiteral("DECK"));
    tippeUndTab(kwerte().ktxt, QStringLiteral("0,5"));
    ASSERT_TRUE(kwerte().Offen());
    ui.requests.clear();
    ui.answers = {0};
    EXPECT_TRUE(schliessen());
    EXPECT_EQ(gefragt(),
              QStringList{QStringLiteral("Sie haben Änderungen am k-Wert \"DECKE\" vorgenommen. "
                                         "Sollen diese übernommen werden?")});
    EXPECT_EQ(wertInDatei("Allgemein", "kWertAnzahl"), QStringLiteral("5"));
    EXPECT_EQ(wertInDatei("kWert", "2_Titel"), QStringLiteral("DECKE"));
    EXPECT_EQ(wertInDatei("kWert", "2_k"), QStringLiteral("0,50"));
}

// The scripted walk: each page with a take button, edited, then each road out of it, answered
// "j", "n", "a", with the close box, with Esc in the real message dialog, or with the value
// typed again as it was. Whatever the answer, the file written at the end holds the typed value
// exactly when it was taken or kept, and nothing untyped; a road that asks about nothing keeps
// the edit pending; after "n" the page shows its record. Every "back" ("a", the close box, Esc)
// stops the road where it stood: the sheets, the tree's row, the editor's room, the rows of the
// tree and the file as before the road, the edit pending and the command not run. The room's
// pages: a width typed into the room editor, a set temperature typed with the focus left in its
// field, a surface typed into the panel. The catalogues': a window type's sun protection set in
// the glazing dialog, its width typed after "bearbeiten", a U-value typed, a layer typed. The
// roads: closing, "Speichern", "Laden...", "Neu...", both building commands, a room command and
// "Raumaufbau" (from the page's sheet), a tree click, a sheet change, a click on another row of
// the page's list (the surface list, the window types, the U-value entries, the layers) and the
// commands of the tree's context menu on a room ("Umbenennen..." cancelled, "Löschen..." with
// its question closed, "Raum dublizieren", "einzelne Daten aus anderen Raum kopieren..."), which
// act on the row the menu was opened on; it does not open when the click's question went back.
enum class Formseite { Raum, Feld, Flaeche, Fenstertyp, Fensterfeld, Kwert, Schicht };
enum class Ausweg {
    Schliessen,
    Speichern,
    Laden,
    Neu,
    Gebaeude,
    GebaeudeWaerme,
    Raumbefehl,
    Raumaufbau,
    Baumklick,
    Blattwechsel,
    Zeilenklick,
    Kontextmenue,
    Loeschen,
    Dublizieren,
    Datenkopieren
};

class Formweg : public Formstand,
                public ::testing::WithParamInterface<std::tuple<Formseite, Ausweg>>
{
protected:
    static constexpr int kJa = 0;
    static constexpr int kNein = 1;
    static constexpr int kAbbrechen = 2;
    static constexpr int kGeschlossen = -1;
    // Esc pressed in the real message dialog.
    static constexpr int kEsc = -2;

    // The scripted message boxes; the answer kEsc shows the real message dialog and presses Esc
    // there, recorded as the scripted answers are.
    class EscFragen : public UiServices
    {
    public:
        EscFragen(test::ScriptedUiServices &Ui, test::ModalAnswers &Modals)
            : m_ui(Ui)
            , m_modals(Modals)
        { }
        void showInfo(const QString &Text, tbild Bild) override { m_ui.showInfo(Text, Bild); }
        bool showInfoCheckbox(const QString &Text, const QString &CheckText, tbild Bild) override
        {
            return m_ui.showInfoCheckbox(Text, CheckText, Bild);
        }
        int showMessageCodes(const QString &Text,
                             int Art,
                             const QString &Knoepfe,
                             tbild Bild) override
        {
            if (m_ui.answers.isEmpty() || m_ui.answers.first() != kEsc) {
                return m_ui.showMessageCodes(Text, Art, Knoepfe, Bild);
            }
            m_ui.answers.removeFirst();
            m_ui.requests.append(
                    {QStringLiteral("codes"), TranslateText(Text), Knoepfe, Art, {}, {}});
            m_modals.next({test::pressKey(Qt::Key_Escape)});
            return dialogUiServices().showMessageCodes(Text, Art, Knoepfe, Bild);
        }
        int messageDlg(const QString &Text, int Art, int Knoepfe) override
        {
            return m_ui.messageDlg(Text, Art, Knoepfe);
        }
        int showMessageDlg(const QString &Caption,
                           const QString &Text,
                           const QString &CheckText,
                           int Art,
                           const QString &Knoepfe,
                           bool &Checked,
                           tbild Bild) override
        {
            return m_ui.showMessageDlg(Caption, Text, CheckText, Art, Knoepfe, Checked, Bild);
        }
        void errorReport(const QString &Text, const QString &Extra) override
        {
            m_ui.errorReport(Text, Extra);
        }
        bool inputText(const QString &Caption,
                       const QString &Prompt,
                       QString &Text,
                       tbild Bild,
                       int FehlerMinLength,
                       int MaxLength) override
        {
            return m_ui.inputText(Caption, Prompt, Text, Bild, FehlerMinLength, MaxLength);
        }

    private:
        test::ScriptedUiServices &m_ui;
        test::ModalAnswers &m_modals;
    };

    void SetUp() override
    {
        Formstand::SetUp();
        m_esc = std::make_unique<EscFragen>(ui, *modals);
        setUiServices(m_esc.get());
    }
    void TearDown() override
    {
        setUiServices(&ui);
        Formstand::TearDown();
        m_esc.reset();
    }

    Formseite seite() const { return std::get<0>(GetParam()); }
    Ausweg weg() const { return std::get<1>(GetParam()); }
    bool katalog() const
    {
        return seite() != Formseite::Raum && seite() != Formseite::Feld
               && seite() != Formseite::Flaeche;
    }
    bool fensterseite() const
    {
        return seite() == Formseite::Fenstertyp || seite() == Formseite::Fensterfeld;
    }
    bool kontextmenue() const
    {
        return weg() == Ausweg::Kontextmenue || weg() == Ausweg::Loeschen
               || weg() == Ausweg::Dublizieren || weg() == Ausweg::Datenkopieren;
    }
    // The tree row a tree click and the context menu go to: another room for the room's pages
    // and the U-value entries (the hobby room reads "IW1" and "AW1"), the room in the editor for
    // the window type, which only the drawing room reads; its row is selected already, and a
    // right click on it opens the menu without the click handling.
    QString baumziel() const
    {
        return fensterseite() ? QStringLiteral("Zeichensaal") : QStringLiteral("01 Hobbyraum");
    }
    TmyMenuItem *menuPunkt() const
    {
        const KuehlFormTeile &t = fenster().Teile();
        switch (weg()) {
        case Ausweg::Loeschen:
            return t.TreeLschen;
        case Ausweg::Dublizieren:
            return t.TreeKopieerstellen;
        case Ausweg::Datenkopieren:
            return t.TreeKopieren;
        default:
            break;
        }
        return t.TreeUmbenennen;
    }

    // A fresh start on the example: the program ini and files of earlier runs gone.
    void frisch()
    {
        lauf.reset();
        QFile::remove(pfad(QStringLiteral("FRIGANO.ini")));
        QFile::remove(pfad(QStringLiteral("Neubau.frg")));
        neuStarten();
    }
    // The page's edit: its value typed (Gleich: the stored value typed again).
    void bearbeiten(bool Gleich)
    {
        switch (seite()) {
        case Formseite::Raum:
            tippe(teile().raumbtxt, Gleich ? QStringLiteral("8") : QStringLiteral("9,37"));
            break;
        case Formseite::Feld:
            // "Solltemperatur [°C]" 26 typed over, the focus left in the field.
            raumTab(teile().KuehlSheet);
            tippe(teile().solltxt, Gleich ? QStringLiteral("26") : QStringLiteral("22"));
            ASSERT_TRUE(teile().solltxt->hasFocus() || !fenster().isActiveWindow());
            break;
        case Formseite::Flaeche:
            zeileKlicken(flaechen().list, 1);
            tippeUndTab(flaechen().breitetxt, Gleich ? QStringLiteral("12") : QStringLiteral("10"));
            break;
        case Formseite::Fenstertyp:
            // Through the glazing dialog: "Sonnenschutz gezogen ab" 200 W.
            sonnenschutz(Gleich ? QStringLiteral("200") : QStringLiteral("300"));
            break;
        case Formseite::Fensterfeld:
            // "bearbeiten", the width 2,40 m typed over.
            fensterOeffnen();
            tippeUndTab(typen().breitetxt, Gleich ? QStringLiteral("2,4") : QStringLiteral("3"));
            break;
        case Formseite::Kwert:
            hauptTab(fenster().Teile().sheetKwert);
            zeileKlicken(kwerte().view, 1);
            tippeUndTab(kwerte().ktxt, Gleich ? QStringLiteral("2,39") : QStringLiteral("1,8"));
            break;
        case Formseite::Schicht:
            // A layer of "AW1" on "Berechnung", then the sheet "direkte Vorgabe".
            hauptTab(fenster().Teile().sheetKwert);
            zeileKlicken(kwerte().view, 0);
            tippeUndTab(kwerte().stxt, Gleich ? QStringLiteral("0,015") : QStringLiteral("0,025"));
            tabKlicken(kwerte().PageControl, kwerte().Sheet1);
            break;
        }
    }
    bool offen() const
    {
        switch (seite()) {
        case Formseite::Raum:
        case Formseite::Feld:
            return steuerung().RaumGeaendert();
        case Formseite::Flaeche:
            return editor().Flaechen().WandOffen();
        case Formseite::Fenstertyp:
        case Formseite::Fensterfeld:
            return typen().Offen();
        case Formseite::Kwert:
        case Formseite::Schicht:
            return kwerte().Offen();
        }
        return false;
    }
    // The example as the typed value changes it.
    QStringList mitWert() const
    {
        switch (seite()) {
        case Formseite::Raum:
            // What was typed and nothing else: the floor area, not in the file while it is
            // width × length, follows the width and stays out of it.
            return beispielMit({{"1", "RaumB=8,00", "RaumB=9,37"}});
        case Formseite::Feld:
            // 26 °C is the key's default, which no line holds.
            return beispielMit({{"1", "Bauart=3", "Bauart=3\nSolltemp=22,0"}});
        case Formseite::Flaeche:
            return beispielMit({{"1", "Wand1_Breite=12,00", "Wand1_Breite=10,00"}});
        case Formseite::Fenstertyp:
            return beispielMit({{"Fenster_0", "szabwatt=200", "szabwatt=300"}});
        case Formseite::Fensterfeld:
            return beispielMit({{"Fenster_0", "Breite=2,40", "Breite=3,00"}});
        case Formseite::Kwert:
            return beispielMit({{"kWert", "1_k=2,39", "1_k=1,80"}});
        case Formseite::Schicht:
            return beispielMit({{"kWert", "0_0_s=0,015", "0_0_s=0,025"}});
        }
        return {};
    }
    // The question about the layer the layer editor shows (the first of "AW1").
    const QString kSchichtFrage = QStringLiteral(
            "Sie haben Änderungen an der Schicht \"Kalkgipsputz\" vorgenommen. Sollen diese "
            "übernommen werden?");
    // The questions the road asks about the edit, answered with Antwort each.
    QStringList fragen(int Antwort) const
    {
        const Ausweg w = weg();
        // Roads that leave the room or read the project's rooms.
        const bool ende = w == Ausweg::Schliessen || w == Ausweg::Speichern || w == Ausweg::Laden
                          || w == Ausweg::Neu || w == Ausweg::Gebaeude
                          || w == Ausweg::GebaeudeWaerme;
        const bool anderer = w == Ausweg::Baumklick || kontextmenue();
        // Roads that compute the room as the editor shows it.
        const bool rechnet = w == Ausweg::Raumbefehl || w == Ausweg::Raumaufbau;
        switch (seite()) {
        case Formseite::Raum:
        case Formseite::Feld:
            return ende      ? QStringList{kRaumFrage}
                   : anderer ? QStringList{kRaumSichernFrage}
                             : QStringList{};
        case Formseite::Flaeche:
            if (ende || anderer) {
                QStringList f{kWandFrage};
                // Taken, the surface is an edit of the room.
                if (Antwort == kJa) {
                    f << (ende ? kRaumFrage : kRaumSichernFrage);
                }
                return f;
            }
            return rechnet || w == Ausweg::Zeilenklick ? QStringList{kWandFrage} : QStringList{};
        case Formseite::Fenstertyp:
        case Formseite::Fensterfeld:
        case Formseite::Kwert:
        case Formseite::Schicht:
            break;
        }
        // The catalogues' pages. The window-type list takes no click while a window type is
        // edited. The right click on the room in the editor shows it no more: of the menu's
        // commands only "Raum dublizieren" shows a room, the copy.
        if (fensterseite()
            && (w == Ausweg::Zeilenklick || w == Ausweg::Kontextmenue || w == Ausweg::Loeschen
                || w == Ausweg::Datenkopieren)) {
            return {};
        }
        if (seite() == Formseite::Schicht) {
            return {w == Ausweg::Zeilenklick ? kSchichtFrage : kAw1Frage};
        }
        return {fensterseite() ? kFensterFrage : kKwertFrage};
    }
    // The context menu opens on its row: at once on the room in the editor, after the click's
    // questions only when they were answered "j" or "n".
    bool menuOffen(int Antwort) const
    {
        return baumziel() == QStringLiteral("Zeichensaal") || fragen(Antwort).isEmpty()
               || Antwort == kJa || Antwort == kNein;
    }
    // The questions the menu's command asks of its own once it is open: "Löschen..." asks
    // before it deletes (and is answered with the close box).
    QStringList befehlsfragen(int Antwort) const
    {
        if (weg() != Ausweg::Loeschen || !menuOffen(Antwort)) {
            return {};
        }
        return {QStringLiteral("Wollen Sie den Raum \"%1\" wirklich löschen?").arg(baumziel())};
    }
    // The answers: Antwort to each question about the edit; the command's own get the close
    // box.
    QList<int> antworten(int Antwort) const { return QList<int>(fragen(Antwort).size(), Antwort); }
    // Where the road stands: the sheets, the tree's row, the editor's room and its row, the
    // tree's rows.
    QStringList stand() const
    {
        const TmyTabSheet *blatt = fenster().Teile().PageControl1->ActivePage();
        const TmyTabSheet *raumblatt = teile().ArtControl->ActivePage();
        const tmylistitem *gewaehlt = baum().SelectedItem();
        const tmylistitem *bearbeitet = ZeileVon(baum(), daten().Bearbeitet);
        return {QStringLiteral("Blatt ") + (blatt ? blatt->objectName() : QString()),
                QStringLiteral("Raumblatt ") + (raumblatt ? raumblatt->objectName() : QString()),
                QStringLiteral("Zeile ") + (gewaehlt ? gewaehlt->GetCaption() : QString()),
                QStringLiteral("Raum ") + daten().Arbeitsraum.Titel,
                QStringLiteral("Bearbeitet ") + (bearbeitet ? bearbeitet->GetCaption() : QString()),
                QStringLiteral("Zeilen ") + baumZeilen().join(u'/')};
    }
    TKuehl_Kopierform &kopierdialog() const { return lauf->Formen().Kopierform(); }
    // What "Raum dublizieren" and "einzelne Daten..." left: the copy deleted again ("Löschen..."
    // on its row, which the editor shows, answered "j"), the copy dialog closed. The copy made
    // and the dialog shown when Erwartet.
    void kopieUndDialogWeg(bool Erwartet)
    {
        if (weg() == Ausweg::Datenkopieren) {
            EXPECT_EQ(kopierdialog().isVisible(), Erwartet);
            if (kopierdialog().isVisible()) {
                QTest::mouseClick(kopierdialog().Teile().bi_cancel, Qt::LeftButton);
                QApplication::processEvents();
            }
        }
        if (weg() != Ausweg::Dublizieren) {
            return;
        }
        const QString kopie = QStringLiteral("Kopie ") + baumziel();
        tmylistitem *z = baum().FindItem(kopie, 0, nullptr, true, 0);
        EXPECT_EQ(z != nullptr, Erwartet);
        if (!z) {
            return;
        }
        EXPECT_EQ(daten().Arbeitsraum.Titel, kopie);
        ui.answers = {kJa};
        answerNextModal({test::waehlePunkt(fenster().Teile().TreeLschen)});
        rechtsklick(kopie);
        EXPECT_EQ(baum().ItemCount(), 5);
        ui.answers.clear();
    }
    // The road; Bericht: a report is expected, shown and closed; Menue: the context menu is
    // expected to open. Vorher: where the road stood before it acted (stand).
    void gehen(bool Bericht, bool Menue, QStringList *Vorher = nullptr)
    {
        const KuehlFormTeile &t = fenster().Teile();
        if (Bericht) {
            answerNextModal({test::pressKey(Qt::Key_Escape)});
        }
        // The building commands' buttons are on the sheet "Projekt".
        if (weg() == Ausweg::Gebaeude || weg() == Ausweg::GebaeudeWaerme) {
            hauptTab(t.Projektsheet);
        }
        if (Vorher) {
            *Vorher = stand();
        }
        switch (weg()) {
        case Ausweg::Schliessen:
            schliessen();
            break;
        case Ausweg::Speichern:
            klickeMenu(t.Projektmnu, {test::waehlePunkt(t.Speichern1)});
            break;
        case Ausweg::Laden:
            dialoge.answers = {bueroProjekt(1)};
            klickeMenu(t.Projektmnu, {test::waehlePunkt(t.Laden1)});
            break;
        case Ausweg::Neu:
            ui.inputs = {QStringLiteral("Neubau")};
            klickeMenu(t.Projektmnu, {test::waehlePunkt(t.Neu1)});
            break;
        case Ausweg::Gebaeude:
        case Ausweg::GebaeudeWaerme:
            QTest::mouseClick(weg() == Ausweg::Gebaeude ? t.gebaeudeCoolbtn : t.gebaeudeHeatbtn,
                              Qt::LeftButton);
            break;
        case Ausweg::Raumbefehl:
            // The command as its button runs it, from the page's sheet.
            t.edvbtn->Click(t.edvbtn);
            break;
        case Ausweg::Raumaufbau:
            t.Raumaufbaubtn->Click(t.Raumaufbaubtn);
            break;
        case Ausweg::Baumklick:
            klickeZeile(baumziel());
            break;
        case Ausweg::Blattwechsel:
            tabDruecken(t.PageControl1, katalog() ? t.Raumsheet : t.Projektsheet);
            break;
        case Ausweg::Zeilenklick:
            zeilenklick();
            break;
        case Ausweg::Kontextmenue:
        case Ausweg::Loeschen:
        case Ausweg::Dublizieren:
        case Ausweg::Datenkopieren:
            // The command on the row the menu was opened on ("Umbenennen..." with its input box
            // cancelled).
            if (Menue) {
                answerNextModal({test::waehlePunkt(menuPunkt())});
            }
            rechtsklick(baumziel());
            break;
        }
        QApplication::processEvents();
    }
    // A click on another row of the page's list.
    void zeilenklick()
    {
        switch (seite()) {
        case Formseite::Raum:
        case Formseite::Feld:
        case Formseite::Flaeche:
            zeileKlicken(flaechen().list, 3);
            break;
        case Formseite::Fenstertyp:
        case Formseite::Fensterfeld:
            zeileKlicken(typen().view, 1);
            break;
        case Formseite::Kwert:
            zeileKlicken(kwerte().view, 2);
            break;
        case Formseite::Schicht:
            tabKlicken(kwerte().PageControl, kwerte().Sheet2);
            zeileKlicken(kwerte().list2, 1);
            break;
        }
    }
    // The input boxes of "Umbenennen..." asked since the last clear, by the caption they
    // were preset with.
    QStringList umbenannt() const
    {
        QStringList z;
        for (const test::ScriptedUiServices::Request &r : ui.requests) {
            if (r.kind == QStringLiteral("input")) {
                z << r.checkText;
            }
        }
        return z;
    }
    bool berechnet() const
    {
        return weg() == Ausweg::Gebaeude || weg() == Ausweg::GebaeudeWaerme
               || weg() == Ausweg::Raumbefehl || weg() == Ausweg::Raumaufbau;
    }
    // The questions of message boxes asked since the last clear (not the input boxes).
    QStringList gefragteCodes() const
    {
        QStringList t;
        for (const test::ScriptedUiServices::Request &r : ui.requests) {
            if (r.kind == QStringLiteral("codes")) {
                t << TranslateText(r.text);
            }
        }
        return t;
    }
    // The road left the example or the program.
    bool verlassen() const
    {
        return !fenster().isVisible()
               || fenster().Dateiname() != pfad(QStringLiteral("beispiel.frg"));
    }
    // Closes the program, "j" to whatever is asked, and compares the example's file.
    void endeMit(bool Wert)
    {
        if (fenster().isVisible()) {
            ui.requests.clear();
            ui.answers = {kJa, kJa, kJa};
            EXPECT_TRUE(schliessen());
        }
        const QStringList datei = ohneTreenode();
        const QStringList erwartet = Wert ? mitWert() : beispielMit({});
        // The lines that differ, when the count matches; else all of them.
        QStringList anders;
        for (qsizetype i = 0; datei.size() == erwartet.size() && i < datei.size(); ++i) {
            if (datei.at(i) != erwartet.at(i)) {
                anders << datei.at(i) + QStringLiteral(" statt ") + erwartet.at(i);
            }
        }
        EXPECT_TRUE(anders.isEmpty()) << anders.join(u'\n').toStdString();
        EXPECT_EQ(datei.size(), erwartet.size());
    }
    std::unique_ptr<EscFragen> m_esc;
};

std::string formwegName(const ::testing::TestParamInfo<std::tuple<Formseite, Ausweg>> &Fall)
{
    static const char *const seiten[]
            = {"Raum", "Feld", "Flaeche", "Fenstertyp", "Fensterfeld", "Kwert", "Schicht"};
    static const char *const wege[] = {"Schliessen",
                                       "Speichern",
                                       "Laden",
                                       "Neu",
                                       "Gebaeude",
                                       "GebaeudeWaerme",
                                       "Raumbefehl",
                                       "Raumaufbau",
                                       "Baumklick",
                                       "Blattwechsel",
                                       "Zeilenklick",
                                       "Kontextmenue",
                                       "Loeschen",
                                       "Dublizieren",
                                       "Datenkopieren"};
    return std::string(seiten[int(std::get<0>(Fall.param))]) + "_"
           + wege[int(std::get<1>(Fall.param))];
}

TEST_P(Formweg, AnswersKeepTakeOrDropTheEditAndTheFileHoldsWhatWasTyped)
{
    for (const int antwort : {kJa, kNein, kAbbrechen}) {
        const QStringList erwartet = fragen(antwort);
        if (erwartet.isEmpty() && antwort != kJa) {
            continue;
        }
        SCOPED_TRACE(antwort);
        frisch();
        bearbeiten(false);
        ASSERT_TRUE(offen());
        // "a", then the close box, then Esc: each goes back.
        for (const int a : antwort == kAbbrechen ? QList<int>{kAbbrechen, kGeschlossen, kEsc}
                                                 : QList<int>{antwort}) {
            SCOPED_TRACE(a);
            // A sheet change is gone back first to be taken again.
            if (weg() == Ausweg::Blattwechsel) {
                hauptTab(katalog() ? (fensterseite() ? fenster().Teile().SheetFenster
                                                     : fenster().Teile().sheetKwert)
                                   : fenster().Teile().Raumsheet);
            }
            ui.requests.clear();
            ui.answers = antworten(a);
            const bool zurueck = !erwartet.isEmpty() && a != kJa && a != kNein;
            const QByteArray datei = bytes(QStringLiteral("beispiel.frg"));
            QStringList vorher;
            gehen(berechnet() && !zurueck, menuOffen(a), &vorher);
            EXPECT_EQ(gefragteCodes(), erwartet + befehlsfragen(a));
            if (weg() == Ausweg::Kontextmenue) {
                EXPECT_EQ(umbenannt(), menuOffen(a) ? QStringList{baumziel()} : QStringList{});
            }
            kopieUndDialogWeg(!zurueck && menuOffen(a));
            if (erwartet.isEmpty()) {
                // Nothing asked: the edit is still pending.
                EXPECT_TRUE(offen());
            } else if (zurueck) {
                // The road stopped where it stood.
                EXPECT_TRUE(offen());
                EXPECT_FALSE(verlassen());
                EXPECT_EQ(stand(), vorher);
                EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
                EXPECT_EQ(baum().SelectedItem(), zeile(QStringLiteral("Zeichensaal")));
                EXPECT_TRUE(bytes(QStringLiteral("beispiel.frg")) == datei);
            } else if (!verlassen()) {
                // A layer taken into its row is an edit of the entry, a surface one of the room.
                EXPECT_EQ(offen(),
                          a == kJa && weg() == Ausweg::Zeilenklick && seite() == Formseite::Schicht);
                // After "n" the room's editor shows the room as stored (but on roads to
                // another room).
                if (a == kNein && weg() != Ausweg::Baumklick && !kontextmenue()) {
                    if (seite() == Formseite::Raum) {
                        EXPECT_EQ(teile().raumbtxt->Text(), QStringLiteral("8,00"));
                    } else if (seite() == Formseite::Feld) {
                        EXPECT_EQ(teile().solltxt->Text(), QStringLiteral("26,0"));
                    }
                }
            }
        }
        endeMit(antwort != kNein || erwartet.isEmpty());
    }

    // The value typed again as it was: nothing asked on the road (but the command's own
    // question) or at closing.
    SCOPED_TRACE("typed again");
    frisch();
    bearbeiten(true);
    EXPECT_FALSE(offen());
    ui.requests.clear();
    ui.answers.clear();
    gehen(berechnet(), true);
    EXPECT_EQ(gefragteCodes(), befehlsfragen(kJa));
    kopieUndDialogWeg(true);
    ui.requests.clear();
    endeMit(false);
    EXPECT_TRUE(gefragteCodes().isEmpty()) << gefragteCodes().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Strasse,
                         Formweg,
                         ::testing::Combine(::testing::Values(Formseite::Raum,
                                                              Formseite::Feld,
                                                              Formseite::Flaeche,
                                                              Formseite::Fenstertyp,
                                                              Formseite::Fensterfeld,
                                                              Formseite::Kwert,
                                                              Formseite::Schicht),
                                            ::testing::Values(Ausweg::Schliessen,
                                                              Ausweg::Speichern,
                                                              Ausweg::Laden,
                                                              Ausweg::Neu,
                                                              Ausweg::Gebaeude,
                                                              Ausweg::GebaeudeWaerme,
                                                              Ausweg::Raumbefehl,
                                                              Ausweg::Raumaufbau,
                                                              Ausweg::Baumklick,
                                                              Ausweg::Blattwechsel,
                                                              Ausweg::Zeilenklick,
                                                              Ausweg::Kontextmenue,
                                                              Ausweg::Loeschen,
                                                              Ausweg::Dublizieren,
                                                              Ausweg::Datenkopieren)),
                         formwegName);

// The fields that counted only once they were left: a value typed with the focus still in its
// field is what the editor shows. "sichern" lights as it is typed and goes out when it is typed
// back; closing asks about it and "j" writes it.
TEST_F(Formstand, AValueTypedWithTheFocusInItsFieldCounts)
{
    const struct
    {
        const char *name;
        TEdit2 *RaumEditorTeile::*feld;
        TmyTabSheet *RaumEditorTeile::*blatt;
        const char *wert;
        const char *schluessel;
        const char *datei;
    } faelle[] = {
            {"Solltemperatur",
             &RaumEditorTeile::solltxt,
             &RaumEditorTeile::KuehlSheet,
             "22",
             "Solltemp",
             "22,0"},
            {"Möblierung",
             &RaumEditorTeile::moebeltxt,
             &RaumEditorTeile::KuehlSheet,
             "35",
             "Moeblierung",
             "35"},
            {"Abluftüberschuß",
             &RaumEditorTeile::Vablufttxt,
             &RaumEditorTeile::WaermeSheet,
             "150",
             "VAbluftstrom",
             "150"},
            {"Temperatur der nachströmenden Luft",
             &RaumEditorTeile::tablufttxt,
             &RaumEditorTeile::WaermeSheet,
             "15",
             "TAbluftstrom",
             "15"},
            {"Mindestaußenluftwechsel",
             &RaumEditorTeile::betamintxt,
             &RaumEditorTeile::WaermeSheet,
             "1,5",
             "BetaMin",
             "1,5"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        neuStarten();
        raumTab(teile().*f.blatt);
        TEdit2 *feld = teile().*f.feld;
        const QString vorher = feld->Text();
        tippe(feld, QString::fromUtf8(f.wert));
        EXPECT_TRUE(steuerung().RaumGeaendert());
        EXPECT_TRUE(fenster().Teile().UpdateRaumbtn->isEnabled());
        tippe(feld, vorher);
        if (vorher.isEmpty()) {
            QTest::keyClick(feld, Qt::Key_Backspace);
            QApplication::processEvents();
        }
        EXPECT_FALSE(steuerung().RaumGeaendert());
        EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
        tippe(feld, QString::fromUtf8(f.wert));
        ui.requests.clear();
        ui.answers = {0};
        EXPECT_TRUE(schliessen());
        EXPECT_EQ(gefragt(), QStringList{kRaumFrage});
        EXPECT_EQ(wertInDatei("1", f.schluessel), QString::fromUtf8(f.datei));
    }

    // "Speichern unter..." asks the same; "n" writes the stored value and shows it again.
    neuStarten();
    raumTab(teile().KuehlSheet);
    tippe(teile().solltxt, QStringLiteral("22"));
    ui.requests.clear();
    ui.answers = {1};
    dialoge.answers = {pfad(QStringLiteral("gerettet.frg"))};
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichernunter1)});
    EXPECT_EQ(gefragt(), QStringList{kRaumFrage});
    EXPECT_TRUE(fenster().SpeichernOk());
    EXPECT_EQ(wertInDatei("1", "Solltemp", QStringLiteral("gerettet.frg")), QStringLiteral("?"));
    EXPECT_EQ(teile().solltxt->Text(), QStringLiteral("26,0"));
    EXPECT_FALSE(steuerung().RaumGeaendert());
}

// A command's report (Bericht, from a fresh start) with an edit (Bearbeiten) it asks about
// with Frage: "j" gives the report as after Nehmen took the edit, "n" as without it, and the
// edit is gone; "a" and the close box run nothing (Ohne: the command where no report may
// show) and keep the edit (Offen).
class Befehlsfrage : public Formstand
{
protected:
    void antwortenPruefen(const std::function<QStringList()> &Bericht,
                          const std::function<void()> &Bearbeiten,
                          const std::function<void()> &Nehmen,
                          const std::function<void()> &Ohne,
                          const QString &Frage,
                          const std::function<bool()> &Offen)
    {
        neuStarten();
        const QStringList gespeichert = Bericht();
        neuStarten();
        Bearbeiten();
        Nehmen();
        QApplication::processEvents();
        const QStringList genommen = Bericht();
        ASSERT_FALSE(gespeichert.isEmpty());
        ASSERT_NE(genommen, gespeichert);
        for (const int antwort : {0, 1, 2, -1}) {
            SCOPED_TRACE(antwort);
            neuStarten();
            Bearbeiten();
            ui.requests.clear();
            ui.answers = {antwort};
            if (antwort >= 2 || antwort < 0) {
                Ohne();
                QApplication::processEvents();
            } else {
                EXPECT_EQ(Bericht(), antwort == 0 ? genommen : gespeichert);
            }
            EXPECT_EQ(gefragt(), QStringList{Frage});
            EXPECT_EQ(Offen(), antwort >= 2 || antwort < 0);
        }
    }
};

// A building command reads the project's rooms: it asks about the room's edit (a norm inside
// temperature typed, the focus left in its field) first. "j" takes it, and
// "Gebäudewärmebedarf" lists the drawing room as after "sichern"; "n" shows the stored room
// again and lists it as stored; "a" and the close box keep the edit and run nothing.
TEST_F(Befehlsfrage, ABuildingCommandListsTheRoomAsTheEditorShowsIt)
{
    const auto zeichensaal = [this] {
        hauptTab(fenster().Teile().Projektsheet);
        QStringList zeilen = berichtZeilen(fenster().Teile().gebaeudeHeatbtn);
        zeilen.removeIf(
                [](const QString &Z) { return !Z.startsWith(QStringLiteral("Zeichensaal|")); });
        return zeilen;
    };
    antwortenPruefen(
            zeichensaal,
            [this] {
                raumTab(teile().WaermeSheet);
                tippe(teile().tnormitxt, QStringLiteral("22"));
            },
            [this] { QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton); },
            [this] {
                hauptTab(fenster().Teile().Projektsheet);
                QTest::mouseClick(fenster().Teile().gebaeudeHeatbtn, Qt::LeftButton);
            },
            kRaumFrage,
            [this] { return steuerung().RaumGeaendert(); });
}

// "Raumaufbau" reports the room as the editor shows it, as the other room commands do: a
// surface typed and not taken, or a window type's glazing pending, is asked about first; "j"
// reports it taken, "n" as stored, "a" reports nothing.
TEST_F(Befehlsfrage, RaumaufbauReportsWhatTheEditorShows)
{
    const auto aufbau = [this] {
        TDruck &druck = *fenster().Anwendung().Druck();
        QStringList zeilen;
        answerNextModal({test::inspect([&](QWidget *) { zeilen = druck.Dokument().Zeilen(); }),
                         test::pressKey(Qt::Key_Escape)});
        fenster().Teile().Raumaufbaubtn->Click(fenster().Teile().Raumaufbaubtn);
        QApplication::processEvents();
        return zeilen;
    };
    antwortenPruefen(
            aufbau,
            [this] { wandBearbeiten(); },
            [this] { QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton); },
            [this] { fenster().Teile().Raumaufbaubtn->Click(fenster().Teile().Raumaufbaubtn); },
            kWandFrage,
            [this] { return editor().Flaechen().WandOffen(); });

    // The glazing dialog's value pending on the window-type page.
    for (const int antwort : {0, 1}) {
        SCOPED_TRACE(antwort);
        neuStarten();
        sonnenschutz(QStringLiteral("300"));
        ASSERT_TRUE(typen().Offen());
        ui.requests.clear();
        ui.answers = {antwort};
        const QString zeilen = aufbau().join(u'\n');
        EXPECT_EQ(gefragt(), QStringList{kFensterFrage});
        EXPECT_TRUE(zeilen.contains(antwort == 0 ? QStringLiteral("300 [W]")
                                                 : QStringLiteral("200 [W]")))
                << zeilen.toStdString();
        EXPECT_FALSE(zeilen.contains(antwort == 0 ? QStringLiteral("200 [W]")
                                                  : QStringLiteral("300 [W]")));
    }
}

// A room edit declined at "Speichern" is gone: the editor shows the stored room again, and a
// later edit secured and saved writes only that. The same for a lighting item changed through
// its dialog.
TEST_F(Formstand, AnEditDeclinedAtSavingIsNeverWrittenLater)
{
    const auto speichernNein = [this] {
        ui.requests.clear();
        ui.answers = {1};
        klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
        EXPECT_EQ(gefragt(), QStringList{kRaumFrage});
        EXPECT_FALSE(steuerung().RaumGeaendert());
        EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
    };
    const auto laengeSichernUndSchliessen = [this] {
        raumTab(teile().Raum2Sheet);
        tippe(teile().raumltxt, QStringLiteral("12,5"));
        QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
        QApplication::processEvents();
        ui.requests.clear();
        EXPECT_TRUE(schliessen());
        EXPECT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
        EXPECT_EQ(wertInDatei("1", "RaumL"), QStringLiteral("12,50"));
    };

    neuStarten();
    tippe(teile().raumbtxt, QStringLiteral("9,37"));
    speichernNein();
    EXPECT_EQ(wertInDatei("1", "RaumB"), QStringLiteral("8,00"));
    EXPECT_EQ(teile().raumbtxt->Text(), QStringLiteral("8,00"));
    laengeSichernUndSchliessen();
    EXPECT_EQ(wertInDatei("1", "RaumB"), QStringLiteral("8,00"));

    // "L" of the first lighting item (1,00, the key's default) through its dialog.
    neuStarten();
    const QString l = wertInDatei("1", "Bel0_L");
    raumTab(teile().KuehlSheet);
    TLastlisten &listen = *teile().Lastlisten;
    const QString zeile = listen.lightlist->Core().Items().GetItem(0)->GetText();
    lichtLAendern(QStringLiteral("0,33"));
    ASSERT_TRUE(steuerung().RaumGeaendert());
    speichernNein();
    EXPECT_EQ(listen.lightlist->Core().Items().GetItem(0)->GetText(), zeile);
    laengeSichernUndSchliessen();
    EXPECT_EQ(wertInDatei("1", "Bel0_L"), l);
}

// An edit undone is no edit, and what a show derives is none: a lighting item added and
// deleted again, its "L" changed and changed back, a window type made wider (whose windows the
// room's results then show with it): "sichern" stays dark, a tree click and closing ask
// nothing about the room.
TEST_F(Formstand, AnEditUndoneIsNoEdit)
{
    const struct
    {
        const char *name;
        std::function<void()> weg;
    } faelle[] = {
            {"a lighting item added and deleted",
             [this] {
                 raumTab(teile().KuehlSheet);
                 TLastlisten &listen = *teile().Lastlisten;
                 const int zeilen = listen.lightlist->Core().ItemCount();
                 lichtHinzufuegen(QStringLiteral("500"));
                 ASSERT_EQ(listen.lightlist->Core().ItemCount(), zeilen + 1);
                 ASSERT_TRUE(steuerung().RaumGeaendert());
                 ASSERT_NE(listen.ZeileZeigen(LastListe::Beleuchtung, zeilen), nullptr);
                 listen.Loeschen(LastListe::Beleuchtung);
                 QApplication::processEvents();
             }},
            {"L changed and changed back",
             [this] {
                 raumTab(teile().KuehlSheet);
                 ASSERT_NEAR(daten().Arbeitsraum.Beleuchtung.value(0).L, 1.0, 1e-12);
                 lichtLAendern(QStringLiteral("0,90"));
                 ASSERT_TRUE(steuerung().RaumGeaendert());
                 lichtLAendern(QStringLiteral("1,00"));
             }},
            {"a window type made wider",
             [this] {
                 fensterBearbeiten(QStringLiteral("3"));
                 QTest::mouseClick(typen().k->Knopf(kn_Speichern), Qt::LeftButton);
                 QApplication::processEvents();
                 ASSERT_FALSE(typen().Offen());
                 hauptTab(fenster().Teile().Raumsheet);
                 ASSERT_DOUBLE_EQ(daten().Arbeitsraum.Waende.value(0).Breite, 3.0);
             }},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        neuStarten();
        f.weg();
        EXPECT_FALSE(steuerung().RaumGeaendert());
        EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
        ui.requests.clear();
        klickeZeile(QStringLiteral("01 Hobbyraum"));
        EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("01 Hobbyraum"));
        EXPECT_TRUE(ui.requests.isEmpty()) << gefragt().join(u'\n').toStdString();
        EXPECT_TRUE(schliessen());
        EXPECT_FALSE(gefragt().contains(kRaumFrage)) << gefragt().join(u'\n').toStdString();
    }
}

// The context menu after the room's question went back (its close box) does not open: no
// command acts on the room the editor kept. After "j" it opens on the row right-clicked, and
// "Löschen..." names that row.
TEST_F(Formstand, TheContextMenuActsOnItsRowOnlyAfterTheQuestion)
{
    const QString schlafzimmer = QStringLiteral("05 Schlafzimmer");
    neuStarten();
    tippe(teile().raumbtxt, QStringLiteral("9,37"));
    ui.requests.clear();
    ui.answers = {-1};
    // No menu: a modal popup would fail the test.
    rechtsklick(schlafzimmer);
    EXPECT_EQ(gefragt(), QStringList{kRaumSichernFrage});
    EXPECT_EQ(baum().SelectedItem(), zeile(QStringLiteral("Zeichensaal")));
    EXPECT_EQ(teile().raumbtxt->Text(), QStringLiteral("9,37"));
    EXPECT_EQ(baum().ItemCount(), 5);

    ui.requests.clear();
    ui.answers = {0, 1};
    answerNextModal({test::waehlePunkt(fenster().Teile().TreeLschen)});
    rechtsklick(schlafzimmer);
    EXPECT_EQ(gefragt(),
              (QStringList{kRaumSichernFrage,
                           QStringLiteral("Wollen Sie den Raum \"05 Schlafzimmer\" wirklich "
                                          "löschen?")}));
    EXPECT_EQ(daten().Arbeitsraum.Titel, schlafzimmer);
    EXPECT_EQ(baum().ItemCount(), 5);
    EXPECT_EQ(wertInDatei("1", "RaumB"), QStringLiteral("8,00"));
    EXPECT_DOUBLE_EQ(RaumLesen(zeile(QStringLiteral("Zeichensaal")))->RaumB, 9.37);
}

// The volume and floor area a new room fills in follow the final sizes. A product its field
// refuses (too large, or shown as a 0 it is not) leaves the room's own value in it, never a
// product of an earlier keystroke, and "sichern" says the field's message at a size.
TEST_F(Formstand, TheFilledInVolumeFollowsTheFinalSizesOrIsRefused)
{
    neuStarten();
    neuerRaum(QStringLiteral("VDI 2078"), QStringLiteral("Halle"));
    raumTab(teile().Raum2Sheet);
    const QString leer = teile().vraumtxt->Text();
    const auto masse = [this](const char *B, const char *L, const char *H) {
        tippe(teile().raumbtxt, QString::fromUtf8(B));
        tippe(teile().raumltxt, QString::fromUtf8(L));
        tippe(teile().raumhtxt, QString::fromUtf8(H));
        fenster().Teile().tree->setFocus();
        QApplication::processEvents();
    };
    const auto sichern = [this] {
        ui.requests.clear();
        QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
        QApplication::processEvents();
    };
    const QList<TEdit2 *> groessen = {teile().raumbtxt, teile().raumltxt, teile().raumhtxt};
    const auto amMass = [&groessen] {
        return std::any_of(groessen.cbegin(),
                           groessen.cend(),
                           [](TEdit2 *f) { return f->hasFocus(); })
               || !QApplication::activeWindow();
    };
    masse("5", "6", "3");
    EXPECT_EQ(teile().vraumtxt->Text(), QStringLiteral("90,0"));
    EXPECT_EQ(teile().Araumtxt->Text(), QStringLiteral("30,0"));

    masse("1000", "1000", "200");
    EXPECT_EQ(teile().vraumtxt->Text(), leer);
    EXPECT_EQ(teile().Araumtxt->Text(), QStringLiteral("1.000.000,0"));
    sichern();
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts()[0].startsWith(QStringLiteral("Raum \"Halle\": Raumvolumen: ")))
            << ui.texts()[0].toStdString();
    EXPECT_TRUE(amMass());
    EXPECT_DOUBLE_EQ(RaumLesen(zeile(QStringLiteral("Halle")))->VRaum, 0.0);
    EXPECT_DOUBLE_EQ(RaumLesen(zeile(QStringLiteral("Halle")))->RaumB, 0.0);

    masse("0,01", "0,04", "1");
    EXPECT_EQ(teile().vraumtxt->Text(), leer);
    sichern();
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts()[0].startsWith(QStringLiteral("Raum \"Halle\": ")))
            << ui.texts()[0].toStdString();
    EXPECT_TRUE(amMass());

    masse("5", "6", "3");
    sichern();
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(RaumLesen(zeile(QStringLiteral("Halle")))->VRaum, 90.0);
    EXPECT_DOUBLE_EQ(RaumLesen(zeile(QStringLiteral("Halle")))->ARaum, 30.0);
}

// Every report the program offers, by name: the three methods of each room, then the
// building commands.
class Rundweg : public Strasse
{
protected:
    QList<QPair<QString, QStringList>> alleBerichte()
    {
        QList<QPair<QString, QStringList>> b;
        for (const auto &[raum, etage] : {std::pair{"Zeichensaal", "VDI 2078"},
                                          std::pair{"01 Hobbyraum", "DIN 4701"},
                                          std::pair{"05 Schlafzimmer", "DIN 4701"}}) {
            raumWaehlen(QString::fromUtf8(raum), QString::fromUtf8(etage));
            hauptTab(fenster().Teile().Raumsheet);
            // The commands the room's kind offers.
            for (Tmybtn *knopf : {fenster().Teile().edvbtn,
                                  fenster().Teile().kurzbtn,
                                  fenster().Teile().Jahresbtn,
                                  fenster().Teile().heizbtn}) {
                if (knopf->isVisible()) {
                    b.append({QString::fromUtf8(raum) + u' ' + knopf->objectName(),
                              zeilenVon(knopf)});
                }
            }
        }
        hauptTab(fenster().Teile().Projektsheet);
        for (Tmybtn *knopf :
             {fenster().Teile().gebaeudeCoolbtn, fenster().Teile().gebaeudeHeatbtn}) {
            b.append({knopf->objectName(), zeilenVon(knopf)});
        }
        // Both cooling methods, the annual course and the heat demand of the cooled rooms, the
        // heat demand of the heated one, the two building commands.
        EXPECT_EQ(b.size(), 4 + 4 + 1 + 2);
        return b;
    }
    // A report button: the lines of the report its preview shows (closed with Esc).
    QStringList zeilenVon(Tmybtn *Knopf)
    {
        TDruck &druck = *fenster().Anwendung().Druck();
        m_zeilen.clear();
        answerNextModal(
                {test::inspect([this, &druck](QWidget *) { m_zeilen = druck.Dokument().Zeilen(); }),
                 test::pressKey(Qt::Key_Escape)});
        QTest::mouseClick(Knopf, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(modals->waiting(), 0) << Knopf->objectName().toStdString() << ": "
                                        << ui.texts().join(u'\n').toStdString();
        EXPECT_GT(m_zeilen.size(), 10) << Knopf->objectName().toStdString();
        return m_zeilen;
    }
    QStringList m_zeilen;
    // The lines that differ, at most a few per report.
    static void vergleiche(const QList<QPair<QString, QStringList>> &Vorher,
                           const QList<QPair<QString, QStringList>> &Nachher)
    {
        ASSERT_EQ(Vorher.size(), Nachher.size());
        for (qsizetype i = 0; i < Vorher.size(); ++i) {
            const QStringList &a = Vorher[i].second;
            const QStringList &b = Nachher[i].second;
            int gemeldet = 0;
            for (qsizetype z = 0; z < std::max(a.size(), b.size()) && gemeldet < 4; ++z) {
                if (a.value(z) != b.value(z)) {
                    ADD_FAILURE() << Vorher[i].first.toStdString() << ", line " << z
                                  << ":\n  before save: " << a.value(z).toStdString()
                                  << "\n  after reload: " << b.value(z).toStdString();
                    ++gemeldet;
                }
            }
        }
    }
    // "Speichern"; the reports equal those of the file loaded again ("Laden..."), and the
    // reloaded project saved again writes the same bytes. ImFile: lines the file holds.
    void speichernUndVergleichen(const QString &Datei, const QStringList &ImFile)
    {
        const QList<QPair<QString, QStringList>> vorher = alleBerichte();
        klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
        ASSERT_TRUE(fenster().SpeichernOk());
        const QByteArray gespeichert = bytes(Datei);
        const QStringList gespeicherteZeilen = zeilen(Datei);
        for (const QString &z : ImFile) {
            EXPECT_TRUE(gespeicherteZeilen.contains(z)) << z.toStdString();
        }

        laden(pfad(Datei));
        ASSERT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
        vergleiche(vorher, alleBerichte());
        klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
        EXPECT_TRUE(bytes(Datei) == gespeichert);
        EXPECT_EQ(zeilen(Datei), gespeicherteZeilen);
    }
};

// The example edited as a user does (room fields, a surface, a window type with its glazing,
// a load record, the project page); every report gives the same lines before the save and
// after the file is loaded again, and saving the reloaded project writes the same bytes.
TEST_F(Rundweg, ReportsBeforeTheSaveEqualThoseAfterTheReload)
{
    start();
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());

    // The project page: outdoor temperature, building height and heated floor area.
    projektseite();
    const TFrame_Projekt &projekt = fenster().Projektseite();
    tippe(projekt.tNormAtxt, QStringLiteral("-14"));
    tippe(projekt.gebaeudehtxt, QStringLiteral("13,37"));
    tippe(projekt.Abodentxt, QStringLiteral("183,4"));

    // The drawing room's window type: another width and a steel frame through the glazing
    // dialog, whose glass share comes out with more decimals than the field shows.
    hauptTab(fenster().Teile().SheetFenster);
    TFrame_Fenster &typen = fenster().Fensterseite();
    typen.view->Core().SelectItem(typen.view->Core().Items().GetItem(0));
    typen.kEdit();
    tippe(typen.breitetxt, QStringLiteral("2,47"));
    // The joint length from the opening's perimeter.
    QTest::mouseClick(typen.Lbtn, Qt::LeftButton);
    EXPECT_EQ(typen.fugenLtxt->Text(), QStringLiteral("8,14"));
    glasdialog(typen, 4);
    typen.kSave();
    ASSERT_FALSE(typen.EditMode());

    // The drawing room: width, set temperature, minimum air change, the south wall through
    // the surface panel and a lighting record through its dialog.
    raumWaehlen(QStringLiteral("Zeichensaal"), QStringLiteral("VDI 2078"));
    hauptTab(fenster().Teile().Raumsheet);
    tippe(teile().raumbtxt, QStringLiteral("9,37"));
    // Volume and floor area from the sizes, with more decimals than their fields show.
    const QString volumen = teile().vraumtxt->Text();
    QTest::mouseClick(teile().MyLabel18, Qt::LeftButton);
    QTest::mouseClick(teile().MyLabel2, Qt::LeftButton);
    EXPECT_NE(teile().vraumtxt->Text(), volumen);
    raumTab(teile().KuehlSheet);
    tippe(teile().solltxt, QStringLiteral("25,5"));
    raumTab(teile().WaermeSheet);
    tippe(teile().betamintxt, QStringLiteral("0,7"));
    raumTab(teile().Raum2Sheet);
    ListViewCore &wandzeilen = flaechen().list->Core();
    wandzeilen.SelectItem(wandzeilen.Items().GetItem(1));
    QApplication::processEvents();
    ASSERT_EQ(editor().PanelWand().Typ, WandAW);
    tippe(flaechen().breitetxt, QStringLiteral("9,37"));
    tippe(flaechen().hoehetxt, QStringLiteral("3,43"));
    QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
    QApplication::processEvents();

    raumTab(teile().KuehlSheet);
    lichtHinzufuegen(QStringLiteral("450"));
    ASSERT_TRUE(fenster().Teile().UpdateRaumbtn->isEnabled());
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(RaumVon(zeile(QStringLiteral("Zeichensaal")))->RaumB, 9.37);

    speichernUndVergleichen(QStringLiteral("beispiel.frg"),
                            {QStringLiteral("tNormA=-14"),
                             QStringLiteral("GebäudeH=13,37"),
                             QStringLiteral("ABoden=183,40"),
                             QStringLiteral("RaumB=9,37"),
                             QStringLiteral("Solltemp=25,5"),
                             QStringLiteral("BetaMin=0,7"),
                             QStringLiteral("Breite=2,47"),
                             QStringLiteral("gV=0,85"),
                             QStringLiteral("fugenLaenge=8,14"),
                             QStringLiteral("Wand1_Breite=9,37"),
                             QStringLiteral("Wand1_Hoehe=3,43")});
    ende();
}

// A file whose building length and heated floor area carry more decimals than their fields
// keep: the project page shows them with their decimals, and looking at it and calculating
// changes neither, in the file nor in the reports.
TEST_F(Rundweg, ProjectNumbersWithMoreDecimalsThanTheirFieldsAreKept)
{
    start();
    QStringList z = TBinaryData(QStringLiteral("beispieldatei")).Lines();
    for (const auto &[von, nach] : {std::pair{"GebäudeL=15,00", "GebäudeL=15,40"},
                                    std::pair{"ABoden=180,00", "ABoden=180,25"}}) {
        const qsizetype i = z.indexOf(QString::fromUtf8(von));
        ASSERT_GE(i, 0) << von;
        z[i] = QString::fromUtf8(nach);
    }
    {
        QFile f(pfad(QStringLiteral("nachkomma.frg")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(toAnsi(z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    laden(pfad(QStringLiteral("nachkomma.frg")));
    projektseite();
    const TFrame_Projekt &projekt = fenster().Projektseite();
    EXPECT_EQ(projekt.Glaengetxt->Text(), QStringLiteral("15,40"));
    EXPECT_EQ(projekt.Abodentxt->Text(), QStringLiteral("180,25"));
    speichernUndVergleichen(QStringLiteral("nachkomma.frg"),
                            {QStringLiteral("GebäudeL=15,40"), QStringLiteral("ABoden=180,25")});
    EXPECT_DOUBLE_EQ(daten().Projekt.GebaeudeL, 15.4);
    EXPECT_DOUBLE_EQ(daten().Projekt.ABoden, 180.25);
    ende();
}

// Daily use: the save dialog proposes the project's file, "sichern" follows the values, a key
// release counts only where its press went, Esc closes the small windows.

// "Speichern unter..." proposes the project's own folder and name: the loaded example's, and
// right after "Neu..." the new project's (working folder + typed name + ".frg"), which the
// confirmed dialog then writes.
TEST_F(Projektwechsel, SaveAsProposesTheProjectsOwnFile)
{
    start();
    const QString arbeitsordner = QDir(ordner.path()).canonicalPath();
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichernunter1)});
    ASSERT_EQ(dialoge.requests.size(), 1);
    EXPECT_TRUE(dialoge.requests[0].Speichern);
    EXPECT_EQ(QDir(dialoge.requests[0].Ordner).canonicalPath(), arbeitsordner);
    EXPECT_EQ(dialoge.requests[0].DateiName, QStringLiteral("beispiel.frg"));

    neuMit(QStringLiteral("Neubau"), {});
    ASSERT_EQ(fenster().Dateiname(), pfad(QStringLiteral("Neubau.frg")));
    ASSERT_FALSE(QFile::exists(pfad(QStringLiteral("Neubau.frg"))));
    dialoge.answers = {pfad(QStringLiteral("Neubau.frg"))};
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichernunter1)});
    ASSERT_EQ(dialoge.requests.size(), 2);
    EXPECT_EQ(QDir(dialoge.requests[1].Ordner).canonicalPath(), arbeitsordner);
    EXPECT_EQ(dialoge.requests[1].DateiName, QStringLiteral("Neubau.frg"));
    EXPECT_TRUE(fenster().SpeichernOk());
    EXPECT_TRUE(bytes(QStringLiteral("Neubau.frg")).startsWith("vov"));
    EXPECT_EQ(fenster().Dateiname(), pfad(QStringLiteral("Neubau.frg")));
    EXPECT_TRUE(schliessen());
}

// A value typed back to the stored one leaves nothing to secure: "sichern" goes dark again,
// for a field that acts as it is typed and for one that acts when it is left; another edit
// keeps it lit.
TEST_F(Strasse, SecureGoesDarkWhenTheValuesAreTypedBack)
{
    start();
    Tmybtn *sichern = fenster().Teile().UpdateRaumbtn;
    hauptTab(fenster().Teile().Raumsheet);
    const QString breite = teile().raumbtxt->Text();
    ASSERT_FALSE(sichern->isEnabled());
    tippe(teile().raumbtxt, QStringLiteral("9,5"));
    EXPECT_TRUE(sichern->isEnabled());
    tippe(teile().raumbtxt, breite);
    EXPECT_FALSE(sichern->isEnabled());

    raumTab(teile().KuehlSheet);
    const QString soll = teile().solltxt->Text();
    const auto verlassen = [this] {
        teile().moebeltxt->setFocus();
        QApplication::processEvents();
    };
    tippe(teile().solltxt, QStringLiteral("24,5"));
    verlassen();
    EXPECT_TRUE(sichern->isEnabled());
    EXPECT_DOUBLE_EQ(daten().Arbeitsraum.Solltemp, 24.5);
    tippe(teile().solltxt, soll);
    verlassen();
    EXPECT_FALSE(sichern->isEnabled());
    EXPECT_DOUBLE_EQ(daten().Arbeitsraum.Solltemp,
                     RaumVon(zeile(QStringLiteral("Zeichensaal")))->Solltemp);

    // The memo edited besides: typing the width back leaves the room edited.
    raumTab(teile().Raum2Sheet);
    tippe(teile().raumbtxt, QStringLiteral("9,5"));
    teile().Memo1->InnerMemo()->setFocus();
    QTest::keyClicks(teile().Memo1->InnerMemo(), QStringLiteral(" Nordseite"));
    ASSERT_TRUE(teile().Memo1->GetText().contains(QStringLiteral(" Nordseite")));
    tippe(teile().raumbtxt, breite);
    EXPECT_TRUE(sichern->isEnabled());
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
}

// A room note of a million characters on one line (a damaged or foreign file) is shown at
// "Laden..." and at a click on its room, the room counts as unchanged, and nothing of the note
// is lost: typed at its end, it is saved whole with the addition.
TEST_F(Strasse, ANoteOfAMillionCharactersOnOneLineIsShownAndSavedWhole)
{
    start();
    QString notiz;
    while (notiz.size() < 1000000) {
        notiz += QStringLiteral("Raumnotiz\u00a0");
    }
    QStringList z = TBinaryData(QStringLiteral("beispieldatei")).Lines();
    const qsizetype memo = z.indexOf(QRegularExpression(QStringLiteral("^memo=Eckraum.*")));
    ASSERT_GE(memo, 0);
    z[memo] = QStringLiteral("memo=") + notiz;
    {
        QFile f(pfad(QStringLiteral("notiz.frg")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(toAnsi(z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    laden(pfad(QStringLiteral("notiz.frg")));
    raumWaehlen(QStringLiteral("01 Hobbyraum"), QStringLiteral("DIN 4701"));
    raumWaehlen(QStringLiteral("Zeichensaal"), QStringLiteral("VDI 2078"));
    raumTab(teile().Raum2Sheet);
    TMyMemo *feld = teile().Memo1;
    EXPECT_EQ(feld->GetText(), notiz);
    EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());

    feld->InnerMemo()->setFocus();
    QTest::keyClick(feld->InnerMemo(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(feld->InnerMemo(), QStringLiteral(" Ende"));
    EXPECT_EQ(feld->GetText(), notiz + QStringLiteral(" Ende"));
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
    EXPECT_TRUE(fenster().SpeichernOk());
    EXPECT_TRUE(zeilen(QStringLiteral("notiz.frg"))
                        .contains(QStringLiteral("memo=") + notiz + QStringLiteral(" Ende")));
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
}

// "einzelne Daten aus anderen Raum kopieren..." chosen with Enter in the tree's menu: the
// press chooses it in the menu, the release comes to the main window, whose tree has the focus
// again. The release is no click of the tree: the dialog waits for its source without a word.
TEST_F(Strasse, EnterInTheTreeMenuOpensTheCopyDialogWithoutAMessage)
{
    start();
    raumWaehlen(QStringLiteral("05 Schlafzimmer"), QStringLiteral("DIN 4701"));
    TKuehl_Kopierform &dialog = lauf->Formen().Kopierform();
    Tmylistview *baumAnsicht = fenster().Teile().tree;
    TmyMenuItem *kopieren = fenster().Teile().TreeKopieren;
    const tmylistitem *z = zeile(QStringLiteral("05 Schlafzimmer"));
    ASSERT_NE(z, nullptr);
    const QPoint punkt = z->GetPosition() + QPoint(48, baum().LineHeight() / 2);
    answerNextModal({{QStringLiteral("Enter on the copy item"), [kopieren](QWidget *modal) {
                          auto *menu = qobject_cast<QMenu *>(modal);
                          ASSERT_NE(menu, nullptr);
                          menu->setActiveAction(kopieren);
                          qt_handleKeyEvent(menu->windowHandle(),
                                            QEvent::KeyPress,
                                            Qt::Key_Return,
                                            Qt::NoModifier,
                                            QStringLiteral("\r"));
                      }}});
    QTest::mousePress(baumAnsicht, Qt::RightButton, Qt::NoModifier, punkt);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, punkt, baumAnsicht->mapToGlobal(punkt));
    QApplication::sendEvent(baumAnsicht, &menu);
    QTest::mouseRelease(baumAnsicht, Qt::RightButton, Qt::NoModifier, punkt);
    QApplication::processEvents();
    ASSERT_TRUE(dialog.isVisible());
    ASSERT_EQ(fenster().focusWidget(), baumAnsicht);

    qt_handleKeyEvent(fenster().windowHandle(),
                      QEvent::KeyRelease,
                      Qt::Key_Return,
                      Qt::NoModifier,
                      QStringLiteral("\r"));
    QApplication::processEvents();
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(dialog.Quelle(), nullptr);
    EXPECT_EQ(dialog.Teile().vonlabel->Caption(), QStringLiteral("Quelle: -"));

    // Enter pressed and released in the tree is still its click: the selected room becomes the
    // source.
    baum().SelectItem(const_cast<tmylistitem *>(zeile(QStringLiteral("01 Hobbyraum"))));
    QApplication::processEvents();
    for (const QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
        qt_handleKeyEvent(fenster().windowHandle(),
                          art,
                          Qt::Key_Return,
                          Qt::NoModifier,
                          QStringLiteral("\r"));
        QApplication::processEvents();
    }
    EXPECT_EQ(dialog.Quelle(), zeile(QStringLiteral("01 Hobbyraum")));
    dialog.close();
    QApplication::processEvents();
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
}

// The room sketch and the copy dialog close on Esc, as the other dialogs do.
TEST_F(Strasse, SketchAndCopyDialogCloseOnEscape)
{
    start();
    raumWaehlen(QStringLiteral("05 Schlafzimmer"), QStringLiteral("DIN 4701"));
    Tkuehl_raumSkizzeform &skizze = lauf->Formen().Skizzenform();
    TKuehl_Kopierform &kopie = lauf->Formen().Kopierform();
    const QList<QPair<const char *, std::function<QWidget *()>>> kleineFenster = {
            {"Raumskizze",
             [&] {
                 fenster().skizzebtnClick();
                 return static_cast<QWidget *>(&skizze);
             }},
            {"Einzelne Raumdaten kopieren",
             [&] {
                 baumMenu(QStringLiteral("05 Schlafzimmer"), fenster().Teile().TreeKopieren, {});
                 return static_cast<QWidget *>(&kopie);
             }},
    };
    for (const auto &[name, oeffnen] : kleineFenster) {
        SCOPED_TRACE(name);
        QWidget *w = oeffnen();
        QApplication::processEvents();
        ASSERT_TRUE(w->isVisible());
        w->activateWindow();
        QApplication::processEvents();
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
}

// Files the check of a room refuses: the example with values a section of it holds changed by
// hand, as an older program wrote them or a damaged copy holds them.
class Beschaedigt : public Strasse
{
protected:
    // The example with, per change, the first line Von after the room section's head
    // "[Sektion]" replaced by Nach; written plain and loaded.
    void ladenMit(const QString &Name,
                  const QList<std::tuple<const char *, const char *, const char *>> &Aenderungen)
    {
        schreiben(Name, Aenderungen);
        ui.requests.clear();
        laden(pfad(Name));
    }
    // The surface list as the user sees it: the visible columns' captions, then each row's
    // visible cells.
    QStringList wandliste() const
    {
        const ListViewCore &v = flaechen().list->Core();
        QStringList spalten;
        QList<int> sichtbar;
        for (int i = 0; i < v.Columns().Count(); ++i) {
            if (v.Columns().GetColumn(i)->Visible()) {
                sichtbar << i;
                spalten << v.Columns().GetColumn(i)->Caption();
            }
        }
        QStringList z{spalten.join(u'|')};
        for (int r = 0; r < v.ItemCount(); ++r) {
            QStringList zellen;
            for (int i : sichtbar) {
                zellen << v.Items().GetItem(r)->GetCellText(i);
            }
            z << zellen.join(u'|');
        }
        return z;
    }
    // A command that must not compute: the information it gives, no preview (a preview
    // without a script fails the test).
    QStringList ohneBericht(Tmybtn *Knopf)
    {
        ui.requests.clear();
        QTest::mouseClick(Knopf, Qt::LeftButton);
        QApplication::processEvents();
        return ui.texts();
    }
    QString acalc() const { return teile().acalclabel->Caption(); }
    // Where a refused U-value of a surface led: the sheet "Raum" with the row Zeile selected,
    // its U-value box showing Gezeigt in its error state. Given the U-value Neu, taken with
    // "aktualisieren".
    void wandKwertBessern(int Zeile, const QString &Gezeigt, const QString &Neu)
    {
        EXPECT_EQ(fenster().Teile().PageControl1->ActivePage(), fenster().Teile().Raumsheet);
        EXPECT_EQ(flaechen().list->Core().ItemIndex(), Zeile);
        EXPECT_EQ(flaechen().kwertbox->Text(), Gezeigt);
        EXPECT_TRUE(flaechen().kwertbox->Fehler());
        EXPECT_FALSE(flaechen().updatebtn->isEnabled());
        tippe(flaechen().kwertbox, Neu);
        EXPECT_FALSE(flaechen().kwertbox->Fehler());
        ASSERT_TRUE(flaechen().updatebtn->isEnabled());
        QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(daten().Arbeitsraum.Waende.value(Zeile).Ks, Neu);
    }
    // "sichern": the room takes its surfaces.
    void raumSichern()
    {
        QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
    }
    // Where a refused U-value of the drawing room's window type led: the window-type page,
    // the type open for editing, its U-value box showing Gezeigt in its error state; given
    // "2,6" and saved.
    void fensterKwertBessern(const QString &Gezeigt)
    {
        TFrame_Fenster &seite = fenster().Fensterseite();
        EXPECT_EQ(fenster().Teile().PageControl1->ActivePage(), fenster().Teile().SheetFenster);
        ASSERT_TRUE(seite.EditMode());
        EXPECT_EQ(seite.view->Core().SelectedItem()->GetCaption(),
                  QStringLiteral("Fensterband Zeichensaal"));
        EXPECT_EQ(seite.kwertbox->Text(), Gezeigt);
        EXPECT_TRUE(seite.kwertbox->Fehler());
        // Saved as it stands, it is refused with the same words.
        seite.kSave();
        EXPECT_TRUE(seite.EditMode());
        ui.requests.clear();
        tippe(seite.kwertbox, QStringLiteral("2,6"));
        seite.kSave();
        EXPECT_FALSE(seite.EditMode());
        EXPECT_EQ(daten().Projekt.Fenster.value(0).kwerts, QStringLiteral("2,6"));
    }
    // Where a refused load record led: the sheet "Kühllast" with its row Zeile of Liste
    // selected; its dialog opened there shows the field Feld as Gezeigt, in its error state
    // and OK disabled; typed over with Neu, OK and "sichern" take it.
    void lastBessern(
            LastListe Liste, int Zeile, const char *Feld, const char *Gezeigt, const char *Neu)
    {
        TLastlisten &listen = *teile().Lastlisten;
        EXPECT_EQ(teile().ArtControl->ActivePage(), teile().KuehlSheet);
        EXPECT_EQ(listen.Liste(Liste)->Core().ItemIndex(), Zeile);
        answerNextModal({test::inspect([=](QWidget *modal) {
                             auto *f = modal->findChild<TEdit2 *>(QString::fromUtf8(Feld));
                             ASSERT_NE(f, nullptr);
                             EXPECT_EQ(f->Text(), QString::fromUtf8(Gezeigt));
                             EXPECT_TRUE(f->Fehler());
                             EXPECT_FALSE(
                                     static_cast<TLastDialog *>(modal)->Leiste().BtnOk->Enabled());
                             f->SetText(QString::fromUtf8(Neu));
                         }),
                         test::clickOn(QStringLiteral("BtnOk"))});
        listen.Aendern(Liste);
        QApplication::processEvents();
        QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
        QApplication::processEvents();
    }
};

// A file written before the norm inside temperature was required holds -1 (its "not given")
// in a room not shown: it opens, both building commands name that room with its floor and
// print nothing, the editor goes there and shows the field in error; the figures of the room
// shown before are gone. Corrected, the building is computed; the file kept its -1 till then.
TEST_F(Beschaedigt, NormTemperatureMinusOneInARoomNotShown)
{
    start();
    ladenMit(QStringLiteral("alt.frg"), {{"3", "tNormI=20", "tNormI=-1"}});
    ASSERT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(acalc(), QStringLiteral("Raumumschließungsfläche A°(sub RU°(-sub = 326,0 [m²]"));

    const QString gebaeude = QStringLiteral(
            "Nicht berechnet. Diese Räume enthalten Werte, die die Eingabe nicht annimmt:\n"
            "Etage \"DIN 4701\", Raum \"01 Hobbyraum\": Norminnentemperatur: Die Zahl ist zu "
            "klein (mindestens 5).");
    const QString feld = QStringLiteral(
            "Norminnentemperatur: Die Zahl ist zu klein (mindestens 5).");
    projektseite();
    for (Tmybtn *knopf : {fenster().Teile().gebaeudeHeatbtn, fenster().Teile().gebaeudeCoolbtn}) {
        SCOPED_TRACE(knopf->objectName().toStdString());
        hauptTab(fenster().Teile().Projektsheet);
        EXPECT_EQ(ohneBericht(knopf), (QStringList{gebaeude}));
        EXPECT_TRUE(fenster().Anwendung().Druck()->Dokument().Zeilen().isEmpty());
        // The editor shows the room with its field in error, and no figure of another room.
        EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("01 Hobbyraum"));
        EXPECT_EQ(baum().SelectedItem(), zeile(QStringLiteral("01 Hobbyraum")));
        EXPECT_EQ(teile().tnormitxt->Text(), QStringLiteral("-1"));
        EXPECT_TRUE(teile().tnormitxt->Fehler());
        EXPECT_EQ(acalc(), QString());
        EXPECT_TRUE(flaechen().heizlabel->Caption().isEmpty());
    }
    test::saveShot(&fenster(), QStringLiteral("beschaedigt_tnormi"));
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
    EXPECT_TRUE(zeilen(QStringLiteral("alt.frg")).contains(QStringLiteral("tNormI=-1")));

    // Corrected and secured: the room shows its own figures, the building is computed.
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    tippe(teile().tnormitxt, QStringLiteral("20"));
    ui.requests.clear();
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    raumTab(teile().Raum2Sheet);
    EXPECT_EQ(acalc(), QStringLiteral("Raumumschließungsfläche A°(sub RU°(-sub = 91,1 [m²]"));
    hauptTab(fenster().Teile().Projektsheet);
    const QStringList waerme = berichtZeilen(fenster().Teile().gebaeudeHeatbtn);
    EXPECT_TRUE(waerme.join(u'\n').contains(QStringLiteral("01 Hobbyraum|1|20,0|")))
            << waerme.join(u'\n').toStdString();
    EXPECT_FALSE(berichtZeilen(fenster().Teile().gebaeudeCoolbtn).isEmpty());
}

// A damaged file holds a wall of class 7 in the room shown: the room's four calculations and
// both building commands name the room and its field and print nothing; the panel shows the
// surface. Given a class, every command computes.
TEST_F(Beschaedigt, WallOfClassSevenInTheRoomShown)
{
    start();
    ladenMit(QStringLiteral("klasse.frg"), {{"1", "Wand1_Bauart=3", "Wand1_Bauart=7"}});
    ASSERT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
    const QString raum = QStringLiteral("Raum \"Zeichensaal\": Wände Zeile 2 (AW): Bauartklasse: "
                                        "Der gespeicherte Wert 7 steht nicht in der Auswahl.");
    EXPECT_EQ(ui.texts(), QStringList{raum});
    EXPECT_EQ(flaechen().list->Core().ItemIndex(), 1);
    EXPECT_EQ(acalc(), QString());
    hauptTab(fenster().Teile().Raumsheet);
    for (Tmybtn *knopf : {fenster().Teile().edvbtn,
                          fenster().Teile().kurzbtn,
                          fenster().Teile().Jahresbtn,
                          fenster().Teile().heizbtn}) {
        SCOPED_TRACE(knopf->objectName().toStdString());
        EXPECT_EQ(ohneBericht(knopf), QStringList{raum});
    }
    const QString gebaeude = QStringLiteral("Nicht berechnet. Diese Räume enthalten Werte, die die "
                                            "Eingabe nicht annimmt:\n"
                                            "Etage \"VDI 2078\", ")
                             + raum;
    for (Tmybtn *knopf : {fenster().Teile().gebaeudeCoolbtn, fenster().Teile().gebaeudeHeatbtn}) {
        SCOPED_TRACE(knopf->objectName().toStdString());
        hauptTab(fenster().Teile().Projektsheet);
        EXPECT_EQ(ohneBericht(knopf), QStringList{gebaeude});
        EXPECT_TRUE(fenster().Anwendung().Druck()->Dokument().Zeilen().isEmpty());
    }

    // The class chosen in the panel and the row updated: computed.
    flaechen().wandklassebox->SetItemIndex(3);
    editor().WandpanelPruefen();
    ASSERT_TRUE(flaechen().updatebtn->isEnabled());
    ui.requests.clear();
    QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(acalc(), QStringLiteral("Raumumschließungsfläche A°(sub RU°(-sub = 326,0 [m²]"));
    hauptTab(fenster().Teile().Raumsheet);
    const QStringList edv = berichtZeilen(fenster().Teile().edvbtn);
    EXPECT_TRUE(edv.contains(
            QStringLiteral("°ÜKühllastberechnung - EDV-Verfahren - Übersicht über den Tag")))
            << edv.join(u'\n').toStdString();
    EXPECT_FALSE(edv.join(u'\n').contains(QStringLiteral("Berechnung nicht möglich")));
    EXPECT_FALSE(berichtZeilen(fenster().Teile().Jahresbtn).isEmpty());
}

// A stored room class 12: the box shows none and its error, no calculation opens, the
// message names the room and the field; the class stays in the room and in the file until
// the user chooses one.
TEST_F(Beschaedigt, StoredRoomClassTwelve)
{
    start();
    ladenMit(QStringLiteral("klasse12.frg"), {{"1", "Bauart=3", "Bauart=12"}});
    ASSERT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
    const QString raum = QStringLiteral("Raum \"Zeichensaal\": Bauart (Kühllast): Der "
                                        "gespeicherte Wert 12 steht nicht in der Auswahl.");
    EXPECT_EQ(ui.texts(), QStringList{raum});
    EXPECT_TRUE(teile().bauartbox->Text().isEmpty());
    EXPECT_TRUE(teile().bauartbox->Fehler());
    EXPECT_EQ(teile().ArtControl->ActivePage(), teile().KuehlSheet);
    hauptTab(fenster().Teile().Raumsheet);
    for (Tmybtn *knopf : {fenster().Teile().edvbtn, fenster().Teile().kurzbtn}) {
        SCOPED_TRACE(knopf->objectName().toStdString());
        EXPECT_EQ(ohneBericht(knopf), QStringList{raum});
    }
    EXPECT_EQ(daten().Arbeitsraum.Bauart, 12);
    test::saveShot(&fenster(), QStringLiteral("beschaedigt_klasse12"));
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
    EXPECT_TRUE(zeilen(QStringLiteral("klasse12.frg")).contains(QStringLiteral("Bauart=12")));

    teile().bauartbox->SetItemIndex(2);
    EXPECT_FALSE(teile().bauartbox->Fehler());
    ui.requests.clear();
    ASSERT_TRUE(steuerung().Sichern());
    EXPECT_EQ(RaumVon(zeile(QStringLiteral("Zeichensaal")))->Bauart, 2);
    EXPECT_GT(berichtZeilen(fenster().Teile().kurzbtn).size(), 10);
}

// A project value the page refuses, a negative groundwater depth in the file: the load and
// every room command that applies the editor name it and bring the user to its field on the
// project page's sheet "Wärmebedarf", the focus in it, as the page's own refusals do. Put
// right, the room is computed.
TEST_F(Beschaedigt, RefusedProjectValueLeadsTheRoomCommandsToItsField)
{
    start();
    ladenMit(QStringLiteral("grundwasser.frg"),
             {{"Allgemein", "Grundwassertiefe=3", "Grundwassertiefe=-3"}});
    const KuehlFormTeile &f = fenster().Teile();
    // The page, not shown before, is built to show the field.
    ASSERT_NE(f.Frame_Projekt, nullptr);
    const TFrame_Projekt &seite = *f.Frame_Projekt;
    const QStringList meldung{
            QStringLiteral("Tiefe bis zum Grundwasser [m]: Die Zahl ist zu klein (mindestens 0).")};
    const auto imFeld = [&] {
        EXPECT_EQ(f.PageControl1->ActivePage(), f.Projektsheet);
        EXPECT_EQ(seite.configsheet->ActivePage(), seite.waermesheet);
        EXPECT_EQ(fenster().focusWidget(), seite.gwtiefetxt);
        EXPECT_TRUE(seite.gwtiefetxt->Fehler());
    };
    EXPECT_EQ(ui.texts(), meldung);
    imFeld();
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    for (Tmybtn *knopf : {f.edvbtn, f.kurzbtn, f.Jahresbtn, f.heizbtn}) {
        SCOPED_TRACE(knopf->objectName().toStdString());
        // The room sheet shown with the focus in the tree, the page on its cooling sheet.
        seite.configsheet->SetActivePage(seite.kuehlsheet);
        f.PageControl1->SetActivePage(f.Raumsheet);
        f.tree->setFocus();
        EXPECT_EQ(ohneBericht(knopf), meldung);
        imFeld();
    }
    test::saveShot(&fenster(), QStringLiteral("beschaedigt_grundwasser"));
    // So does a click on the tab "Raum", which shows the room's results.
    ui.requests.clear();
    const QPoint tab = f.PageControl1->TabRect(f.Raumsheet->PageIndex()).center();
    QWidget *leiste = f.PageControl1->childAt(tab);
    ASSERT_NE(leiste, nullptr);
    QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier, leiste->mapFrom(f.PageControl1, tab));
    QApplication::processEvents();
    EXPECT_EQ(ui.texts(), meldung);
    imFeld();

    tippe(seite.gwtiefetxt, QStringLiteral("4"));
    hauptTab(f.Raumsheet);
    EXPECT_GT(berichtZeilen(f.heizbtn).size(), 10);
    EXPECT_EQ(daten().Projekt.Grundwassertiefe, 4);
}

// A cooling-load zone outside its list 1..5, from a hand-edited file (-1, 0, 9, and "x", which
// reads as -1): the load names the field and leads to its box on the project page, on the
// sheet "Kühllast"; every room command and both building commands say it, before any report,
// and no table lookup raises the error report. The zone chosen in its box, the room is
// computed.
TEST_F(Beschaedigt, ClimateZoneOutsideItsListIsRefusedBeforeAnyReport)
{
    start();
    const KuehlFormTeile &t = fenster().Teile();
    const QString keine = QStringLiteral("Kühllastzone: keine Auswahl");
    const auto gespeichert = [](const char *Wert) {
        return QStringLiteral("Kühllastzone: Der gespeicherte Wert ") + QString::fromUtf8(Wert)
               + QStringLiteral(" steht nicht in der Auswahl.");
    };
    const struct
    {
        const char *zeile;
        QString meldung;
    } faelle[] = {
            {"Klimazone=-1", keine},
            {"Klimazone=0", gespeichert("0")},
            {"Klimazone=9", gespeichert("9")},
            // A text that is no number, kept as such: never read as "no choice" (-1).
            {"Klimazone=x",
             QStringLiteral("Kühllastzone: Der gespeicherte Wert \"x\" ist keine Zahl.")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.zeile);
        ui.answers = {steuerung().ProjektGeaendert() ? 1 : -1};
        ladenMit(QStringLiteral("zone.frg"), {{"Allgemein", "Klimazone=4", f.zeile}});
        const TFrame_Projekt &seite = fenster().Projektseite();
        const auto imFeld = [&] {
            EXPECT_EQ(t.PageControl1->ActivePage(), t.Projektsheet);
            EXPECT_EQ(seite.configsheet->ActivePage(), seite.kuehlsheet);
            EXPECT_EQ(fenster().focusWidget(), seite.klimabox);
            EXPECT_EQ(seite.klimabox->Text(), QString());
        };
        EXPECT_EQ(ui.texts(), QStringList{f.meldung});
        imFeld();
        test::saveShot(&fenster(), QStringLiteral("zone_abgelehnt"));
        EXPECT_TRUE(flaechen().heizlabel->Caption().isEmpty());
        fenster().activateWindow();
        QApplication::setActiveWindow(&fenster());
        for (Tmybtn *knopf : {t.edvbtn,
                              t.kurzbtn,
                              t.heizbtn,
                              t.Jahresbtn,
                              t.Raumaufbaubtn,
                              t.gebaeudeCoolbtn,
                              t.gebaeudeHeatbtn}) {
            SCOPED_TRACE(knopf->objectName().toStdString());
            // The building commands sit on the sheet "Projekt"; the page shown on its other
            // sheet, the focus in the tree.
            const bool gebaeude = knopf == t.gebaeudeCoolbtn || knopf == t.gebaeudeHeatbtn;
            t.PageControl1->SetActivePage(gebaeude ? t.Projektsheet : t.Raumsheet);
            seite.configsheet->SetActivePage(seite.waermesheet);
            t.tree->setFocus();
            EXPECT_EQ(ohneBericht(knopf), QStringList{f.meldung});
            imFeld();
        }
    }
    // Chosen in its box: counted at once, the room is computed, and the file takes it.
    ui.requests.clear();
    TFrame_Projekt &seite = fenster().Projektseite();
    seite.klimabox->SetItemIndex(2);
    hauptTab(t.Raumsheet);
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_TRUE(flaechen().heizlabel->Caption().startsWith(QStringLiteral("Kühllast (")))
            << flaechen().heizlabel->Caption().toStdString();
    EXPECT_EQ(daten().Projekt.Klimazone, 3);
    EXPECT_FALSE(berichtZeilen(t.edvbtn).isEmpty());
    klickeMenu(t.Projektmnu, {test::waehlePunkt(t.Speichern1)});
    EXPECT_TRUE(zeilen(QStringLiteral("zone.frg")).contains(QStringLiteral("Klimazone=3")));
}

// A value of what the drawing room uses that its form refuses, from a hand-edited file: a
// window type's, a U-value entry's, a machine's (named by its description), a lighting
// simultaneity below 0, a surface's summer neighbour code, an outer wall's U-value given as a
// number beyond the catalogue's bounds. No calculation uses it: the room's result line stays
// empty, each room command and each building command says it once, naming the room, the
// record and the field, and shows no report; a field of the room sheet shows its red frame
// from the load on; the refusal leads to the record, where the user mends it, and then the
// room is computed again.
TEST_F(Beschaedigt, RefusedValuesOfWhatTheRoomUsesComputeNothing)
{
    start();
    const QString raum = QStringLiteral("Raum \"Zeichensaal\": ");
    struct Fall
    {
        const char *name;
        const char *sektion;
        const char *von;
        const char *nach;
        QString meldung;
        std::function<void()> gefuehrt; // where the refusal led, and the user's mend
        std::function<TEdit2 *()> feld = {}; // a field of the room sheet in its error state
    };
    const Fall faelle[] = {
            {"window type",
             "Fenster_0",
             "szabwatt=200",
             "szabwatt=5000",
             QStringLiteral("Fenstertyp \"Fensterband Zeichensaal\": Sonnenschutz gezogen ab: "
                            "Die Zahl ist zu groß (höchstens 1.000)."),
             [this] {
                 TFrame_Fenster &seite = fenster().Fensterseite();
                 EXPECT_EQ(fenster().Teile().PageControl1->ActivePage(),
                           fenster().Teile().SheetFenster);
                 ASSERT_TRUE(seite.EditMode());
                 EXPECT_EQ(seite.view->Core().SelectedItem()->GetCaption(),
                           QStringLiteral("Fensterband Zeichensaal"));
                 answerNextModal({test::clickOn(QStringLiteral("szab")),
                                  test::pressKey(Qt::Key_End),
                                  test::pressKey(Qt::Key_Backspace),
                                  test::pressKey(Qt::Key_Backspace),
                                  test::pressKey(Qt::Key_Backspace),
                                  test::pressKey(Qt::Key_Backspace),
                                  test::pressKey(Qt::Key_Backspace),
                                  test::typeText(QStringLiteral("200")),
                                  test::clickOn(QStringLiteral("okbtn"))});
                 QTest::mouseClick(seite.gVtxt->Button(), Qt::LeftButton);
                 QApplication::processEvents();
                 EXPECT_EQ(seite.Arbeitsfenster().szabwatt, 200);
                 seite.kSave();
                 EXPECT_FALSE(seite.EditMode());
                 EXPECT_EQ(daten().Projekt.Fenster.value(0).szabwatt, 200);
             }},
            {"U-value entry",
             "kWert",
             "1_k=2,39",
             "1_k=15",
             QStringLiteral("k-Wert \"IW1\": k-Wert: Die Zahl ist zu groß (höchstens 9,99)."),
             [this] {
                 Tkuehl_kWertform &seite = fenster().KWertseite();
                 EXPECT_EQ(fenster().Teile().PageControl1->ActivePage(),
                           fenster().Teile().sheetKwert);
                 EXPECT_EQ(seite.titeltxt->Text(), QStringLiteral("IW1"));
                 EXPECT_TRUE(seite.ktxt->Fehler());
                 tippe(seite.ktxt, QStringLiteral("2,39"));
                 QTest::keyClick(seite.ktxt, Qt::Key_Tab);
                 QApplication::processEvents();
                 ASSERT_TRUE(seite.Addbtn->isEnabled());
                 QTest::mouseClick(seite.Addbtn, Qt::LeftButton);
                 EXPECT_EQ(seite.view->Core().SelectedItem()->GetCellText(1),
                           QStringLiteral("2,39"));
             }},
            {"machine",
             "1",
             "Masch1_eta=0,75",
             "Masch1_eta=1,50",
             QStringLiteral("Maschine \"Antrieb der Lichtpausmaschine\": mittlerer "
                            "Motorenwirkungsgrad η: Die Zahl ist zu groß (höchstens 1,00)."),
             [this] {
                 lastBessern(LastListe::Maschinen, 1, "etatxt", "1,50", "0,75");
                 EXPECT_DOUBLE_EQ(RaumVon(zeile(QStringLiteral("Zeichensaal")))->Maschinen[1].eta,
                                  0.75);
             }},
            {"summer neighbour code",
             "1",
             "Wand5_tnr=g+2",
             "Wand5_tnr=x",
             QStringLiteral("Wände Zeile 6 (IW): Nachbarraumtemperatur im Sommerfall: Zahl ist "
                            "ungültig."),
             [this] {
                 EXPECT_EQ(fenster().Teile().PageControl1->ActivePage(),
                           fenster().Teile().Raumsheet);
                 EXPECT_EQ(flaechen().list->Core().ItemIndex(), 5);
                 EXPECT_TRUE(flaechen().tnrtxt->Fehler());
                 tippe(flaechen().tnrtxt, QStringLiteral("g+2"));
                 ASSERT_TRUE(flaechen().updatebtn->isEnabled());
                 QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
                 QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
                 QApplication::processEvents();
                 EXPECT_EQ(RaumVon(zeile(QStringLiteral("Zeichensaal")))->Waende[5].tnr,
                           QStringLiteral("g+2"));
             },
             [this] { return flaechen().tnrtxt; }},
            {"lighting simultaneity below 0",
             "1",
             "Bel0_Mueh=0,80",
             "Bel0_Mueh=0,80\r\nBel0_L=-5",
             QStringLiteral("Beleuchtung Zeile 1: Gleichzeitigkeitsfaktor: Die Zahl ist zu klein "
                            "(mindestens 0,00)."),
             [this] {
                 lastBessern(LastListe::Beleuchtung, 0, "Ltxt", "-5,00", "0,5");
                 EXPECT_DOUBLE_EQ(RaumVon(zeile(QStringLiteral("Zeichensaal")))->Beleuchtung[0].L,
                                  0.5);
             }},
            {"outer wall's U-value 500",
             "1",
             "Wand1_ks=AW1",
             "Wand1_ks=500",
             QStringLiteral("Wände Zeile 2 (AW): k-Wert: Die Zahl ist zu groß (höchstens 9,99)."),
             [this] {
                 EXPECT_EQ(fenster().Teile().PageControl1->ActivePage(),
                           fenster().Teile().Raumsheet);
                 EXPECT_EQ(flaechen().list->Core().ItemIndex(), 1);
                 EXPECT_EQ(flaechen().kwertbox->Text(), QStringLiteral("500"));
                 // "aktualisieren" says why it takes nothing.
                 QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
                 EXPECT_EQ(ui.texts(),
                           QStringList{QStringLiteral("k-Wert: Die Zahl ist zu groß (höchstens "
                                                      "9,99).")});
                 ui.requests.clear();
                 tippe(flaechen().kwertbox, QStringLiteral("AW1"));
                 EXPECT_FALSE(flaechen().kwertbox->Fehler());
                 ASSERT_TRUE(flaechen().updatebtn->isEnabled());
                 QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
                 QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
                 QApplication::processEvents();
                 EXPECT_EQ(RaumVon(zeile(QStringLiteral("Zeichensaal")))->Waende[1].Ks,
                           QStringLiteral("AW1"));
             },
             [this] { return flaechen().kwertbox; }},
            // References that lead nowhere: computed, they gave the U-value -1 or windows of
            // 0 W.
            {"outer wall's U-value naming no entry",
             "1",
             "Wand1_ks=AW1",
             "Wand1_ks=XYZ",
             QStringLiteral("Wände Zeile 2 (AW): k-Wert: \"XYZ\" ist auf der Registerkarte "
                            "\"k-Werte\" nicht hinterlegt."),
             [this] {
                 wandKwertBessern(1, QStringLiteral("XYZ"), QStringLiteral("AW1"));
                 raumSichern();
             },
             [this] { return flaechen().kwertbox; }},
            {"U-value entry renamed",
             "kWert",
             "0_Titel=AW1",
             "0_Titel=AW9",
             QStringLiteral("Wände Zeile 2 (AW): k-Wert: \"AW1\" ist auf der Registerkarte "
                            "\"k-Werte\" nicht hinterlegt."),
             [this, raum] {
                 // The other surface naming the old title is said and shown next.
                 wandKwertBessern(1, QStringLiteral("AW1"), QStringLiteral("AW9"));
                 EXPECT_EQ(ui.texts(),
                           QStringList{raum
                                       + QStringLiteral("Wände Zeile 4 (AW): k-Wert: \"AW1\" ist "
                                                        "auf der Registerkarte \"k-Werte\" nicht "
                                                        "hinterlegt.")});
                 ui.requests.clear();
                 wandKwertBessern(3, QStringLiteral("AW1"), QStringLiteral("AW9"));
                 raumSichern();
             },
             [this] { return flaechen().kwertbox; }},
            {"window type's U-value naming no entry",
             "Fenster_0",
             "kwerts=2,6",
             "kwerts=XYZ",
             QStringLiteral("Fenstertyp \"Fensterband Zeichensaal\": k-Wert: \"XYZ\" ist auf der "
                            "Registerkarte \"k-Werte\" nicht hinterlegt."),
             [this] { fensterKwertBessern(QStringLiteral("XYZ")); }},
            {"window type's U-value empty",
             "Fenster_0",
             "kwerts=2,6",
             "kwerts=",
             QStringLiteral("Fenstertyp \"Fensterband Zeichensaal\": k-Wert: keine Angabe"),
             [this] { fensterKwertBessern(QString()); }},
            {"window's window type naming no entry",
             "1",
             "Wand0_fenstertyp=Fensterband Zeichensaal",
             "Wand0_fenstertyp=XYZ",
             QStringLiteral("Wände Zeile 1 (AF): Fenstertyp: \"XYZ\" ist auf der Registerkarte "
                            "\"Fenster\" nicht hinterlegt."),
             [this] {
                 EXPECT_EQ(fenster().Teile().PageControl1->ActivePage(),
                           fenster().Teile().Raumsheet);
                 EXPECT_EQ(flaechen().list->Core().ItemIndex(), 0);
                 EXPECT_EQ(flaechen().fensterLabel->Caption(), QStringLiteral("XYZ"));
                 EXPECT_TRUE(flaechen().fenstertypbtn->Fehler());
                 EXPECT_FALSE(flaechen().updatebtn->isEnabled());
                 // The pick list's first window type.
                 answerNextModal({test::inspect([](QWidget *modal) {
                                      auto *v = modal->findChild<Tmylistview *>(
                                              QStringLiteral("View"));
                                      ASSERT_NE(v, nullptr);
                                      v->Core().SelectItem(v->Core().FirstItem());
                                  }),
                                  test::clickOn(QStringLiteral("BtnOk"))});
                 QTest::mouseClick(flaechen().fenstertypbtn, Qt::LeftButton);
                 QApplication::processEvents();
                 ASSERT_TRUE(flaechen().updatebtn->isEnabled());
                 QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
                 QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
                 QApplication::processEvents();
                 EXPECT_EQ(RaumVon(zeile(QStringLiteral("Zeichensaal")))->Waende[0].fenstertyp,
                           QStringLiteral("Fensterband Zeichensaal"));
             }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const QString meldung = raum + f.meldung;
        // The mend before is not saved ("Nein").
        ui.answers = {steuerung().ProjektGeaendert() ? 1 : -1};
        ladenMit(QStringLiteral("verwendet.frg"), {{f.sektion, f.von, f.nach}});
        ASSERT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
        // Shown at once, said once, no result of it.
        EXPECT_EQ(ui.texts().count(meldung), 1) << ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(ui.texts().last(), meldung);
        EXPECT_TRUE(flaechen().heizlabel->Caption().isEmpty())
                << flaechen().heizlabel->Caption().toStdString();
        if (f.feld) {
            // Painted once (a first paint checks the field again): its red frame stays.
            fenster().grab();
            EXPECT_TRUE(f.feld()->Fehler());
            EXPECT_EQ(f.feld()->Fehlertext(), f.meldung.section(QStringLiteral(": "), 1));
        }
        const KuehlFormTeile &t = fenster().Teile();
        for (Tmybtn *knopf : {t.edvbtn, t.kurzbtn, t.heizbtn, t.Jahresbtn, t.Raumaufbaubtn}) {
            SCOPED_TRACE(knopf->objectName().toStdString());
            t.PageControl1->SetActivePage(t.Raumsheet);
            EXPECT_EQ(ohneBericht(knopf), QStringList{meldung});
        }
        // The building commands list every room that uses the value, the drawing room first.
        for (Tmybtn *knopf : {t.gebaeudeCoolbtn, t.gebaeudeHeatbtn}) {
            SCOPED_TRACE(knopf->objectName().toStdString());
            t.PageControl1->SetActivePage(t.Projektsheet);
            const QStringList gesagt = ohneBericht(knopf);
            ASSERT_EQ(gesagt.size(), 1) << gesagt.join(u'\n').toStdString();
            EXPECT_TRUE((gesagt[0] + u'\n')
                                .startsWith(QStringLiteral("Nicht berechnet. Diese Räume enthalten "
                                                           "Werte, die die Eingabe nicht "
                                                           "annimmt:\nEtage \"VDI 2078\", ")
                                            + meldung + u'\n'))
                    << gesagt[0].toStdString();
        }
        // The last refusal led to the record; mended there, the room is computed again.
        test::saveShot(&fenster(), QStringLiteral("verwendet_") + QString::fromUtf8(f.sektion));
        ui.requests.clear();
        fenster().activateWindow();
        QApplication::setActiveWindow(&fenster());
        f.gefuehrt();
        if (t.PageControl1->ActivePage() != t.Raumsheet) {
            hauptTab(t.Raumsheet);
        } else {
            editor().RaumErgebnisAnzeigen();
        }
        EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
        EXPECT_TRUE(flaechen().heizlabel->Caption().startsWith(QStringLiteral("Kühllast (")))
                << flaechen().heizlabel->Caption().toStdString();
    }
}

// A refused room is named whole in every command's message, and so are its floor and the
// record the message names, whatever their names hold: a "%a" or "|" in them is no placeholder (as the user sees
// it: the word joiner that keeps "%a" from the placeholder filler is shown by no font).
TEST_F(Beschaedigt, ARefusedRoomItsFloorAndItsRecordAreNamedWhole)
{
    start();
    ladenMit(QStringLiteral("namen.frg"),
             {{"0", "Etage=VDI 2078", "Etage=VDI %a|2078"},
              {"1", "Titel=Zeichensaal", "Titel=Saal %a|x"},
              {"1", "Wand0_fenstertyp=Fensterband Zeichensaal", "Wand0_fenstertyp=Fehlt %a|y"}});
    ASSERT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Saal %a|x"));
    const auto gezeigt = [this] {
        QStringList t = ui.texts();
        for (QString &z : t) {
            z.remove(QChar(0x2060));
        }
        return t;
    };
    const QString meldung = QStringLiteral(
            "Raum \"Saal %a|x\": Wände Zeile 1 (AF): Fenstertyp: \"Fehlt %a|y\" ist auf der "
            "Registerkarte \"Fenster\" nicht hinterlegt.");
    EXPECT_EQ(gezeigt(), QStringList{meldung});
    const KuehlFormTeile &t = fenster().Teile();
    for (Tmybtn *knopf : {t.edvbtn, t.heizbtn}) {
        SCOPED_TRACE(knopf->objectName().toStdString());
        t.PageControl1->SetActivePage(t.Raumsheet);
        ohneBericht(knopf);
        EXPECT_EQ(gezeigt(), QStringList{meldung});
    }
    t.PageControl1->SetActivePage(t.Projektsheet);
    ohneBericht(t.gebaeudeHeatbtn);
    EXPECT_EQ(gezeigt(),
              QStringList{QStringLiteral("Nicht berechnet. Diese Räume enthalten Werte, die die "
                                         "Eingabe nicht annimmt:\nEtage \"VDI %a|2078\", ")
                          + meldung});
}

// The order of a room's surfaces is data: a window flagged "-" is deducted from the wall in the
// next row. A click on every column head of the surface list, in the views of the sheets
// "Kühllast" and "Wärmebedarf", and on every head of the load lists, leaves the rows, the
// room's figures, its report and the saved file as they were, and marks nothing changed. No
// head offers a sort, so none shows a sort arrow, also after a reload.
TEST_F(Strasse, ColumnHeadsOfTheSurfaceAndLoadListsLeaveTheRoomInItsOrder)
{
    start();
    speichern();
    const QStringList gespeichert = zeilen(QStringLiteral("beispiel.frg"));
    const auto zellen = [](const Tmylistview *Liste) {
        const ListViewCore &v = Liste->Core();
        QStringList z;
        for (int i = 0; i < v.ItemCount(); ++i) {
            z << v.Items().GetItem(i)->GetText();
        }
        return z;
    };
    // A mouse click on the middle of the head of each visible column.
    const auto koepfeKlicken = [this](Tmylistview *Liste, const std::function<void()> &Danach) {
        const ListViewCore &v = Liste->Core();
        for (int i = 0; i < v.Columns().Count(); ++i) {
            const tMyColumn *c = v.Columns().GetColumn(i);
            if (!c->Visible()) {
                continue;
            }
            SCOPED_TRACE(c->Caption().toStdString());
            const int x = std::min(c->LeftEdge() + c->Width / 2, Liste->width() - 12);
            QTest::mouseClick(Liste, Qt::LeftButton, Qt::NoModifier, {x, v.HeaderHeight() / 2});
            QApplication::processEvents();
            Danach();
        }
    };
    const auto ohneSortierung = [](const Tmylistview *Liste) {
        const ListViewCore &v = Liste->Core();
        for (int i = 0; i < v.Columns().Count(); ++i) {
            EXPECT_EQ(v.Columns().GetColumn(i)->Sort, styNone) << Liste->objectName().toStdString();
        }
    };

    for (TmyTabSheet *blatt : {teile().KuehlSheet, teile().WaermeSheet}) {
        SCOPED_TRACE(blatt->objectName().toStdString());
        raumTab(blatt);
        const QString ergebnis = flaechen().heizlabel->Caption();
        ASSERT_FALSE(ergebnis.isEmpty());
        const QStringList zeilenVorher = zellen(flaechen().list);
        const QList<tWand> waende = daten().Arbeitsraum.Waende;
        Tmybtn *knopf = blatt == teile().KuehlSheet ? fenster().Teile().edvbtn
                                                    : fenster().Teile().heizbtn;
        const QStringList bericht = berichtZeilen(knopf);
        koepfeKlicken(flaechen().list, [&] {
            EXPECT_EQ(zellen(flaechen().list), zeilenVorher);
            ASSERT_EQ(daten().Arbeitsraum.Waende.size(), waende.size());
            for (int w = 0; w < waende.size(); ++w) {
                EXPECT_EQ(daten().Arbeitsraum.Waende.at(w).Typ, waende.at(w).Typ);
                EXPECT_EQ(daten().Arbeitsraum.Waende.at(w).HR, waende.at(w).HR);
            }
            EXPECT_EQ(flaechen().heizlabel->Caption(), ergebnis);
            EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
        });
        EXPECT_EQ(berichtZeilen(knopf), bericht);
    }
    raumTab(teile().KuehlSheet);
    TLastlisten &listen = *teile().Lastlisten;
    for (LastListe art : {LastListe::Personen,
                          LastListe::Beleuchtung,
                          LastListe::Stoffe,
                          LastListe::Maschinen,
                          LastListe::Anlagen}) {
        Tmylistview *liste = listen.Liste(art);
        SCOPED_TRACE(liste->objectName().toStdString());
        const QStringList vorher = zellen(liste);
        koepfeKlicken(liste, [&] { EXPECT_EQ(zellen(liste), vorher); });
    }
    EXPECT_FALSE(steuerung().ProjektGeaendert());
    speichern();
    EXPECT_EQ(zeilen(QStringLiteral("beispiel.frg")), gespeichert);

    laden(pfad(QStringLiteral("beispiel.frg")));
    ohneSortierung(flaechen().list);
    for (LastListe art : {LastListe::Personen,
                          LastListe::Beleuchtung,
                          LastListe::Stoffe,
                          LastListe::Maschinen,
                          LastListe::Anlagen}) {
        ohneSortierung(listen.Liste(art));
    }
}

// The volume and floor area the labels "V" and "A" compute from the typed dimensions are never
// written beyond their fields: 0,01 × 0,04 × 1 m is below their smallest step, and 1.000 ×
// 1.000 × 200 m is a volume above its bound. Each is said at the click, with the field's
// message, at the size that caused it; the field keeps its value. The floor area of the hall
// is written, and "sichern" takes it.
TEST_F(Strasse, ComputedVolumeAndFloorAreaStayWithinTheirFields)
{
    start();
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    raumTab(teile().Raum2Sheet);
    const auto klicke = [this](TMyLabel *Label) {
        ui.requests.clear();
        QTest::mouseClick(Label, Qt::LeftButton);
        QApplication::processEvents();
        return ui.texts();
    };
    tippe(teile().raumbtxt, QStringLiteral("0,01"));
    tippe(teile().raumltxt, QStringLiteral("0,04"));
    tippe(teile().raumhtxt, QStringLiteral("1"));
    EXPECT_EQ(klicke(teile().MyLabel18),
              QStringList{QStringLiteral("Raumvolumen: Die Zahl ist zu klein (mindestens 0,1).")});
    EXPECT_EQ(fenster().focusWidget(), teile().raumbtxt);
    EXPECT_EQ(klicke(teile().MyLabel2),
              QStringList{
                      QStringLiteral("Fußbodenfläche: Die Zahl ist zu klein (mindestens 0,1).")});
    EXPECT_EQ(teile().vraumtxt->Text(), QStringLiteral("307,2"));
    EXPECT_EQ(teile().Araumtxt->Text(), QStringLiteral("96,0"));

    tippe(teile().raumbtxt, QStringLiteral("1000"));
    tippe(teile().raumltxt, QStringLiteral("1000"));
    tippe(teile().raumhtxt, QStringLiteral("200"));
    EXPECT_EQ(klicke(teile().MyLabel18),
              QStringList{QStringLiteral(
                      "Raumvolumen: Die Zahl ist zu groß (höchstens 20.000.000,0).")});
    EXPECT_TRUE(klicke(teile().MyLabel2).isEmpty());
    EXPECT_EQ(teile().vraumtxt->Text(), QStringLiteral("307,2"));
    EXPECT_EQ(teile().Araumtxt->Text(), QStringLiteral("1.000.000,0"));
    for (TEdit2 *feld : {teile().vraumtxt, teile().Araumtxt}) {
        EXPECT_FALSE(feld->Fehler()) << feld->objectName().toStdString();
    }
    ui.requests.clear();
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    const tRaum *raum = RaumVon(zeile(QStringLiteral("Zeichensaal")));
    EXPECT_DOUBLE_EQ(raum->VRaum, 307.2);
    EXPECT_DOUBLE_EQ(raum->ARaum, 1e6);
}

// A U-value written with an exponent is a number as the calculation reads it: typed into the
// outer wall's U-value box or the window type's, "1e5" and "1e308" are refused with the bounds
// that "500" gets, and the row and the window type keep their U-value.
TEST_F(Strasse, AUValueWithAnExponentIsRefusedWithTheBounds)
{
    start();
    const QString grenzen = QStringLiteral("k-Wert: Die Zahl ist zu groß (höchstens 9,99).");
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    for (const QString &kwert :
         {QStringLiteral("500"), QStringLiteral("1e5"), QStringLiteral("1e308")}) {
        SCOPED_TRACE(kwert.toStdString());
        hauptTab(fenster().Teile().Raumsheet);
        flaechen().list->Core().SelectItem(flaechen().list->Core().Items().GetItem(1));
        tippe(flaechen().kwertbox, kwert);
        EXPECT_TRUE(flaechen().kwertbox->Fehler());
        EXPECT_EQ(flaechen().kwertbox->Fehlertext(), grenzen);
        ui.requests.clear();
        QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
        EXPECT_EQ(ui.texts(), QStringList{grenzen});
        EXPECT_EQ(daten().Arbeitsraum.Waende.value(1).Ks, QStringLiteral("AW1"));
        flaechen().list->Core().SelectItem(flaechen().list->Core().Items().GetItem(1));

        hauptTab(fenster().Teile().SheetFenster);
        TFrame_Fenster &seite = fenster().Fensterseite();
        seite.view->Core().SelectItem(seite.view->Core().FirstItem());
        seite.kEdit();
        tippe(seite.kwertbox, kwert);
        EXPECT_TRUE(seite.kwertbox->Fehler());
        ui.requests.clear();
        seite.kSave();
        EXPECT_EQ(ui.texts(), QStringList{grenzen});
        EXPECT_TRUE(seite.EditMode());
        seite.kCancel();
        EXPECT_EQ(daten().Projekt.Fenster.value(0).kwerts, QStringLiteral("2,6"));
    }
}

// A number typed on the project page counts for the next calculation, however the user
// leaves the field: the heat demand of a room reached by a click on the tree takes it as the
// room reached through the sheet "Projekt" does.
TEST_F(Strasse, ProjectNumberTypedAndLeftByATreeClickCounts)
{
    start();
    const auto waermebericht = [this] {
        QStringList zeilen;
        TDruck &druck = *fenster().Anwendung().Druck();
        answerNextModal({test::inspect([&](QWidget *) { zeilen = druck.Dokument().Zeilen(); }),
                         test::pressKey(Qt::Key_Escape)});
        QTest::mouseClick(fenster().Teile().heizbtn, Qt::LeftButton);
        QApplication::processEvents();
        return zeilen;
    };
    raumWaehlen(QStringLiteral("01 Hobbyraum"), QStringLiteral("DIN 4701"));
    const QStringList vorher = waermebericht();
    ASSERT_FALSE(vorher.isEmpty());

    projektseite();
    TFrame_Projekt &seite = fenster().Projektseite();
    seite.configsheet->SetActivePage(seite.waermesheet);
    tippe(seite.tAUlangtxt, QStringLiteral("8"));
    klickeZeile(QStringLiteral("05 Schlafzimmer"));
    klickeZeile(QStringLiteral("01 Hobbyraum"));
    EXPECT_EQ(seite.tAUlangtxt->Text(), QStringLiteral("8"));
    const QStringList getippt = waermebericht();
    EXPECT_NE(getippt, vorher);
    EXPECT_EQ(daten().Projekt.tAUlang, 8);

    // The same as after a detour through the sheet "Projekt".
    hauptTab(fenster().Teile().Projektsheet);
    hauptTab(fenster().Teile().Raumsheet);
    EXPECT_EQ(waermebericht(), getippt);
}

// The room shown at the start refused (a hand-edited class, a negative minimum air change,
// of a cooled and of a heating-only room): its surface list shows the columns of the sheet's
// view and the surfaces without results, as when the same room is reached by a click.
TEST_F(Beschaedigt, SurfaceListOfARoomRefusedAtTheStart)
{
    const QList<std::tuple<const char *, const char *, const char *>> faelle[] = {
            {{"1", "Bauart=3", "Bauart=12"}},
            {{"1", "BetaMin=1,0", "BetaMin=-1"}},
            {{"1", "Typ=3", "Typ=1"}, {"1", "BetaMin=1,0", "BetaMin=-1"}},
    };
    for (const auto &aenderungen : faelle) {
        SCOPED_TRACE(std::get<2>(aenderungen.last()));
        lauf.reset();
        schreiben(QStringLiteral("beispiel.frg"), aenderungen);
        ui.requests.clear();
        starten();
        ASSERT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
        EXPECT_EQ(ui.texts().size(), 1) << ui.texts().join(u'\n').toStdString();
        const QStringList beimStart = wandliste();
        EXPECT_TRUE(flaechen().heizlabel->Caption().isEmpty());
        klickeZeile(QStringLiteral("01 Hobbyraum"));
        klickeZeile(QStringLiteral("Zeichensaal"));
        EXPECT_EQ(beimStart, wandliste());
    }
}

// A hand-edited or damaged file holds a value below its field's smallest step (5e-324,
// 1e-320): the building's length, the soil's conductivity, the drawing room's volume or floor
// area. Its field shows it spelled with its exponent, in its error state, never as a 0 the
// field would take; every room command ("Raumaufbau", which applies the editor as the others
// do, too) and both building commands refuse it, naming the field (and the room), and print
// nothing; no report holds "INF" or "NAN". The value typed over with the 0 the field would
// have shown is taken as shown: the building's heat demand is the one of a file holding 0.
TEST_F(Beschaedigt, ValuesBelowTheirFieldsSmallestStepAreRefusedNeverTakenAsZero)
{
    start();
    const QString raum = QStringLiteral("Raum \"Zeichensaal\": ");
    const struct
    {
        const char *sektion;
        const char *von;
        const char *nach;
        QString meldung;
        std::function<TEdit2 *()> feld;
    } faelle[] = {
            {"Allgemein",
             "GebäudeL=15,00",
             "GebäudeL=5e-324",
             QStringLiteral("Länge (l) des Gebäudes: Zahl ist ungültig."),
             [this] { return fenster().Projektseite().Glaengetxt; }},
            {"Allgemein",
             "GebäudeL=15,00",
             "GebäudeL=1e-320",
             QStringLiteral("Länge (l) des Gebäudes: Zahl ist ungültig."),
             [this] { return fenster().Projektseite().Glaengetxt; }},
            {"Allgemein",
             "Grundwassertiefe=3",
             "Grundwassertiefe=3\r\nLambdaErdreich=5e-324",
             QStringLiteral("Wärmeleitfähigkeit des Erdreichs: Zahl ist ungültig."),
             [this] { return fenster().Projektseite().lamtxt; }},
            {"1",
             "VRaum=307,2",
             "VRaum=5e-324",
             raum + QStringLiteral("Raumvolumen: Zahl ist ungültig."),
             [this] { return teile().vraumtxt; }},
            {"1",
             "VRaum=307,2",
             "VRaum=307,2\r\nARaum=5e-324",
             raum + QStringLiteral("Fußbodenfläche: Zahl ist ungültig."),
             [this] { return teile().Araumtxt; }},
    };
    const KuehlFormTeile &t = fenster().Teile();
    const auto ohneInf = [](const QStringList &Zeilen) {
        const QString text = Zeilen.join(u'\n');
        return !text.contains(QStringLiteral("INF")) && !text.contains(QStringLiteral("NAN"));
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.nach);
        ui.answers = {steuerung().ProjektGeaendert() ? 1 : -1};
        ladenMit(QStringLiteral("klein.frg"), {{f.sektion, f.von, f.nach}});
        EXPECT_EQ(ui.texts().value(ui.texts().size() - 1), f.meldung)
                << ui.texts().join(u'\n').toStdString();
        EXPECT_TRUE(flaechen().heizlabel->Caption().isEmpty());
        TEdit2 *feld = f.feld();
        test::saveShot(&fenster(), QStringLiteral("klein_") + feld->objectName());
        EXPECT_TRUE(isExponentText(feld->Text())) << feld->Text().toStdString();
        EXPECT_TRUE(feld->Fehler());
        for (Tmybtn *knopf : {t.edvbtn, t.kurzbtn, t.heizbtn, t.Jahresbtn, t.Raumaufbaubtn}) {
            SCOPED_TRACE(knopf->objectName().toStdString());
            t.PageControl1->SetActivePage(t.Raumsheet);
            EXPECT_EQ(ohneBericht(knopf), QStringList{f.meldung});
        }
        for (Tmybtn *knopf : {t.gebaeudeCoolbtn, t.gebaeudeHeatbtn}) {
            SCOPED_TRACE(knopf->objectName().toStdString());
            t.PageControl1->SetActivePage(t.Projektsheet);
            const QStringList vorher = fenster().Anwendung().Druck()->Dokument().Zeilen();
            const QStringList gesagt = ohneBericht(knopf);
            ASSERT_EQ(gesagt.size(), 1);
            EXPECT_TRUE(gesagt[0].endsWith(f.meldung)) << gesagt[0].toStdString();
            // Nothing of the building written.
            const QStringList danach = fenster().Anwendung().Druck()->Dokument().Zeilen();
            EXPECT_TRUE(danach.isEmpty() || danach == vorher);
        }
    }

    // The length typed over with 0: computed as from a file holding 0.
    ui.answers = {steuerung().ProjektGeaendert() ? 1 : -1};
    ladenMit(QStringLiteral("klein.frg"), {{"Allgemein", "GebäudeL=15,00", "GebäudeL=1e-320"}});
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    hauptTab(t.Projektsheet);
    TFrame_Projekt &seite = fenster().Projektseite();
    seite.configsheet->SetActivePage(seite.waermesheet);
    tippe(seite.Glaengetxt, QStringLiteral("0"));
    EXPECT_FALSE(seite.Glaengetxt->Fehler());
    ui.requests.clear();
    const QStringList getippt = berichtZeilen(t.gebaeudeHeatbtn);
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(daten().Projekt.GebaeudeL, 0.0);
    ui.answers = {steuerung().ProjektGeaendert() ? 1 : -1};
    ladenMit(QStringLiteral("null.frg"), {{"Allgemein", "GebäudeL=15,00", "GebäudeL=0"}});
    hauptTab(t.Projektsheet);
    EXPECT_EQ(berichtZeilen(t.gebaeudeHeatbtn), getippt);
    EXPECT_TRUE(ohneInf(getippt));
}

// A window type's b has one binding: "b=3" in the file is refused by both building commands
// with the glazing dialog's bound, and the window-type page, where the refusal leads, shows the
// entry open with its b marked in error for the same reason.
TEST_F(Beschaedigt, WindowTypesBAboveItsBoundIsMarkedOnThePageAsTheCheckRefusesIt)
{
    start();
    ladenMit(QStringLiteral("b3.frg"), {{"Fenster_0", "b=1,00", "b=3"}});
    const QString grund = QStringLiteral("Die Zahl ist zu groß (höchstens 2,00).");
    const QString meldung = QStringLiteral("Fenstertyp \"Fensterband Zeichensaal\": b1 Vorgabe: ")
                            + grund;
    const KuehlFormTeile &t = fenster().Teile();
    for (Tmybtn *knopf : {t.gebaeudeCoolbtn, t.gebaeudeHeatbtn}) {
        SCOPED_TRACE(knopf->objectName().toStdString());
        hauptTab(t.Projektsheet);
        const QStringList gesagt = ohneBericht(knopf);
        ASSERT_EQ(gesagt.size(), 1);
        EXPECT_TRUE(gesagt[0].endsWith(meldung)) << gesagt[0].toStdString();

        TFrame_Fenster &seite = fenster().Fensterseite();
        EXPECT_EQ(t.PageControl1->ActivePage(), t.SheetFenster);
        ASSERT_TRUE(seite.EditMode());
        EXPECT_EQ(seite.view->Core().SelectedItem()->GetCaption(),
                  QStringLiteral("Fensterband Zeichensaal"));
        EXPECT_EQ(seite.btxt->Text(), QStringLiteral("3,00"));
        EXPECT_TRUE(seite.btxt->Fehler());
        EXPECT_TRUE(TranslateText(seite.btxt->Fehlertext()).endsWith(grund))
                << seite.btxt->Fehlertext().toStdString();
        test::saveShot(&fenster(), QStringLiteral("fenster_b3"));
        seite.kCancel();
    }
}

// A damaged file holds a value the check refuses that the file's decimals cannot hold (a
// height or width of 0,0001, a winter neighbour temperature of 5e-324) or that the writing rule
// leaves out (a wall's colour read as -1): both building commands refuse it with the field's
// message. "Speichern" writes it so that it reads back as itself (the small numbers as the file
// spelled them), and after "Laden..." both commands refuse it alike.
TEST_F(Beschaedigt, RefusedValuesStayRefusedAfterSaveAndLoad)
{
    start();
    const struct
    {
        const char *von;
        const char *nach;
        const char *gespeichert;
    } faelle[] = {
            {"Wand4_Hoehe=2,13", "Wand4_Hoehe=0,0001", "Wand4_Hoehe=0,0001"},
            {"Wand5_Breite=12,00", "Wand5_Breite=0,0001", "Wand5_Breite=0,0001"},
            {"Wand5_tnrh=15,0", "Wand5_tnrh=5e-324", "Wand5_tnrh=5e-324"},
            // Texts that are no whole number: kept as they were read, never as -1.
            {"Wand3_abso=1", "Wand3_abso=-1e308", "Wand3_abso=-1e308"},
            {"Wand1_abso=1", "Wand1_abso=1e5", "Wand1_abso=1e5"},
    };
    const KuehlFormTeile &t = fenster().Teile();
    const auto verweigert = [&] {
        QStringList gesagt;
        for (Tmybtn *knopf : {t.gebaeudeCoolbtn, t.gebaeudeHeatbtn}) {
            SCOPED_TRACE(knopf->objectName().toStdString());
            hauptTab(t.Projektsheet);
            const QStringList texte = ohneBericht(knopf);
            EXPECT_EQ(texte.size(), 1) << texte.join(u'\n').toStdString();
            gesagt << texte.join(u'\n');
        }
        return gesagt;
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.nach);
        ui.answers = {steuerung().ProjektGeaendert() ? 1 : -1};
        ladenMit(QStringLiteral("kaputt.frg"), {{"1", f.von, f.nach}});
        const QStringList vorher = verweigert();
        ASSERT_EQ(vorher.size(), 2);
        EXPECT_TRUE(vorher[0].contains(QStringLiteral("Raum \"Zeichensaal\": Wände Zeile")))
                << vorher[0].toStdString();

        ui.requests.clear();
        klickeMenu(t.Projektmnu, {test::waehlePunkt(t.Speichern1)});
        EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
        EXPECT_TRUE(zeilen(QStringLiteral("kaputt.frg")).contains(QString::fromUtf8(f.gespeichert)));

        laden(pfad(QStringLiteral("kaputt.frg")));
        EXPECT_EQ(verweigert(), vorher);
    }
}

// A lighting simultaneity of 0 in the file: the dialog shows "0,00" and OK keeps it; every
// room command and both building commands compute with it, as the drawing room's result
// line shows (less than the example's); saved, it stays 0.
TEST_F(Beschaedigt, LightingSimultaneityZeroIsShownAndComputedAsStored)
{
    start();
    const int beispiel = daten().Arbeitsraum.MaxKuehllast;
    ladenMit(QStringLiteral("licht0.frg"), {{"1", "Bel0_Mueh=0,80", "Bel0_Mueh=0,80\r\nBel0_L=0"}});
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(daten().Arbeitsraum.Beleuchtung.value(0).L, 0.0);
    const QString ergebnis = flaechen().heizlabel->Caption();
    EXPECT_LT(daten().Arbeitsraum.MaxKuehllast, beispiel - 500);
    EXPECT_TRUE(ergebnis.contains(myFloatToStr(0, true, true, daten().Arbeitsraum.MaxKuehllast)))
            << ergebnis.toStdString();

    TLastlisten &listen = *teile().Lastlisten;
    teile().ArtControl->SetActivePage(teile().KuehlSheet);
    listen.ZeileZeigen(LastListe::Beleuchtung, 0);
    answerNextModal({test::inspect([](QWidget *modal) {
                         auto *f = modal->findChild<TEdit2 *>(QStringLiteral("Ltxt"));
                         ASSERT_NE(f, nullptr);
                         EXPECT_EQ(f->Text(), QStringLiteral("0,00"));
                         EXPECT_FALSE(f->Fehler());
                     }),
                     test::clickOn(QStringLiteral("BtnOk"))});
    listen.Aendern(LastListe::Beleuchtung);
    QApplication::processEvents();
    EXPECT_EQ(listen.BeleuchtungAusZeile(0).L, 0.0);
    EXPECT_EQ(flaechen().heizlabel->Caption(), ergebnis);

    const KuehlFormTeile &t = fenster().Teile();
    for (Tmybtn *knopf : {t.edvbtn, t.kurzbtn, t.heizbtn, t.Jahresbtn, t.Raumaufbaubtn}) {
        SCOPED_TRACE(knopf->objectName().toStdString());
        hauptTab(t.Raumsheet);
        ui.requests.clear();
        EXPECT_FALSE(berichtZeilen(knopf).isEmpty());
        EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    }
    const QStringList kuehl = berichtZeilen(t.edvbtn).filter(
            QStringLiteral("Gleichzeitigkeitsfaktor L:0,00"));
    EXPECT_FALSE(kuehl.isEmpty());
    for (Tmybtn *knopf : {t.gebaeudeCoolbtn, t.gebaeudeHeatbtn}) {
        SCOPED_TRACE(knopf->objectName().toStdString());
        hauptTab(t.Projektsheet);
        ui.requests.clear();
        EXPECT_FALSE(berichtZeilen(knopf).isEmpty());
        EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    }
    QTest::mouseClick(t.UpdateRaumbtn, Qt::LeftButton);
    klickeMenu(t.Projektmnu, {test::waehlePunkt(t.Speichern1)});
    EXPECT_TRUE(zeilen(QStringLiteral("licht0.frg")).contains(QStringLiteral("Bel0_L=0,00")));
}

// What a form shows, takes and a save keeps is the record: the drawing room as the user meets
// it after a take through each road.
class Satzstrasse : public Flaechenbearbeitung
{
protected:
    // The lines of the room section Sektion ("1": the drawing room) of the file Name.
    QStringList sektion(const QString &Name, const QString &Sektion = QStringLiteral("1")) const
    {
        const QStringList z = zeilen(Name);
        const qsizetype kopf = z.indexOf(u'[' + Sektion + u']');
        qsizetype ende = kopf + 1;
        while (ende < z.size() && !z.at(ende).startsWith(u'[')) {
            ++ende;
        }
        return kopf < 0 ? QStringList() : z.mid(kopf + 1, ende - kopf - 1);
    }
    // The surface rows' cells and the result line, as they stand.
    QStringList raumanzeige() const
    {
        QStringList a{flaechen().heizlabel->Caption()};
        const ListViewCore &v = flaechen().list->Core();
        for (int i = 0; i < v.ItemCount(); ++i) {
            a << v.Items().GetItem(i)->GetText();
        }
        return a;
    }
};

// A steel girder's count: typed, taken with "aktualisieren", printed by "Raumaufbau", asked
// about and saved, read back.
TEST_F(Satzstrasse, AGirdersCountIsTakenPrintedSavedAndReadBack)
{
    neuStarten();
    hauptTab(fenster().Teile().Raumsheet);
    zeileKlicken(flaechen().list, 9);
    ASSERT_EQ(flaechen().typbox->ItemIndex(), int(WandIR));
    tippe(flaechen().anztxt, QStringLiteral("3"));
    QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(flaechen().list->Core().Items().GetItem(9)->GetCellText(2), QStringLiteral("3"));
    EXPECT_TRUE(fenster().Teile().UpdateRaumbtn->isEnabled());
    EXPECT_TRUE(berichtZeilen(fenster().Teile().Raumaufbaubtn)
                        .join(u'\n')
                        .contains(QStringLiteral("|IR|S|3|")));
    ui.requests.clear();
    ui.answers = {0};
    speichern();
    EXPECT_EQ(gefragt(), QStringList{kRaumFrage});
    EXPECT_TRUE(sektion(QStringLiteral("beispiel.frg")).contains(QStringLiteral("Wand9_Anz=3")));
    laden(pfad(QStringLiteral("beispiel.frg")));
    EXPECT_EQ(RaumLesen(zeile(QStringLiteral("Zeichensaal")))->Waende.value(9).Anz, 3);
    EXPECT_EQ(flaechen().list->Core().Items().GetItem(9)->GetCellText(2), QStringLiteral("3"));
    EXPECT_FALSE(steuerung().RaumGeaendert());
}

// "j" to the room question writes what was typed and nothing else: the width typed, the floor
// area the file leaves to the dimensions follows them and stays out of the file.
TEST_F(Satzstrasse, YesToTheRoomQuestionWritesWhatWasTypedAndNothingElse)
{
    neuStarten();
    const QStringList vorher = sektion(QStringLiteral("beispiel.frg"));
    ASSERT_TRUE(vorher.contains(QStringLiteral("RaumB=8,00")));
    ASSERT_TRUE(vorher.filter(QStringLiteral("ARaum=")).isEmpty());
    tippe(teile().raumbtxt, QStringLiteral("10"));
    ui.requests.clear();
    ui.answers = {0};
    klickeZeile(QStringLiteral("01 Hobbyraum"));
    EXPECT_EQ(gefragt(),
              QStringList{QStringLiteral(
                      "Sie haben Änderungen im Raum Zeichensaal vorgenommen. Raumdaten sichern?")});
    ui.requests.clear();
    speichern();
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    QStringList erwartet = vorher;
    erwartet[erwartet.indexOf(QStringLiteral("RaumB=8,00"))] = QStringLiteral("RaumB=10,00");
    EXPECT_EQ(sektion(QStringLiteral("beispiel.frg")), erwartet);
    EXPECT_DOUBLE_EQ(RaumLesen(zeile(QStringLiteral("Zeichensaal")))->ARaum, 120.0);
}

// What every show derives into a room is no edit: a file's room of use 2 (which each apply
// gives the heating load) whose window holds other copies of its window type's values than the
// type has counts as unchanged right after the load, no road asks about it, and closing writes
// the file as it was read.
TEST_F(Satzstrasse, WhatEveryShowDerivesIsNoEdit)
{
    start();
    schreiben(QStringLiteral("abgeleitet.frg"),
              {{"1", "Typ=3", "Typ=2"},
               {"1", "Wand0_Breite=2,40", "Wand0_Breite=3,00"},
               {"1", "Wand0_ks=2,6", "Wand0_ks=9,9"}});
    ui.requests.clear();
    laden(pfad(QStringLiteral("abgeleitet.frg")));
    ASSERT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
    EXPECT_DOUBLE_EQ(daten().Arbeitsraum.Waende.value(0).Breite, 2.4);
    EXPECT_FALSE(steuerung().RaumGeaendert());
    EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
    const QStringList gelesen = zeilen(QStringLiteral("abgeleitet.frg"));
    klickeZeile(QStringLiteral("01 Hobbyraum"));
    klickeZeile(QStringLiteral("Zeichensaal"));
    hauptTab(fenster().Teile().Projektsheet);
    hauptTab(fenster().Teile().Raumsheet);
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_FALSE(steuerung().ProjektGeaendert());
    EXPECT_TRUE(schliessen());
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(zeilen(QStringLiteral("abgeleitet.frg")), gelesen);
}

// A note's lines: a line break typed or brought from the edit window is at once the blanks the
// file keeps for it; saved and read back, the note is what the memo showed.
TEST_F(Satzstrasse, ANotesLineBreaksAreTheBlanksTheFileKeeps)
{
    neuStarten();
    raumTab(teile().Raum2Sheet);
    TMyMemo *memo = teile().Memo1;
    const QString alt = memo->GetText();
    memo->InnerMemo()->setFocus();
    QTest::keyClick(memo->InnerMemo(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(memo->InnerMemo(), Qt::Key_Return);
    QTest::keyClicks(memo->InnerMemo(), QStringLiteral("Nordseite"));
    memo->InsertText(QStringLiteral("\r\nWestseite"), true);
    QApplication::processEvents();
    const QString notiz = alt + QStringLiteral("  Nordseite  Westseite");
    EXPECT_EQ(memo->GetText(), notiz);
    test::saveShot(&fenster(), QStringLiteral("notiz_eine_zeile"));
    EXPECT_TRUE(fenster().Teile().UpdateRaumbtn->isEnabled());
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(RaumLesen(zeile(QStringLiteral("Zeichensaal")))->memo, notiz);
    speichern();
    EXPECT_TRUE(sektion(QStringLiteral("beispiel.frg")).contains(QStringLiteral("memo=") + notiz));
    laden(pfad(QStringLiteral("beispiel.frg")));
    EXPECT_EQ(teile().Memo1->GetText(), notiz);
    EXPECT_FALSE(steuerung().RaumGeaendert());
}

// After a take through a report button's question, the surface rows and the result line show
// what the room holds: the width typed and taken with "j" is the row's and the result line's
// as the report's, the same as the room computed anew shows them.
TEST_F(Satzstrasse, AfterATakeThroughAReportsQuestionTheListShowsTheRoom)
{
    for (Tmybtn *KuehlFormTeile::*befehl : {&KuehlFormTeile::heizbtn, &KuehlFormTeile::edvbtn}) {
        neuStarten();
        Tmybtn *knopf = fenster().Teile().*befehl;
        SCOPED_TRACE(knopf->objectName().toStdString());
        const QString vorher = flaechen().heizlabel->Caption();
        wandBearbeiten();
        ui.requests.clear();
        ui.answers = {0};
        EXPECT_GT(berichtZeilen(knopf).size(), 10);
        EXPECT_EQ(gefragt(), QStringList{kWandFrage});
        EXPECT_EQ(flaechen().list->Core().Items().GetItem(1)->GetCellText(3),
                  QStringLiteral("10,00"));
        const QStringList angezeigt = raumanzeige();
        EXPECT_NE(angezeigt.first(), vorher);
        test::saveShot(&fenster(), QStringLiteral("genommen_") + knopf->objectName());
        editor().RaumErgebnisAnzeigen();
        EXPECT_EQ(raumanzeige(), angezeigt);
    }
}

// A wall smaller than the windows deducted from it: its row "Breite" 0 taken, the room is
// refused naming the room and the row, nothing is computed (no result line, no report); a file
// that holds it likewise.
TEST_F(Satzstrasse, AWallSmallerThanItsWindowsIsRefused)
{
    neuStarten();
    const QString meldung = QStringLiteral(
            "Raum \"Zeichensaal\": Wände Zeile 2 (AW): A': Die Fläche nach Abzug der Öffnungen ist "
            "kleiner als 0 (-11,5 m²).");
    wandBearbeiten(QStringLiteral("0"));
    ui.requests.clear();
    QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(gefragt(), QStringList{meldung});
    EXPECT_TRUE(flaechen().heizlabel->Caption().isEmpty());
    EXPECT_EQ(flaechen().list->Core().ItemIndex(), 1);
    test::saveShot(&fenster(), QStringLiteral("nettoflaeche_abgelehnt"));
    ui.requests.clear();
    QTest::mouseClick(fenster().Teile().edvbtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(gefragt(), QStringList{meldung});

    schreiben(QStringLiteral("netto.frg"), {{"1", "Wand1_Breite=12,00", "Wand1_Breite=0"}});
    ui.requests.clear();
    ui.answers = {1};
    laden(pfad(QStringLiteral("netto.frg")));
    EXPECT_EQ(gefragt().mid(1), QStringList{meldung});
    EXPECT_TRUE(flaechen().heizlabel->Caption().isEmpty());
}

// A supply-air temperature and a room's use beyond their bounds, in a file: nothing is pending
// after the load, every calculation is refused naming the room and the field, and a save keeps
// both as they were read.
TEST_F(Satzstrasse, ASupplyAirTemperatureAndAUseBeyondTheirBoundsAreRefusedAndKept)
{
    const struct
    {
        const char *datei;
        const char *von;
        const char *nach;
        const char *meldung;
    } faelle[] = {
            {"zuluft.frg",
             "VzuT=16",
             "VzuT=500",
             "Raum \"Zeichensaal\": Zuluft-Temperatur [°C]: Die Zahl ist zu groß (höchstens 100)."},
            {"typ.frg",
             "Typ=3",
             "Typ=8",
             "Raum \"Zeichensaal\": Typ: Der gespeicherte Wert 8 steht nicht in der Auswahl."},
    };
    start();
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.datei);
        const QString datei = QString::fromUtf8(f.datei);
        const QString meldung = QString::fromUtf8(f.meldung);
        schreiben(datei, {{"1", f.von, f.nach}});
        ui.requests.clear();
        laden(pfad(datei));
        EXPECT_EQ(gefragt(), QStringList{meldung});
        EXPECT_FALSE(steuerung().RaumGeaendert());
        hauptTab(fenster().Teile().Raumsheet);
        ui.requests.clear();
        QTest::mouseClick(fenster().Teile().heizbtn, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(gefragt(), QStringList{meldung});
        hauptTab(fenster().Teile().Projektsheet);
        ui.requests.clear();
        QTest::mouseClick(fenster().Teile().gebaeudeHeatbtn, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(ui.texts().size(), 1);
        EXPECT_TRUE(gefragt().value(0).contains(meldung.section(QStringLiteral(": "), 1)))
                << gefragt().join(u'\n').toStdString();
        ui.requests.clear();
        klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
        EXPECT_TRUE(fenster().SpeichernOk());
        EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
        EXPECT_TRUE(sektion(datei).contains(QString::fromUtf8(f.nach)));
    }
}

// A file whose values carry more decimals than their fields keep, in each kind of record
// (a room's set temperature, a surface's width, a lighting item's µb, a window type's width, a
// U-value): each field and list shows the value the calculation uses, nothing is pending after
// the load, every report gives the same figures after a save and a reload, and a save and the
// close box write each value as it was read.
TEST_F(Rundweg, MoreDecimalsThanTheFieldsAreShownUsedAndWrittenAsRead)
{
    start();
    const QString datei = QStringLiteral("nachkomma.frg");
    schreiben(datei,
              {{"1", "Moeblierung=20", "Solltemp=22,15\nMoeblierung=20"},
               {"1", "Wand1_Breite=12,00", "Wand1_Breite=12,006"},
               {"1", "Bel0_Mueh=0,80", "Bel0_Mueh=0,805"},
               {"Fenster_0", "Breite=2,40", "Breite=2,405"},
               {"kWert", "1_k=2,39", "1_k=2,394"}});
    laden(pfad(datei));
    ASSERT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_FALSE(steuerung().ProjektGeaendert());

    raumWaehlen(QStringLiteral("Zeichensaal"), QStringLiteral("VDI 2078"));
    hauptTab(fenster().Teile().Raumsheet);
    raumTab(teile().KuehlSheet);
    EXPECT_EQ(teile().solltxt->Text(), QStringLiteral("22,15"));
    TLastlisten &listen = *teile().Lastlisten;
    Tmylistview *lichtliste = listen.ZeileZeigen(LastListe::Beleuchtung, 0);
    ASSERT_NE(lichtliste, nullptr);
    EXPECT_EQ(lichtliste->Core().Items().GetItem(0)->GetCellText(2), QStringLiteral("0,805"));
    answerNextModal({test::inspect([](QWidget *modal) {
                         auto *f = modal->findChild<TEdit2 *>(QStringLiteral("muehtxt"));
                         ASSERT_NE(f, nullptr);
                         EXPECT_EQ(f->Text(), QStringLiteral("0,805"));
                         EXPECT_FALSE(f->Fehler());
                     }),
                     test::clickOn(QStringLiteral("BtnOk"))});
    listen.Aendern(LastListe::Beleuchtung);
    QApplication::processEvents();
    EXPECT_EQ(daten().Arbeitsraum.Beleuchtung.value(0).Mueh, 0.805);
    raumTab(teile().Raum2Sheet);
    ListViewCore &wandzeilen = flaechen().list->Core();
    wandzeilen.SelectItem(wandzeilen.Items().GetItem(1));
    QApplication::processEvents();
    EXPECT_EQ(flaechen().breitetxt->Text(), QStringLiteral("12,006"));
    EXPECT_EQ(wandzeilen.Items().GetItem(1)->GetCellText(3), QStringLiteral("12,006"));
    EXPECT_FALSE(test::saveShot(&fenster(), QStringLiteral("flaeche_breite_12006")).isEmpty());
    EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());

    hauptTab(fenster().Teile().SheetFenster);
    TFrame_Fenster &typen = fenster().Fensterseite();
    typen.view->Core().SelectItem(typen.view->Core().Items().GetItem(0));
    EXPECT_EQ(typen.view->Core().Items().GetItem(0)->GetCellText(1), QStringLiteral("2,405"));
    typen.kEdit();
    EXPECT_EQ(typen.breitetxt->Text(), QStringLiteral("2,405"));
    EXPECT_FALSE(typen.Offen());
    typen.kCancel();
    hauptTab(fenster().Teile().sheetKwert);
    Tkuehl_kWertform &kwerte = fenster().KWertseite();
    kwerte.view->Core().SelectItem(kwerte.view->Core().Items().GetItem(1));
    EXPECT_EQ(kwerte.ktxt->Text(), QStringLiteral("2,394"));
    EXPECT_EQ(kwerte.view->Core().Items().GetItem(1)->GetCellText(1), QStringLiteral("2,394"));
    EXPECT_FALSE(kwerte.Offen());
    EXPECT_FALSE(steuerung().ProjektGeaendert());

    const QStringList gelesen = {QStringLiteral("Solltemp=22,15"),
                                 QStringLiteral("Wand1_Breite=12,006"),
                                 QStringLiteral("Bel0_Mueh=0,805"),
                                 QStringLiteral("Breite=2,405"),
                                 QStringLiteral("1_k=2,394")};
    speichernUndVergleichen(datei, gelesen);
    ende();
    const QStringList nachEnde = zeilen(datei);
    for (const QString &z : gelesen) {
        EXPECT_TRUE(nachEnde.contains(z)) << z.toStdString();
    }
}

// A window type's U-value text as a file holds it: one that names no entry ("D") shows as it
// is, in the box's error, and "speichern" with nothing typed takes nothing (it refuses the
// text, never completing it to "DA1"); one in lower case ("aw1") shows so and is no edit. A
// title with a blank at its end and a layer's name with a control character are read in their
// catalogues' form: the rooms find the window type, and nothing is pending after the load.
TEST_F(Formstand, CatalogueTextsAreShownAsStoredAndReadInOneForm)
{
    start();
    const QString datei = QStringLiteral("texte.frg");
    schreiben(datei,
              {{"Fenster_0", "titel=Fensterband Zeichensaal", "titel=Fensterband Zeichensaal "},
               {"Fenster_0", "kwerts=2,6", "kwerts=aw1"},
               {"Fenster_1", "kwerts=2,8", "kwerts=D"},
               {"kWert", "0_0_Titel=Kalkgipsputz", "0_0_Titel=Kalkgips\tputz"}});
    laden(pfad(datei));
    ui.requests.clear();
    EXPECT_FALSE(steuerung().ProjektGeaendert());
    EXPECT_EQ(daten().Projekt.Fenster.at(0).titel, QStringLiteral("Fensterband Zeichensaal"));

    hauptTab(fenster().Teile().sheetKwert);
    Tkuehl_kWertform &kwerte = fenster().KWertseite();
    EXPECT_EQ(kwerte.schichttxt->Text(), QStringLiteral("Kalkgipsputz"));
    EXPECT_FALSE(kwerte.Offen());

    hauptTab(fenster().Teile().SheetFenster);
    TFrame_Fenster &typen = fenster().Fensterseite();
    ListViewCore &v = typen.view->Core();
    v.SelectItem(v.Items().GetItem(1));
    typen.kEdit();
    EXPECT_EQ(typen.kwertbox->Text(), QStringLiteral("D"));
    EXPECT_TRUE(typen.kwertbox->Fehler());
    EXPECT_FALSE(typen.Offen());
    QApplication::processEvents();
    EXPECT_FALSE(
            test::saveShot(&fenster(), QStringLiteral("fenstertyp_kwert_ohne_eintrag")).isEmpty());
    typen.kSave();
    EXPECT_EQ(ui.texts().size(), 1);
    ui.requests.clear();
    typen.kCancel();
    EXPECT_EQ(daten().Projekt.Fenster.at(1).kwerts, QStringLiteral("D"));
    v.SelectItem(v.Items().GetItem(0));
    typen.kEdit();
    EXPECT_EQ(typen.kwertbox->Text(), QStringLiteral("aw1"));
    EXPECT_FALSE(typen.kwertbox->Fehler());
    EXPECT_FALSE(typen.Offen());
    typen.kSave();
    EXPECT_EQ(daten().Projekt.Fenster.at(0).kwerts, QStringLiteral("aw1"));
    EXPECT_FALSE(steuerung().ProjektGeaendert());
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();

    // The drawing room's windows find their type, whose U-value "aw1" names AW1.
    raumWaehlen(QStringLiteral("Zeichensaal"), QStringLiteral("VDI 2078"));
    hauptTab(fenster().Teile().Raumsheet);
    ui.requests.clear();
    EXPECT_FALSE(berichtZeilen(fenster().Teile().edvbtn).isEmpty());
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();

    // A window's stored U-value text is its type's as the room's last take copied it: the
    // room not taken since the load keeps the file's "2,6", taken it holds "aw1".
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
    EXPECT_TRUE(zeilen(datei).contains(QStringLiteral("Wand0_ks=2,6")));
    tippe(teile().raumbtxt, QStringLiteral("8,5"));
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
    ende();
    const QStringList gespeichert = zeilen(datei);
    for (const char *zeile : {"kwerts=D",
                              "kwerts=aw1",
                              "titel=Fensterband Zeichensaal",
                              "0_0_Titel=Kalkgipsputz",
                              "RaumB=8,50",
                              "Wand0_ks=aw1"}) {
        EXPECT_TRUE(gespeichert.contains(QString::fromUtf8(zeile))) << zeile;
    }
}

// A surface whose orientation the box does not list ("s" of a hand-edited file): the list and
// the panel's box show it as stored, the box in its error; a width typed and "aktualisieren"
// take the width and leave the orientation, never turning the wall north. The room is taken
// once an orientation is picked.
TEST_F(Formstand, AnOrientationTheBoxDoesNotListStaysAsStored)
{
    start();
    const QString datei = QStringLiteral("richtung.frg");
    schreiben(datei, {{"1", "Wand1_HR=S", "Wand1_HR=s"}});
    laden(pfad(datei));
    ui.requests.clear();
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
    const QStringList vorher = zeilen(datei);
    EXPECT_TRUE(vorher.contains(QStringLiteral("Wand1_HR=s")));
    raumWaehlen(QStringLiteral("Zeichensaal"), QStringLiteral("VDI 2078"));
    hauptTab(fenster().Teile().Raumsheet);
    raumTab(teile().Raum2Sheet);
    ListViewCore &wandzeilen = flaechen().list->Core();
    wandzeilen.SelectItem(wandzeilen.Items().GetItem(1));
    QApplication::processEvents();
    EXPECT_EQ(wandzeilen.Items().GetItem(1)->GetCellText(1), QStringLiteral("s"));
    EXPECT_EQ(flaechen().hrbox->Text(), QStringLiteral("s"));
    EXPECT_TRUE(flaechen().hrbox->Fehler());
    EXPECT_FALSE(test::saveShot(&fenster(), QStringLiteral("flaeche_richtung_s")).isEmpty());
    EXPECT_FALSE(editor().Flaechen().WandOffen());
    EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());

    tippe(flaechen().breitetxt, QStringLiteral("9,5"));
    ASSERT_TRUE(flaechen().updatebtn->isEnabled());
    QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(daten().Arbeitsraum.Waende.value(1).HR, QStringLiteral("s"));
    EXPECT_EQ(daten().Arbeitsraum.Waende.value(1).Breite, 9.5);
    // "sichern" refuses the room while it holds the orientation the calculation cannot use.
    ui.requests.clear();
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(ui.texts().join(u'\n').contains(
            QStringLiteral("Himmelsrichtung: Der gespeicherte Wert \"s\" steht nicht in der "
                           "Auswahl.")))
            << ui.texts().join(u'\n').toStdString();
    // "S" picked and taken: the room is taken with what was typed and picked.
    wandzeilen.SelectItem(wandzeilen.Items().GetItem(1));
    QApplication::processEvents();
    flaechen().hrbox->SetItemIndex(flaechen().hrbox->Items().indexOf(QStringLiteral("S")));
    QApplication::processEvents();
    EXPECT_FALSE(flaechen().hrbox->Fehler());
    QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
    QApplication::processEvents();
    ui.requests.clear();
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
    // The file holds the width typed and the orientation picked, and nothing else changed.
    const QStringList gespeichert = zeilen(datei);
    ASSERT_EQ(gespeichert.size(), vorher.size());
    QStringList anders;
    for (qsizetype i = 0; i < vorher.size(); ++i) {
        if (vorher.at(i) != gespeichert.at(i)) {
            anders << vorher.at(i) + u'>' + gespeichert.at(i);
        }
    }
    EXPECT_EQ(anders,
              QStringList({QStringLiteral("Wand1_HR=s>Wand1_HR=S"),
                           QStringLiteral("Wand1_Breite=12,00>Wand1_Breite=9,50")}));
    ende();
}

// A width beyond its bound only in its third decimal ("1000,001" of a hand-edited file): shown
// with it, in the field's error, refused by the calculation's check as by the field, and kept
// by a save.
TEST_F(Beschaedigt, AWidthBeyondItsBoundInItsThirdDecimalIsShownAndRefused)
{
    start();
    ladenMit(QStringLiteral("breit.frg"), {{"3", "Wand4_Breite=0,88", "Wand4_Breite=1000,001"}});
    ui.requests.clear();
    raumWaehlen(QStringLiteral("01 Hobbyraum"), QStringLiteral("DIN 4701"));
    hauptTab(fenster().Teile().Raumsheet);
    raumTab(teile().Raum2Sheet);
    ListViewCore &wandzeilen = flaechen().list->Core();
    EXPECT_EQ(wandzeilen.Items().GetItem(4)->GetCellText(3), QStringLiteral("1.000,001"));
    wandzeilen.SelectItem(wandzeilen.Items().GetItem(4));
    QApplication::processEvents();
    EXPECT_EQ(flaechen().breitetxt->Text(), QStringLiteral("1.000,001"));
    EXPECT_TRUE(flaechen().breitetxt->Fehler());
    const QStringList meldungen = ohneBericht(fenster().Teile().heizbtn);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Breite: Die Zahl ist zu groß (höchstens "
                                                     "1.000,00).")))
            << meldungen[0].toStdString();
    ui.requests.clear();
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
    EXPECT_TRUE(
            zeilen(QStringLiteral("breit.frg")).contains(QStringLiteral("Wand4_Breite=1000,001")));
}

// A file whose read stops part-way by any road is refused whole through "Laden...": one
// message names it; the project, its tree, the editor's room, the window types and the file
// name (the menu "Speichern") stay. Closing saves the running project into its own file, and
// every damaged file is as it was, byte for byte: the example cut after 4,000 bytes (inside
// "Zeichensaal", its count of rows kept), a level that breaks the tree, an absurd count, a
// count one beyond the rows, a window type's section missing, a room's list one short.
TEST_F(Beschaedigt, AFileReadPartWayIsRefusedAndReplacesNothing)
{
    start();
    const QString beispiel = pfad(QStringLiteral("beispiel.frg"));
    const QStringList vorher = zeilen(QStringLiteral("beispiel.frg"));
    const QStringList baumVorher = baumZeilen();
    const QString menue = QStringLiteral("Speichern  (") + beispiel + u')';
    const auto datei = [](const QStringList &Zeilen) {
        return toAnsi(Zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    };
    const QByteArray kurz = datei(beispielZeilen({})).left(4000);
    ASSERT_TRUE(kurz.contains("Titel=Zeichensaal") && kurz.contains("Count=5")
                && !kurz.contains("[2]"));
    QStringList ohneFenster = beispielZeilen({});
    const qsizetype fenster1 = ohneFenster.indexOf(QStringLiteral("[Fenster_1]"));
    ASSERT_GT(fenster1, 0);
    ohneFenster.remove(fenster1, ohneFenster.size() - fenster1);
    const QList<std::pair<QString, QByteArray>> dateien = {
            {QStringLiteral("kurz.frg"), kurz},
            {QStringLiteral("level.frg"), datei(beispielZeilen({{"3", "Level=1", "Level=5"}}))},
            {QStringLiteral("absurd.frg"),
             datei(beispielZeilen({{"List", "Count=5", "Count=999999999"}}))},
            {QStringLiteral("zeile.frg"), datei(beispielZeilen({{"List", "Count=5", "Count=6"}}))},
            {QStringLiteral("fenster.frg"), datei(ohneFenster)},
            {QStringLiteral("wand.frg"), datei(beispielZeilen({{"1", "WandAnz=10", "WandAnz=9"}}))},
    };
    for (const auto &[name, bytes] : dateien) {
        SCOPED_TRACE(name.toStdString());
        {
            QFile f(pfad(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        ui.requests.clear();
        dialoge.answers = {pfad(name)};
        klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Laden1)});
        EXPECT_TRUE(dialoge.answers.isEmpty());
        EXPECT_EQ(ui.texts(),
                  QStringList{QStringLiteral("Die Projektdatei \"") + pfad(name)
                              + QStringLiteral("\" konnte nicht gelesen werden.")});
        EXPECT_EQ(fenster().Dateiname(), beispiel);
        EXPECT_EQ(baumZeilen(), baumVorher);
        EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
        EXPECT_EQ(baum().SelectedItem(), zeile(QStringLiteral("Zeichensaal")));
        EXPECT_EQ(fenster().Fensterseite().view->Core().ItemCount(), 2);
        EXPECT_EQ(daten().Projekt.pb1, QStringLiteral("Beispiele aus VDI 2078 und DIN 4701"));
        EXPECT_FALSE(steuerung().ProjektGeaendert());
        klickeMenu(fenster().Teile().Projektmnu,
                   {test::inspect([&](QWidget *) {
                        EXPECT_EQ(fenster().Teile().Speichern1->Caption(), menue);
                    }),
                    test::pressKey(Qt::Key_Escape)});
    }
    test::saveShot(&fenster(), QStringLiteral("beschaedigt_teilweise"));
    ui.requests.clear();
    ende();
    EXPECT_EQ(zeilen(QStringLiteral("beispiel.frg")), vorher);
    for (const auto &[name, bytes] : dateien) {
        EXPECT_TRUE(this->bytes(name) == bytes) << name.toStdString();
    }
}

// The program's own file cut short: the start shows no project of it and says so once; the
// close, which saves, leaves the file byte for byte as it was.
TEST_F(Beschaedigt, TheProgramsOwnFileCutShortIsNeverWrittenOver)
{
    const QByteArray kurz = toAnsi(beispielZeilen({}).join(QStringLiteral("\r\n"))).left(4000);
    {
        QFile f(pfad(QStringLiteral("beispiel.frg")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kurz);
    }
    starten();
    EXPECT_EQ(baum().ItemCount(), 0);
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Die Projektdatei \"")
                                    + pfad(QStringLiteral("beispiel.frg"))
                                    + QStringLiteral("\" konnte nicht gelesen werden.")))
            << ui.texts().join(u'\n').toStdString();
    ui.requests.clear();
    schliessen();
    EXPECT_TRUE(bytes(QStringLiteral("beispiel.frg")) == kurz);
}

// An orientation the box does not list ("s" of a hand-edited file) would be computed as none:
// the room is refused, named with the row, and nothing is computed on it; a save keeps it.
TEST_F(Beschaedigt, AnOrientationTheBoxDoesNotListIsRefusedAndKept)
{
    start();
    ladenMit(QStringLiteral("richtung.frg"), {{"1", "Wand1_HR=S", "Wand1_HR=s"}});
    ASSERT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
    const QString meldung = QStringLiteral("Raum \"Zeichensaal\": Wände Zeile 2 (AW): "
                                           "Himmelsrichtung: Der gespeicherte Wert \"s\" steht "
                                           "nicht in der Auswahl.");
    EXPECT_TRUE(ui.texts().contains(meldung)) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(ohneBericht(fenster().Teile().edvbtn), QStringList{meldung});
    EXPECT_EQ(ohneBericht(fenster().Teile().heizbtn), QStringList{meldung});
    ui.requests.clear();
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
    EXPECT_EQ(zeilen(QStringLiteral("richtung.frg")),
              beispielZeilen({{"1", "Wand1_HR=S", "Wand1_HR=s"}}));
}

// A stored text that is no number (the drawing room's south wall "Breite=nan") is read as no
// number, never as 0: the room is refused, named with the row and the field, and nothing is
// computed on it; a save keeps the text as it was read. A width typed and taken replaces it.
TEST_F(Beschaedigt, ATextThatIsNoNumberIsRefusedAndKeptUntilAValueIsTaken)
{
    start();
    ladenMit(QStringLiteral("nan.frg"), {{"1", "Wand1_Breite=12,00", "Wand1_Breite=nan"}});
    ASSERT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
    const QString meldung = QStringLiteral("Raum \"Zeichensaal\": Wände Zeile 2 (AW): Breite: Der "
                                           "gespeicherte Wert \"nan\" ist keine Zahl.");
    EXPECT_TRUE(ui.texts().contains(meldung)) << ui.texts().join(u'\n').toStdString();
    EXPECT_TRUE(flaechen().heizlabel->Caption().isEmpty())
            << flaechen().heizlabel->Caption().toStdString();
    EXPECT_EQ(ohneBericht(fenster().Teile().edvbtn), QStringList{meldung});
    test::saveShot(&fenster(), QStringLiteral("beschaedigt_keine_zahl"));

    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
    const QStringList gespeichert = zeilen(QStringLiteral("nan.frg"));
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("Wand1_Breite=nan")));
    EXPECT_EQ(gespeichert, beispielZeilen({{"1", "Wand1_Breite=12,00", "Wand1_Breite=nan"}}));

    // The width typed in the surface panel and taken: computed, and saved as typed.
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    hauptTab(fenster().Teile().Raumsheet);
    const tmylistitem *wand = flaechen().list->Core().Items().GetItem(1);
    ASSERT_NE(wand, nullptr);
    QTest::mouseClick(flaechen().list,
                      Qt::LeftButton,
                      Qt::NoModifier,
                      wand->GetPosition() + QPoint(20, flaechen().list->Core().LineHeight() / 2));
    QApplication::processEvents();
    tippe(flaechen().breitetxt, QStringLiteral("12"));
    QTest::keyClick(flaechen().breitetxt, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(flaechen().updatebtn->isEnabled());
    QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
    QApplication::processEvents();
    raumSichern();
    ui.requests.clear();
    EXPECT_FALSE(berichtZeilen(fenster().Teile().edvbtn).isEmpty());
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichern1)});
    EXPECT_EQ(zeilen(QStringLiteral("nan.frg")), beispielZeilen({}));
}

} // namespace
} // namespace frigano
