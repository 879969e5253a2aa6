#include "friganofenster.h"

#include "app/dialogs/anlagenform.h"
#include "app/dialogs/einstellungform.h"
#include "app/dialogs/gvform.h"
#include "app/dialogs/infoform.h"
#include "app/dialogs/lightform.h"
#include "app/dialogs/maschinform.h"
#include "app/dialogs/personform.h"
#include "app/dialogs/raumdialoge.h"
#include "app/dialogs/stoffform.h"
#include "app/views/grafikform.h"
#include "app/views/raumskizzeform.h"

#include "print/layoutform/druck2form.h"
#include "print/vorschau/druckform.h"

#include "platform/registrystore.h"

#include "base/streams.h"
#include "platform/singleinstance.h"
#include "support/fakes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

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
        // Geometry is relative to the parent, so the same layout gives the same numbers however
        // the form itself is placed on screen.
        const QRect g = w->geometry();
        // A visible, enabled child at 10,20 sized 75x25 gives an entry such as "SomeClass someName
        // 10,20 75x25 ve"; a hidden, disabled one ends in "--".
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
    // Keyed by class name, so the forms of the second run can be matched to their eager builds
    // even though they are different objects.
    std::map<QString, QStringList> sofort;
    // Made directly rather than through starten(), so the forms exist but the main window has not
    // shown yet.
    lauf = std::make_unique<Testlauf>(ordner.path(),
                                      std::make_unique<test::PdfDateiDrucker>(
                                              pfad(QStringLiteral("drucker.pdf"))));
    // mid(1) skips the first form, which the order test below expects to be TKuehlForm; the cast
    // fails the test on any form that is not a TMyForm.
    for (QWidget *w : lauf->Formen().Formen().mid(1)) {
        auto *form = qobject_cast<TMyForm *>(w);
        ASSERT_NE(form, nullptr) << w->metaObject()->className();
        form->Aufbauen();
    }
    // The forms are shown only after the main window, so each one's geometry is captured as it is
    // laid out on screen.
    fenster().show();
    QApplication::processEvents();
    for (QWidget *w : lauf->Formen().Formen().mid(1)) {
        auto *form = qobject_cast<TMyForm *>(w);
        form->show();
        QApplication::processEvents();
        sofort[QString::fromLatin1(form->metaObject()->className())] = steuerelemente(form);
        form->hide();
    }
    // Frees the first run's forms so that the second run starts with nothing built.
    lauf.reset();

    starten();
    // Sixteen is the length of the start order listed in the order test.
    ASSERT_EQ(lauf->Formen().Formen().size(), 16);
    for (QWidget *w : lauf->Formen().Formen().mid(1)) {
        auto *form = qobject_cast<TMyForm *>(w);
        const QString name = QString::fromLatin1(form->metaObject()->className());
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(form->Aufgebaut());
        // Asserts that the list is empty, meaning not one child widget exists before the first
        // show.
        EXPECT_EQ(steuerelemente(form), QStringList());
        form->show();
        QApplication::processEvents();
        EXPECT_TRUE(form->Aufgebaut());
        const QStringList gebaut = steuerelemente(form);
        EXPECT_FALSE(gebaut.isEmpty());
        // If a class had no eager entry, operator[] would insert an empty list and this check
        // would fail against the non-empty build.
        EXPECT_EQ(gebaut, sofort[name]);
        form->hide();
    }
}

// The controls of a form by class and name, in the order of findChildren.
QStringList namen(const QWidget *Form)
{
    // Unlike steuerelemente, this keeps widgets in windows of their own and drops geometry and
    // state, because a form that was never shown need not have been laid out.
    QStringList liste;
    const QList<QWidget *> alle = Form->findChildren<QWidget *>();
    for (const QWidget *w : alle) {
        liste << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
    }
    return liste;
}

// A public function of a form and its call.
template<class Form>
using Aufrufe = std::vector<std::pair<const char *, std::function<void(Form &)>>>;

// Every public function of a form that builds its controls late, called first on a fresh
// form that was never shown: nothing fails, and the form then holds the same controls as a
// form that was only shown.
class SpaetBauTest : public test::FriganoFenster
{
protected:
    // The reference comes from a form that was only shown; each call then gets a fresh form, so a
    // build left behind by one call cannot hide a failure in the next.
    template<class Form>
    void pruefe(const std::function<std::unique_ptr<Form>()> &Machen, const Aufrufe<Form> &Liste)
    {
        SCOPED_TRACE(Form::staticMetaObject.className());
        QStringList soll;
        {
            std::unique_ptr<Form> gezeigt = Machen();
            gezeigt->show();
            QApplication::processEvents();
            soll = namen(gezeigt.get());
            gezeigt->hide();
        }
        // Guards against two empty lists comparing equal.
        ASSERT_FALSE(soll.isEmpty());
        for (const auto &[name, rufen] : Liste) {
            SCOPED_TRACE(name);
            std::unique_ptr<Form> form = Machen();
            rufen(*form);
            // Teile() is called after every call, so the comparison always sees the form as built,
            // whatever the call itself built.
            form->Teile();
            EXPECT_TRUE(form->Aufgebaut());
            EXPECT_EQ(namen(form.get()), soll);
            form->hide();
        }
    }
    // A call that shows the form modally; the form is closed with its close box.
    template<class Form>
    std::function<void(Form &)> modal(std::function<void(Form &)> Rufen)
    {
        // The answer is queued before the call because a modal show blocks; queued afterwards, it
        // would never close the dialog.
        return [this, Rufen](Form &F) {
            answerNextModal({test::closeBox()});
            Rufen(F);
        };
    }
    // The calls every load dialog offers.
    template<class Form>
    Aufrufe<Form> lastAufrufe()
    {
        // Each load dialog form is checked with the same four calls.
        return {{"Teile", [](Form &F) { F.Teile(); }},
                {"Leiste", [](Form &F) { F.Leiste(); }},
                {"Laden", [](Form &F) { F.Laden(); }},
                {"ShowModal", modal<Form>([](Form &F) { F.ShowModal(); })}};
    }
    // Maker for forms whose constructor takes no arguments.
    template<class Form>
    static std::unique_ptr<Form> neu()
    {
        return std::make_unique<Form>();
    }
};

TEST_F(SpaetBauTest, EveryPublicFunctionWorksOnAFormNeverShown)
{
    // Started first, because some makers below use the run's controller, workspace room or print
    // form.
    starten();
    pruefe<TKuehl_PersonForm>(neu<TKuehl_PersonForm>, lastAufrufe<TKuehl_PersonForm>());
    pruefe<Tkuehl_Lightform>(neu<Tkuehl_Lightform>, lastAufrufe<Tkuehl_Lightform>());
    pruefe<TKuehl_StoffForm>(neu<TKuehl_StoffForm>, lastAufrufe<TKuehl_StoffForm>());
    pruefe<TKuehl_MaschinForm>(neu<TKuehl_MaschinForm>, lastAufrufe<TKuehl_MaschinForm>());
    pruefe<Tkuehl_AnlagenForm>(neu<Tkuehl_AnlagenForm>, lastAufrufe<Tkuehl_AnlagenForm>());
    pruefe<TgvForm>(neu<TgvForm>,
                    {{"Teile", [](TgvForm &F) { F.Teile(); }},
                     {"A_M", [](TgvForm &F) { F.A_M(); }},
                     {"ShowModal", modal<TgvForm>([](TgvForm &F) { F.ShowModal(); })},
                     {"done", [](TgvForm &F) { F.done(mrCancel); }}});
    pruefe<TKuehl_Einstellungform>(neu<TKuehl_Einstellungform>,
                                   {{"Teile", [](TKuehl_Einstellungform &F) { F.Teile(); }},
                                    {"Einstellungen",
                                     [](TKuehl_Einstellungform &F) { F.Einstellungen(); }},
                                    {"Placement", [](TKuehl_Einstellungform &F) { F.Placement(); }},
                                    {"ShowModal",
                                     modal<TKuehl_Einstellungform>(
                                             [](TKuehl_Einstellungform &F) { F.ShowModal(); })},
                                    {"done", [](TKuehl_Einstellungform &F) { F.done(mrOk); }}});
    // A file-backed registry in the test folder; it lives to the end of the test, beyond every
    // InfoForm made from it.
    std::unique_ptr<RegistryStore> registry = makeFileRegistryStore(
            pfad(QStringLiteral("reg.reg")));
    pruefe<TInfoForm>(
            [&] {
                // Starts with an empty parameter and an exit callback that does nothing.
                InfoFormStart start;
                start.Registry = registry.get();
                start.Parameter = QString();
                start.Beenden = [] {};
                return std::make_unique<TInfoForm>(start);
            },
            {{"Teile", [](TInfoForm &F) { F.Teile(); }},
             {"Zeigen", modal<TInfoForm>([](TInfoForm &F) { F.Zeigen(); })},
             {"Beendet", [](TInfoForm &F) { F.Beendet(); }}});
    pruefe<TRaumDrehenForm>(neu<TRaumDrehenForm>,
                            {{"Teile", [](TRaumDrehenForm &F) { F.Teile(); }},
                             {"Execute",
                              modal<TRaumDrehenForm>([](TRaumDrehenForm &F) { F.Execute(); })},
                             {"Drehen", [](TRaumDrehenForm &F) { F.Drehen(); }},
                             {"Winkel", [](TRaumDrehenForm &F) { F.Winkel(); }}});
    pruefe<Tkuehl_addkuehlform>(neu<Tkuehl_addkuehlform>,
                                {{"Teile", [](Tkuehl_addkuehlform &F) { F.Teile(); }},
                                 {"Execute", modal<Tkuehl_addkuehlform>([](Tkuehl_addkuehlform &F) {
                                      // Local variables give Execute its numeric arguments.
                                      int bauart = 0;
                                      double soll = 0.0;
                                      F.Execute(QStringLiteral("Raum"), bauart, soll);
                                  })}});
    pruefe<TKuehl_Kopierform>([this] { return std::make_unique<TKuehl_Kopierform>(steuerung()); },
                              {{"Teile", [](TKuehl_Kopierform &F) { F.Teile(); }},
                               {"Zeigen", [](TKuehl_Kopierform &F) { F.Zeigen(nullptr); }},
                               {"SetQuelle", [](TKuehl_Kopierform &F) { F.SetQuelle(nullptr); }},
                               {"Quelle", [](TKuehl_Kopierform &F) { F.Quelle(); }}});
    // The graphics form is given the print form the running application already holds.
    TDruck *druck = fenster().Anwendung().Druck();
    pruefe<TGrafikForm>([druck] { return std::make_unique<TGrafikForm>(druck); },
                        {{"Teile", [](TGrafikForm &F) { F.Teile(); }},
                         {"Werte", [](TGrafikForm &F) { F.Werte(false); }},
                         {"Grafik", [](TGrafikForm &F) { F.Grafik(); }}});
    // Captured by reference, so every sketch form sees the run's current workspace room.
    const tRaum &raum = daten().Arbeitsraum;
    pruefe<Tkuehl_raumSkizzeform>([&raum] { return std::make_unique<Tkuehl_raumSkizzeform>(raum); },
                                  {{"Teile", [](Tkuehl_raumSkizzeform &F) { F.Teile(); }},
                                   {"Auswahl", [](Tkuehl_raumSkizzeform &F) { F.Auswahl(); }},
                                   {"SetAuswahl", [](Tkuehl_raumSkizzeform &F) { F.SetAuswahl(0); }},
                                   {"Drehung", [](Tkuehl_raumSkizzeform &F) { F.Drehung(); }},
                                   {"Placement", [](Tkuehl_raumSkizzeform &F) { F.Placement(); }}});

    // One PDF printer serves both print forms and outlives every form made from it.
    test::PdfDateiDrucker drucker(pfad(QStringLiteral("drucker.pdf")));
    pruefe<TDruck>([&drucker] { return std::make_unique<TDruck>(drucker); },
                   {{"Teile", [](TDruck &F) { F.Teile(); }},
                    {"PopupMenu", [](TDruck &F) { F.PopupMenu(); }},
                    {"menu_autoopen", [](TDruck &F) { F.menu_autoopen(); }},
                    {"Leiste", [](TDruck &F) { F.Leiste(); }},
                    {"clear", [](TDruck &F) { F.clear(); }},
                    {"ausgabe", [](TDruck &F) { F.ausgabe(); }},
                    {"StatusZeigen", [](TDruck &F) { F.StatusZeigen(); }},
                    {"GrosseSymbole", [](TDruck &F) { F.GrosseSymbole(false); }},
                    {"DruckenbtnClick", [](TDruck &F) { F.DruckenbtnClick(); }},
                    {"DruckersetupClick", [](TDruck &F) { F.DruckersetupClick(); }},
                    {"SavePDFButtonClick", [](TDruck &F) { F.SavePDFButtonClick(); }},
                    {"mailbtnClick", [](TDruck &F) { F.mailbtnClick(); }},
                    {"ShowModal", modal<TDruck>([](TDruck &F) { F.ShowModal(); })}});
    pruefe<TDruck2>([&drucker] { return std::make_unique<TDruck2>(drucker); },
                    {{"Teile", [](TDruck2 &F) { F.Teile(); }},
                     {"Briefbogen", [](TDruck2 &F) { F.Briefbogen(); }},
                     {"LayoutBearbeiten1", [](TDruck2 &F) { F.LayoutBearbeiten1(); }},
                     {"ausgabe", [](TDruck2 &F) { F.ausgabe(); }},
                     {"StatusAktualisieren", [](TDruck2 &F) { F.StatusAktualisieren(); }},
                     {"DruckenbtnClick", [](TDruck2 &F) { F.DruckenbtnClick(); }},
                     {"DruckersetupClick", [](TDruck2 &F) { F.DruckersetupClick(); }},
                     {"SavePDFButtonClick", [](TDruck2 &F) { F.SavePDFButtonClick(); }},
                     {"mailbtnClick", [](TDruck2 &F) { F.mailbtnClick(); }},
                     {"LayoutBearbeitenClick",
                      [](TDruck2 &F) {
                          // A default-constructed layout editor is set before the click.
                          F.setLayoutBearbeiter({});
                          F.LayoutBearbeitenClick();
                      }},
                     {"ShowModal", modal<TDruck2>([](TDruck2 &F) { F.ShowModal(); })}});
}

TEST_F(StartblockTest, FormsAreMadeInTheStartOrderAndFreedInReverse)
{
    // Made directly so that its forms can be listed and watched before anything else runs.
    lauf = std::make_unique<Testlauf>(ordner.path(),
                                      std::make_unique<test::PdfDateiDrucker>(
                                              pfad(QStringLiteral("drucker.pdf"))));
    // The table form's work (the tables) needs no form and waits for the tables' first need;
    // the folder dialog comes on first use.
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
        // The namespace prefix is removed so the names match the plain class names in reihe.
        const QString name = QString::fromLatin1(form->metaObject()->className())
                                     .remove(QStringLiteral("frigano::"));
        gemacht << name;
        // Each destruction appends the form's name, which records the order in which the run frees
        // them; freigegeben outlives the run.
        QObject::connect(form, &QObject::destroyed, [&freigegeben, name] { freigegeben << name; });
    }
    EXPECT_EQ(gemacht, reihe);
    // Making the forms must not load the tables; they wait until they are first needed.
    EXPECT_FALSE(fenster().Anwendung().TabellenGeladen());

    // Destroying the run frees the forms, so freigegeben is complete afterwards.
    lauf.reset();
    std::reverse(reihe.begin(), reihe.end());
    EXPECT_EQ(freigegeben, reihe);
}

// The start's log blocks, begun and ended, from the program start to the main window shown
// with its project. The printer list is not read at the start: the print forms read it on
// first need.
TEST_F(StartblockTest, TheStartLogsItsBlocksInTheirOrder)
{
    // Cleared so that only this start's lines are judged.
    debug.lines.clear();
    starten();
    QStringList bloecke;
    // Lines opening or closing a block begin with > or <; printer lines and the bare Druck2form
    // marker are kept as well, so any printer-list line would break the expected list.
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
                               QStringLiteral("< Druckform"),
                               QStringLiteral("> InfoCreate"),
                               QStringLiteral("< InfoCreate"),
                               QStringLiteral("Druck2form"),
                               QStringLiteral("< Formen erzeugt"),
                               QStringLiteral("> kuehllast"),
                               QStringLiteral("< kuehllast")};
    // On failure, the whole log is printed to show where the order went wrong.
    EXPECT_EQ(bloecke, erwartet) << debug.lines.join(u'\n').toStdString();
}

// Keeps the raise handler the forms hand over.
class MerkendeInstanz : public SingleInstance
{
public:
    // Always claims the instance, so the run goes ahead as if it were the only copy.
    InstanceClaim claim(const QString &) override { return InstanceClaim::Claimed; }
    void release() override { }
    // Keeps the handler so the test can call it as a later start would.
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
    // The forms must have handed over a handler during the start.
    ASSERT_TRUE(instanz.nachVorn);
    // Minimized first, so coming back from the task bar can be observed.
    fenster().showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(fenster().isMinimized());

    // Calling the handler stands for a second copy asking the running one forward.
    instanz.nachVorn();
    QApplication::processEvents();
    EXPECT_FALSE(fenster().isMinimized());
    EXPECT_TRUE(fenster().isVisible());
    // Exactly one beep per forward request.
    EXPECT_EQ(piepser.calls.size(), 1);

    lauf.reset();
    // Once the run is freed, the handler it gave must be empty again.
    EXPECT_FALSE(instanz.nachVorn);
    setBeeper(nullptr);
    setSingleInstance(nullptr);
}

} // namespace
} // namespace frigano
