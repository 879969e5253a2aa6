#include "seitenspeicher.h"

#include "draw/aufnahmegeraet.h"
#include "draw/mindestpixel.h"

#include <QGlyphRun>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QPrinterInfo>
#include <QTextItem>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <optional>

namespace frigano {

namespace {

// Resolution of a recorded page: one device unit is 0.1 mm.
constexpr int kSeitenDpi = 254;

// Largest side of an image made from a page (pixels); larger requests give a null image.
constexpr double kMaxBildSeite = 20000.0;

QSize hochformat(const QSize &Groesse)
{
    if (Groesse.width() < 1 || Groesse.height() < 1) {
        return kA4Hochformat;
    }
    return Groesse.width() > Groesse.height() ? Groesse.transposed() : Groesse;
}

// A paper of Groesse (0.1 mm, either orientation), matched to a named size where one fits,
// in full-page mode without margins.
QPageLayout seitenLayout(const QSize &Groesse, bool Quer)
{
    const QSize hoch = hochformat(Groesse);
    const QPageSize papier(QSizeF(hoch.width() / 10.0, hoch.height() / 10.0),
                           QPageSize::Millimeter,
                           QString(),
                           QPageSize::FuzzyMatch);
    QPageLayout layout(papier,
                       Quer ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

// A rectangle (a rule of the surface is one) at least one pixel of the replay's device
// wide and high.
void rechteckZeichnen(QPainter &Maler, const QRectF &Rechteck)
{
    const QRectF sichtbar = atLeastOnePixel(Rechteck, Maler.combinedTransform());
    Maler.drawRects(&sichtbar, 1);
}

void rechteckZeichnen(QPainter &Maler, const QRect &Rechteck)
{
    const QRectF sichtbar = atLeastOnePixel(QRectF(Rechteck), Maler.combinedTransform());
    if (sichtbar == QRectF(Rechteck)) {
        Maler.drawRects(&Rechteck, 1);
    } else {
        Maler.drawRects(&sichtbar, 1);
    }
}

// An ellipse less than two device pixels across is filled as the pixels that stand for it
// (dotPixels), in the pen's colour (the brush's without a pen): the raster sets no pixel
// whose centre it misses, so such a dot would show or not by its place on the grid.
template<typename Rechteck>
void ellipseZeichnen(QPainter &Maler, const Rechteck &Ellipse)
{
    const QRect pixel = dotPixels(QRectF(Ellipse), Maler.pen(), Maler.combinedTransform());
    if (pixel.isNull()) {
        Maler.drawEllipse(Ellipse);
        return;
    }
    const bool mitStift = Maler.pen().style() != Qt::NoPen;
    if (!mitStift && Maler.brush().style() == Qt::NoBrush) {
        return;
    }
    Maler.save();
    Maler.resetTransform();
    Maler.fillRect(pixel, mitStift ? Maler.pen().color() : Maler.brush().color());
    Maler.restore();
}

// One painter call, replayed onto a painter whose transform at the start of the replay is
// Basis. The call's data is kept in place: a page records thousands of calls, and a heap
// block for each would cost more than recording it.
class Aufruf
{
public:
    template<class F>
    explicit Aufruf(F Funktion)
    {
        if constexpr (sizeof(F) <= kPlatz && alignof(F) <= kAusrichtung) {
            anlegen<F>(std::move(Funktion));
        } else {
            anlegen<AufDemHeap<F>>(AufDemHeap<F>{std::make_unique<F>(std::move(Funktion))});
        }
    }
    // The recorded values are Qt's implicitly shared types and plain values: copying them
    // (QFont and QBrush have no move) only counts a reference up and cannot fail.
    Aufruf(Aufruf &&Andere) noexcept
        : m_art(Andere.m_art)
    {
        m_art->verschieben(m_platz, Andere.m_platz);
    }
    Aufruf(const Aufruf &) = delete;
    Aufruf &operator=(const Aufruf &) = delete;
    Aufruf &operator=(Aufruf &&) = delete;
    ~Aufruf() { m_art->zerstoeren(m_platz); }

    void operator()(QPainter &Maler, const QTransform &Basis) const
    {
        m_art->ausfuehren(m_platz, Maler, Basis);
    }

private:
    static constexpr std::size_t kPlatz = 64;
    static constexpr std::size_t kAusrichtung = alignof(void *);

    struct Art
    {
        void (*ausfuehren)(const void *, QPainter &, const QTransform &);
        void (*verschieben)(void *Ziel, void *Quelle);
        void (*zerstoeren)(void *);
    };

    template<class F>
    struct AufDemHeap
    {
        std::unique_ptr<F> f;
        void operator()(QPainter &Maler, const QTransform &Basis) const { (*f)(Maler, Basis); }
    };

    template<class F>
    static constexpr Art kArt = {
            [](const void *p, QPainter &Maler, const QTransform &Basis) {
                (*static_cast<const F *>(p))(Maler, Basis);
            },
            [](void *Ziel, void *Quelle) { new (Ziel) F(std::move(*static_cast<F *>(Quelle))); },
            [](void *p) { static_cast<F *>(p)->~F(); },
    };

    template<class F>
    void anlegen(F &&Funktion)
    {
        new (m_platz) F(std::move(Funktion));
        m_art = &kArt<F>;
    }

    const Art *m_art = nullptr;
    alignas(kAusrichtung) unsigned char m_platz[kPlatz];
};

// The state a replay has set on its painter so far (unset: not recorded on this page, the
// replay painter keeps its own).
struct GesetzterZustand
{
    std::optional<QPen> Stift;
    std::optional<QBrush> Pinsel;
    std::optional<QPointF> PinselUrsprung;
    std::optional<QBrush> Hintergrund;
    std::optional<Qt::BGMode> HintergrundModus;
    std::optional<QFont> Schrift;
    std::optional<QTransform> Transform;
    std::optional<QPainter::RenderHints> Hinweise;
    std::optional<QPainter::CompositionMode> Verknuepfung;
    std::optional<qreal> Deckkraft;
};

// The recording painter's state as its engine last saw it (at the page's start: the
// painter's defaults), for what a text's or a fill's drawing depends on besides font, pen
// and brush.
struct MalerRahmen
{
    QTransform Transform;
    QPainter::RenderHints Hinweise;
    QPainter::CompositionMode Verknuepfung = QPainter::CompositionMode_SourceOver;
    qreal Deckkraft = 1.0;
    Qt::BGMode HintergrundModus = Qt::TransparentMode;
    // Any clip on this page: texts and fills then take the painter's path.
    bool Beschnitten = false;
};

// Paint engine that records every call as the painter hands it over: with all features
// claimed, QPainter passes shapes, text and pictures in logical coordinates with the state
// (pen, brush, transform, clip, hints) beside them, so a replay through the same QPainter
// calls on another device draws what drawing there directly would draw. A state that the
// replay has already set to the same value is not recorded again (the painter marks pen and
// brush changed around every filled rectangle).
class AufnahmeEngine : public QPaintEngine
{
public:
    explicit AufnahmeEngine(std::vector<Aufruf> &Aufrufe)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_aufrufe(Aufrufe)
    { }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override
    {
        striche();
        return true;
    }
    Type type() const override { return QPaintEngine::User; }

    // The painter has begun the page: its defaults are what the engine sees until a change.
    void begonnen(const QPainter &Maler)
    {
        m_gesetzt = GesetzterZustand();
        m_abgleichen = false;
        m_rahmen = MalerRahmen();
        m_rahmen.Transform = Maler.combinedTransform();
        m_rahmen.Hinweise = Maler.renderHints();
        m_rahmen.Verknuepfung = Maler.compositionMode();
        m_rahmen.Deckkraft = Maler.opacity();
        m_rahmen.HintergrundModus = Maler.backgroundMode();
    }

    void updateState(const QPaintEngineState &State) override
    {
        // The rules kept back are drawn in the state they were drawn in.
        striche();
        const DirtyFlags flags = State.state();
        // The order of QPicture's recording: the transform before the clip it applies to.
        if (flags & DirtyPen) {
            if (neu(m_gesetzt.Stift, State.pen())) {
                add([pen = State.pen()](QPainter &m, const QTransform &Basis) {
                    m.setPen(atLeastOnePixel(pen, Basis));
                });
            }
        }
        if (flags & DirtyBrush) {
            if (neu(m_gesetzt.Pinsel, State.brush())) {
                add([brush = State.brush()](QPainter &m, const QTransform &) { m.setBrush(brush); });
            }
        }
        if (flags & DirtyBrushOrigin) {
            if (neu(m_gesetzt.PinselUrsprung, State.brushOrigin())) {
                add([o = State.brushOrigin()](QPainter &m, const QTransform &) {
                    m.setBrushOrigin(o);
                });
            }
        }
        if (flags & DirtyBackground) {
            if (neu(m_gesetzt.Hintergrund, State.backgroundBrush())) {
                add([b = State.backgroundBrush()](QPainter &m, const QTransform &) {
                    m.setBackground(b);
                });
            }
        }
        if (flags & DirtyBackgroundMode) {
            m_rahmen.HintergrundModus = State.backgroundMode();
            if (neu(m_gesetzt.HintergrundModus, State.backgroundMode())) {
                add([b = State.backgroundMode()](QPainter &m, const QTransform &) {
                    m.setBackgroundMode(b);
                });
            }
        }
        if (flags & DirtyFont) {
            if (const QFont f = pixelFont(State.font()); neu(m_gesetzt.Schrift, f)) {
                add([f](QPainter &m, const QTransform &) { m.setFont(f); });
            }
        }
        if (flags & DirtyTransform) {
            m_rahmen.Transform = State.transform();
            if (neu(m_gesetzt.Transform, State.transform())) {
                add([t = State.transform()](QPainter &m, const QTransform &Basis) {
                    m.setTransform(t * Basis);
                });
            }
        }
        if (flags & DirtyClipEnabled) {
            m_rahmen.Beschnitten = true;
            add([an = State.isClipEnabled()](QPainter &m, const QTransform &) {
                m.setClipping(an);
            });
        }
        if (flags & DirtyClipRegion) {
            m_rahmen.Beschnitten = true;
            add([r = State.clipRegion(), op = State.clipOperation()](QPainter &m,
                                                                     const QTransform &) {
                m.setClipRegion(r, op);
            });
        }
        if (flags & DirtyClipPath) {
            m_rahmen.Beschnitten = true;
            add([pfad = State.clipPath(), op = State.clipOperation()](QPainter &m,
                                                                      const QTransform &) {
                m.setClipPath(pfad, op);
            });
        }
        if (flags & DirtyHints) {
            m_rahmen.Hinweise = State.renderHints();
            if (neu(m_gesetzt.Hinweise, State.renderHints())) {
                add([h = State.renderHints()](QPainter &m, const QTransform &) {
                    m.setRenderHints(m.renderHints(), false);
                    m.setRenderHints(h, true);
                });
            }
        }
        if (flags & DirtyCompositionMode) {
            m_rahmen.Verknuepfung = State.compositionMode();
            if (neu(m_gesetzt.Verknuepfung, State.compositionMode())) {
                add([c = State.compositionMode()](QPainter &m, const QTransform &) {
                    m.setCompositionMode(c);
                });
            }
        }
        if (flags & DirtyOpacity) {
            m_rahmen.Deckkraft = State.opacity();
            if (neu(m_gesetzt.Deckkraft, State.opacity())) {
                add([o = State.opacity()](QPainter &m, const QTransform &) { m.setOpacity(o); });
            }
        }
    }

    // A text handed over by the surface (see AufnahmeGeraet): recorded with its font and
    // pen when what else the painter would apply to it is what the engine last saw, which the
    // replay has set then as well. Decorations (drawn by the painter as shapes) take the
    // painter's path. A PDF writer gets the text's glyphs as shaped when it was drawn here
    // (the same glyphs at the same places as its own drawing of Text), so that a report's
    // texts are not laid out again for every file; other devices draw Text.
    bool text(QPainter &Maler,
              const QPointF &Punkt,
              const QString &Text,
              const QGlyphRun &Glyphen,
              std::optional<QRectF> *Tinte)
    {
        const QFont font = pixelFont(Maler.font());
        const QPen pen = Maler.pen();
        if (!rahmenGesehen(Maler) || pen.style() == Qt::NoPen || font.underline()
            || font.strikeOut() || font.overline() || Maler.backgroundMode() != Qt::TransparentMode
            || m_rahmen.HintergrundModus != Qt::TransparentMode) {
            return false;
        }
        // Rules kept back go first where one crosses the text's ink: a label stays above
        // the grid line and the rule drawn before it.
        if (!m_striche.empty() && ueberdeckt(Punkt, Glyphen, Tinte)) {
            striche();
        }
        // Font and pen only where they change: setting a font on the replay's painter makes
        // it look its glyphs up afresh.
        if (neu(m_gesetzt.Schrift, font)) {
            direkt([font](QPainter &m, const QTransform &) { m.setFont(font); });
        }
        if (neu(m_gesetzt.Stift, pen)) {
            // The lines after the text may draw with this pen.
            direkt([pen](QPainter &m, const QTransform &Basis) {
                m.setPen(atLeastOnePixel(pen, Basis));
            });
        }
        direkt([Punkt, Text, Glyphen](QPainter &m, const QTransform &) {
            if (!Glyphen.isEmpty() && m.paintEngine()->type() == QPaintEngine::Pdf) {
                m.drawGlyphRun(Punkt, Glyphen);
            } else {
                m.drawText(Punkt, Text);
            }
        });
        return true;
    }

    // A solid rectangle handed over by the surface: recorded as the painter records its
    // fillRect (no pen, a brush of Farbe, the rectangle), when the painter's frame is what the
    // engine last saw. The painter keeps its pen and brush, so the next call it hands over
    // first brings them into the recording again.
    bool flaeche(QPainter &Maler, const QRect &Rechteck, const QColor &Farbe)
    {
        if (!rahmenGesehen(Maler)) {
            return false;
        }
        flaecheAufnehmen(Maler, Rechteck, Farbe);
        return true;
    }

    // Several such rectangles in a row: the painter's frame is the same for all.
    bool flaechen(QPainter &Maler, const QRect *Rechtecke, int Anzahl, const QColor &Farbe)
    {
        if (!rahmenGesehen(Maler)) {
            return false;
        }
        for (int i = 0; i < Anzahl; ++i) {
            flaecheAufnehmen(Maler, Rechtecke[i], Farbe);
        }
        return true;
    }

    void flaecheAufnehmen(const QPainter &Maler, const QRect &Rechteck, const QColor &Farbe)
    {
        if (Farbe.alpha() == 255 && Maler.compositionMode() == QPainter::CompositionMode_SourceOver
            && Maler.opacity() == 1.0 && (Rechteck.width() == 1 || Rechteck.height() == 1)) {
            // A rule: kept back and drawn with the table's other rules of its colour.
            if (!m_strichFarbe.isValid() || m_strichFarbe != Farbe) {
                striche();
                m_strichFarbe = Farbe;
            }
            m_striche.push_back(Rechteck);
            strichMerken(Rechteck);
            return;
        }
        striche();
        fuellen(Farbe);
        direkt([Rechteck](QPainter &m, const QTransform &) { rechteckZeichnen(m, Rechteck); });
        m_abgleichen = true;
    }

    // The rules kept back, drawn as filled rectangles: the collinear pieces that touch or
    // overlap joined into one rectangle each, the pieces drawn twice once. Solid and opaque,
    // they cover the same pixels in the same colour as drawn one by one; a text whose ink one of
    // them crosses has them drawn before it, so that only texts beside them come first.
    void striche()
    {
        if (m_striche.empty()) {
            return;
        }
        std::vector<QRectF> rechtecke = zusammenfassen(m_striche);
        m_striche.clear();
        m_strichKanten.clear();
        std::fill(m_bandKopf.begin(), m_bandKopf.end(), -1);
        m_bandEintraege.clear();
        m_langeStriche.clear();
        fuellen(m_strichFarbe);
        m_strichFarbe = QColor();
        // Each rule a path of its own: a viewer snaps a lone rectangle to whole pixels of the
        // screen, and draws the rectangles of one path blurred at a small zoom.
        direkt([r = std::move(rechtecke)](QPainter &m, const QTransform &) {
            for (const QRectF &Rechteck : r) {
                rechteckZeichnen(m, Rechteck);
            }
        });
        m_abgleichen = true;
    }

    // Whether a rule kept back meets the ink of Glyphen drawn at Punkt (without glyphs:
    // whether any is kept back). Tinte, where given, keeps the ink once worked out.
    bool ueberdeckt(const QPointF &Punkt,
                    const QGlyphRun &Glyphen,
                    std::optional<QRectF> *Tinte) const
    {
        if (Glyphen.isEmpty()) {
            return true;
        }
        const auto tinteVon = [&Glyphen] {
            // Without a rectangle of its own a run gives its glyphs' ink.
            QGlyphRun ohneRechteck = Glyphen;
            ohneRechteck.setBoundingRect(QRectF());
            return ohneRechteck.boundingRect();
        };
        QRectF tinte;
        if (!Tinte) {
            tinte = tinteVon();
        } else {
            if (!*Tinte) {
                *Tinte = tinteVon();
            }
            tinte = **Tinte;
        }
        const QRectF kasten = tinte.translated(Punkt);
        if (!kasten.isValid()) {
            return false;
        }
        // As QRectF::intersects of the ink and a rule: both not empty, overlapping inside.
        const double l = kasten.left();
        const double r = kasten.right();
        const double o = kasten.top();
        const double u = kasten.bottom();
        const auto trifft = [&](int i) {
            const Kanten &k = m_strichKanten[std::size_t(i)];
            return k.l < k.r && k.o < k.u && l < k.r && k.l < r && o < k.u && k.o < u;
        };
        const auto bandVon = [](double y) {
            return strichBand(int(std::clamp(std::floor(y), double(INT_MIN), double(INT_MAX))));
        };
        // Only the rules in the bands of the ink's height can meet it, and those outside the
        // bands.
        if (std::any_of(m_langeStriche.begin(), m_langeStriche.end(), trifft)) {
            return true;
        }
        const int von = std::max(0, bandVon(o));
        const int bis = std::min(int(m_bandKopf.size()) - 1, bandVon(u));
        for (int band = von; band <= bis; ++band) {
            for (int e = m_bandKopf[std::size_t(band)]; e >= 0;
                 e = m_bandEintraege[std::size_t(e)].second) {
                if (trifft(m_bandEintraege[std::size_t(e)].first)) {
                    return true;
                }
            }
        }
        return false;
    }

    // The rule just kept back (the last of m_striche): its edges, and its place in the bands
    // it covers.
    void strichMerken(const QRect &Rechteck)
    {
        const int index = int(m_striche.size()) - 1;
        const QRectF f(Rechteck);
        m_strichKanten.push_back({std::min(f.left(), f.right()),
                                  std::max(f.left(), f.right()),
                                  std::min(f.top(), f.bottom()),
                                  std::max(f.top(), f.bottom())});
        const QRect n = Rechteck.normalized();
        const int von = strichBand(n.top());
        const int bis = strichBand(n.bottom());
        if (von < 0 || bis >= kStrichBaender) {
            m_langeStriche.push_back(index);
            return;
        }
        if (std::size_t(bis) >= m_bandKopf.size()) {
            m_bandKopf.resize(std::size_t(bis) + 1, -1);
        }
        for (int band = von; band <= bis; ++band) {
            m_bandEintraege.emplace_back(index, m_bandKopf[std::size_t(band)]);
            m_bandKopf[std::size_t(band)] = int(m_bandEintraege.size()) - 1;
        }
    }

    // The band of rows y lies in: rules kept back are found by the bands they cover (a rule
    // outside the first kStrichBaender bands, a page's height and more, is looked at for
    // every text).
    static int strichBand(int y) { return y >> 5; }
    static constexpr int kStrichBaender = 256;

    // Rectangles one unit thin (or thicker along a longer side): those on one line with the
    // same thickness joined where they touch or overlap.
    static std::vector<QRectF> zusammenfassen(std::vector<QRect> &Striche)
    {
        // Across: top, height, left; down: the same turned.
        const auto schluessel = [](const QRect &R) {
            const bool quer = R.height() <= R.width();
            return quer ? std::array<int, 5>{0, R.top(), R.height(), R.left(), R.right() + 1}
                        : std::array<int, 5>{1, R.left(), R.width(), R.top(), R.bottom() + 1};
        };
        std::vector<std::array<int, 5>> stuecke;
        stuecke.reserve(Striche.size());
        for (const QRect &r : Striche) {
            stuecke.push_back(schluessel(r));
        }
        std::sort(stuecke.begin(), stuecke.end());
        std::vector<QRectF> ergebnis;
        ergebnis.reserve(stuecke.size());
        const auto ausgeben = [&ergebnis](const std::array<int, 5> &S) {
            if (S[0] == 0) {
                ergebnis.emplace_back(S[3], S[1], S[4] - S[3], S[2]);
            } else {
                ergebnis.emplace_back(S[1], S[3], S[2], S[4] - S[3]);
            }
        };
        std::array<int, 5> laufend = stuecke.front();
        for (std::size_t i = 1; i < stuecke.size(); ++i) {
            const std::array<int, 5> &s = stuecke[i];
            if (s[0] == laufend[0] && s[1] == laufend[1] && s[2] == laufend[2]
                && s[3] <= laufend[4]) {
                laufend[4] = std::max(laufend[4], s[4]);
            } else {
                ausgeben(laufend);
                laufend = s;
            }
        }
        ausgeben(laufend);
        return ergebnis;
    }

    // No pen and a solid brush of Farbe on the replay, as the painter fills a rectangle.
    void fuellen(const QColor &Farbe)
    {
        if (!m_gesetzt.Stift || m_gesetzt.Stift->style() != Qt::NoPen) {
            m_gesetzt.Stift = QPen(Qt::NoPen);
            direkt([](QPainter &m, const QTransform &) { m.setPen(Qt::NoPen); });
        }
        // The brush the painter would fill with: solid in Farbe, not transformed.
        const std::optional<QBrush> &gesetzt = m_gesetzt.Pinsel;
        if (!gesetzt || gesetzt->style() != Qt::SolidPattern || gesetzt->color() != Farbe
            || !gesetzt->transform().isIdentity()) {
            const QBrush pinsel(Farbe);
            m_gesetzt.Pinsel = pinsel;
            direkt([pinsel](QPainter &m, const QTransform &) { m.setBrush(pinsel); });
        }
    }

    // A filled rectangle and a border line arrive one at a time.
    void drawRects(const QRect *Rects, int Anzahl) override
    {
        if (Anzahl == 1) {
            add([r = Rects[0]](QPainter &m, const QTransform &) { rechteckZeichnen(m, r); });
            return;
        }
        add([r = QList<QRect>(Rects, Rects + Anzahl)](QPainter &m, const QTransform &) {
            m.drawRects(r);
        });
    }
    void drawRects(const QRectF *Rects, int Anzahl) override
    {
        if (Anzahl == 1) {
            add([r = Rects[0]](QPainter &m, const QTransform &) { rechteckZeichnen(m, r); });
            return;
        }
        add([r = QList<QRectF>(Rects, Rects + Anzahl)](QPainter &m, const QTransform &) {
            m.drawRects(r);
        });
    }
    void drawLines(const QLine *Linien, int Anzahl) override
    {
        add([l = QList<QLine>(Linien, Linien + Anzahl)](QPainter &m, const QTransform &) {
            m.drawLines(l);
        });
    }
    void drawLines(const QLineF *Linien, int Anzahl) override
    {
        add([l = QList<QLineF>(Linien, Linien + Anzahl)](QPainter &m, const QTransform &) {
            m.drawLines(l);
        });
    }
    void drawEllipse(const QRectF &Rect) override
    {
        add([Rect](QPainter &m, const QTransform &) { ellipseZeichnen(m, Rect); });
    }
    void drawEllipse(const QRect &Rect) override
    {
        add([Rect](QPainter &m, const QTransform &) { ellipseZeichnen(m, Rect); });
    }
    void drawPath(const QPainterPath &Pfad) override
    {
        add([Pfad](QPainter &m, const QTransform &) { m.drawPath(Pfad); });
    }
    void drawPoints(const QPointF *Punkte, int Anzahl) override
    {
        add([p = QList<QPointF>(Punkte, Punkte + Anzahl)](QPainter &m, const QTransform &) {
            m.drawPoints(p.constData(), int(p.size()));
        });
    }
    void drawPoints(const QPoint *Punkte, int Anzahl) override
    {
        add([p = QList<QPoint>(Punkte, Punkte + Anzahl)](QPainter &m, const QTransform &) {
            m.drawPoints(p.constData(), int(p.size()));
        });
    }
    void drawPolygon(const QPointF *Punkte, int Anzahl, PolygonDrawMode Modus) override
    {
        add([p = QPolygonF(QList<QPointF>(Punkte, Punkte + Anzahl)),
             Modus](QPainter &m, const QTransform &) { vieleck(m, p, Modus); });
    }
    void drawPolygon(const QPoint *Punkte, int Anzahl, PolygonDrawMode Modus) override
    {
        add([p = QPolygonF(QPolygon(QList<QPoint>(Punkte, Punkte + Anzahl))),
             Modus](QPainter &m, const QTransform &) { vieleck(m, p, Modus); });
    }
    void drawPixmap(const QRectF &Ziel, const QPixmap &Pixmap, const QRectF &Quelle) override
    {
        add([Ziel, Pixmap, Quelle](QPainter &m, const QTransform &) {
            m.drawPixmap(Ziel, Pixmap, Quelle);
        });
    }
    void drawTiledPixmap(const QRectF &Ziel, const QPixmap &Pixmap, const QPointF &Start) override
    {
        add([Ziel, Pixmap, Start](QPainter &m, const QTransform &) {
            m.drawTiledPixmap(Ziel, Pixmap, Start);
        });
    }
    void drawImage(const QRectF &Ziel,
                   const QImage &Bild,
                   const QRectF &Quelle,
                   Qt::ImageConversionFlags Flags) override
    {
        add([Ziel, Bild, Quelle, Flags](QPainter &m, const QTransform &) {
            m.drawImage(Ziel, Bild, Quelle, Flags);
        });
    }
    void drawTextItem(const QPointF &Punkt, const QTextItem &Text) override
    {
        // The painter has drawn the item's underline and strike-out as shapes already.
        QFont font = pixelFont(Text.font());
        font.setUnderline(false);
        font.setStrikeOut(false);
        font.setOverline(false);
        add([Punkt, t = Text.text(), font](QPainter &m, const QTransform &) {
            const QFont vorher = m.font();
            m.setFont(font);
            m.drawText(Punkt, t);
            m.setFont(vorher);
        });
    }

private:
    // A call the painter hands over.
    template<class F>
    void add(F Funktion)
    {
        striche();
        abgleichen();
        m_aufrufe.emplace_back(std::move(Funktion));
    }

    // A call handed over by the surface, past the painter.
    template<class F>
    void direkt(F Funktion)
    {
        m_aufrufe.emplace_back(std::move(Funktion));
    }

    // After a rectangle handed over past the painter: the painter's own pen and brush.
    void abgleichen()
    {
        const QPainter *maler = m_abgleichen ? painter() : nullptr;
        m_abgleichen = false;
        if (!maler) {
            return;
        }
        if (neu(m_gesetzt.Stift, maler->pen())) {
            direkt([pen = maler->pen()](QPainter &m, const QTransform &Basis) {
                m.setPen(atLeastOnePixel(pen, Basis));
            });
        }
        if (neu(m_gesetzt.Pinsel, maler->brush())) {
            direkt([brush = maler->brush()](QPainter &m, const QTransform &) { m.setBrush(brush); });
        }
    }

    // True when what the painter applies to a drawing besides pen, brush and font (transform,
    // hints, composition, opacity; no clip on this page) is what the engine last saw.
    bool rahmenGesehen(const QPainter &Maler) const
    {
        return !m_rahmen.Beschnitten && !Maler.hasClipping()
               && (Maler.viewTransformEnabled() ? Maler.combinedTransform() : Maler.worldTransform())
                          == m_rahmen.Transform
               && Maler.renderHints() == m_rahmen.Hinweise
               && Maler.compositionMode() == m_rahmen.Verknuepfung
               && Maler.opacity() == m_rahmen.Deckkraft;
    }

    // Wert into Gesetzt; false when the replay has it set already.
    template<class T>
    static bool neu(std::optional<T> &Gesetzt, const T &Wert)
    {
        if (Gesetzt && *Gesetzt == Wert) {
            return false;
        }
        Gesetzt = Wert;
        return true;
    }

    // A font in points turned into pixels of this device, so that replaying at another
    // resolution keeps its size.
    static QFont pixelFont(const QFont &Font)
    {
        if (Font.pixelSize() > 0) {
            return Font;
        }
        QFont f(Font);
        f.setPixelSize(std::max(1, int(std::lround(Font.pointSizeF() * kSeitenDpi / 72.0))));
        return f;
    }

    static void vieleck(QPainter &m, const QPolygonF &p, PolygonDrawMode Modus)
    {
        switch (Modus) {
        case PolylineMode:
            m.drawPolyline(p);
            break;
        case ConvexMode:
            m.drawConvexPolygon(p);
            break;
        case WindingMode:
            m.drawPolygon(p, Qt::WindingFill);
            break;
        case OddEvenMode:
            m.drawPolygon(p, Qt::OddEvenFill);
            break;
        }
    }

    std::vector<Aufruf> &m_aufrufe;
    GesetzterZustand m_gesetzt;
    MalerRahmen m_rahmen;
    bool m_abgleichen = false;
    // Rules kept back (striche), all of m_strichFarbe, and their indexes by the bands of 32
    // units that each covers.
    std::vector<QRect> m_striche;
    // Left, right, top and bottom edge of each rule kept back, in its order.
    struct Kanten
    {
        double l;
        double r;
        double o;
        double u;
    };
    std::vector<Kanten> m_strichKanten;
    // Per band the last of its entries, -1 for none; an entry is a rule's index and the band's
    // entry before it.
    std::vector<int> m_bandKopf;
    std::vector<std::pair<int, int>> m_bandEintraege;
    std::vector<int> m_langeStriche;
    QColor m_strichFarbe;
};

} // namespace

// The recording device of one page: its size in 0.1 mm at 254 dpi and the calls drawn on it.
class SeitenSpeicher::Aufnahme : public QPaintDevice, public AufnahmeGeraet
{
public:
    explicit Aufnahme(const QSize &Groesse)
        : m_groesse(Groesse)
        , m_engine(m_aufrufe)
    { }
    ~Aufnahme() override = default;

    QPaintEngine *paintEngine() const override { return &m_engine; }

    void begonnen(const QPainter &Maler) { m_engine.begonnen(Maler); }

    // Room for Anzahl calls: the pages of a report record about as many calls each, and
    // growing the list call by call moves every call again and again.
    void reservieren(std::size_t Anzahl) { m_aufrufe.reserve(Anzahl); }
    std::size_t anzahl() const { return m_aufrufe.size(); }

    bool textAufnehmen(QPainter &Maler,
                       const QPointF &Punkt,
                       const QString &Text,
                       const QGlyphRun &Glyphen,
                       std::optional<QRectF> *Tinte) override
    {
        return Maler.device() == this && m_engine.text(Maler, Punkt, Text, Glyphen, Tinte);
    }

    bool flaecheAufnehmen(QPainter &Maler, const QRect &Rechteck, const QColor &Farbe) override
    {
        return Maler.device() == this && m_engine.flaeche(Maler, Rechteck, Farbe);
    }

    bool flaechenAufnehmen(QPainter &Maler,
                           const QRect *Rechtecke,
                           int Anzahl,
                           const QColor &Farbe) override
    {
        return Maler.device() == this && m_engine.flaechen(Maler, Rechtecke, Anzahl, Farbe);
    }

    void abspielen(QPainter &Ziel) const
    {
        const QTransform basis = Ziel.transform();
        for (const Aufruf &a : m_aufrufe) {
            a(Ziel, basis);
        }
    }

protected:
    int metric(PaintDeviceMetric Metrik) const override { return SeitenMetrik(Metrik, m_groesse); }

private:
    QSize m_groesse;
    std::vector<Aufruf> m_aufrufe;
    mutable AufnahmeEngine m_engine;
};

int SeitenMetrik(QPaintDevice::PaintDeviceMetric Metrik, const QSize &Groesse)
{
    switch (Metrik) {
    case QPaintDevice::PdmWidth:
        return Groesse.width();
    case QPaintDevice::PdmHeight:
        return Groesse.height();
    case QPaintDevice::PdmWidthMM:
        return Groesse.width() / 10;
    case QPaintDevice::PdmHeightMM:
        return Groesse.height() / 10;
    case QPaintDevice::PdmNumColors:
        return INT_MAX;
    case QPaintDevice::PdmDepth:
        return 32;
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiX:
    case QPaintDevice::PdmPhysicalDpiY:
        return kSeitenDpi;
    case QPaintDevice::PdmDevicePixelRatio:
        return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

SeitenSpeicher::Seite::Seite() = default;
SeitenSpeicher::Seite::~Seite() = default;

QSize druckerPapier()
{
    QPrinterInfo drucker = QPrinterInfo::defaultPrinter();
    if (drucker.isNull()) {
        const QList<QPrinterInfo> alle = QPrinterInfo::availablePrinters();
        if (alle.isEmpty()) {
            return kA4Hochformat;
        }
        drucker = alle.first();
    }
    const QSizeF mm = drucker.defaultPageSize().size(QPageSize::Millimeter);
    return hochformat(
            QSize(int(std::lround(mm.width() * 10.0)), int(std::lround(mm.height() * 10.0))));
}

SeitenSpeicher::SeitenSpeicher(const QSize &Papier)
    : m_papier(hochformat(Papier))
{ }

SeitenSpeicher::~SeitenSpeicher()
{
    endDoc();
}

void SeitenSpeicher::setPapier(const QSize &Papier)
{
    m_papier = hochformat(Papier);
}

void SeitenSpeicher::setQuer(bool Quer)
{
    m_quer = Quer;
    if (m_offen && !m_seiten.empty()) {
        m_seiten.back()->Quer = m_quer;
        m_seiten.back()->Groesse = QSize(PapierBreite(), PapierHoehe());
    }
}

int SeitenSpeicher::PapierBreite() const
{
    return m_quer ? m_papier.height() : m_papier.width();
}

int SeitenSpeicher::PapierHoehe() const
{
    return m_quer ? m_papier.width() : m_papier.height();
}

void SeitenSpeicher::leeren()
{
    endDoc();
    m_seiten.clear();
}

void SeitenSpeicher::beginDoc()
{
    leeren();
    m_offen = true;
    seiteBeginnen();
}

void SeitenSpeicher::neueSeite()
{
    if (m_offen) {
        seiteBeenden();
    }
    m_offen = true;
    seiteBeginnen();
}

void SeitenSpeicher::endDoc()
{
    if (m_offen) {
        seiteBeenden();
        m_offen = false;
    }
}

QSize SeitenSpeicher::Groesse(int Index) const
{
    if (Index < 0 || Index >= Anzahl()) {
        return {};
    }
    return m_seiten[size_t(Index)]->Groesse;
}

bool SeitenSpeicher::SeiteQuer(int Index) const
{
    return Index >= 0 && Index < Anzahl() && m_seiten[size_t(Index)]->Quer;
}

QPageLayout SeitenSpeicher::Layout(int Index) const
{
    if (Index < 0 || Index >= Anzahl()) {
        return seitenLayout(kA4Hochformat, false);
    }
    return seitenLayout(Groesse(Index), SeiteQuer(Index));
}

QPageLayout SeitenSpeicher::PapierLayout() const
{
    return seitenLayout(m_papier, m_quer);
}

void SeitenSpeicher::abspielen(int Index, QPainter &Ziel) const
{
    if (Index < 0 || Index >= Anzahl() || (m_offen && Index == Anzahl() - 1)) {
        return;
    }
    Ziel.save();
    m_seiten[size_t(Index)]->Bild->abspielen(Ziel);
    Ziel.restore();
}

QImage SeitenSpeicher::bild(int Index, double PixelProMm) const
{
    if (Index < 0 || Index >= Anzahl() || !(PixelProMm > 0.0)) {
        return {};
    }
    const QSize groesse = m_seiten[size_t(Index)]->Groesse;
    const double breite = std::ceil(groesse.width() * PixelProMm / 10.0);
    const double hoehe = std::ceil(groesse.height() * PixelProMm / 10.0);
    if (breite < 1.0 || hoehe < 1.0 || breite > kMaxBildSeite || hoehe > kMaxBildSeite) {
        return {};
    }
    QImage bild(int(breite), int(hoehe), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.scale(PixelProMm / 10.0, PixelProMm / 10.0);
    abspielen(Index, maler);
    maler.end();
    return bild;
}

void SeitenSpeicher::seiteBeginnen()
{
    auto seite = std::make_unique<Seite>();
    seite->Groesse = QSize(PapierBreite(), PapierHoehe());
    seite->Quer = m_quer;
    seite->Bild = std::make_unique<Aufnahme>(seite->Groesse);
    if (!m_seiten.empty()) {
        seite->Bild->reservieren(m_seiten.back()->Bild->anzahl() + 64);
    }
    m_seiten.push_back(std::move(seite));
    m_painter.begin(m_seiten.back()->Bild.get());
    m_seiten.back()->Bild->begonnen(m_painter);
}

void SeitenSpeicher::seiteBeenden()
{
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

} // namespace frigano
