/*
 * Runs the "mail a screenshot" command: ScreenshotMailen picks the next file name, and
 * ScreenshotSpeichern asks for confirmation and writes the JPEG. Only when that JPEG was written
 * is Ttool_screen2jpgForm shown modally, with Datei set. The constructor lays out fixed-position
 * controls, and showEvent reads Datei into the thumbnail on every show, so Datei must be assigned
 * before ShowModal. sendbtnClick builds the mail from the chosen message kind, the subject field
 * and Datei as the attachment. A refused question ends the command without a trace, while a failed
 * capture is logged and reported.
 */
#include "screenshotform.h"

#include "controls/buttons/btncancel.h"
#include "controls/buttons/mybtn.h"
#include "controls/choice/myradiogroup.h"
#include "controls/core/plainimage.h"
#include "controls/core/plainpanel.h"
#include "controls/edit/edit2.h"
#include "controls/forms/applystil.h"
#include "controls/images/bildlader.h"
#include "controls/images/bildlisten.h"
#include "controls/panels/panelbtn.h"

#include "draw/bitmap.h"
#include "draw/screen.h"

#include "base/files.h"
#include "base/log.h"
#include "base/mail.h"
#include "base/proginfo.h"
#include "base/uiservices.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QWindow>

namespace frigano {

namespace {

// Fixed client size of the form; the bottom button panel and the cancel button are placed from
// these values too.
constexpr int kBreite = 620;
constexpr int kHoehe = 261;
// Largest screenshot the thumbnail decodes.
constexpr qint64 kMaxPixel = 100'000'000;

} // namespace

Ttool_screen2jpgForm::Ttool_screen2jpgForm(QWidget *Owner)
    : TMyForm(Owner)
{
    setObjectName(QStringLiteral("tool_screen2jpgForm"));
    // Fixed-size dialog with title, system menu and close button only; showEvent applies the same
    // fixed size again.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SetCaption(QStringLiteral("E-Mail an ") + progInfo().Firma + QStringLiteral(" mit Bild"));
    SetFormIcon(bi_mail, this);
    setFixedSize(kBreite, kHoehe);

    auto *mini = new QLabel(QStringLiteral("Miniaturansicht"), this);
    mini->move(10, 8);
    auto *rahmen = new PlainPanel(this);
    rahmen->setGeometry(10, 28, 250, 190);
    Image1 = new PlainImage(rahmen);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(5, 5, 240, 180);

    meldung = new TmyRadiogroup(this);
    meldung->setObjectName(QStringLiteral("meldung"));
    meldung->SetCaption(QStringLiteral("Meldung"));
    meldung->SetItemsText(QStringLiteral("Vorschlag|Fehler|Frage"));
    meldung->setGeometry(280, 10, 150, 90);
    // Index 0 preselects the first kind, so sendbtnClick always has a kind to put into the
    // subject.
    meldung->SetItemindex(0);

    Betreff = new TEdit2(this);
    Betreff->setObjectName(QStringLiteral("Betreff"));
    Betreff->SetNa_typ(na_text);
    // The subject field reports an error for fewer than two characters.
    Betreff->SetFehlerMinLength(2);
    Betreff->SetCapOben(QStringLiteral("Betreff"));
    Betreff->setGeometry(280, 130, 330, Betreff->height());

    sendbtn = new Tmybtn(this);
    sendbtn->setObjectName(QStringLiteral("sendbtn"));
    sendbtn->SetCaption(QStringLiteral("an E-Mail Programm weitergeben"));
    sendbtn->SetImage(bi_mail);
    sendbtn->SetAutosize(true);
    sendbtn->move(280, 170);
    // The lambda holds this; the button is a child of the form, so it cannot outlive it.
    sendbtn->OnClick = [this](QObject *) { sendbtnClick(); };

    auto *panel = new TPanelBtn(this);
    // Full-width strip along the bottom edge: its top is 261 minus its own height, e.g. 261 - 40 =
    // 221 for a 40 px panel.
    panel->setGeometry(0, kHoehe - panel->height(), kBreite, panel->height());
    Abbruchbutton1 = new TBtnCancel(panel);
    Abbruchbutton1->setObjectName(QStringLiteral("Abbruchbutton1"));
    // Right-aligned 10 px from the edge and centred vertically, e.g. panel 40 px and button 30 px
    // give y = 5.
    Abbruchbutton1->move(kBreite - 10 - Abbruchbutton1->width(),
                         (panel->height() - Abbruchbutton1->height()) / 2);
}

void Ttool_screen2jpgForm::showEvent(QShowEvent *e)
{
    setFixedSize(kBreite, kHoehe);
    ApplyStil(this);
    // Stays a null image when Datei cannot be opened; the thumbnail is assigned either way.
    QImage bild;
    QFile f(Datei);
    if (f.open(QIODevice::ReadOnly)) {
        // kMaxPixel caps the decoded size; the result of DecodeJpeg is not checked here.
        DecodeJpeg(f.readAll(), kMaxPixel, bild);
    }
    AssignBitmapToImage(bild, Image1, true);
    TMyForm::showEvent(e);
    // The native window handle is tested for null and centred only after the base showEvent has
    // run.
    if (QWindow *w = windowHandle()) {
        CenterControl(*w, true);
    }
}

void Ttool_screen2jpgForm::sendbtnClick()
{
    TMapiMail mail;
    InitMapiMail(mail);
    // The subject combines the selected kind's text with the typed subject.
    mail.Subject = vorschlagBetreff(meldung->st(), Betreff->Text());
    mail.To = vorschlagAdresse();
    mail.Attachments = Datei;
    mailPerMapi(mail, true);
}

ScreenshotErgebnis ScreenshotSpeichern(const QString &Datei)
{
    // Only the result 0 continues; any other result of the question counts as a refusal.
    if (ShowMessageCodes(QStringLiteral(
                                 "Bitte Ok drücken, wenn der Screenshot erstellt werden soll."),
                         mk_Bestaetigen,
                         QStringLiteral("Ok|a"))
        != 0) {
        return ScreenshotErgebnis::Abgelehnt;
    }
    // The question goes from the screen before the picture is taken.
    QCoreApplication::processEvents();
    return ScreenShotToJpeg(Datei, false) ? ScreenshotErgebnis::Geschrieben
                                          : ScreenshotErgebnis::Fehler;
}

void ScreenshotMailen()
{
    // The name is fixed before the capture so that the log message and the form use the same file.
    const QString datei = NextScreenshotFileName();
    switch (ScreenshotSpeichern(datei)) {
    case ScreenshotErgebnis::Abgelehnt:
        return;
    case ScreenshotErgebnis::Fehler:
        Log(QStringLiteral("Screenshot nicht geschrieben: ") + datei, 0);
        ShowInfo(QStringLiteral("Der Screenshot konnte nicht erstellt werden."));
        return;
    case ScreenshotErgebnis::Geschrieben:
        break;
    }
    // Stack object: ShowModal blocks until the form closes, and the form is destroyed on return.
    Ttool_screen2jpgForm form;
    form.Datei = datei;
    form.ShowModal();
}

} // namespace frigano
