/*
 * Tests the naming helpers for print output against tables of inputs and expected strings. The
 * helpers cover the folder a PDF save dialog starts in, the file name proposed from project
 * number, name and report kind, and the cleaned name of a mail attachment. They also cover the
 * folder and mail file name used by the layout form. Each case runs under SCOPED_TRACE, so a
 * failure names its input, and the folder tests set the program's own path first because an empty
 * input falls back to it.
 */
#include "print/vorschau/logic/ausgabenamen.h"

#include "base/proginfo.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

using namespace frigano;

namespace {

class AusgabeNamen : public test::FoundationTest
{ };

// The path is cut after the last "/" or "\", whichever comes later. So "/h/docs" gives "/h/", and
// "/h/alt\x.pdf" gives "/h/alt\". A bare "alt.pdf" with no separator gives "".
TEST_F(AusgabeNamen, PdfFolderIsCutAfterTheLastSeparator)
{
    // An empty input is expected to come back as exactly this path.
    progInfo().EigenePfad = QStringLiteral("/home/anna/Dokumente/");
    const struct
    {
        const char *Filename;
        const char *Ordner;
    } faelle[] = {
            {"/h/docs/alt.pdf", "/h/docs/"},
            {"/h/docs/", "/h/docs/"},
            {"/h/docs", "/h/"},
            {"", "/home/anna/Dokumente/"},
            {"C:\\Berichte\\alt.pdf", "C:\\Berichte\\"},
            {"/h/alt\\x.pdf", "/h/alt\\"},
            {"alt.pdf", ""},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Filename);
        EXPECT_EQ(pdfOrdnerVorschlag(QString::fromUtf8(f.Filename)), QString::fromUtf8(f.Ordner));
    }
}

// A number is used when it is not blank; otherwise the trimmed name is used ("  " with " Büro Nord
// " gives "Büro Nord ..."). ":", "/" and "\" become "-", so "P:12/3" gives "P-12-3". With all
// three empty the result is empty, not a bare ".pdf".
TEST_F(AusgabeNamen, ProposedPdfNameIsTheProjectAndTheReportsKind)
{
    const struct
    {
        QString Nr;
        QString Name;
        QString Art;
        QString Vorschlag;
    } faelle[] = {
            {QStringLiteral("2024-017"),
             QStringLiteral("Büro"),
             QStringLiteral("Raumaufbau"),
             QStringLiteral("2024-017 Raumaufbau.pdf")},
            {QStringLiteral("  "),
             QStringLiteral(" Büro Nord "),
             QStringLiteral("Wärmebedarf"),
             QStringLiteral("Büro Nord Wärmebedarf.pdf")},
            {QStringLiteral("P:12/3"),
             QString(),
             QStringLiteral("Kühllast EDV-Verfahren"),
             QStringLiteral("P-12-3 Kühllast EDV-Verfahren.pdf")},
            {QString(),
             QString(),
             QStringLiteral("Jahresverlauf"),
             QStringLiteral("Jahresverlauf.pdf")},
            {QStringLiteral("7"), QString(), QString(), QStringLiteral("7.pdf")},
            {QString(), QString(), QString(), QString()},
            {QStringLiteral("\\"), QString(), QString(), QStringLiteral("-.pdf")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Vorschlag.toStdString());
        EXPECT_EQ(pdfNamensvorschlag(f.Nr, f.Name, f.Art), f.Vorschlag);
    }
    // 300 "ä" are 600 UTF-8 bytes, so the name must be cut to fit kAnhangNameMax bytes while still
    // ending in whole "ä" characters and ".pdf".
    const QString lang = pdfNamensvorschlag(QString(300, u'ä'), QString(), QStringLiteral("Art"));
    EXPECT_LE(lang.toUtf8().size(), kAnhangNameMax);
    EXPECT_TRUE(lang.endsWith(QStringLiteral("ä.pdf")));
}

// Forbidden characters drop out, trailing dots and surrounding blanks go, and ".pdf" is added
// unless the name already ends in it in any case. Input that cleans to nothing gives an empty
// name.
TEST_F(AusgabeNamen, AttachmentNameIsCleanedAndEndsInPdf)
{
    const struct
    {
        QString Eingabe;
        QString Name;
    } faelle[] = {
            {QStringLiteral("a:b..."), QStringLiteral("ab.pdf")},
            {QStringLiteral("brief.pdf"), QStringLiteral("brief.pdf")},
            {QStringLiteral("Bericht.PDF"), QStringLiteral("Bericht.PDF")},
            {QStringLiteral("  Raum 1.01  "), QStringLiteral("Raum 1.01.pdf")},
            {QStringLiteral("x. ."), QStringLiteral("x. .pdf")},
            {QStringLiteral("..."), QString()},
            {QStringLiteral("<>:*?|\\/\""), QString()},
            {QStringLiteral("  . . "), QStringLiteral(". .pdf")},
            {QString(), QString()},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Eingabe.toStdString());
        EXPECT_EQ(anhangDateiname(f.Eingabe), f.Name);
    }
}

TEST_F(AusgabeNamen, LongAttachmentNamesFitTheFileSystem)
{
    // 251 one-byte "a" and the four bytes of ".pdf" make 255.
    const QString lang = anhangDateiname(QString(300, u'a'));
    EXPECT_EQ(lang, QString(251, u'a') + QStringLiteral(".pdf"));

    // Two bytes per "ä": 125 of them and ".pdf" make 254 bytes.
    const QString umlaute = anhangDateiname(QString(200, u'ä'));
    EXPECT_EQ(umlaute, QString(125, u'ä') + QStringLiteral(".pdf"));
    EXPECT_LE(umlaute.toUtf8().size(), kAnhangNameMax);

    // Even a name that already ends in ".pdf" is held to 255 characters.
    const QString mitEndung = anhangDateiname(QString(260, u'b') + QStringLiteral(".pdf"));
    EXPECT_EQ(mitEndung.size(), 255);
}

// Unlike pdfOrdnerVorschlag, a path is cut only when it names a .pdf file in any case. So "/h/a"
// stays whole, while "x.pdf" with no folder gives "".
TEST_F(AusgabeNamen, LayoutFormPdfFolderCutsOnlyAPdfFile)
{
    progInfo().EigenePfad = QStringLiteral("/home/anna/Dokumente/");
    const struct
    {
        const char *PDFPfad;
        const char *Ordner;
    } faelle[] = {
            {"/h/a/x.pdf", "/h/a/"},
            {"/h/a/X.PDF", "/h/a/"},
            {"/h/a", "/h/a"},
            {"/h/a/", "/h/a/"},
            {"", "/home/anna/Dokumente/"},
            {"x.pdf", ""},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.PDFPfad);
        EXPECT_EQ(pdfOrdnerLayoutform(QString::fromUtf8(f.PDFPfad)), QString::fromUtf8(f.Ordner));
    }
}

// An empty or blank subject falls back to "brief.pdf". ":" and "/" become "-", and CR and LF each
// become their own "-", so "a\r\nb" gives "a--b.pdf".
TEST_F(AusgabeNamen, LayoutFormMailFileComesFromTheSubject)
{
    const struct
    {
        QString Betreff;
        QString Name;
    } faelle[] = {
            {QString(), QStringLiteral("brief.pdf")},
            {QStringLiteral("   "), QStringLiteral("brief.pdf")},
            {QStringLiteral("Angebot: A/B"), QStringLiteral("Angebot- A-B.pdf")},
            {QStringLiteral("  Raum 1.01 "), QStringLiteral("Raum 1.01.pdf")},
            {QStringLiteral("a\r\nb"), QStringLiteral("a--b.pdf")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Betreff.toStdString());
        EXPECT_EQ(mailDateinameLayoutform(f.Betreff), f.Name);
    }
    // A subject of any length gives a name the file system takes.
    const QString lang = mailDateinameLayoutform(QString(100000, u'ä'));
    // 125 two-byte "ä" and ".pdf" make 254 bytes. The cut keeps whole characters, so it stops
    // short of 255.
    EXPECT_EQ(lang.toUtf8().size(), 254);
    EXPECT_TRUE(lang.endsWith(QStringLiteral(".pdf")));
}

} // namespace
