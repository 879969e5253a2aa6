/*
 * Builds the feedback dialog on a tdialogform and runs it. On OK, the chosen kind and the subject
 * go to vorschlagSenden; cancelling sends nothing.
 */
#include "vorschlagmailen.h"

#include "dialogform.h"

#include "controls/choice/myradiogroup.h"
#include "controls/core/myform.h"
#include "controls/edit/edit2.h"

#include "base/mail.h"
#include "base/proginfo.h"
#include "base/textcollector.h"

#include <QLabel>

namespace frigano {

bool VorschlagMailen()
{
    tdialogform dialog(QStringLiteral("E-Mail an %a|") + progInfo().Firma, bi_mail);
    TMyForm *form = dialog.Form();
    form->setObjectName(QStringLiteral("VorschlagMailen"));
    // A single border with only the system menu.
    form->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The 10-point font is set on the form before the controls are added; Qt child widgets take
    // their parent's font unless they set their own.
    QFont schrift = form->font();
    schrift.setPointSize(10);
    form->setFont(schrift);

    TmyRadiogroup *art = dialog.AddRadioGroup(10,
                                              10,
                                              130,
                                              90,
                                              QStringLiteral("Mitteilungsart"),
                                              QStringLiteral("Vorschlag|Fehler|Frage"));
    art->setObjectName(QStringLiteral("Mitteilungsart"));
    // The subject edit sits below the radio group, which spans y 10 to 100.
    TEdit2 *betreff = dialog.AddEdit(10, 120, 250, na_text, 0);
    betreff->setObjectName(QStringLiteral("Betreff"));
    betreff->SetCapOben(QStringLiteral("Betreff:"));
    // Subject needs at least two characters.
    betreff->SetFehlerMinLength(2);
    QLabel *hinweis = dialog.AddLabel(10,
                                      150,
                                      u'('
                                              + TranslateText(QStringLiteral(
                                                      "danach wird Ihr E-Mail-Programm aufgerufen"))
                                              + u')');
    QFont klein = hinweis->font();
    // The hint uses a smaller font; adjustSize afterwards fits the label to the smaller text.
    klein.setPointSize(8);
    hinweis->setFont(klein);
    hinweis->adjustSize();

    // Any way of closing other than OK returns false without sending.
    if (!dialog.Execute(true)) {
        return false;
    }
    // The radio group's st() and the subject text are handed on unchanged.
    vorschlagSenden(art->st(), betreff->Text());
    return true;
}

} // namespace frigano
