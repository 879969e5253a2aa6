#include "friganofenster.h"

#include "base/streams.h"
#include "platform/singleinstance.h"
#include "support/fakes.h"

#include <algorithm>
#include <map>

namespace frigano {
namespace {

using StartblockTest = test::FriganoFenster;

// The controls of a form as the user meets them, in the order of findChildren: class, name,
// place and size, shown and enabled. Windows of their own (menus) are left out.
QStringList steuerelemente(const QWidget *Form)
{
    QStringList liste;
    const QList<QWidget *> alle = Form->findChildren<QWidget *>();
    for (const QWidget *w : alle) {
        if (w->window() != Form) {
            continue;
        }
        const QRect g = w->geometry();
        liste << QStringLiteral("%1 %2 %3,%4 %5x%6 %7%8")
                         .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                         .arg(g.x())
                         .arg(g.y())
                         .arg(g.width())
                         .arg(g.height())
                         .arg(w->isVisibleTo(Form) ? QStringLiteral("v") : QStringLiteral("-"),
                              w->isEnabledTo(Form) ? QStringLiteral("e") : QStringLiteral("-"));
    }
    return liste;
}

// Every dialog of the start block waits with its controls until it is first shown: none is
// built when the main window shows, and the first show builds the same controls as a build
// right after the forms were made, before the main window showed.
TEST_F(StartblockTest, TheDialogsBuildTheirControlsAtTheirFirstShow)
{
    std::map<QString, QStringList> sofort;
    lauf = std::make_unique<Testlauf>(ordner.path(),
                                      std::make_unique<test::PdfDateiDrucker>(
                                              pfad(QStringLiteral("drucker.pdf"))));
    for (QWidget *w : lauf->Formen().Formen().mid(1)) {
        auto *form = qobject_cast<TMyForm *>(w);
        ASSERT_NE(form, nullptr) << w->metaObject()->className();
        form->Aufbauen();
    }
    fenster().show();
    QApplication::processEvents();
    for (QWidget *w : lauf->Formen().Formen().mid(1)) {
        auto *form = qobject_cast<TMyForm *>(w);
        form->show();
        QApplication::processEvents();
        sofort[QString::fromLatin1(form->metaObject()->className())] = steuerelemente(form);
        form->hide();
    }
    lauf.reset();

    starten();
    ASSERT_EQ(lauf->Formen().Formen().size(), 16);
    for (QWidget *w : lauf->Formen().Formen().mid(1)) {
        auto *form = qobject_cast<TMyForm *>(w);
        const QString name = QString::fromLatin1(form->metaObject()->className());
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(form->Aufgebaut());
        EXPECT_EQ(steuerelemente(form), QStringList());
        form->show();
        QApplication::processEvents();
        EXPECT_TRUE(form->Aufgebaut());
        const QStringList gebaut = steuerelemente(form);
        EXPECT_FALSE(gebaut.isEmpty());
        EXPECT_EQ(gebaut, sofort[name]);
        form->hide();
    }
}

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

// Keeps the raise handler the forms hand over.
class MerkendeInstanz : public SingleInstance
{
public:
    InstanceClaim claim(const QString &) override { return InstanceClaim::Claimed; }
    void release() override { }
    void setRaiseHandler(std::function<void()> handler) override { nachVorn = std::move(handler); }
    std::function<void()> nachVorn;
};

// A later start asks the running copy forward: its main window comes back from the task bar,
// raised, and it beeps once; the forms take their handler with them.
TEST_F(StartblockTest, ALaterStartBringsTheMainWindowForwardWithABeep)
{
    MerkendeInstanz instanz;
    setSingleInstance(&instanz);
    test::RecordingBeeper piepser;
    setBeeper(&piepser);
    starten();
    ASSERT_TRUE(instanz.nachVorn);
    fenster().showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(fenster().isMinimized());

    instanz.nachVorn();
    QApplication::processEvents();
    EXPECT_FALSE(fenster().isMinimized());
    EXPECT_TRUE(fenster().isVisible());
    EXPECT_EQ(piepser.calls.size(), 1);

    lauf.reset();
    EXPECT_FALSE(instanz.nachVorn);
    setBeeper(nullptr);
    setSingleInstance(nullptr);
}

} // namespace
} // namespace frigano
