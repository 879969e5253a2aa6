/*
 * Puts off asking the platform style for the extension button's picture until that picture is
 * used. standardIcon answers that one request, when it comes without a style option, with an icon
 * whose engine, SpaetesBild, holds only the base style and the picture kind. Every other request
 * goes straight to the base style. The engine's first paint, pixmap, size or null query fetches
 * the real icon once, and all later queries are forwarded to it.
 */
#include "anwendungsstil.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace frigano {

namespace {

// A standard picture of a style, asked of the style at the first look at it.
class SpaetesBild : public QIconEngine
{
public:
    SpaetesBild(const QStyle *Stil, QStyle::StandardPixmap Bild)
        : m_stil(Stil)
        , m_bild(Bild)
    { }

    void paint(QPainter *Painter, const QRect &Rect, QIcon::Mode Mode, QIcon::State State) override
    {
        echt().paint(Painter, Rect, Qt::AlignCenter, Mode, State);
    }
    QPixmap pixmap(const QSize &Groesse, QIcon::Mode Mode, QIcon::State State) override
    {
        return echt().pixmap(Groesse, Mode, State);
    }
    QSize actualSize(const QSize &Groesse, QIcon::Mode Mode, QIcon::State State) override
    {
        return echt().actualSize(Groesse, Mode, State);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override
    {
        return echt().availableSizes(Mode, State);
    }
    QPixmap scaledPixmap(const QSize &Groesse,
                         QIcon::Mode Mode,
                         QIcon::State State,
                         qreal Faktor) override
    {
        return echt().pixmap(Groesse, Faktor, Mode, State);
    }
    bool isNull() override { return echt().isNull(); }
    QString key() const override { return QStringLiteral("frigano.spaetesbild"); }
    QIconEngine *clone() const override
    {
        auto *kopie = new SpaetesBild(m_stil, m_bild);
        // The copy also takes the fetched icon, so a copy made after the first use does not ask
        // the style again.
        kopie->m_echt = m_echt;
        kopie->m_gemacht = m_gemacht;
        return kopie;
    }

private:
    QIcon &echt()
    {
        // Set before fetching, so an empty result is not fetched again.
        if (!m_gemacht) {
            m_gemacht = true;
            // A style that has been destroyed leaves the QPointer null, and the icon stays empty.
            if (m_stil) {
                m_echt = m_stil->standardIcon(m_bild);
            }
        }
        return m_echt;
    }

    QPointer<const QStyle> m_stil;
    QStyle::StandardPixmap m_bild;
    QIcon m_echt;
    bool m_gemacht = false;
};

} // namespace

QIcon Anwendungsstil::standardIcon(StandardPixmap Bild,
                                   const QStyleOption *Option,
                                   const QWidget *Widget) const
{
    // A request with an option depends on that option, so it is answered at once.
    if (Bild == SP_ToolBarHorizontalExtensionButton && !Option) {
        return QIcon(new SpaetesBild(baseStyle(), Bild));
    }
    return QProxyStyle::standardIcon(Bild, Option, Widget);
}

} // namespace frigano
