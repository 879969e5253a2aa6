#pragma once

#include "warten.h"

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

namespace frigano::test {

// Standard output of a poppler-utils tool (pdfinfo, pdftotext ...); nullopt when the tool
// is not installed, "" when it does not end normally with exit code 0.
inline std::optional<QString> poppler(const QString &Programm, const QStringList &Argumente)
{
    if (QStandardPaths::findExecutable(Programm).isEmpty()) {
        return std::nullopt;
    }
    QProcess p;
    p.start(Programm, Argumente);
    if (!p.waitForFinished(kWarteMs) || p.exitStatus() != QProcess::NormalExit
        || p.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The value of one field of pdfinfo's output ("Pages", "Creator" ...), trimmed; nullopt
// when pdfinfo is not installed, "" when it fails or does not print the field.
inline std::optional<QString> pdfInfoFeld(const QString &Datei, const QString &Feld)
{
    const std::optional<QString> info = poppler(QStringLiteral("pdfinfo"), {Datei});
    if (!info) {
        return std::nullopt;
    }
    const QRegularExpression zeile(QStringLiteral("^") + QRegularExpression::escape(Feld)
                                           + QStringLiteral(":\\s*(.*)$"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = zeile.match(*info);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// The image objects a PDF file stores (each picture stored once counts once), read from
// their dictionaries whatever the spacing of the writer.
inline qsizetype pdfBildObjekte(const QByteArray &Pdf)
{
    static const QRegularExpression bild(QStringLiteral(R"(/Subtype\s*/Image\b)"));
    return QString::fromLatin1(Pdf).count(bild);
}

} // namespace frigano::test
