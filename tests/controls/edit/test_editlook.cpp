/*
 * Builds a room form with one TEdit2 of each kind the program uses and checks, in both the modern
 * and the classic style, what the fields show after a real show and paint. Checked are the error
 * of an empty required number, a number regrouped with its decimals, a date's weekday caption and
 * the left captions lined up to the column at x 120. Each pass saves a screenshot named after the
 * style.
 */
#include "controls/core/myform.h"
#include "controls/edit/edit2.h"

#include "draw/stil.h"

#include "support/uitest.h"

#include <QApplication>
#include <QLabel>

namespace frigano {
namespace {

using EditLookTest = test::UiTest;

// The fields of a room form, one column at x 120: a text with a hint, a required number left
// empty (in error), numbers, a date with its weekday, a time, a year, a password, a web
// address, a read-only and a disabled field, and one being edited with a selection.
QList<TEdit2 *> buildForm(TMyForm &form)
{
    form.resize(420, 440);
    form.SetCaption(QStringLiteral("Eingabefelder"));
    QList<TEdit2 *> fields;
    int y = 12;
    // y is shared through the capture, so the call order gives both the top-to-bottom order and
    // the index into fields; width 0 leaves the width the kind chose.
    const auto add = [&](Edit2_na kind, const QString &caption, int width = 160) {
        auto *f = new TEdit2(&form);
        f->SetNa_typ(kind);
        if (width > 0) {
            f->resize(width, f->height());
        }
        f->move(120, y);
        f->SetCapLinks(caption);
        y += 30;
        fields.append(f);
        return f;
    };
    add(na_text, QStringLiteral("Bezeichnung"))->SetTextHint(QStringLiteral("z. B. Büro 1.04"));
    TEdit2 *breite = add(na_zahl, QStringLiteral("Breite"), 80);
    breite->SetNa_Stellen(2);
    breite->SetAlignment(EditAlignment::Right);
    // A minimum length of 1 on an empty field makes its check report the missing number asserted
    // at index 1.
    breite->SetFehlerMinLength(1);
    breite->SetCapRechts(QStringLiteral("m"));
    TEdit2 *flaeche = add(na_zahl, QStringLiteral("Grundfläche"), 80);
    flaeche->SetNa_Stellen(2);
    flaeche->SetAlignment(EditAlignment::Right);
    // "1234,5" with two decimals reads back as "1.234,50".
    flaeche->SetText(QStringLiteral("1234,5"));
    flaeche->SetCapRechts(QStringLiteral("m²"));
    TEdit2 *datum = add(na_datum, QStringLiteral("Datum"), 0);
    // The right caption then shows the date's weekday, "Di" for 24.12.2024.
    datum->SetCapRechtsDatum(true);
    datum->SetText(QStringLiteral("24.12.2024"));
    add(na_zeit, QStringLiteral("Beginn"), 0)->SetText(QStringLiteral("07:30"));
    add(na_jahr, QStringLiteral("Baujahr"), 0)->SetText(QStringLiteral("1987"));
    add(na_passwort, QStringLiteral("Kennwort"))->SetText(QStringLiteral("geheim"));
    add(na_http, QStringLiteral("Homepage"))->SetText(QStringLiteral("www.frigano.de"));
    TEdit2 *fest = add(na_text, QStringLiteral("Bearbeiter (fest)"));
    fest->SetText(QStringLiteral("Ing.-Büro Kälte"));
    fest->SetReadOnly(true);
    TEdit2 *aus = add(na_zahl, QStringLiteral("Zuschlag (gesperrt)"), 80);
    aus->SetFehlerMinLength(1);
    aus->SetEnabled(false);
    TEdit2 *lang = add(na_text, QStringLiteral("Bemerkung"), 200);
    lang->SetText(QStringLiteral("Südwestecke, zwei Außenwände und ein großes Fenster"));
    return fields;
}

TEST_F(EditLookTest, FormOfTheFieldKindsTheProgramUses)
{
    // The style is process-wide and set before each form is built; the loop leaves Modern false.
    for (const bool modern : {true, false}) {
        SCOPED_TRACE(modern);
        currentStil().Modern = modern;
        TMyForm form;
        const QList<TEdit2 *> fields = buildForm(form);
        form.show();
        form.activateWindow();
        // setFocus only takes effect in the active window; processEvents lets the show and the
        // activation settle first.
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
        TEdit2 *edited = fields.last();
        edited->setFocus();
        edited->SetCaretPos(11);
        // Selects the ten characters after caret 11 in the long remark.
        edited->SelectFromCaret(10);
        // grab() paints the form, which runs the first-paint check that sets the errors asserted
        // below.
        form.grab();

        EXPECT_TRUE(fields.at(1)->Fehler());
        // The message keeps %a as a placeholder and carries the caption after the bar.
        EXPECT_EQ(fields.at(1)->Fehlertext(), QStringLiteral("%a: Zahl fehlt|Breite"));
        EXPECT_EQ(fields.at(2)->Text(), QStringLiteral("1.234,50"));
        EXPECT_EQ(fields.at(3)->CapRechts(), QStringLiteral("Di"));
        // The widest caption ends at the column, every caption starts where it starts.
        int widest = 0;
        for (TEdit2 *f : fields) {
            QLabel *caption = f->CaptionLabel(CaptionSide::Links);
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->x(), fields.first()->CaptionLabel(CaptionSide::Links)->x());
            widest = qMax(widest, caption->width());
        }
        // Captions start at the column 120 minus the widest caption, never left of 4.
        EXPECT_EQ(fields.first()->CaptionLabel(CaptionSide::Links)->x(), qMax(120 - widest, 4));
        test::saveShot(&form,
                       modern ? QStringLiteral("editlook_modern")
                              : QStringLiteral("editlook_klassisch"));
        form.hide();
    }
}

} // namespace
} // namespace frigano
