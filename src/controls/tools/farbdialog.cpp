/*
 * A modal colour dialog and its wrappers. Every way of picking a colour ends in setFarbe, which
 * stores the value and refreshes all the other views. These ways are the basic swatches, the RGB
 * sliders and number fields, lighter and darker, the gradient image, the clipboard and the user
 * button. The m_aktualisiert flag makes the change handlers raised by those refreshes do nothing.
 * TFarbDialog builds, styles and runs a fresh form on each Execute and copies the colour back only
 * on OK; FarbeWaehlen wraps this for a colour passed by reference.
 */
#include "farbdialog.h"

#include "farbebild.h"
#include "controls/tools/logic/farbregeln.h"

#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/buttons/mybtn.h"
#include "controls/choice/mygroupbox.h"
#include "controls/core/formbau.h"
#include "controls/forms/applystil.h"
#include "controls/core/plainimage.h"
#include "controls/edit/edit2.h"
#include "controls/core/plainpanel.h"
#include "controls/panels/panelbtn.h"

#include "draw/colors.h"
#include "base/uiservices.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QScrollBar>

namespace frigano {

namespace {

// The side in pixels of the square gradient image, which is also the total width the seven kind
// buttons share.
constexpr int kVerlauf = 300;

// One channel slider: the range 0..255 matches one byte of the colour. It is 140 pixels wide at x
// 10, at the given y.
QScrollBar *schieber(QWidget *parent, const QString &name, int y)
{
    auto *s = new QScrollBar(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setRange(0, 255);
    s->setPageStep(10);
    s->setGeometry(10, y, 140, 17);
    return s;
}

} // namespace

TForm_Farbdialog::TForm_Farbdialog(QWidget *Owner)
    : TMyForm(Owner)
{
    setObjectName(QStringLiteral("Form_Farbdialog"));
    SetCaption(QStringLiteral("Farbe wählen"));

    TMyGroupBox *grund = formbau::gruppe(this,
                                         QString(),
                                         QStringLiteral("Grundfarben"),
                                         QRect(8, 8, 260, 84));
    const TColor farben[22] = {clRed,    clYellow, clLime,   clAqua,   clBlue,   clFuchsia,
                               clBlack,  clWhite,  clGray,   clSilver, clMaroon, clOlive,
                               clGreen,  clTeal,   clNavy,   clPurple, 0x8080FF, 0x80FFFF,
                               0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF};
    // The panels form two rows of eleven, 22 pixels apart across and 26 down. For example, i 13 is
    // column 2, row 1, at (54, 50).
    for (int i = 0; i < 22; ++i) {
        // Plain panels of their own colour, which the form styling leaves as they are.
        auto *p = new PlainPanel(grund);
        p->setObjectName(QStringLiteral("Grundfarbe%1").arg(i));
        p->SetColor(farben[i]);
        p->setGeometry(10 + (i % 11) * 22, 24 + (i / 11) * 26, 20, 22);
        p->setCursor(Qt::PointingHandCursor);
        // Presses are handled in eventFilter, which takes over the panel's colour.
        p->installEventFilter(this);
        Grundfarben.append(p);
    }

    TMyGroupBox *einstellung = formbau::gruppe(this,
                                               QString(),
                                               QStringLiteral("Farbeinstellung"),
                                               QRect(8, 100, 260, 150));
    RotBar = schieber(einstellung, QStringLiteral("RotBar"), 26);
    GruenBar = schieber(einstellung, QStringLiteral("GruenBar"), 56);
    BlauBar = schieber(einstellung, QStringLiteral("BlauBar"), 86);
    Rot = formbau::textFeld(einstellung,
                            QStringLiteral("Rot"),
                            QStringLiteral("Rot"),
                            {208, 24, 42, 0});
    Gruen = formbau::textFeld(einstellung,
                              QStringLiteral("Gruen"),
                              QStringLiteral("Grün"),
                              {208, 54, 42, 0});
    Blau = formbau::textFeld(einstellung,
                             QStringLiteral("Blau"),
                             QStringLiteral("Blau"),
                             {208, 84, 42, 0});
    // Number fields limited to 0..255; their edits go through feldGeaendert.
    for (TEdit2 *f : {Rot, Gruen, Blau}) {
        f->SetNa_typ(na_zahl);
        f->SetMinWert(0);
        f->SetMaxWert(255);
        f->OnChange = [this](QObject *) { feldGeaendert(); };
    }
    for (QScrollBar *s : {RotBar, GruenBar, BlauBar}) {
        // This also fires when setFarbe moves the slider, and schieberGeaendert ignores it then.
        connect(s, &QScrollBar::valueChanged, this, [this] { schieberGeaendert(); });
    }
    Heller = formbau::knopf(einstellung,
                            QString(),
                            QStringLiteral("heller"),
                            QRect(10, 116, 80, 25));
    Heller->setObjectName(QStringLiteral("Heller"));
    Heller->OnClick = [this](QObject *) {
        // Lightens the current colour by the factor 0.05; a negative value is first taken as 0.
        SetFarbe(int(LightenColor(TColor(qMax(0, m_farbe)), 0.05f)));
    };
    Dunkler = formbau::knopf(einstellung,
                             QString(),
                             QStringLiteral("dunkler"),
                             QRect(96, 116, 80, 25));
    Dunkler->setObjectName(QStringLiteral("Dunkler"));
    Dunkler->OnClick = [this](QObject *) {
        // The same as above, with DarkenColor.
        SetFarbe(int(DarkenColor(TColor(qMax(0, m_farbe)), 0.05f)));
    };

    TMyGroupBox *aktuell = formbau::gruppe(this,
                                           QString(),
                                           QStringLiteral("aktuelle Farbe"),
                                           QRect(8, 258, 260, 110));
    // Black and white halves lie side by side at 10..130 and 130..250. FarbPanel at 40..220
    // overlaps both, so the colour shows against each.
    auto *schwarz = new PlainPanel(aktuell);
    schwarz->setObjectName(QStringLiteral("Schwarz"));
    schwarz->setGeometry(10, 22, 120, 80);
    auto *weiss = new PlainPanel(aktuell);
    weiss->setObjectName(QStringLiteral("Weiss"));
    weiss->setGeometry(130, 22, 120, 80);
    FarbPanel = new PlainPanel(aktuell);
    FarbPanel->setObjectName(QStringLiteral("FarbPanel"));
    FarbPanel->setGeometry(40, 37, 180, 50);

    TMyGroupBox *darstellung = formbau::gruppe(this,
                                               QString(),
                                               QStringLiteral("Darstellung"),
                                               QRect(276, 8, 190, 360));
    const QStringList captions = {QStringLiteral("Dezimal"),
                                  QStringLiteral("Hex"),
                                  QStringLiteral("HTML"),
                                  QStringLiteral("Text"),
                                  QStringLiteral("Farbton"),
                                  QStringLiteral("Helligkeit"),
                                  QStringLiteral("Sättigung")};
    // Pointers to the members, so the loop fills Dezimal to Saettigung in this order, 34 pixels
    // apart.
    TEdit2 **felder[7] = {&Dezimal, &Hex, &Html, &Text, &Farbton, &Helligkeit, &Saettigung};
    for (int i = 0; i < 7; ++i) {
        TEdit2 *f = formbau::textFeld(darstellung,
                                      captions.at(i),
                                      captions.at(i),
                                      {90, 26 + i * 34, 76, 0});
        f->SetReadOnly(true);
        *felder[i] = f;
    }
    Farbton->SetCapRechts(QStringLiteral("°"));
    Helligkeit->SetCapRechts(QStringLiteral("%"));
    Saettigung->SetCapRechts(QStringLiteral("%"));

    TMyGroupBox *verlauf = formbau::gruppe(this,
                                           QString(),
                                           QStringLiteral("Farbverlauf"),
                                           QRect(474, 8, 310, 360));
    Verlauf = new PlainImage(verlauf);
    Verlauf->setObjectName(QStringLiteral("Verlauf"));
    Verlauf->setGeometry(5, 20, kVerlauf, kVerlauf);
    Verlauf->setCursor(Qt::CrossCursor);
    Verlauf->installEventFilter(this);
    const QStringList arten = {QStringLiteral("Rot"),
                               QStringLiteral("Grün"),
                               QStringLiteral("Blau"),
                               QStringLiteral("Weiß"),
                               QStringLiteral("Schwarz"),
                               QStringLiteral("Grau"),
                               QStringLiteral("SW")};
    // The kind buttons share the image's width, each as wide as its caption needs.
    const QFontMetrics fm(verlauf->font());
    QList<int> breiten;
    // The space left after the six 1-pixel gaps and each caption's width plus 12.
    int frei = kVerlauf - int(arten.size() - 1);
    for (const QString &art : arten) {
        breiten << fm.horizontalAdvance(art) + 12;
        frei -= breiten.last();
    }
    for (int i = 0, x = 5; i < arten.size(); ++i) {
        // The spare space is split evenly, and the first frei % 7 buttons get one pixel more. For
        // example, frei 40 gives +6 to five buttons and +5 to two, so the row ends exactly at x
        // 305.
        const int breite = breiten.at(i) + frei / int(arten.size())
                           + (i < frei % int(arten.size()) ? 1 : 0);
        Tmybtn *b = formbau::knopf(verlauf, QString(), arten.at(i), QRect(x, 326, breite, 25));
        x += breite + 1;
        b->setObjectName(QStringLiteral("Verlauf%1").arg(i + 1));
        // The kinds are numbered 1..7 in caption order.
        b->OnClick = [this, i](QObject *) { SetVerlaufArt(i + 1); };
        VerlaufKnoepfe.append(b);
    }

    auto *unten = new TPanelBtn(this);
    ZwischenablageBtn = formbau::knopf(unten,
                                       QString(),
                                       QStringLiteral("Farbe aus Zwischenablage wählen"),
                                       QRect(8, 6, 210, 25));
    ZwischenablageBtn->setObjectName(QStringLiteral("ZwischenablageBtn"));
    ZwischenablageBtn->SetImage(bi_paste);
    ZwischenablageBtn->OnClick = [this](QObject *) {
        // The clipboard helper reports a colour through the callback, which goes through SetFarbe
        // like any other pick.
        FarbeAusZwischenablage(this, [this](int c) { SetFarbe(c); });
    };
    UserBtn = formbau::knopf(unten, QString(), QString(), QRect(226, 6, 120, 25));
    UserBtn->setObjectName(QStringLiteral("UserBtn"));
    UserBtn->SetFlat(true);
    UserBtn->SetGroupIndex(1);
    UserBtn->setVisible(false);
    // The button's down state picks -1, otherwise 0xFFFFFF. The button stays hidden until
    // SetUserBtnText gives it a caption.
    UserBtn->OnClick = [this](QObject *) { SetFarbe(UserBtn->Down() ? -1 : 0xFFFFFF); };
    OkBtn = new TBtnOk(unten);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    // OK and Cancel sit 176 and 88 pixels left of the form's 792-pixel width.
    OkBtn->move(792 - 176, 6);
    AbbruchBtn = new TBtnCancel(unten);
    AbbruchBtn->setObjectName(QStringLiteral("AbbruchBtn"));
    AbbruchBtn->move(792 - 88, 6);
    resize(792, 418);
}

TForm_Farbdialog::~TForm_Farbdialog() = default;

void TForm_Farbdialog::SetUserBtnText(const QString &Value)
{
    m_userBtnText = Value;
    UserBtn->SetCaption(Value);
    // Whether a text is set also decides which values FarbeErlaubt accepts and whether setFarbe
    // sets the button's down state.
    UserBtn->setVisible(!Value.isEmpty());
}

void TForm_Farbdialog::SetFarbe(int Value)
{
    setFarbe(Value, Quelle::Andere);
}

void TForm_Farbdialog::setFarbe(int Value, Quelle Von)
{
    // A rejected value changes nothing, m_farbe included.
    if (!FarbeErlaubt(Value, !m_userBtnText.isEmpty())) {
        return;
    }
    m_farbe = Value;
    // A call that arrives while the views are being refreshed only stores the value; the refresh
    // already running is not restarted.
    if (m_aktualisiert) {
        return;
    }
    m_aktualisiert = true;
    quint8 r = 0;
    quint8 g = 0;
    quint8 b = 0;
    ColorToRGBParts(TColor(qMax(0, Value)), r, g, b);
    // The view the change came from is not written back, so a dragged slider or a field being
    // typed in stays as the user left it. Setting the other views may raise their change handlers,
    // which m_aktualisiert turns away.
    if (Von != Quelle::Schieber) {
        RotBar->setValue(r);
        GruenBar->setValue(g);
        BlauBar->setValue(b);
    }
    if (Von != Quelle::Felder) {
        Rot->SetText(QString::number(r));
        Gruen->SetText(QString::number(g));
        Blau->SetText(QString::number(b));
    }
    // Negative values show as black here and in the sliders and fields; only the text views get
    // the raw value.
    FarbPanel->SetColor(TColor(qMax(0, Value)));
    if (!m_userBtnText.isEmpty()) {
        UserBtn->SetDown(Value == -1);
    }
    const FarbTexte t = FarbeTexte(Value);
    Dezimal->SetText(t.Dezimal);
    Hex->SetText(t.Hex);
    Html->SetText(t.Html);
    Text->SetText(t.Text);
    Farbton->SetText(t.Farbton);
    Helligkeit->SetText(t.Helligkeit);
    Saettigung->SetText(t.Saettigung);
    m_aktualisiert = false;
}

void TForm_Farbdialog::schieberGeaendert()
{
    if (!m_aktualisiert) {
        // The channels are packed as red + green x 256 + blue x 65536, the layout ColorToRGBParts
        // takes apart. For example, 255, 128, 0 gives 33023.
        setFarbe(RotBar->value() + GruenBar->value() * 256 + BlauBar->value() * 65536,
                 Quelle::Schieber);
    }
}

void TForm_Farbdialog::feldGeaendert()
{
    // colour keeps m_farbe unless FarbeAusFeldern succeeds; on failure nothing changes.
    int colour = m_farbe;
    if (!m_aktualisiert && FarbeAusFeldern(Rot->Text(), Gruen->Text(), Blau->Text(), colour)) {
        setFarbe(colour, Quelle::Felder);
    }
}

void TForm_Farbdialog::SetVerlaufArt(int Value)
{
    m_verlaufArt = Value;
    const int w = Verlauf->width();
    // One VerlaufFarbe call is made per pixel, with the height taken from the width: 90000 calls
    // at the form's 300 pixels.
    QImage bild(w, w, QImage::Format_RGB888);
    for (int y = 0; y < w; ++y) {
        for (int x = 0; x < w; ++x) {
            bild.setPixelColor(x, y, toQColor(VerlaufFarbe(Value, x, y, w, w)));
        }
    }
    Verlauf->SetPicture(bild);
}

void TForm_Farbdialog::showEvent(QShowEvent *e)
{
    // Black and white get their colours here, when the form is shown, which is after the ApplyStil
    // call in Execute.
    if (auto *schwarz = findChild<PlainPanel *>(QStringLiteral("Schwarz"))) {
        schwarz->SetColor(clBlack);
    }
    if (auto *weiss = findChild<PlainPanel *>(QStringLiteral("Weiss"))) {
        weiss->SetColor(clWhite);
    }
    // The fixed size, the user button's text and the colour are applied again just before showing,
    // so every view matches the stored values.
    resize(792, 418);
    SetUserBtnText(m_userBtnText);
    SetFarbe(m_farbe);
    TMyForm::showEvent(e);
}

bool TForm_Farbdialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // A press on any basic colour panel picks its colour, converted with ColorToRGB.
        for (PlainPanel *p : std::as_const(Grundfarben)) {
            if (watched == p) {
                SetFarbe(int(ColorToRGB(p->Color())));
            }
        }
    }
    if (watched == Verlauf && event->type() == QEvent::MouseButtonPress) {
        const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
        const QImage &bild = Verlauf->Picture();
        // A press outside the picture's bounds picks nothing.
        if (bild.valid(p)) {
            SetFarbe(int(fromQColor(bild.pixelColor(p))));
        }
    }
    // The press is always passed on and never consumed.
    return TMyForm::eventFilter(watched, event);
}

TFarbDialog::TFarbDialog(QObject *Owner)
    : QObject(Owner)
{ }

TFarbDialog::~TFarbDialog() = default;

bool TFarbDialog::Execute()
{
    // A new form is made for each call; its colour and user text come from the public fields.
    TForm_Farbdialog form;
    ApplyStil(&form, nullptr, false, true);
    form.SetUserBtnText(UserBtnText);
    form.SetFarbe(Color);
    if (form.ShowModal() != mrOk) {
        return false;
    }
    // Color changes only when the form ends with mrOk.
    Color = form.Farbe();
    return true;
}

bool FarbeWaehlen(int &Colour, const QString &UserText)
{
    TFarbDialog dialog;
    // The start value comes from FarbeStart with the user text. Colour is written only on OK, and
    // the result tells whether it was.
    dialog.Color = FarbeStart(Colour, UserText);
    dialog.UserBtnText = UserText;
    if (!dialog.Execute()) {
        return false;
    }
    Colour = dialog.Color;
    return true;
}

} // namespace frigano
