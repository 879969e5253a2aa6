#pragma once

#include "fakes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace frigano::test {

// One scripted step, run on a modal form or popup once it shows.
struct ModalStep
{
    QString what;
    std::function<void(QWidget *modal)> run;
};

// A left click in the middle of the modal's descendant of that object name (the modal
// itself for an empty name).
ModalStep clickOn(const QString &objectName);
// A key press and release at the modal's focus widget (the modal itself when none).
ModalStep pressKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The characters of text typed at the focus widget.
ModalStep typeText(const QString &text);
// The window's close box.
ModalStep closeBox();
// Looks at the modal: check runs with it (EXPECT_... inside).
ModalStep inspect(std::function<void(QWidget *modal)> check);

// Answers the modal forms and popups that show while it exists, each with the next script,
// in the order the scripts were given. After its script the modal must be closed. A modal
// without script, or one left open, fails the test and is closed, so the test never hangs.
class ModalAnswers : public QObject
{
public:
    ModalAnswers();
    ~ModalAnswers() override;

    void next(QList<ModalStep> steps);
    // Scripts not used yet.
    int waiting() const { return int(m_scripts.size()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answer(const QPointer<QWidget> &modal);

    QList<QList<ModalStep>> m_scripts;
};

// Closes a modal form or popup: a dialog with done(Cancel), anything else with close().
void closeModal(QWidget *modal);

// Writes the widget as shown (an offscreen grab) to <shot folder>/<name>.png for looking at
// and returns the file name. The folder is $FRIGANO_SHOT_DIR, else "shots" in the build
// folder.
QString saveShot(QWidget *widget, const QString &name);

// Runs action with the leak checker looking away. Qt's libraries are built without exception
// support: an exception that crosses them on purpose (the exception boundary's tests) skips
// their clean-up, and the few bytes lost there are not the test's.
void withoutLeakCheck(const std::function<void()> &action);

// Fixture for widget tests, on top of FoundationTest: the style record reset, the built-in
// image lists loaded, a fixed application font (Liberation Sans 8 pt), scripted dialogs and
// modal answers (answerNextModal). Scripts that never ran fail the test.
class UiTest : public FoundationTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    void answerNextModal(QList<ModalStep> steps) { modals->next(std::move(steps)); }

    std::unique_ptr<ModalAnswers> modals;
};

} // namespace frigano::test
