/*
 * Scripted answers to modal windows in widget tests, plus the fixture that installs them. clickOn,
 * pressKey, typeText, closeBox and inspect each build a ModalStep from a label and an action.
 * ModalAnswers watches Show events application-wide. Each modal or popup that appears takes the
 * oldest queued script, which runs once the window's own event loop is running. UiTest::SetUp
 * restores style, image lists, font and pointer before each test and creates a fresh ModalAnswers.
 * TearDown fails the test if any scripts were never used.
 */
#include "uitest.h"

#include "controls/images/bildlisten.h"

#include "draw/fontmap.h"
#include "draw/stil.h"
#include "base/uiservices.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace frigano::test {

namespace {

QWidget *focusOrModal(QWidget *modal)
{
    QWidget *focus = modal->focusWidget();
    return focus ? focus : modal;
}

QString describe(const QWidget *w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" \"")
           + w->windowTitle() + QStringLiteral("\" (") + w->objectName() + QLatin1Char(')');
}

} // namespace

ModalStep clickOn(const QString &objectName)
{
    return {QStringLiteral("click ") + objectName, [objectName](QWidget *modal) {
                // If the named child is missing, the failure is recorded without a click, and the
                // script's later steps still run.
                QWidget *target = objectName.isEmpty() ? modal
                                                       : modal->findChild<QWidget *>(objectName);
                if (!target) {
                    ADD_FAILURE() << "no widget " << objectName.toStdString() << " in "
                                  << describe(modal).toStdString();
                    return;
                }
                QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
            }};
}

ModalStep pressKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // The label shows the key's numeric code.
    return {QStringLiteral("key %1").arg(qtKey), [qtKey, modifiers](QWidget *modal) {
                QTest::keyClick(focusOrModal(modal), Qt::Key(qtKey), modifiers);
            }};
}

ModalStep typeText(const QString &text)
{
    return {QStringLiteral("type ") + text,
            [text](QWidget *modal) { QTest::keyClicks(focusOrModal(modal), text); }};
}

ModalStep closeBox()
{
    return {QStringLiteral("close box"), [](QWidget *modal) { modal->close(); }};
}

ModalStep inspect(std::function<void(QWidget *modal)> check)
{
    return {QStringLiteral("inspect"), std::move(check)};
}

ModalAnswers::ModalAnswers()
{
    // Filtering on the application object lets this see the Show events of every widget.
    qApp->installEventFilter(this);
}

ModalAnswers::~ModalAnswers()
{
    qApp->removeEventFilter(this);
}

void ModalAnswers::next(QList<ModalStep> steps)
{
    m_scripts.append(std::move(steps));
}

bool ModalAnswers::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        // Only top-level windows that are modal or popups are answered; child widgets being shown
        // are ignored. The event is never consumed.
        if (w->isWindow() && (w->isModal() || w->windowType() == Qt::Popup)) {
            // Run once the modal's own event loop runs.
            QTimer::singleShot(0, this, [this, modal = QPointer<QWidget>(w)] { answer(modal); });
        }
    }
    return false;
}

void ModalAnswers::answer(const QPointer<QWidget> &modal)
{
    // If the window was deleted or hidden before the timer fired, no script is used up.
    if (!modal || !modal->isVisible()) {
        return;
    }
    if (m_scripts.isEmpty()) {
        ADD_FAILURE() << "unscripted modal " << describe(modal).toStdString();
        // Closing the window ends its event loop, so the test does not hang on an exec call.
        closeModal(modal);
        return;
    }
    // The platform's activation arrives later; focus and keys need it now.
    modal->activateWindow();
    QApplication::setActiveWindow(modal);
    // Every answered showing uses one script, so a window shown twice needs two scripts.
    const QList<ModalStep> steps = m_scripts.takeFirst();
    // The label is taken now because a step may delete the modal, after which describe could not
    // be called.
    const QString name = describe(modal);
    for (const ModalStep &step : steps) {
        if (!modal || !modal->isVisible()) {
            ADD_FAILURE() << name.toStdString() << " closed before step "
                          << step.what.toStdString();
            return;
        }
        step.run(modal);
    }
    if (modal && modal->isVisible()) {
        ADD_FAILURE() << name.toStdString() << " still open after its script";
        closeModal(modal);
    }
}

void closeModal(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        // done ends a dialog's exec with that result; close alone would not set one.
        dialog->done(mrCancel);
    } else {
        modal->close();
    }
}

QString saveShot(QWidget *widget, const QString &name)
{
    // The environment variable overrides the folder built in at compile time.
    QString folder = qEnvironmentVariable("FRIGANO_SHOT_DIR");
    if (folder.isEmpty()) {
        folder = QStringLiteral(FRIGANO_SHOT_DIR);
    }
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    widget->grab().save(file, "PNG");
    return file;
}

void withoutLeakCheck(const std::function<void()> &action)
{
#if defined(__SANITIZE_ADDRESS__)
    // The disabler exists only in AddressSanitizer builds; other builds just run the action.
    __lsan::ScopedDisabler disabler;
#endif
    action();
}

void UiTest::SetUp()
{
    FoundationTest::SetUp();
    // The image lists are loaded once per process. Their copies are put back after each resetStil
    // so every test starts with the same lists.
    static TImageList bilder16;
    static TImageList bilder32;
    static bool geladen = false;
    if (!geladen) {
        LoadImageLists();
        bilder16 = currentStil().Bilder16;
        bilder32 = currentStil().Bilder32;
        geladen = true;
    }
    resetStil();
    currentStil().Bilder16 = bilder16;
    currentStil().Bilder32 = bilder32;
    QFont font(resolveFontFamily(QStringLiteral("MS Sans Serif")));
    font.setPointSize(8);
    QApplication::setFont(font);
    // The mouse pointer where the program found it: a test that moved it leaves the next
    // test's clicks (which do not move it) elsewhere than under the pointer.
    static const QPoint zeiger = QCursor::pos();
    QCursor::setPos(zeiger);
    modals = std::make_unique<ModalAnswers>();
}

void UiTest::TearDown()
{
    if (modals->waiting() > 0) {
        ADD_FAILURE() << modals->waiting() << " scripted modal(s) never showed";
    }
    // Destroying the answers removes the event filter before the style is reset.
    modals.reset();
    resetStil();
    FoundationTest::TearDown();
}

} // namespace frigano::test
