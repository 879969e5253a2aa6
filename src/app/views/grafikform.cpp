/*
 * Builds a chart of a room's hourly results and shows it on a picture above a button panel. The
 * constructor only makes the chart, tied to the print preview's document when Druck is given; the
 * controls are built later by aufbauen. On each show, FormShow shows one of two radio groups, the
 * short method or the computer method, and checks its first option. QgesClick turns the checked
 * option into Modus and fills the chart through Werte. FormResize then paints the chart into a
 * white image the size of the picture area.
 */
#include "grafikform.h"

#include "grafikwerte.h"

#include "print/diagramm.h"
#include "print/vorschau/druckform.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mygroupbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/core/formbau.h"
#include "controls/core/plainimage.h"
#include "controls/panels/mypanel.h"

#include "draw/canvas.h"
#include "base/log.h"
#include "base/uiservices.h"

#include <QImage>
#include <QPainter>
#include <QResizeEvent>

namespace frigano {

namespace {

// Height of the bottom panel; the picture takes the rest. The design size 584×377 gives a panel at
// y 317 and a picture of 584×317.
constexpr int kPanelHoehe = 60;

} // namespace

TGrafikForm::TGrafikForm(TDruck *Druck, QWidget *Owner)
    : TMyForm(Owner)
    , m_druck(Druck)
{
    Log(QStringLiteral("TGrafikForm.FormCreate"), 0);
    setObjectName(QStringLiteral("GrafikForm"));
    resize(584, 377);
    // Without a preview, the chart has no document, so print mode writes nowhere.
    m_grafik = std::make_unique<tDiagramm>(Druck ? &Druck->Dokument() : nullptr);
    // The control pointers stay null until aufbauen has run, so resizeEvent checks Aufgebaut()
    // before laying them out.
    SpaeterBauen(static_cast<GrafikTeile &>(*this), [this] { aufbauen(); });
}

void TGrafikForm::aufbauen()
{
    im = new PlainImage(this);
    im->setObjectName(QStringLiteral("im"));
    Panel1 = new TMyPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));

    Okbutton1 = new Tmybtn(Panel1);
    Okbutton1->setObjectName(QStringLiteral("Okbutton1"));
    Okbutton1->SetCaption(QStringLiteral("&Ok"));
    Okbutton1->SetImage(bi_ok);
    Okbutton1->SetModalResult(mrOk);
    Okbutton1->SetDefault(true);
    Okbutton1->setGeometry(8, 16, 80, 28);

    kurzbox = new TMyGroupBox(Panel1);
    kurzbox->setObjectName(QStringLiteral("kurzbox"));
    kurzbox->SetCaption(QStringLiteral("Kurzverfahren"));
    kurzbox->setGeometry(100, 2, 470, 54);
    // The buttons draw their captions as plain text, without markup.
    Qges = formbau::option(kurzbox,
                           QStringLiteral("Qges"),
                           QStringLiteral("Q gesamt"),
                           {8, 24, 0, 0});
    qIA = formbau::option(kurzbox,
                          QStringLiteral("qIA"),
                          QStringLiteral("Q innen + Q aussen"),
                          {100, 24, 0, 0});
    qinnen = formbau::option(kurzbox,
                             QStringLiteral("qinnen"),
                             QStringLiteral("Q innen"),
                             {260, 24, 0, 0});
    qaussen = formbau::option(kurzbox,
                              QStringLiteral("qaussen"),
                              QStringLiteral("Q aussen"),
                              {360, 24, 0, 0});
    Qges->SetChecked(true);

    edvbox = new TMyGroupBox(Panel1);
    edvbox->setObjectName(QStringLiteral("edvbox"));
    edvbox->SetCaption(QStringLiteral("EDV-Verfahren"));
    Qges_ = formbau::option(edvbox,
                            QStringLiteral("Qges_"),
                            QStringLiteral("Q gesamt"),
                            {8, 24, 0, 0});
    qia_ = formbau::option(edvbox,
                           QStringLiteral("qia_"),
                           QStringLiteral("Q innen + Q aussen"),
                           {100, 24, 0, 0});
    qnormal_ = formbau::option(edvbox,
                               QStringLiteral("qnormal_"),
                               QStringLiteral("Q Lasten"),
                               {260, 24, 0, 0});
    // The computer method's group on the short method's place.
    edvbox->setGeometry(kurzbox->geometry());
    // All seven buttons share one handler, which reads whichever one is checked in the visible
    // group.
    for (TMyRadioButton *b : {Qges, qIA, qinnen, qaussen, Qges_, qia_, qnormal_}) {
        b->OnClick = [this](QObject *) { QgesClick(); };
    }

    druckbtn = new Tmybtn(Panel1);
    druckbtn->setObjectName(QStringLiteral("druckbtn"));
    druckbtn->SetImage(bi_Print);
    druckbtn->OnClick = [this](QObject *) { druckbtnClick(); };
    druckbtn->hide();
}

TGrafikForm::~TGrafikForm() = default;

void TGrafikForm::Werte(bool print)
{
    GrafikWerte(*m_grafik, Raum, Modus, print);
}

void TGrafikForm::showEvent(QShowEvent *e)
{
    TMyForm::showEvent(e);
    FormShow();
}

void TGrafikForm::FormShow()
{
    kurzbox->setVisible(!EDV);
    edvbox->setVisible(EDV);
    (EDV ? Qges_ : Qges)->SetChecked(true);
    QgesClick();
    FormResize();
}

void TGrafikForm::QgesClick()
{
    // Short method options map to 0 to 3 in their on-screen order; the computer method's total
    // gives 10 and "Q Lasten" gives 11.
    if (EDV) {
        if (Qges_->Checked()) {
            Modus = 10;
        } else if (qnormal_->Checked()) {
            Modus = 11;
        }
    } else if (Qges->Checked()) {
        Modus = 0;
    } else if (qIA->Checked()) {
        Modus = 1;
    } else if (qinnen->Checked()) {
        Modus = 2;
    } else if (qaussen->Checked()) {
        Modus = 3;
    }
    // The screen run uses print off, so nothing is appended to the preview's document.
    Werte(false);
    FormResize();
}

void TGrafikForm::resizeEvent(QResizeEvent *e)
{
    TMyForm::resizeEvent(e);
    // Before the first show the controls wait for it.
    if (Aufgebaut()) {
        FormResize();
    }
}

void TGrafikForm::FormResize()
{
    Panel1->setGeometry(0, height() - kPanelHoehe, width(), kPanelHoehe);
    // A form shorter than the panel gives the picture zero height. The next check then returns
    // before any image is made.
    im->setGeometry(0, 0, width(), qMax(0, height() - kPanelHoehe));
    if (im->width() <= 0 || im->height() <= 0) {
        return;
    }
    QImage bild(im->size(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    m_grafik->setRect(QRect(0, 0, im->width(), im->height()));
    // With Modus -1 (no diagram), the picture is set to a plain white image.
    if (Modus >= 0) {
        QPainter painter(&bild);
        TCanvasOri canvas(&painter);
        m_grafik->setOpaque(true);
        m_grafik->setHintergrundfarbe(clWhite);
        m_grafik->Zeichnen(canvas);
    }
    im->SetPicture(bild);
}

void TGrafikForm::druckbtnClick()
{
    if (!m_druck) {
        return;
    }
    // The preview is emptied first, so it holds only this chart and its closing empty line.
    m_druck->clear();
    Werte(true);
    m_druck->Dokument().Leerzeile();
    m_druck->ShowModal();
}

} // namespace frigano
