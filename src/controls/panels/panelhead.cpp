/*
 * A heading control that translates its caption while keeping a trailing counter untranslated, and
 * paints a style-coloured band with an optional list image and the caption. Anzahl reads the
 * counter back from the caption as shown. SetAnzahl rewrites the counter in place without
 * translating again.
 */
#include "panelhead.h"

#include "draw/canvas.h"
#include "draw/controldraw.h"
#include "base/bildnamen.h"
#include "base/numeric.h"
#include "base/textcollector.h"

#include <QPainter>

#include <cstdlib>

namespace frigano {

TPanelHead::TPanelHead(QWidget *Owner)
    : TMyControl(Owner)
{
    resize(200, 40);
    // A style head colour of -1 leaves the control's own colour.
    if (currentStil().FarbeKopf != TColor(-1)) {
        SetColor(currentStil().FarbeKopf);
    }
    SetAlign(alTop);
}

TPanelHead::~TPanelHead() = default;

void TPanelHead::SetCaption(const QString &Value)
{
    const int anzahl = AnzahlFromCaption(Value);
    // "(W)" is part of a text, not a counter.
    if (anzahl == kAnzahlAbsent || anzahl == -1) {
        TMyControl::SetCaption(TranslateText(Value, QString(), this));
        return;
    }
    // For "Räume (3)", only "Räume" is translated; CaptionWithAnzahl then appends counter 3 again.
    TMyControl::SetCaption(
            CaptionWithAnzahl(TranslateText(CaptionWithoutAnzahl(Value), QString(), this), anzahl));
}

int TPanelHead::Anzahl() const
{
    return AnzahlFromCaption(Caption());
}

void TPanelHead::SetAnzahl(int Value)
{
    TMyControl::SetCaption(CaptionWithAnzahl(Caption(), Value));
}

void TPanelHead::SetImage(tbild Value)
{
    m_image = Value;
    m_imageIndex = ImageIndexOfBild(Value);
    update();
}

void TPanelHead::Paint(QPainter &Canvas)
{
    Canvas.fillRect(rect(), toQColor(Color()));
    QFont f = font();
    const int fontHeight = std::abs(CanvasFontOf(f).Height) + 2;
    f.setPixelSize(fontHeight);
    Canvas.setFont(f);
    int x = 16;
    const TImageList &list = currentStil().Bilder16;
    if (m_imageIndex >= 0 && !list.Images.isEmpty()) {
        DrawListImage(list, m_imageIndex, Canvas, 16, (height() - list.Height) / 2, isEnabled());
        // The caption starts 4 pixels right of the image: with a 16-pixel image that is x 36,
        // otherwise it stays at x 16.
        x = list.Width + 20;
    }
    if (!Caption().isEmpty()) {
        Canvas.setPen(palette().color(QPalette::WindowText));
        TextOutW(Canvas, x, (height() - fontHeight) / 2, Caption());
    }
}

} // namespace frigano
