#pragma once

#include "support/recordingcanvas.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace frigano::test {

// A recording surface whose markup is plain text: a text is TextWidth wide and |font height|
// high, and drawing it records TextOut. Characters are 7 units wide at the default height -11.
class MessCanvas : public RecordingCanvas
{
public:
    void DrawMarkup(int X, int Y, const QString &Text, int &Width, int &Height) override
    {
        if (Width >= 0) {
            TextOut(X, Y, Text);
        }
        Width = TextWidth(Text);
        Height = TextHeight(Text);
    }
    int MarkupWidth(const QString &Text) override { return TextWidth(Text); }

    // The TextOut calls, each as "x,y,text".
    QStringList texte() const
    {
        static const QRegularExpression muster(
                QStringLiteral("^TextOut\\((-?\\d+),(-?\\d+),\"(.*)\"\\)"));
        QStringList ergebnis;
        for (const QString &c : calls) {
            const QRegularExpressionMatch m = muster.match(c);
            if (m.hasMatch()) {
                ergebnis.append(m.captured(1) + u',' + m.captured(2) + u',' + m.captured(3));
            }
        }
        return ergebnis;
    }
};

} // namespace frigano::test
