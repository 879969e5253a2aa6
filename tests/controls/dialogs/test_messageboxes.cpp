/*
 * Checks that the message-box entry functions pass caption, filled text, check text, message kind
 * and button codes on to the UI services, and turn the services' answer into their result. The
 * fake services in the foundation fixture record each request in ui.requests and hand back
 * ui.answers in order, so a test sets the answers first and reads the requests afterwards.
 */
#include "controls/dialogs/messageboxes.h"

#include "support/fakes.h"

namespace frigano {
namespace {

using MessageBoxesTest = test::FoundationTest;

TEST_F(MessageBoxesTest, EntryFunctionsReachTheServicesWithTheirCodes)
{
    bool checked = true;
    // One answer per call below, consumed in order; -1 stands for a closed box.
    ui.answers = {1, 0, -1, 0};
    // The "%a" placeholder is filled from the field after "|", so the services see "Datei a.frg
    // fehlt".
    EXPECT_EQ(ShowMessageDlg(QStringLiteral("Titel"),
                             QStringLiteral("Datei %a fehlt|a.frg"),
                             QStringLiteral("Nicht mehr fragen"),
                             mk_Warnung,
                             QStringLiteral("j|n"),
                             checked,
                             bi_ok),
              1);
    EXPECT_EQ(ShowMessageCodesCaption(QStringLiteral("Suche"),
                                      QStringLiteral("Weiter?"),
                                      mk_Bestaetigen,
                                      QStringLiteral("j|a")),
              0);
    // mbRetryCancel is handed on as the code string "w|a|", and the answer -1 comes back as
    // mrCancel.
    EXPECT_EQ(MessageDlgButtons(QString(), QStringLiteral("Nochmal?"), 1, mbRetryCancel, 0),
              mrCancel);
    ShowInfoCaption(QStringLiteral("Vorwärtssuche"), QStringLiteral("Nicht gefunden."));

    const struct
    {
        const char16_t *caption;
        const char16_t *text;
        const char16_t *checkText;
        int kind;
        const char16_t *buttons;
    } expected[] = {
            {u"Titel", u"Datei a.frg fehlt", u"Nicht mehr fragen", 0, u"j|n"},
            {u"Suche", u"Weiter?", u"", 3, u"j|a"},
            {u"", u"Nochmal?", u"", 1, u"w|a|"},
            {u"Vorwärtssuche", u"Nicht gefunden.", u"", 2, u"o|"},
    };
    ASSERT_EQ(ui.requests.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto &r = ui.requests[i];
        EXPECT_EQ(r.kind, QStringLiteral("msg"));
        EXPECT_EQ(r.caption, QString::fromUtf16(expected[i].caption));
        EXPECT_EQ(r.text, QString::fromUtf16(expected[i].text));
        EXPECT_EQ(r.checkText, QString::fromUtf16(expected[i].checkText));
        EXPECT_EQ(r.messageKind, expected[i].kind);
        EXPECT_EQ(r.buttons, QString::fromUtf16(expected[i].buttons));
    }
}

TEST_F(MessageBoxesTest, ButtonSetAnswersWithModalResults)
{
    const struct
    {
        int buttons;
        int answer;
        int result;
    } cases[] = {
            {mbYesNo, 0, mrYes},
            {mbYesNo, 1, mrNo},
            {mbYesNo, -1, mrCancel},
            {mbRetryCancel, 0, mrRetry},
            {mbRetryCancel, 1, mrCancel},
            {mbOK, 0, mrOk},
            {mbAbort, 0, mrAbort},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.buttons << " " << c.answer);
        ui.answers = {c.answer};
        EXPECT_EQ(MessageDlgButtons(QString(), QStringLiteral("?"), 3, c.buttons, 0), c.result);
    }
}

} // namespace
} // namespace frigano
