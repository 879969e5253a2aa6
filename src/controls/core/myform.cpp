#include "myform.h"

#include "fensterplatz.h"
#include "mycontrol.h"

#include "draw/screen.h"

#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QApplication>
#include <QPointer>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QWindow>

#include <algorithm>

namespace frigano {

namespace {

template<typename F>
bool offer(QWidget *form, F take)
{
    const QList<TMyControl *> controls = form->findChildren<TMyControl *>();
    for (TMyControl *c : controls) {
        if (c->window() == form && c->isVisibleTo(form) && c->isEnabledTo(form) && take(c)) {
            return true;
        }
    }
    return false;
}

// The program's window that was active last, for a form that shows while no window is active
// (the activation of the window under a closed dialog may still be on its way).
QPointer<QWidget> &zuletztAktiv()
{
    static QPointer<QWidget> fenster;
    return fenster;
}

bool taugtAlsOeffner(const QWidget *Fenster, const QWidget *Form)
{
    return Fenster && Fenster != Form && Fenster->isVisible() && !Fenster->isMinimized();
}

} // namespace

QWidget *OeffnerVon(const QWidget *Form)
{
    if (Form->parentWidget() && taugtAlsOeffner(Form->parentWidget()->window(), Form)) {
        return Form->parentWidget()->window();
    }
    for (QWidget *w :
         {QApplication::activeModalWidget(), QApplication::activeWindow(), zuletztAktiv().data()}) {
        if (taugtAlsOeffner(w, Form)) {
            return w;
        }
    }
    const QWidgetList fenster = QApplication::topLevelWidgets();
    for (QWidget *w : fenster) {
        if (taugtAlsOeffner(w, Form) && w->windowType() == Qt::Window) {
            return w;
        }
    }
    return nullptr;
}

// Places its form when it shows: over the window that opens it and above it in the window
// system's stacking, inside the available area of the form's screen. A window manager tells
// the frame only once the window is on screen, and while it frames the window it may report
// a passing position (the frame's corner): whenever the frame changes, the form is placed
// again from where it was meant to go, taking the frame into account.
class BildschirmPlatz : public QObject
{
public:
    explicit BildschirmPlatz(QWidget *Form)
        : QObject(Form)
        , m_form(Form)
    { }

    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        const QEvent::Type art = Event->type();
        if (Watched == m_form->windowHandle() && Watched != m_form) {
            if (art == QEvent::Expose) {
                rahmenPruefen();
            }
            return false;
        }
        if (Watched != m_form) {
            return false;
        }
        if (art == QEvent::Show && !Event->spontaneous()) {
            m_mitte = false;
            m_zurueck = false;
            m_rahmen = rahmen();
            platzieren(m_form->geometry());
            m_ziel = maximiert() ? m_form->normalGeometry() : m_form->geometry();
        } else if (art == QEvent::Move || art == QEvent::Resize) {
            if (!rahmenPruefen() && !m_imSetzen && !maximiert()
                && (!Event->spontaneous() || !m_rahmen.isNull())) {
                // Placed by the program, or moved by the user once the frame is known.
                m_ziel = m_form->geometry();
                m_mitte = false;
            }
        } else if (art == QEvent::WindowActivate && m_form->isWindow()) {
            zuletztAktiv() = m_form;
        } else if (art == QEvent::WindowStateChange) {
            const auto *wechsel = static_cast<const QWindowStateChangeEvent *>(Event);
            if (!maximiert()
                && (wechsel->oldState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
                m_zurueck = true;
            }
        }
        return false;
    }

    // Before a dialog shows: the window that opens it, found once for this show. The form is
    // made transient for it, so that the window system keeps it above that window, and it
    // stays on top when that window does or, for a modal form, when any shown window of the
    // program does: a form that stays on top could cover it otherwise.
    void vorDemZeigen()
    {
        m_oeffner = OeffnerVon(m_form);
        const bool eigenesOben = m_form->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
                                 && !m_obenGeliehen;
        if (!eigenesOben) {
            const bool oben = obenNoetig();
            if (oben != m_obenGeliehen) {
                m_form->setWindowFlag(Qt::WindowStaysOnTopHint, oben);
                m_obenGeliehen = oben;
            }
        }
        if (!m_form->parentWidget()) {
            m_form->createWinId();
            QWindow *oeffner = m_oeffner ? m_oeffner->windowHandle() : nullptr;
            if (QWindow *fenster = m_form->windowHandle(); fenster && fenster != oeffner) {
                fenster->setTransientParent(oeffner);
            }
        }
    }

    // After QDialog's own placing at a show: a form that its own code has not placed (Qt
    // clears WA_Moved after its placing) goes centred over the window that opens it; then
    // into the available area.
    void gezeigt()
    {
        if (QWindow *fenster = m_form->windowHandle(); fenster && fenster != m_fenster) {
            m_fenster = fenster;
            fenster->installEventFilter(this);
        }
        if (m_form->isWindow() && !m_form->testAttribute(Qt::WA_Moved) && !maximiert()) {
            if (!m_oeffner || !m_oeffner->isVisible()) {
                m_oeffner = OeffnerVon(m_form);
            }
            m_mitte = m_oeffner != nullptr;
            if (m_mitte) {
                platzieren(UeberOeffner(m_form->size(), rahmen(), m_oeffner->frameGeometry()));
            }
        }
        if (!maximiert()) {
            m_ziel = m_form->geometry();
        }
    }

private:
    bool maximiert() const
    {
        return m_form->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    }
    bool obenNoetig() const
    {
        if (m_oeffner && m_oeffner->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            return true;
        }
        if (!m_form->isModal()) {
            return false;
        }
        const QWidgetList fenster = QApplication::topLevelWidgets();
        return std::any_of(fenster.cbegin(), fenster.cend(), [this](const QWidget *w) {
            return w != m_form && w->isVisible()
                   && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        });
    }
    // The window manager's frame; none while it is not known. While the window manager frames
    // the window, Qt may report margins that are no frame (negative ones, from a passing
    // position): they count as none.
    QMargins rahmen() const
    {
        const QWindow *fenster = m_form->windowHandle();
        const QMargins m = fenster ? fenster->frameMargins() : QMargins();
        return m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0 ? QMargins() : m;
    }
    // A frame other than the one taken into account (the window manager frames the window
    // once it is on screen, and may change the frame while it settles it): the form is placed
    // again from where it was meant to go, over its opener or at its own place, not from where
    // the window system has it for the moment. True when it was.
    bool rahmenPruefen()
    {
        const QMargins neu = rahmen();
        if (!m_form->isVisible() || neu.isNull() || neu == m_rahmen) {
            return false;
        }
        m_rahmen = neu;
        if (m_zurueck && !maximiert()) {
            // Back from the maximised state the window manager has put the window where it
            // was; the place meant before may have been overwritten by the maximising's own
            // moves, which can arrive before the state change.
            m_zurueck = false;
            m_ziel = m_form->geometry();
            return true;
        }
        QRect platz(m_ziel.topLeft(), m_form->size());
        if (m_mitte && m_oeffner && m_oeffner->isVisible()) {
            platz = UeberOeffner(m_form->size(), neu, m_oeffner->frameGeometry());
        }
        platzieren(platz);
        if (!maximiert()) {
            m_ziel = m_form->geometry();
        }
        return true;
    }
    // Sets the geometry as the window system would: WA_Moved stays as it was.
    void setzen(const QRect &Platz)
    {
        if (Platz == m_form->geometry()) {
            return;
        }
        const bool bewegt = m_form->testAttribute(Qt::WA_Moved);
        m_imSetzen = true;
        m_form->setGeometry(Platz);
        m_imSetzen = false;
        m_form->setAttribute(Qt::WA_Moved, bewegt);
    }
    // Client geometry Platz, frame and all, into the available area of the form's screen.
    void platzieren(const QRect &Platz)
    {
        if (!m_form->isWindow() || maximiert()) {
            return;
        }
        const QScreen *bildschirm = m_form->screen();
        const QRect bereich = bildschirm ? bildschirm->availableGeometry() : GetWorkArea();
        setzen(FensterImBereich(Platz, rahmen(), bereich));
    }

    QWidget *m_form;
    // The window whose exposure tells that the window manager has framed the form.
    QPointer<QWindow> m_fenster;
    QPointer<QWidget> m_oeffner;
    // Where the form was meant to go at this show (client geometry), and whether it was
    // centred over its opener.
    QRect m_ziel;
    bool m_mitte = false;
    // The frame taken into account; none until the window manager has framed the form.
    QMargins m_rahmen;
    // The form stays on top for its opener's sake, not by its own flags.
    bool m_obenGeliehen = false;
    bool m_imSetzen = false;
    // Left the maximised state; the frame's change that follows is the window manager's.
    bool m_zurueck = false;
};

TMyForm::TMyForm(QWidget *Owner)
    : QDialog(Owner)
{
    SetColor(clBtnFace);
    m_platz = new BildschirmPlatz(this);
    installEventFilter(m_platz);
}

TMyForm::~TMyForm() = default;

int TMyForm::ShowModal()
{
    m_modalResult = mrNone;
    setResult(mrNone);
    m_modal = true;
    const int result = exec();
    m_modal = false;
    m_modalResult = result;
    return result;
}

void TMyForm::SetModalResult(int Value)
{
    m_modalResult = Value;
    if (Value != mrNone && m_modal && isVisible()) {
        done(Value);
    }
}

void TMyForm::SetColor(TColor Value)
{
    m_color = Value;
    SetBackgroundColor(this, Value);
}

void TMyForm::SetCaption(const QString &Value)
{
    setWindowTitle(TranslateText(Value));
}

void TMyForm::KeyDown(QObject *, quint16 &Key, TShiftState Shift)
{
    if (OnKeyDown) {
        OnKeyDown(this, Key, Shift);
    }
}

void TMyForm::KeyPress(QObject *, QChar &Key)
{
    if (OnKeyPress) {
        OnKeyPress(this, Key);
    }
}

bool TMyForm::DialogKeyPressed(const QKeyEvent *Event)
{
    const int key = Event->key();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
        || (Event->modifiers() & Qt::AltModifier)) {
        return false;
    }
    const quint16 vk = key == Qt::Key_Escape ? 27 : 13;
    const TShiftState shift = ShiftStateFromQt(Event->modifiers());
    return offer(this, [&](TMyControl *c) { return c->DialogKey(vk, shift); });
}

bool TMyForm::DialogChar(QChar Key)
{
    return offer(this, [&](TMyControl *c) { return c->DialogChar(Key); });
}

void TMyForm::done(int r)
{
    m_modalResult = r;
    QDialog::done(r);
}

void TMyForm::accept()
{
    done(mrOk);
}

void TMyForm::reject()
{
    done(mrCancel);
}

void TMyForm::Aufbauen() const
{
    // A builder that reaches an accessor finds nothing waiting; the form counts as built only
    // once the last builder is through.
    if (m_imBau || m_bauer.empty()) {
        return;
    }
    m_imBau = true;
    const auto ende = qScopeGuard([this] { m_imBau = false; });
    const QList<QWidget *> vorher = findChildren<QWidget *>();
    std::size_t fertig = 0;
    try {
        // By index and a copy each: a builder may hand over further builders.
        for (; fertig < m_bauer.size(); ++fertig) {
            const std::function<void()> bauen = m_bauer[fertig].bauen;
            bauen();
        }
    } catch (...) {
        // All builders run again at the next try: what they made goes, their records are
        // emptied.
        const QList<QWidget *> nachher = findChildren<QWidget *>();
        const QSet<QWidget *> alt(vorher.cbegin(), vorher.cend());
        QSet<QWidget *> neu(nachher.cbegin(), nachher.cend());
        neu.subtract(alt);
        QList<QWidget *> oberste;
        for (QWidget *w : nachher) {
            if (neu.contains(w) && !neu.contains(w->parentWidget())) {
                oberste.append(w);
            }
        }
        qDeleteAll(oberste);
        for (std::size_t i = 0; i <= fertig && i < m_bauer.size(); ++i) {
            if (m_bauer[i].leeren) {
                m_bauer[i].leeren();
            }
        }
        throw;
    }
    m_bauer.clear();
}

void TMyForm::SpaeterBauen(std::function<void()> Bau)
{
    m_bauer.push_back({std::move(Bau), {}});
}

void TMyForm::setVisible(bool visible)
{
    if (visible) {
        Aufbauen();
        // A main window belongs to no other window.
        if (isWindow() && windowType() != Qt::Window && !isVisible()) {
            m_platz->vorDemZeigen();
        }
    }
    QDialog::setVisible(visible);
}

void TMyForm::keyPressEvent(QKeyEvent *e)
{
    e->accept();
    if (DialogKeyPressed(e)) {
        return;
    }
    quint16 key = quint16(VirtualKeyFromQtKey(e->key(), e->modifiers()));
    if (key != 0 && key <= 0xFF) {
        KeyDown(this, key, ShiftStateFromQt(e->modifiers()));
    }
    const QString chars = KeyPressChars(e->key(), e->modifiers(), e->text());
    for (QChar c : chars) {
        KeyPress(this, c);
    }
}

void TMyForm::showEvent(QShowEvent *e)
{
    ApplyTabOrder(this);
    QDialog::showEvent(e);
    if (!e->spontaneous()) {
        m_platz->gezeigt();
    }
}

} // namespace frigano
