#include "myform.h"

#include "fensterplatz.h"
#include "mycontrol.h"

#include "draw/screen.h"

#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QWindow>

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

} // namespace

// Keeps its form inside the available area of the form's screen: when the form is shown,
// and again when the window system reports another frame than the one taken into account
// (a window manager reports its frame only once the window is on screen).
class BildschirmPlatz : public QObject
{
public:
    explicit BildschirmPlatz(QWidget *Form)
        : QObject(Form)
        , m_form(Form)
    { }

    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Watched != m_form) {
            return false;
        }
        const QEvent::Type art = Event->type();
        if (art == QEvent::Show && !Event->spontaneous()) {
            platzieren();
        } else if ((art == QEvent::Move || art == QEvent::Resize) && m_form->isVisible()
                   && rahmen() != m_rahmen) {
            platzieren();
        }
        return false;
    }

    // After QDialog's own placing at a show: a form that its own code has not placed (Qt
    // clears WA_Moved after its placing) goes centred over the window that opens it; then
    // into the available area.
    void gezeigt()
    {
        if (!m_form->isWindow() || m_form->testAttribute(Qt::WA_Moved)
            || (m_form->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            return;
        }
        QWidget *oeffner = oeffnerFinden();
        if (!oeffner) {
            return;
        }
        setzen(UeberOeffner(m_form->size(), rahmen(), oeffner->frameGeometry()));
        platzieren();
    }

private:
    // The window that opens the form: its parent's window, else the running modal form, else
    // the active window, else the first visible main window (the activation of the window
    // under a closed dialog may still be on its way).
    QWidget *oeffnerFinden() const
    {
        if (m_form->parentWidget()) {
            return m_form->parentWidget()->window();
        }
        const auto taugt = [this](QWidget *w) {
            return w && w != m_form && w->isVisible() && !w->isMinimized();
        };
        for (QWidget *w : {QApplication::activeModalWidget(), QApplication::activeWindow()}) {
            if (taugt(w)) {
                return w;
            }
        }
        const QWidgetList fenster = QApplication::topLevelWidgets();
        for (QWidget *w : fenster) {
            if (taugt(w) && w->windowType() == Qt::Window) {
                return w;
            }
        }
        return nullptr;
    }
    QMargins rahmen() const
    {
        const QWindow *fenster = m_form->windowHandle();
        return fenster ? fenster->frameMargins() : QMargins();
    }
    // Sets the geometry as the window system would: WA_Moved stays as it was.
    void setzen(const QRect &Platz)
    {
        if (Platz == m_form->geometry()) {
            return;
        }
        const bool bewegt = m_form->testAttribute(Qt::WA_Moved);
        m_form->setGeometry(Platz);
        m_form->setAttribute(Qt::WA_Moved, bewegt);
    }
    void platzieren()
    {
        if (!m_form->isWindow()
            || (m_form->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            return;
        }
        const QScreen *bildschirm = m_form->screen();
        const QRect bereich = bildschirm ? bildschirm->availableGeometry() : GetWorkArea();
        m_rahmen = rahmen();
        setzen(FensterImBereich(m_form->geometry(), m_rahmen, bereich));
    }

    QWidget *m_form;
    QMargins m_rahmen;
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
