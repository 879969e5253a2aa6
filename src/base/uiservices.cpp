/*
 * Routes the dialog requests of the foundation and the model to the installed UiServices. When
 * none is installed, they go to a logging fallback that writes each request to the log and gives a
 * neutral answer. The free functions mostly forward their arguments unchanged. ErrorReportDlg
 * cuts, fills and logs its text before forwarding, and InputDlgText fills the caption's
 * placeholders. The installed services are held by a plain pointer that does not own them, so the
 * caller keeps them alive until it installs others or nullptr.
 */
#include "uiservices.h"

#include "log.h"
#include "textcollector.h"

namespace frigano {

namespace {

// Answers like a dialog closed without a choice: -1 for button indexes, mrCancel, or false.
class LoggingUiServices : public UiServices
{
public:
    void showInfo(const QString &text, tbild) override
    {
        Log(QStringLiteral("MessageDLG: ") + text, 0);
    }
    bool showInfoCheckbox(const QString &text, const QString &, tbild) override
    {
        Log(QStringLiteral("MessageDLG: ") + text, 0);
        return false;
    }
    int showMessageCodes(const QString &text, int, const QString &buttons, tbild) override
    {
        Log(QStringLiteral("MessageDLG: ") + text + QStringLiteral(" [") + buttons
                    + QLatin1Char(']'),
            0);
        return -1;
    }
    int messageDlg(const QString &text, int, int) override
    {
        Log(QStringLiteral("MessageDLG: ") + text, 0);
        return mrCancel;
    }
    int showMessageDlg(const QString &caption,
                       const QString &text,
                       const QString &,
                       int,
                       const QString &buttons,
                       bool &,
                       tbild) override
    {
        Log(QStringLiteral("MessageDLG: ") + caption + QLatin1Char(':') + text
                    + QStringLiteral(" [") + buttons + QLatin1Char(']'),
            0);
        return -1;
    }
    // Logs nothing itself because ErrorReportDlg has already logged the filled text.
    void errorReport(const QString &, const QString &) override { }
    bool inputText(const QString &caption, const QString &prompt, QString &, tbild, int, int) override
    {
        Log(QStringLiteral("InputDlg: ") + caption + QStringLiteral(": ") + prompt, 0);
        return false;
    }
};

// Not owned; nullptr selects the logging fallback.
UiServices *g_services = nullptr;

} // namespace

UiServices &loggingUiServices()
{
    // Created on first use and kept for the whole process.
    static LoggingUiServices fallback;
    return fallback;
}

UiServices &uiServices()
{
    return g_services ? *g_services : loggingUiServices();
}

void setUiServices(UiServices *services)
{
    g_services = services;
}

void ShowInfo(const QString &text, tbild image)
{
    uiServices().showInfo(text, image);
}

bool ShowInfoCheckbox(const QString &text, const QString &checkText, tbild image)
{
    return uiServices().showInfoCheckbox(text, checkText, image);
}

int ShowMessageCodes(const QString &text, int kind, const QString &buttons, tbild image)
{
    return uiServices().showMessageCodes(text, kind, buttons, image);
}

int myMessageDlg(const QString &text, int kind, int buttons, int)
{
    // The help context is accepted but not passed on.
    return uiServices().messageDlg(text, kind, buttons);
}

void ErrorReportDlg(const QString &text, const QString &extra)
{
    // The text is cut before its arguments are split off, so an argument lying beyond character
    // 60,000 is shortened or lost.
    const QString filled = TranslateText(text.left(60000));
    Log(QStringLiteral("Fehler: ") + filled, 0);
    uiServices().errorReport(filled, extra);
}

bool InputDlgText(const QString &caption,
                  const QString &prompt,
                  QString &text,
                  tbild image,
                  int fehlerMinLength,
                  int maxLength)
{
    // Only the caption's placeholders are filled; the prompt reaches the services as given.
    return uiServices()
            .inputText(TranslateText(caption), prompt, text, image, fehlerMinLength, maxLength);
}

} // namespace frigano
