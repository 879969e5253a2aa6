/*
 * Checks the rules behind message dialogs without any window: how a message kind gives a heading
 * word, an icon and a tone, and how a "|"-separated code text splits into button codes. Each code
 * in turn gives a caption, an image and a cancel flag. It also checks how button flags become a
 * code text with a parallel list of results, how a button index maps back to a result, and how the
 * clipboard text names the kind. The FoundationTest fixture's ui recorder collects messages, which
 * shows whether an image name was reported as unknown.
 */
#include "controls/dialogs/logic/messagerules.h"

#include "base/bildnamen.h"
#include "base/uiservices.h"

#include "support/fakes.h"

#include <QSet>

namespace frigano {
namespace {

using MessageRulesTest = test::FoundationTest;

// Kinds 0 to 3 each have their own word and icon; every other value, whether negative, 4 or 255,
// falls back to Information.
TEST_F(MessageRulesTest, KindGivesWordIconAndTone)
{
    const struct
    {
        int kind;
        const char16_t *word;
        MessageIcon icon;
    } cases[] = {
            {0, u"Warnung", MessageIcon::Warning},
            {1, u"Fehler", MessageIcon::Error},
            {2, u"Information", MessageIcon::Information},
            {3, u"Bestätigen", MessageIcon::Question},
            {4, u"Information", MessageIcon::Information},
            {-1, u"Information", MessageIcon::Information},
            {255, u"Information", MessageIcon::Information},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(MessageKindWord(c.kind), QString::fromUtf16(c.word));
        EXPECT_EQ(MessageKindIcon(c.kind), c.icon);
    }
    // Each kind sounds apart; an unknown kind as an information.
    QSet<int> tones;
    // Kinds 0 to 3 must each have a positive duration and a distinct frequency, four in all; kind
    // 9 sounds like kind 2.
    for (int kind = 0; kind <= 3; ++kind) {
        EXPECT_GT(MessageKindTone(kind).durationMs, 0);
        tones.insert(MessageKindTone(kind).frequencyHz);
    }
    EXPECT_EQ(tones.size(), 4);
    EXPECT_EQ(MessageKindTone(9).frequencyHz, MessageKindTone(2).frequencyHz);
}

// Only one empty piece after a final "|" is dropped. So "j|n|" gives two pieces and "||" also two,
// while an empty text still gives one empty piece and an inner empty piece stays.
TEST_F(MessageRulesTest, CodeTextSplitsIntoPieces)
{
    const struct
    {
        const char16_t *codes;
        QStringList pieces;
    } cases[] = {
            {u"j|n|a", {QStringLiteral("j"), QStringLiteral("n"), QStringLiteral("a")}},
            {u"j|n", {QStringLiteral("j"), QStringLiteral("n")}},
            {u"j|n|", {QStringLiteral("j"), QStringLiteral("n")}},
            {u"o", {QStringLiteral("o")}},
            {u"", {QString()}},
            {u"||", {QString(), QString()}},
            {u"a||b", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.codes).toStdString());
        EXPECT_EQ(MessageButtonCodes(QString::fromUtf16(c.codes)), c.pieces);
    }
}

// Caption, image and Cancel flag of each button of a code text, as the dialog builds them.
struct ButtonCase
{
    const char16_t *codes;
    QStringList captions;
    QList<tbild> images;
    QList<bool> cancel;
};

// Each code goes through MessageButtonCaption, which turns short codes such as "j", "n", "a", "o",
// "Y", "all", "i" and "w" into captions. MessageButtonLookOf then strips a leading "bi_" image
// name into the image and sets the cancel flag. In these cases only an "Abbrechen" caption is
// cancel.
TEST_F(MessageRulesTest, CodesGiveCaptionsImagesAndCancel)
{
    const ButtonCase cases[] = {
            {u"j|n|a",
             {QStringLiteral("&Ja, bitte"),
              QStringLiteral("Nein, danke"),
              QStringLiteral("&Abbrechen")},
             {bi_ok, bi_cancel, bi_cancel},
             {false, false, true}},
            {u"Pfad im Explorer anzeigen|weiter",
             {QStringLiteral("Pfad im Explorer anzeigen"), QStringLiteral("weiter")},
             {bi_none, bi_none},
             {false, false}},
            {u"bi_retry wiederholen|a",
             {QStringLiteral("wiederholen"), QStringLiteral("&Abbrechen")},
             {bi_retry, bi_cancel},
             {false, true}},
            {u"o", {QStringLiteral("&Ok")}, {bi_ok}, {false}},
            {u"Y|all|i|w",
             {QStringLiteral("&Ja, bitte"),
              QStringLiteral("A&lle"),
              QStringLiteral("&Ignorieren"),
              QStringLiteral("&Wiederholen")},
             {bi_ok, bi_none, bi_cancel, bi_retry},
             {false, false, false, false}},
            // Fixed words, any case, with or without "&"; a named image gives way to them.
            {u"&Speichern|Aktualisieren|verwerfen|NEIN|OK|ja|bi_mail Abbrechen",
             {QStringLiteral("&Speichern"),
              QStringLiteral("Aktualisieren"),
              QStringLiteral("verwerfen"),
              QStringLiteral("NEIN"),
              QStringLiteral("OK"),
              QStringLiteral("ja"),
              QStringLiteral("Abbrechen")},
             {bi_save, bi_update, bi_cancel, bi_cancel, bi_ok, bi_ok, bi_cancel},
             {false, false, false, false, false, false, true}},
            // Captions with "&" stay as they are; an image name without caption leaves none.
            {u"Tom && Jerry|bi_mail",
             {QStringLiteral("Tom && Jerry"), QString()},
             {bi_none, bi_mail},
             {false, false}},
            {u"", {QString()}, {bi_none}, {false}},
            {u"||", {QString(), QString()}, {bi_none, bi_none}, {false, false}},
    };
    for (const ButtonCase &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.codes).toStdString());
        QStringList captions;
        QList<tbild> images;
        QList<bool> cancel;
        for (const QString &code : MessageButtonCodes(QString::fromUtf16(c.codes))) {
            const MessageButtonLook look = MessageButtonLookOf(MessageButtonCaption(code));
            captions.append(look.caption);
            images.append(look.image);
            cancel.append(look.cancel);
        }
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(images, c.images);
        EXPECT_EQ(cancel, c.cancel);
    }
    // Nothing was reported, so every image name used above is known.
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(MessageRulesTest, UnknownImageNameIsReportedAndGivesNoImage)
{
    // An unknown image name is still removed from the caption, yields bi_none and produces exactly
    // one message.
    const MessageButtonLook look = MessageButtonLookOf(QStringLiteral("bi_xyz weiter"));
    EXPECT_EQ(look.caption, QStringLiteral("weiter"));
    EXPECT_EQ(look.image, bi_none);
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].text, QStringLiteral("Bild \"bi_xyz\" nicht gefunden"));
}

// Each flag adds its code followed by "|" in a fixed order, whatever the order of the flags, and
// results runs parallel to the codes. With all eight flags set the codes come out as j, o, n, all,
// i, w, &Abbrechen, a. Flags outside those eight add nothing, and no flags give an empty text.
TEST_F(MessageRulesTest, ButtonSetGivesCodesInFixedOrderAndResults)
{
    const struct
    {
        int buttons;
        const char16_t *codes;
        QList<int> results;
    } cases[] = {
            {mbYesNo, u"j|n|", {mrYes, mrNo}},
            {mbRetryCancel, u"w|a|", {mrRetry, mrCancel}},
            {mbOK, u"o|", {mrOk}},
            {0xFF, u"j|o|n|all|i|w|&Abbrechen|a|", {6, 1, 7, 8, 5, 4, 3, 2}},
            // Help, yes to all, no to all and the like are ignored.
            {mbOK | 0x100 | 0x200 | 0x400, u"o|", {mrOk}},
            {0, u"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.buttons);
        const MessageButtonSet set = MessageDlgCodes(c.buttons);
        EXPECT_EQ(set.codes, QString::fromUtf16(c.codes));
        EXPECT_EQ(set.results, c.results);
    }
    // An index outside the results, negative or past the end, gives mrCancel.
    const MessageButtonSet yesNo = MessageDlgCodes(mbYesNo);
    EXPECT_EQ(MessageDlgResult(yesNo, 0), mrYes);
    EXPECT_EQ(MessageDlgResult(yesNo, 1), mrNo);
    EXPECT_EQ(MessageDlgResult(yesNo, -1), mrCancel);
    EXPECT_EQ(MessageDlgResult(yesNo, 2), mrCancel);
    // "w|a" shows "&Wiederholen" and "&Abbrechen".
    const MessageButtonSet retry = MessageDlgCodes(mbRetryCancel);
    QStringList captions;
    // The set's codes go through the same split and caption steps the dialog uses.
    for (const QString &code : MessageButtonCodes(retry.codes)) {
        captions.append(MessageButtonCaption(code));
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("&Wiederholen"), QStringLiteral("&Abbrechen")}));
}

TEST_F(MessageRulesTest, ClipboardTextNamesTheKind)
{
    // A non-empty kind is put in front as "Typ:" plus the kind and " - "; an empty kind leaves the
    // text unchanged.
    EXPECT_EQ(MessageClipboardText(QStringLiteral("Information"), QStringLiteral("Gespeichert.")),
              QStringLiteral("Typ:Information - Gespeichert."));
    EXPECT_EQ(MessageClipboardText(QString(), QStringLiteral("Gespeichert.")),
              QStringLiteral("Gespeichert."));
}

} // namespace
} // namespace frigano
