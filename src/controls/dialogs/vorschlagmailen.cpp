#include "vorschlagmailen.h"

#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/choice/myradiogroup.h"
#include "controls/core/applystil.h"
#include "controls/core/myform.h"
#include "controls/images/bildlisten.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/panelbtn.h"

#include "base/mail.h"
#include "base/proginfo.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace frigano {

namespace {

// Height of the button bar, pixels.
constexpr int kLeiste = 34;

// The subject field: a plain line edit at (Links, Oben), Breite wide, with its caption
// above it as the input field places a top caption.
QLineEdit *betreffFeld(QWidget *Form, int Links, int Oben, int Breite)
{
    auto *feld = new QLineEdit(Form);
    feld->setObjectName(QStringLiteral("Betreff"));
    feld->setGeometry(Links, Oben, Breite, feld->sizeHint().height());
    auto *caption = new TMyLabel(Form);
    caption->SetAutosize(true);
    caption->SetCaption(QStringLiteral("Betreff:"));
    caption->move(Links, Oben - caption->Height() - 2);
    return feld;
}

} // namespace

bool VorschlagMailen()
{
    TMyForm form;
    form.setObjectName(QStringLiteral("VorschlagMailen"));
    form.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SetFormIcon(bi_mail, &form);
    QFont schrift = form.font();
    schrift.setPointSize(10);
    form.setFont(schrift);

    auto *art = new TmyRadiogroup(&form);
    art->setObjectName(QStringLiteral("Mitteilungsart"));
    art->SetCaption(QStringLiteral("Mitteilungsart"));
    art->SetItemsText(QStringLiteral("Vorschlag|Fehler|Frage"));
    art->setGeometry(10, 10, 130, 90);

    QLineEdit *betreff = betreffFeld(&form, 10, 120, 250);

    auto *hinweis = new TMyLabel(&form);
    QFont klein = hinweis->font();
    klein.setPointSize(8);
    hinweis->setFont(klein);
    hinweis->SetAutosize(true);
    hinweis->SetCaption(
            u'(' + TranslateText(QStringLiteral("danach wird Ihr E-Mail-Programm aufgerufen"))
            + u')');
    hinweis->move(10, 150);

    auto *leiste = new TPanelBtn(&form);
    leiste->resize(leiste->width(), kLeiste);
    auto *ok = new TBtnOk(leiste);
    ok->setObjectName(QStringLiteral("BtnOk"));
    ok->move(10, 5);
    auto *abbruch = new TBtnCancel(leiste);
    abbruch->setObjectName(QStringLiteral("BtnCancel"));
    abbruch->move(110, 5);

    // OK needs a subject of at least two characters.
    const auto pruefen = [betreff, ok] { ok->SetEnabled(vorschlagOkErlaubt(betreff->text())); };
    art->OnClick = [pruefen](QObject *) { pruefen(); };
    QObject::connect(betreff, &QLineEdit::textChanged, &form, [pruefen] { pruefen(); });

    // Sized to the controls, at least as wide as the caption needs.
    form.SetCaption(QStringLiteral("E-Mail an %a|") + progInfo().Firma);
    int breite = QFontMetrics(form.font()).horizontalAdvance(form.Caption()) + 80;
    int hoehe = 0;
    for (QWidget *w : {static_cast<QWidget *>(art),
                       static_cast<QWidget *>(betreff),
                       static_cast<QWidget *>(hinweis)}) {
        breite = std::max(breite, w->x() + w->width());
        hoehe = std::max(hoehe, w->y() + w->height());
    }
    form.setFixedSize(std::max(abbruch->Right() + 10, breite + 10), hoehe + kLeiste + 10);
    ApplyStil(&form);
    pruefen();

    if (form.ShowModal() != mrOk) {
        return false;
    }
    vorschlagSenden(art->st(), betreff->text());
    return true;
}

} // namespace frigano
