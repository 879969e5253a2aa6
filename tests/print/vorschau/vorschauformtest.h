#pragma once

#include "pdfdateidrucker.h"
#include "vorschauumgebung.h"

#include "base/inifile2.h"
#include "base/programini.h"

#include "support/uitest.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace frigano::test {

// Fixture of a print preview form's widget tests: the preview's surroundings, a printer that
// writes a PDF file, a recording wait window, and the form (1100 x 800) made on them.
template<typename Form>
class VorschauFormTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        umgebung = std::make_unique<VorschauUmgebung>();
        ASSERT_TRUE(umgebung->tmp.isValid());
        drucker = std::make_unique<PdfDateiDrucker>(umgebung->pfad(QStringLiteral("druck.pdf")));
        form = std::make_unique<Form>(*drucker);
        form->setWarteAnzeige(&warten);
        form->resize(1100, 800);
    }
    void TearDown() override
    {
        form.reset();
        umgebung.reset();
        UiTest::TearDown();
    }

    void zeigen()
    {
        form->show();
        QCoreApplication::processEvents();
    }
    // The lines of the program ini as written.
    QStringList ini() const { return OpenProgramIni(nullptr, false)->Lines(); }

    std::unique_ptr<VorschauUmgebung> umgebung;
    AufzeichnendeWarteAnzeige warten;
    std::unique_ptr<PdfDateiDrucker> drucker;
    std::unique_ptr<Form> form;
};

} // namespace frigano::test
