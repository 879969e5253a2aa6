#include "zufallsnutzer.h"

#include "support/uitest.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <cstdio>

#include <gtest/gtest.h>

namespace frigano::test {

namespace {

// Lines kept for the report.
constexpr int kZeilen = 200;
// Events in a row at one modal form before its close box is pressed: some forms cannot be
// left by chance, and the rest of the program is to get its share.
constexpr int kAmOffenenHoechstens = 150;
// Close attempts at one form, and steps of the closing altogether, before the run gives up.
constexpr int kSchliessversuche = 20;
constexpr int kAufraeumschritte = 10000;
// Posted calls inside one event without a new modal form before the user lets go.
constexpr int kLeerlauf = 500;
// Posted calls in a row during a wait that holds input back.
constexpr int kGehalteneSchritte = 100000;

struct Taste
{
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char16_t *text;
    const char *name;
};

// The keys as the X server types them (Ctrl+letter gives its control character).
const Taste kTasten[] = {
        {Qt::Key_Escape, Qt::NoModifier, u"\x1b", "Esc"},
        {Qt::Key_Return, Qt::NoModifier, u"\r", "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, u"\r", "Enter (Ziffernblock)"},
        {Qt::Key_Tab, Qt::NoModifier, u"\t", "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, u"", "Shift+Tab"},
        {Qt::Key_Delete, Qt::NoModifier, u"\x7f", "Entf"},
        {Qt::Key_F4, Qt::NoModifier, u"", "F4"},
        {Qt::Key_Up, Qt::NoModifier, u"", "Hoch"},
        {Qt::Key_Down, Qt::NoModifier, u"", "Runter"},
        {Qt::Key_Left, Qt::NoModifier, u"", "Links"},
        {Qt::Key_Right, Qt::NoModifier, u"", "Rechts"},
        {Qt::Key_PageUp, Qt::NoModifier, u"", "Bild hoch"},
        {Qt::Key_PageDown, Qt::NoModifier, u"", "Bild runter"},
        {Qt::Key_Home, Qt::NoModifier, u"", "Pos1"},
        {Qt::Key_End, Qt::NoModifier, u"", "Ende"},
        {Qt::Key_Space, Qt::NoModifier, u" ", "Leertaste"},
        {Qt::Key_Backspace, Qt::NoModifier, u"\b", "Rücktaste"},
        {Qt::Key_C, Qt::ControlModifier, u"\x03", "Strg+C"},
        {Qt::Key_V, Qt::ControlModifier, u"\x16", "Strg+V"},
        {Qt::Key_X, Qt::ControlModifier, u"\x18", "Strg+X"},
        {Qt::Key_A, Qt::ControlModifier, u"\x01", "Strg+A"},
        {Qt::Key_F, Qt::ControlModifier, u"\x06", "Strg+F"},
        {Qt::Key_F2, Qt::NoModifier, u"", "F2"},
        {Qt::Key_F3, Qt::NoModifier, u"", "F3"},
        {Qt::Key_F5, Qt::NoModifier, u"", "F5"},
        {Qt::Key_Insert, Qt::NoModifier, u"", "Einfg"},
        {Qt::Key_Insert, Qt::ShiftModifier, u"", "Shift+Einfg"},
        {Qt::Key_Plus, Qt::NoModifier, u"+", "+"},
        {Qt::Key_Minus, Qt::NoModifier, u"-", "-"},
};

// Numbers at and past the fields' ranges, the program's "°" commands, the "|" that its
// messages split at, a long text, umlauts and texts outside the code page.
const char16_t *const kTexte[] = {
        u"0",
        u"-1",
        u"1e308",
        u"99999999999",
        u"3,5",
        u"°KO 0 0 0 0 0 0",
        u"°A1000x2000|X",
        u"a|b",
        u"%a",
        u"äöüß",
        u"12.03.2024",
        u"-",
        u",",
        u"ÿÿ",
        u"\u05e9\u05dc\u05d5\u05dd",
        u"e\u0301\u0301",
        u"25",
};
constexpr int kLangerText = 300;

QString beschreibe(const QWidget *W)
{
    if (!W) {
        return QStringLiteral("-");
    }
    QString s = QString::fromLatin1(W->metaObject()->className());
    if (!W->objectName().isEmpty()) {
        s += u' ' + W->objectName();
    }
    return s;
}

QString fensterName(const QWidget *Fenster)
{
    return QStringLiteral("\"%1\" (%2)").arg(Fenster->windowTitle().left(40), beschreibe(Fenster));
}

// The key of a typed character as the X server reports it: letters and Latin-1 characters
// by their upper case, others without a key.
Qt::Key tasteVon(QChar C)
{
    const char16_t u = C.toUpper().unicode();
    return u >= 0x20 && u < 0xFF ? Qt::Key(u) : Qt::Key(0);
}

// A key as the window system sends it: the modifiers down, the key down and up, the
// modifiers up, each step delivered and its posted work done before the next. A step may
// close the window and the posted work free it (Alt closes a popup menu that frees itself
// once closed): the steps after it are not sent, as no window is left to take them.
void tasteSenden(QWindow *Fenster, Qt::Key Key, const QString &Text, Qt::KeyboardModifiers Mods)
{
    struct Schritt
    {
        QEvent::Type typ;
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
    };
    static const std::pair<Qt::KeyboardModifier, Qt::Key> kUmschalter[] = {
            {Qt::ShiftModifier, Qt::Key_Shift},
            {Qt::ControlModifier, Qt::Key_Control},
            {Qt::AltModifier, Qt::Key_Alt},
            {Qt::MetaModifier, Qt::Key_Meta},
    };
    QList<Schritt> schritte;
    Qt::KeyboardModifiers unten;
    for (const auto &[mod, key] : kUmschalter) {
        if (Mods & mod) {
            schritte.append({QEvent::KeyPress, key, unten, QString()});
            unten |= mod;
        }
    }
    schritte.append({QEvent::KeyPress, Key, Mods, Text});
    schritte.append({QEvent::KeyRelease, Key, Mods, Text});
    for (auto it = std::rbegin(kUmschalter); it != std::rend(kUmschalter); ++it) {
        if (Mods & it->first) {
            schritte.append({QEvent::KeyRelease, it->second, unten, QString()});
            unten &= ~it->first;
        }
    }
    const QPointer<QWindow> w(Fenster);
    for (const Schritt &s : std::as_const(schritte)) {
        if (!w) {
            return;
        }
        qt_handleKeyEvent(w, s.typ, s.key, s.mods, s.text);
        QApplication::processEvents();
    }
}

} // namespace

Zufallsnutzer::Zufallsnutzer(quint32 Saat, int Ereignisse)
    : m_rnd(Saat)
    , m_saat(Saat)
    , m_ereignisse(Ereignisse)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            m_fenster.append(w);
        }
    }
    qApp->installEventFilter(this);
}

Zufallsnutzer::~Zufallsnutzer()
{
    qApp->removeEventFilter(this);
}

void Zufallsnutzer::laufen()
{
    QEventLoop schleife;
    m_schleife = &schleife;
    planen();
    schleife.exec();
    m_schleife = nullptr;
}

void Zufallsnutzer::abbrechen(const QString &Grund)
{
    if (!m_abgebrochen) {
        notiere(QStringLiteral("# abgebrochen: ") + Grund);
    }
    m_abgebrochen = true;
}

int Zufallsnutzer::zahl(int Bis)
{
    return Bis <= 1 ? 0 : std::uniform_int_distribution<int>(0, Bis - 1)(m_rnd);
}

void Zufallsnutzer::notiere(const QString &Zeile)
{
    static const bool alle = qEnvironmentVariableIsSet("FRIGANO_ZUFALL_ALLE");
    if (alle) {
        std::fprintf(stderr, "%u %s\n", m_saat, Zeile.toUtf8().constData());
    }
    std::lock_guard<std::mutex> sperre(m_zeilenSperre);
    m_zeilen.append(Zeile);
    if (m_zeilen.size() > kZeilen) {
        m_zeilen.removeFirst();
    }
}

QStringList Zufallsnutzer::letzte(int Anzahl) const
{
    std::lock_guard<std::mutex> sperre(m_zeilenSperre);
    return m_zeilen.mid(std::max<qsizetype>(0, m_zeilen.size() - Anzahl));
}

bool Zufallsnutzer::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::Show && Watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(Watched);
        if (w->isWindow() && w->windowType() != Qt::ToolTip) {
            m_fenster.removeAll(w);
            m_fenster.removeAll(nullptr);
            m_fenster.append(w);
        }
    }
    return false;
}

void Zufallsnutzer::planen()
{
    QTimer::singleShot(0, this, [this] { schritt(); });
}

void Zufallsnutzer::schritt()
{
    // A popup that stays open under a modal form its command opened counts no more.
    QWidget *offen = QApplication::activePopupWidget();
    QWidget *modal = QApplication::activeModalWidget();
    if (!offen
        || (modal && m_offenBeimSenden.contains(offen) && !m_offenBeimSenden.contains(modal))) {
        offen = modal;
    }
    const bool fertig = m_abgebrochen || m_gesendet >= m_ereignisse;
    if (fertig && !offen && m_tiefe == 0) {
        if (m_schleife) {
            m_schleife->quit();
        }
        return;
    }
    // The next call is due in whatever event loop runs next, a modal form's included: it is
    // planned before anything here may open one.
    planen();
    if (fertig && offen) {
        schliessen(offen);
        return;
    }
    if (m_tiefe > 0 && (fertig || !offen || offen == m_offenBeimSenden.last())) {
        // An event loop inside the event under way without a new modal form: Qt's processing
        // after a mouse event, a wait, a drag. The event is not done yet.
        if (++m_leerlauf % kLeerlauf == 0) {
            loesen();
        }
        return;
    }
    m_leerlauf = 0;
    if (Gehalten > 0) {
        // The program waits and holds the user's input back.
        if (++m_gehalteneSchritte == kGehalteneSchritte) {
            ADD_FAILURE() << "Saat " << m_saat << ": das Programm wartet ohne Ende";
            abbrechen(QStringLiteral("Warten ohne Ende"));
        }
        return;
    }
    m_gehalteneSchritte = 0;
    if (!offen && m_tiefe == 0 && VorEreignis) {
        VorEreignis();
    }
    QWidget *fenster = ziel(offen);
    ++m_gesendet;
    ++m_puls;
    if (!fenster) {
        notiere(QStringLiteral("%1 kein Fenster").arg(m_gesendet));
        return;
    }
    ++m_tiefe;
    m_offenBeimSenden.append(offen);
    senden(fenster);
    m_offenBeimSenden.removeLast();
    --m_tiefe;
}

void Zufallsnutzer::schliessen(QWidget *Offen)
{
    if (++m_aufraeumschritte == kAufraeumschritte) {
        ADD_FAILURE() << "Saat " << m_saat << ": die offenen Formulare schließen nicht";
    }
    if (m_aufraeumschritte >= kAufraeumschritte) {
        Offen->hide();
        return;
    }
    if (Offen == m_letztesOffen) {
        ++m_schliessversuche;
    } else {
        m_letztesOffen = Offen;
        m_schliessversuche = 0;
    }
    if (m_schliessversuche == kSchliessversuche) {
        ADD_FAILURE() << "Saat " << m_saat << ": " << fensterName(Offen).toStdString()
                      << " schließt nicht";
        Offen->hide();
        return;
    }
    ++m_puls;
    notiere(QStringLiteral("# schließt ") + fensterName(Offen));
    closeModal(Offen);
}

void Zufallsnutzer::loesen()
{
    // A loop that waits for the user (a drag on X) ends with the button going up or Esc.
    notiere(QStringLiteral("# Maustaste los, Esc"));
    QPointer<QWindow> w = QGuiApplication::focusWindow();
    for (qsizetype i = m_fenster.size() - 1; !w && i >= 0; --i) {
        if (m_fenster.at(i) && m_fenster.at(i)->isVisible()) {
            w = m_fenster.at(i)->windowHandle();
        }
    }
    if (w) {
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    }
    if (w) {
        QTest::keyClick(w, Qt::Key_Escape);
    }
}

QWidget *Zufallsnutzer::ziel(QWidget *Offen)
{
    if (Offen) {
        if (Offen == m_letztesOffen) {
            ++m_amOffenen;
        } else {
            m_letztesOffen = Offen;
            m_amOffenen = 0;
        }
        return Offen;
    }
    m_letztesOffen = nullptr;
    QList<QWidget *> sichtbar;
    for (const QPointer<QWidget> &w : std::as_const(m_fenster)) {
        if (w && w->isVisible() && w->windowHandle() && w->width() >= 20 && w->height() >= 20) {
            sichtbar.append(w);
        }
    }
    if (sichtbar.isEmpty()) {
        return nullptr;
    }
    // Mostly the newest window, as dialogs are.
    return zahl(10) < 7 ? sichtbar.last() : sichtbar.at(zahl(int(sichtbar.size())));
}

QPoint Zufallsnutzer::punkt(const QWidget *Fenster)
{
    const int x = zahl(Fenster->width());
    return {x, zahl(Fenster->height())};
}

QString Zufallsnutzer::text()
{
    if (zahl(10) < 6) {
        const int i = zahl(int(std::size(kTexte)) + 1);
        return i == int(std::size(kTexte)) ? QString(kLangerText, u'x')
                                           : QString::fromUtf16(kTexte[i]);
    }
    static const QString zeichen = QStringLiteral("abcxyz0123456789,.-°|");
    QString s;
    const int n = 1 + zahl(11);
    for (int i = 0; i < n; ++i) {
        s += zeichen.at(zahl(int(zeichen.size())));
    }
    return s;
}

void Zufallsnutzer::senden(QWidget *Fenster)
{
    const QString nr = QString::number(m_gesendet) + u' ';
    const QString wo = QStringLiteral(" in ") + fensterName(Fenster);
    if (Fenster == m_letztesOffen && m_amOffenen > kAmOffenenHoechstens) {
        m_amOffenen = 0;
        notiere(nr + QStringLiteral("Schließfeld") + wo);
        Fenster->close();
        QApplication::processEvents();
        return;
    }
    if (QApplication::activeWindow() != Fenster) {
        Fenster->activateWindow();
        QApplication::setActiveWindow(Fenster);
    }
    QPointer<QWindow> w = Fenster->windowHandle();
    const QPoint p = punkt(Fenster);
    const auto an = [Fenster](QPoint q) {
        QString unter = beschreibe(Fenster->childAt(q));
        if (const auto *menu = qobject_cast<const QMenu *>(Fenster)) {
            if (const QAction *punkt = menu->actionAt(q)) {
                unter = u'"' + punkt->text() + u'"';
            }
        }
        return QStringLiteral("%1,%2 an ").arg(q.x()).arg(q.y()) + unter;
    };
    const int art = zahl(100);
    if (art < 35) {
        notiere(nr + QStringLiteral("Klick ") + an(p) + wo);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p);
    } else if (art < 45) {
        notiere(nr + QStringLiteral("Doppelklick ") + an(p) + wo);
        QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, p);
    } else if (art < 50) {
        notiere(nr + QStringLiteral("Rechtsklick ") + an(p) + wo);
        QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, p);
    } else if (art < 57) {
        const QPoint q = punkt(Fenster);
        notiere(nr + QStringLiteral("Ziehen ") + an(p) + QStringLiteral(" nach ") + an(q) + wo);
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
        for (const QPoint m : {(p + q) / 2, q}) {
            if (w) {
                QTest::mouseMove(w, m);
            }
        }
        // The button goes up where it is, in whatever window is left.
        QWindow *los = w ? w.data() : QGuiApplication::focusWindow();
        if (los) {
            QTest::mouseRelease(los, Qt::LeftButton, Qt::NoModifier, w ? q : QPoint(1, 1));
        }
    } else if (art < 62) {
        const int schritte = 1 + zahl(5);
        const int richtung = zahl(2) == 0 ? 120 : -120;
        notiere(nr + QStringLiteral("Rad %1 x %2 ").arg(schritte).arg(richtung) + an(p) + wo);
        QWidget *unter = Fenster->childAt(p);
        QPointer<QWidget> empfaenger = unter ? unter : Fenster;
        const QPoint global = Fenster->mapToGlobal(p);
        for (int i = 0; i < schritte && empfaenger; ++i) {
            QWheelEvent rad(empfaenger->mapFromGlobal(QPointF(global)),
                            QPointF(global),
                            QPoint(),
                            QPoint(0, richtung),
                            Qt::NoButton,
                            Qt::NoModifier,
                            Qt::NoScrollPhase,
                            false);
            QApplication::sendEvent(empfaenger, &rad);
        }
    } else if (art < 82) {
        const Taste &t = kTasten[zahl(int(std::size(kTasten)))];
        notiere(nr + QStringLiteral("Taste ") + QString::fromUtf8(t.name) + wo);
        tasteSenden(w, t.key, QString::fromUtf16(t.text), t.mods);
    } else if (art < 87) {
        static const QString buchstaben = QStringLiteral("abcdefghijklmnoprstuvwz");
        const QChar b = buchstaben.at(zahl(int(buchstaben.size())));
        notiere(nr + QStringLiteral("Taste Alt+") + b + wo);
        tasteSenden(w, tasteVon(b), QString(b), Qt::AltModifier);
    } else {
        const QString t = text();
        notiere(nr + QStringLiteral("Text \"") + t.left(40) + QStringLiteral("\" nach Klick ")
                + an(p) + wo);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p);
        for (const QChar c : t) {
            if (!w) {
                break;
            }
            tasteSenden(w, tasteVon(c), QString(c), Qt::NoModifier);
        }
    }
    QApplication::processEvents();
}

} // namespace frigano::test
