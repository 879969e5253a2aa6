#include "friganofenster.h"

#include <algorithm>

namespace frigano {
namespace {

using StartblockTest = test::FriganoFenster;

TEST_F(StartblockTest, FormsAreMadeInTheStartOrderAndFreedInReverse)
{
    lauf = std::make_unique<Testlauf>(ordner.path(),
                                      std::make_unique<test::PdfDateiDrucker>(
                                              pfad(QStringLiteral("drucker.pdf"))));
    // The table form's work (the tables) needs no form; the folder dialog comes on first use.
    QStringList reihe{QStringLiteral("TKuehlForm"),
                      QStringLiteral("TKuehl_PersonForm"),
                      QStringLiteral("Tkuehl_Lightform"),
                      QStringLiteral("TDruck"),
                      QStringLiteral("TKuehl_StoffForm"),
                      QStringLiteral("TgvForm"),
                      QStringLiteral("TKuehl_MaschinForm"),
                      QStringLiteral("TKuehl_Kopierform"),
                      QStringLiteral("TGrafikForm"),
                      QStringLiteral("Tkuehl_AnlagenForm"),
                      QStringLiteral("TRaumDrehenForm"),
                      QStringLiteral("Tkuehl_addkuehlform"),
                      QStringLiteral("TKuehl_Einstellungform"),
                      QStringLiteral("Tkuehl_raumSkizzeform"),
                      QStringLiteral("TInfoForm"),
                      QStringLiteral("TDruck2")};
    QStringList gemacht;
    QStringList freigegeben;
    for (QWidget *form : lauf->Formen().Formen()) {
        const QString name = QString::fromLatin1(form->metaObject()->className())
                                     .remove(QStringLiteral("frigano::"));
        gemacht << name;
        QObject::connect(form, &QObject::destroyed, [&freigegeben, name] { freigegeben << name; });
    }
    EXPECT_EQ(gemacht, reihe);
    EXPECT_TRUE(fenster().Anwendung().TabellenGeladen());

    lauf.reset();
    std::reverse(reihe.begin(), reihe.end());
    EXPECT_EQ(freigegeben, reihe);
}

// The start's log blocks, begun and ended, from the program start to the main window shown
// with its project: work moved to a later first use leaves them as they are.
TEST_F(StartblockTest, TheStartLogsItsBlocksInTheirOrder)
{
    debug.lines.clear();
    starten();
    QStringList bloecke;
    for (const QString &zeile : std::as_const(debug.lines)) {
        const QString z = zeile.trimmed();
        if (z.startsWith(u'>') || z.startsWith(u'<') || z.startsWith(QStringLiteral("Drucker"))
            || z == u"Druck2form") {
            bloecke << z;
        }
    }
    const QStringList erwartet{QStringLiteral("> Utili"),
                               QStringLiteral("< Utili"),
                               QStringLiteral("> Formen erzeugen"),
                               QStringLiteral("> Druckform.create"),
                               QStringLiteral("Drucker:1"),
                               QStringLiteral("< Druckform"),
                               QStringLiteral("> InfoCreate"),
                               QStringLiteral("< InfoCreate"),
                               QStringLiteral("Drucker:1"),
                               QStringLiteral("Druck2form"),
                               QStringLiteral("< Formen erzeugt"),
                               QStringLiteral("> kuehllast"),
                               QStringLiteral("< kuehllast")};
    EXPECT_EQ(bloecke, erwartet) << debug.lines.join(u'\n').toStdString();
}

} // namespace
} // namespace frigano
