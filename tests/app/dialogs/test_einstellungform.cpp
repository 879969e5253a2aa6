/*
 * Tests the cooling settings dialog against a program ini in a temporary folder. The settings are
 * read when the form is created and written on OK as well as on Cancel, and an ini that cannot be
 * read keeps its bytes unchanged while the dialog's choice still takes effect.
 */
#include "app/dialogs/einstellungform.h"

#include "controls/choice/mycheckbox.h"

#include "support/uitest.h"

#include "base/inifile2.h"
#include "base/proginfo.h"
#include "base/programini.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace frigano {
namespace {

class EinstellungformTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The temporary folder must exist before the program info paths point into it, so that
        // every ini the test writes lands there.
        ASSERT_TRUE(ordner.isValid());
        progInfo().ProgId = QStringLiteral("FRIGANO");
        progInfo().DatenPfad = ordner.path() + u'/';
        progInfo().ProgPfad = ordner.path() + QStringLiteral("/programm/");
    }
    QByteArray ini() const
    {
        QFile f(ProgramIniFileName());
        // A file that cannot be opened reads as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void schreibeIni(const QByteArray &Inhalt) const
    {
        QFile f(ProgramIniFileName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Inhalt);
    }

    QTemporaryDir ordner;
};

TEST_F(EinstellungformTest, ReadsAtCreationAndWritesOnEitherButton)
{
    // Windows-1252 on disk.
    schreibeIni("[K\xfchl_Einstellungen]\r\nDiagramme=0\r\nDeckblatt=x\r\n");
    TKuehl_Einstellungform form;
    // The settings come from the ini already at construction, before Aufbauen builds the controls,
    // and building them keeps the settings.
    EXPECT_EQ(form.Einstellungen(), (KuehlEinstellungen{true, true, false}));
    form.Aufbauen();
    EXPECT_EQ(form.Einstellungen(), (KuehlEinstellungen{true, true, false}));
    form.Teile().eigenchk->SetChecked(false);
    // Cancel writes too. Only the unchecked box changes the settings, and the window's left edge
    // is stored in a section of its own.
    form.done(mrCancel);
    TIniFile2 gelesen(ProgramIniFileName());
    EXPECT_EQ(KuehlEinstellungenLesen(gelesen), (KuehlEinstellungen{true, false, false}));
    EXPECT_EQ(gelesen.ReadString(QStringLiteral("FensterKuehl_Einstellungform"),
                                 QStringLiteral("Links"),
                                 QString()),
              QString::number(form.x()));
}

TEST_F(EinstellungformTest, AnUnreadableProgramIniIsNeverWrittenOver)
{
    const QByteArray kaputt("vov\x01\x02 kein Block");
    schreibeIni(kaputt);
    TKuehl_Einstellungform form;
    EXPECT_EQ(form.Einstellungen(), KuehlEinstellungen{});
    form.Aufbauen();
    form.Teile().deckblattchk->SetChecked(false);
    form.done(mrOk);
    EXPECT_EQ(ini(), kaputt);
    // The switch is in effect all the same.
    EXPECT_FALSE(form.Einstellungen().Deckblatt);
}

} // namespace
} // namespace frigano
