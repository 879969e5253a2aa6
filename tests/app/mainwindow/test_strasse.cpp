#include "friganofenster.h"

#include "model/etage.h"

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
    // A mouse click on a room of the tree puts it into the editor.
    void raumWaehlen(const QString &Raum, const QString &Etage)
    {
        klickeZeile(Raum);
        const tRaum &a = daten().Arbeitsraum;
        EXPECT_EQ(a.Titel, Raum);
        ASSERT_NE(a.Etage, nullptr);
        EXPECT_EQ(a.Etage->Etage, Etage);
        EXPECT_EQ(a.Listeneintrag, baum().SelectedItem());
    }
    // "Projekt" / "Speichern": the file is written packed.
    void speichern()
    {
        klickeMenu(fenster().Projektmnu, {test::waehlePunkt(fenster().Speichern1)});
        EXPECT_TRUE(bytes(QStringLiteral("beispiel.frg")).startsWith("vov"));
        EXPECT_TRUE(fenster().SpeichernOk());
    }
    // The close box ends the program, saving once more.
    void ende()
    {
        EXPECT_TRUE(schliessen());
        EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    }
};

TEST_F(Strasse, StartExampleRoomSaveClose)
{
    start();
    raumWaehlen(QStringLiteral("01 Hobbyraum"), QStringLiteral("DIN 4701"));
    speichern();
    const QStringList gespeichert = zeilen(QStringLiteral("beispiel.frg"));
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("Treenode=3")));
    ende();
    EXPECT_EQ(zeilen(QStringLiteral("beispiel.frg")), gespeichert);
}

} // namespace
} // namespace frigano
