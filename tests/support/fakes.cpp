#include "fakes.h"

#include "base/foundation.h"
#include "base/log.h"
#include "base/numformat.h"
#include "base/proginfo.h"
#include "base/switches.h"
#include "base/textcollector.h"

namespace frigano::test {

int ScriptedUiServices::nextAnswer(int fallback)
{
    return answers.isEmpty() ? fallback : answers.takeFirst();
}

void ScriptedUiServices::showInfo(const QString &text, tbild)
{
    requests.append({QStringLiteral("info"), text, QString(), mk_Information});
}

int ScriptedUiServices::showMessageCodes(const QString &text,
                                         int kind,
                                         const QString &buttons,
                                         tbild)
{
    requests.append({QStringLiteral("codes"), text, buttons, kind});
    return nextAnswer(-1);
}

int ScriptedUiServices::messageDlg(const QString &text, int kind, int buttons)
{
    requests.append({QStringLiteral("dlg"), text, QString::number(buttons), kind});
    return nextAnswer(mrCancel);
}

void ScriptedUiServices::errorReport(const QString &text, const QString &extra)
{
    requests.append({QStringLiteral("error"), text, extra, mk_Fehler});
}

bool ScriptedUiServices::inputText(
        const QString &caption, const QString &prompt, QString &text, tbild, int, int)
{
    requests.append({QStringLiteral("input"), caption, prompt, -1});
    if (inputs.isEmpty()) {
        return false;
    }
    text = inputs.takeFirst();
    return true;
}

void FoundationTest::SetUp()
{
    resetProgInfo();
    resetLog();
    setClock(&fixedClock);
    setDebugSink(&debug);
    setUiServices(&ui);
    setProcessCommandLine(QString());
    applyFoundationDefaults();
    setNumberFormat(NumberFormat::german());
    createSprachcollector();
}

void FoundationTest::TearDown()
{
    freeSprachcollector();
    resetProgInfo();
    resetLog();
    resetNumberFormat();
    setClock(nullptr);
    setDebugSink(nullptr);
    setUiServices(nullptr);
    setProcessCommandLine(QString());
}

} // namespace frigano::test
