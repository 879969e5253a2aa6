/*
 * Checks the screen helpers: CenteredTopLeft's arithmetic from a table, CenterControl against the
 * work area or a parent window, the clipboard text round trip through a code page, and
 * myProcessMessages, which is expected to run the hide-hint handler before it delivers posted
 * events. The window and clipboard tests use the live application, screen and clipboard.
 */
#include "draw/screen.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QObject>
#include <QStringList>
#include <QWindow>

#include <gtest/gtest.h>

using namespace frigano;

TEST(Screen, CenteredTopLeftTable)
{
    // One row per placement; every expected point follows area.left + area.width / 2 − size.width
    // / 2 + 1, and likewise for y, e.g. 801 wide in 1920 gives 0 + 960 − 400 + 1 = 561, the same
    // as 800 wide, because the half width is truncated.
    const struct
    {
        QRect area;
        QSize size;
        QPoint expected;
        bool inside; // the window lies wholly in the area
    } cases[] = {
            {QRect(0, 0, 1920, 1080), QSize(800, 600), QPoint(561, 241), true},
            {QRect(0, 0, 1920, 1080), QSize(801, 601), QPoint(561, 241), true},
            // a panel at the top: the work area starts lower
            {QRect(0, 30, 1920, 1050), QSize(800, 600), QPoint(561, 256), true},
            // a second screen right of the first
            {QRect(1920, 0, 1280, 1024), QSize(300, 200), QPoint(2411, 413), true},
            {QRect(0, 0, 1920, 1080), QSize(1918, 1078), QPoint(2, 2), true},
            // one pixel right of and below the centre: a window as large as the area sticks
            // out by one pixel, a larger one starts left of and above it
            {QRect(0, 0, 1920, 1080), QSize(1920, 1080), QPoint(1, 1), false},
            {QRect(0, 0, 1920, 1080), QSize(2000, 1200), QPoint(-39, -59), false},
            {QRect(100, 50, 1000, 700), QSize(1201, 901), QPoint(1, -49), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.size.width() << "x" << c.size.height() << " in " << c.area.x() << ","
                     << c.area.y() << " " << c.area.width() << "x" << c.area.height());
        const QPoint topLeft = CenteredTopLeft(c.area, c.size);
        EXPECT_EQ(topLeft, c.expected);
        // The containment check ties each expected point to its flag; because of the +1, a window
        // exactly as large as the area overhangs by one pixel.
        EXPECT_EQ(c.area.contains(QRect(topLeft, c.size)), c.inside);
    }
}

TEST(Screen, CenterControlPlacesTheWindowInTheWorkArea)
{
    // The rest of the test means nothing on an empty work area, and the same rectangle is expected
    // whichever flag is passed.
    const QRect workArea = GetWorkArea(true);
    ASSERT_FALSE(workArea.isEmpty());
    EXPECT_EQ(GetWorkArea(false), workArea);

    QWindow window;
    // Half the width and a third of the height keep the window well inside the area, so the
    // containment check cannot fail from size alone.
    window.resize(workArea.width() / 2, workArea.height() / 3);
    CenterControl(window, true);
    // Compared on the frame geometry, so the centring counts the window frame and not only the
    // client area.
    EXPECT_EQ(window.frameGeometry().topLeft(),
              CenteredTopLeft(workArea, window.frameGeometry().size()));
    EXPECT_TRUE(workArea.contains(window.frameGeometry()));
}

TEST(Screen, CenterControlInTheParent)
{
    QWindow parent;
    parent.resize(400, 300);
    QWindow child(&parent);
    child.resize(100, 50);
    // With false the child is centred in its parent's own 400 x 300 rectangle: 0 + 200 − 50 + 1 =
    // 151 and 0 + 150 − 25 + 1 = 126.
    CenterControl(child, false);
    EXPECT_EQ(child.position(), QPoint(151, 126));

    // Without a parent the work area counts.
    QWindow top;
    top.resize(100, 50);
    CenterControl(top, false);
    // A window without a parent falls back to the work area, fetched here with the default
    // argument.
    EXPECT_EQ(top.position(), CenteredTopLeft(GetWorkArea(), QSize(100, 50)));
}

TEST(Screen, ClipboardTextPassesTheCodePage)
{
    // ü, ß and € survive the round trip and reach the Qt clipboard unchanged, so the code page
    // used holds all three.
    ClipboardSetTextW(QStringLiteral("Grüße 20 €"));
    EXPECT_EQ(ClipboardGetTextW(), QStringLiteral("Grüße 20 €"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Grüße 20 €"));

    ClipboardSetTextW(QStringLiteral("Ωmega"));
    // Ω has no place in that code page and reads back as '?', while the other characters pass.
    EXPECT_EQ(ClipboardGetTextW(), QStringLiteral("?mega"));

    // Text put on the clipboard directly through Qt is read through the same code page, so α also
    // reads as '?'.
    QGuiApplication::clipboard()->setText(QStringLiteral("α"));
    EXPECT_EQ(ClipboardGetTextW(), QStringLiteral("?"));
}

TEST(Screen, ClipboardEmptyTextAndPicture)
{
    ClipboardSetTextW(QStringLiteral("alt"));
    // Setting an empty string clears the clipboard rather than storing empty text: afterwards
    // there is no mime data or no format at all.
    ClipboardSetTextW(QString());
    EXPECT_EQ(ClipboardGetTextW(), QString());
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(data == nullptr || data->formats().isEmpty());

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // A clipboard holding only an image yields an empty string.
    QGuiApplication::clipboard()->setImage(picture);
    EXPECT_EQ(ClipboardGetTextW(), QString());
}

namespace {

// Logs each QEvent::User it receives, so the test can see when posted events are delivered
// relative to the hint handler.
class Recorder : public QObject
{
public:
    explicit Recorder(QStringList &log)
        : m_log(log)
    { }

    bool event(QEvent *e) override
    {
        // Returning true marks the user event handled; every other event goes to QObject's own
        // handling.
        if (e->type() == QEvent::User) {
            m_log << QStringLiteral("event");
            return true;
        }
        return QObject::event(e);
    }

private:
    // A reference into the test's list; the list is declared before the receiver, so it outlives
    // it.
    QStringList &m_log;
};

} // namespace

TEST(Screen, ProcessMessagesHidesTheHintThenRunsPendingEvents)
{
    QStringList log;
    Recorder receiver(log);
    setHideHintHandler([&log] { log << QStringLiteral("hint"); });
    // postEvent only queues the event; nothing reaches the receiver until events are processed,
    // hence the empty log.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    EXPECT_TRUE(log.isEmpty());

    myProcessMessages();
    // The handler is reset right after the call, so the lambda holding a reference to the local
    // log cannot run in later tests.
    setHideHintHandler({});

    // Order matters: the hint is hidden before the queued event runs.
    EXPECT_EQ(log, QStringList({QStringLiteral("hint"), QStringLiteral("event")}));

    // Without a handler only the events run.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    myProcessMessages();
    // Only one entry is added, the event, with no hint.
    EXPECT_EQ(log.size(), 3);
}
