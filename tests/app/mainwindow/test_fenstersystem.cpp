// The program's windows on a real window system: Xvfb with the openbox window manager, which
// this program starts itself (support/xsitzung.h). What the window manager decides, the
// stacking and the frames, is read back from the X server.

#include "friganofenster.h"

#include "app/dialogs/raumdialoge.h"
#include "app/views/raumskizzeform.h"

#include "controls/buttons/btnok.h"
#include "controls/dialogs/dialoguiservices.h"
#include "controls/choice/mycheckbox.h"
#include "controls/core/application.h"
#include "support/eigeneordner.h"
#include "support/warten.h"
#include "support/xsitzung.h"

#include "base/binarydata.h"
#include "base/codec1252.h"
#include "base/uiservices.h"

#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// The X platform's D-Bus library keeps a buffer until the end; that is not ours.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

namespace frigano {
namespace {

// The X server's own view: the frames of the top-level windows, lowest first.
class XStapel
{
public:
    XStapel()
        : m_x(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_x)) {
            return;
        }
        m_wurzel = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
        // The window manager's own window that names it, mapped off the screen.
        const QByteArray name("_NET_SUPPORTING_WM_CHECK");
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(m_x,
                                                              xcb_intern_atom(m_x,
                                                                              1,
                                                                              uint16_t(name.size()),
                                                                              name.constData()),
                                                              nullptr);
        if (atom) {
            xcb_get_property_reply_t *wert = xcb_get_property_reply(
                    m_x,
                    xcb_get_property(m_x, 0, m_wurzel, atom->atom, XCB_ATOM_WINDOW, 0, 1),
                    nullptr);
            if (wert && xcb_get_property_value_length(wert) == sizeof(xcb_window_t)) {
                m_verwalter = *static_cast<const xcb_window_t *>(xcb_get_property_value(wert));
            }
            free(wert);
        }
        free(atom);
    }
    ~XStapel() { xcb_disconnect(m_x); }
    XStapel(const XStapel &) = delete;
    XStapel &operator=(const XStapel &) = delete;

    // The frame of a window: its ancestor that is a child of the root window.
    xcb_window_t rahmen(const QWidget *Fenster) const
    {
        xcb_window_t w = xcb_window_t(Fenster->winId());
        for (;;) {
            xcb_query_tree_reply_t *baum = xcb_query_tree_reply(m_x,
                                                                xcb_query_tree(m_x, w),
                                                                nullptr);
            if (!baum) {
                return XCB_WINDOW_NONE;
            }
            const xcb_window_t oben = baum->parent;
            free(baum);
            if (oben == m_wurzel || oben == XCB_WINDOW_NONE) {
                return w;
            }
            w = oben;
        }
    }
    // The mapped children of the root window but the window manager's own, lowest first.
    QList<xcb_window_t> sichtbare() const
    {
        QList<xcb_window_t> liste;
        xcb_query_tree_reply_t *baum = xcb_query_tree_reply(m_x,
                                                            xcb_query_tree(m_x, m_wurzel),
                                                            nullptr);
        if (!baum) {
            return liste;
        }
        const xcb_window_t *kinder = xcb_query_tree_children(baum);
        for (int i = 0; i < xcb_query_tree_children_length(baum); ++i) {
            xcb_get_window_attributes_reply_t *a
                    = xcb_get_window_attributes_reply(m_x,
                                                      xcb_get_window_attributes(m_x, kinder[i]),
                                                      nullptr);
            if (a && a->map_state == XCB_MAP_STATE_VIEWABLE && kinder[i] != m_verwalter) {
                liste.append(kinder[i]);
            }
            free(a);
        }
        free(baum);
        return liste;
    }
    // The place of the window's frame in the stacking, 0 the lowest; -1 when not shown.
    qsizetype platz(const QWidget *Fenster) const { return sichtbare().indexOf(rahmen(Fenster)); }
    bool oben(const QWidget *Fenster) const
    {
        const QList<xcb_window_t> liste = sichtbare();
        return !liste.isEmpty() && liste.last() == rahmen(Fenster);
    }

private:
    xcb_connection_t *m_x;
    xcb_window_t m_wurzel = XCB_WINDOW_NONE;
    xcb_window_t m_verwalter = XCB_WINDOW_NONE;
};

class FenstersystemTest : public test::FriganoFenster
{
protected:
    void SetUp() override
    {
        if (!test::xSitzung() || !test::xSitzung()->Laeuft()) {
            GTEST_SKIP() << (test::xSitzung() ? test::xSitzung()->Grund().toStdString()
                                              : std::string("keine X-Sitzung"));
        }
        test::FriganoFenster::SetUp();
        starten();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster(), test::kWarteMs));
        // The program's own message and input dialogs instead of the scripted answers.
        setUiServices(&dialogUiServices());
    }
    void TearDown() override
    {
        if (test::xSitzung() && test::xSitzung()->Laeuft()) {
            setUiServices(&ui);
            test::FriganoFenster::TearDown();
        }
    }

    // Waits until the window manager has framed Fenster and it shows.
    static void gezeigt(QWidget *Fenster)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Fenster, test::kWarteMs));
        ASSERT_TRUE(QTest::qWaitFor(
                [Fenster] { return !Fenster->windowHandle()->frameMargins().isNull(); },
                test::kWarteMs));
        QApplication::processEvents();
    }
    // Fenster's frame is the top of the X server's stacking, above Unter's.
    void zuoberst(QWidget *Fenster, const QWidget *Unter) const
    {
        gezeigt(Fenster);
        // The window manager restacks after the frame appears: its stacking is polled.
        EXPECT_TRUE(QTest::qWaitFor([Fenster] { return XStapel().oben(Fenster); }, test::kWarteMs))
                << Fenster->windowTitle().toStdString();
        const XStapel stapel;
        EXPECT_GT(stapel.platz(Fenster), stapel.platz(Unter));
    }
};

TEST_F(FenstersystemTest, MessagesOfTheCopyDialogOpenOnTopOfIt)
{
    TKuehl_Kopierform &kopie = lauf->Formen().Kopierform();
    klickeZeile(QStringLiteral("05 Schlafzimmer"));
    steuerung().DatenKopieren();
    gezeigt(&kopie);
    ASSERT_TRUE(QTest::qWaitFor([&kopie] { return XStapel().oben(&kopie); }, test::kWarteMs));

    // Asked by the copy dialog while the main window is the active one: the target itself.
    fenster().activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &fenster(); },
                                test::kWarteMs));
    int gesehen = 0;
    answerNextModal({test::inspect([&](QWidget *modal) {
                         zuoberst(modal, &kopie);
                         ++gesehen;
                     }),
                     test::pressKey(Qt::Key_Return)});
    klickeZeile(QStringLiteral("05 Schlafzimmer"));
    QApplication::processEvents();

    klickeZeile(QStringLiteral("Zeichensaal"));
    QTest::mouseClick(kopie.Teile().wandchk, Qt::LeftButton);
    ASSERT_TRUE(kopie.Teile().bi_ok->Enabled());
    // Its OK, the dialog active as after the user's click.
    kopie.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&kopie] { return QApplication::activeWindow() == &kopie; },
                                test::kWarteMs));
    answerNextModal({test::inspect([&](QWidget *modal) {
                         EXPECT_EQ(modal->windowHandle()->transientParent(), kopie.windowHandle());
                         EXPECT_EQ(modal->windowTitle(), QStringLiteral("Information"));
                         zuoberst(modal, &kopie);
                         test::saveShot(modal, QStringLiteral("x_kopiert"));
                         ++gesehen;
                     }),
                     test::pressKey(Qt::Key_Return)});
    QTest::mouseClick(kopie.Teile().bi_ok, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(gesehen, 2);
    EXPECT_FALSE(kopie.isVisible());
}

// A dialog that is open and on top takes Esc, as the user reaches it. The copy dialog stays
// open after its OK is refused ("Nicht kopiert. ..."): once the message is answered, Esc closes
// the dialog, not something under it. The room sketch opened from its button takes Esc at once.
TEST_F(FenstersystemTest, TheDialogOnTopTakesEscape)
{
    // The example with the hobby room's norm inside temperature at -1, which its check refuses.
    QStringList z = TBinaryData(QStringLiteral("beispieldatei")).Lines();
    const qsizetype raum = z.indexOf(QStringLiteral("[3]"));
    ASSERT_GE(raum, 0);
    const qsizetype t = z.indexOf(QStringLiteral("tNormI=20"), raum);
    ASSERT_GE(t, 0);
    z[t] = QStringLiteral("tNormI=-1");
    QFile datei(pfad(QStringLiteral("alt.frg")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(toAnsi(z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    datei.close();
    ASSERT_TRUE(steuerung().ProjektLadenAus(pfad(QStringLiteral("alt.frg"))));

    TKuehl_Kopierform &kopie = lauf->Formen().Kopierform();
    klickeZeile(QStringLiteral("05 Schlafzimmer"));
    steuerung().DatenKopieren();
    gezeigt(&kopie);
    klickeZeile(QStringLiteral("01 Hobbyraum"));
    QTest::mouseClick(kopie.Teile().sonstchk, Qt::LeftButton);
    ASSERT_TRUE(kopie.Teile().bi_ok->Enabled());
    // Its OK, the dialog active as after the user's click.
    kopie.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&kopie] { return QApplication::activeWindow() == &kopie; },
                                test::kWarteMs));
    QString meldung;
    answerNextModal({test::inspect([&](QWidget *modal) {
                         gezeigt(modal);
                         for (const QLabel *l : modal->findChildren<QLabel *>()) {
                             meldung += l->text();
                         }
                     }),
                     test::pressKey(Qt::Key_Return)});
    QTest::mouseClick(kopie.Teile().bi_ok, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(meldung.contains(QStringLiteral("Nicht kopiert."))) << meldung.toStdString();
    ASSERT_TRUE(kopie.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&kopie] { return QApplication::activeWindow() == &kopie; },
                                test::kWarteMs))
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                             : QStringLiteral("-"))
                       .toStdString();
    ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(kopie.isVisible());

    // The sketch from its button over the active main window.
    Tkuehl_raumSkizzeform &skizze = lauf->Formen().Skizzenform();
    fenster().activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &fenster(); },
                                test::kWarteMs));
    QTest::mouseClick(fenster().Teile().skizzebtn, Qt::LeftButton);
    gezeigt(&skizze);
    EXPECT_TRUE(QTest::qWaitFor([&skizze] { return QApplication::activeWindow() == &skizze; },
                                test::kWarteMs));
    ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(skizze.isVisible());
}

// Frame and all inside the screen's available area, centred over the main window's frame,
// once the window manager has settled both (on a busy machine its reports come late).
void mittigImBildschirm(QWidget *Dialog, const QWidget *Fenster)
{
    const auto mittig = [Dialog, Fenster] {
        const QPoint d = Dialog->frameGeometry().center() - Fenster->frameGeometry().center();
        return std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1;
    };
    EXPECT_TRUE(QTest::qWaitFor(mittig, test::kWarteMs))
            << Dialog->windowTitle().toStdString() << " at " << Dialog->frameGeometry().x() << ", "
            << Dialog->frameGeometry().y();
    EXPECT_TRUE(Dialog->screen()->availableGeometry().contains(Dialog->frameGeometry()))
            << Dialog->windowTitle().toStdString();
}

TEST_F(FenstersystemTest, DialogsOpenCentredOverTheMainWindowAtTheLeftEdge)
{
    // At the screen's left edge, wide enough for the widest dialog.
    fenster().setGeometry(1, 150, 1000, 700);
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return fenster().frameGeometry().left() == 0
                       && fenster().frameGeometry().top() > 100;
            },
            test::kWarteMs));
    klickeZeile(QStringLiteral("Zeichensaal"));
    jedenZweimal(dialogeUeberDemFenster(true), [this](QWidget *modal) {
        gezeigt(modal);
        mittigImBildschirm(modal, &fenster());
    });
}

// The main window's own place survives a round through the maximised state: placing it
// again at a frame change takes the place it had, not the maximised one.
TEST_F(FenstersystemTest, TheMainWindowComesBackFromMaximisedToItsPlace)
{
    fenster().setGeometry(200, 150, 900, 600);
    ASSERT_TRUE(
            QTest::qWaitFor([this] { return fenster().geometry().topLeft() == QPoint(200, 150); },
                            test::kWarteMs));
    const QRect platz = fenster().geometry();
    fenster().showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster().geometry().width() > 1000; },
                                test::kWarteMs));
    fenster().showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenster().geometry() == platz; }, test::kWarteMs))
            << fenster().geometry().x() << ", " << fenster().geometry().y();
}

} // namespace
} // namespace frigano

// The X session first and last: the application object goes before it.
int main(int argc, char **argv)
{
    frigano::test::EigeneBenutzerordner();
    qunsetenv("QT_QPA_PLATFORMTHEME");
    frigano::test::XSitzung sitzung;
    qputenv("QT_QPA_PLATFORM", sitzung.Laeuft() ? "xcb" : "offscreen");
    int ergebnis = 0;
    {
        frigano::Application app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        ergebnis = RUN_ALL_TESTS();
    }
    return ergebnis;
}
