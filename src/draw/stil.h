#pragma once

#include "colors.h"

#include <QImage>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace frigano {

// The images of a list. Instead of images it can hold a loader that makes them on the first
// look at them, or one that makes each image on the first look at it; copies made before
// share that one load. A loader given with its count answers size() and isEmpty() without
// loading.
class Bildreihe
{
public:
    Bildreihe() = default;
    Bildreihe(QList<QImage> Bilder)
        : m_bilder(std::move(Bilder))
    { }
    Bildreihe(std::initializer_list<QImage> Bilder)
        : m_bilder(Bilder)
    { }

    // Drops the images; Laden makes them when they are first looked at. Anzahl, when 0 or
    // more, is the number of images Laden makes: size() and isEmpty() answer it until then.
    void setLader(std::function<QList<QImage>()> Laden, qsizetype Anzahl = -1)
    {
        m_bilder.clear();
        m_ausstehend = std::make_shared<Ausstehend>();
        m_ausstehend->laden = std::move(Laden);
        m_ausstehend->anzahl = Anzahl;
    }
    // Drops the images; the list holds Anzahl images, image i made by Zelle(i) at the first
    // look at it (at, value, []), every one not made yet at the first look at the whole list
    // (bilder, and what changes the list).
    void setZellenLader(std::function<QImage(qsizetype)> Zelle, qsizetype Anzahl)
    {
        m_bilder.clear();
        m_ausstehend = std::make_shared<Ausstehend>();
        m_ausstehend->zelle = std::move(Zelle);
        m_ausstehend->anzahl = std::max<qsizetype>(Anzahl, 0);
        m_ausstehend->bilder.resize(m_ausstehend->anzahl);
        m_ausstehend->gemacht.assign(size_t(m_ausstehend->anzahl), false);
    }

    const QList<QImage> &bilder() const
    {
        if (m_ausstehend) {
            Ausstehend &a = *m_ausstehend;
            if (!a.geladen) {
                a.geladen = true;
                if (a.zelle) {
                    for (qsizetype i = 0; i < a.anzahl; ++i) {
                        a.machen(i);
                    }
                    a.zelle = nullptr;
                } else {
                    a.bilder = std::exchange(a.laden, nullptr)();
                }
            }
            m_bilder = a.bilder;
            m_ausstehend.reset();
        }
        return m_bilder;
    }
    qsizetype size() const
    {
        if (m_ausstehend && !m_ausstehend->geladen && m_ausstehend->anzahl >= 0) {
            return m_ausstehend->anzahl;
        }
        return bilder().size();
    }
    bool isEmpty() const { return size() == 0; }
    const QImage &at(qsizetype i) const
    {
        if (Ausstehend *a = zellenweise(i)) {
            return a->machen(i);
        }
        return bilder().at(i);
    }
    const QImage &operator[](qsizetype i) const { return at(i); }
    QImage value(qsizetype i) const
    {
        if (Ausstehend *a = zellenweise(i)) {
            return a->machen(i);
        }
        if (zellenweise(0) && (i < 0 || i >= size())) {
            return QImage();
        }
        return bilder().value(i);
    }

    void append(const QImage &Bild)
    {
        bilder();
        m_bilder.append(Bild);
    }
    void reserve(qsizetype n)
    {
        bilder();
        m_bilder.reserve(n);
    }
    void fill(const QImage &Bild, qsizetype n)
    {
        m_ausstehend.reset();
        m_bilder.fill(Bild, n);
    }
    void clear()
    {
        m_ausstehend.reset();
        m_bilder.clear();
    }

private:
    struct Ausstehend
    {
        std::function<QList<QImage>()> laden;
        std::function<QImage(qsizetype)> zelle;
        QList<QImage> bilder;
        // With zelle: which images are made.
        std::vector<bool> gemacht;
        qsizetype anzahl = -1;
        bool geladen = false;

        const QImage &machen(qsizetype i)
        {
            if (!gemacht[size_t(i)]) {
                bilder[i] = zelle(i);
                gemacht[size_t(i)] = true;
            }
            return std::as_const(bilder).at(i);
        }
    };

    // The pending images when image i is made on its own; nullptr otherwise.
    Ausstehend *zellenweise(qsizetype i) const
    {
        Ausstehend *a = m_ausstehend.get();
        return a && !a->geladen && a->zelle && i >= 0 && i < a->anzahl ? a : nullptr;
    }

    mutable QList<QImage> m_bilder;
    mutable std::shared_ptr<Ausstehend> m_ausstehend;
};

// Images of one size (Width x Height pixels each), addressed by 0-based index.
struct TImageList
{
    int Width = 16;
    int Height = 16;
    Bildreihe Images;
};

// Colours, fonts and flags with which the program's own controls draw themselves and forms
// are styled. The member initialisers are the built-in defaults. Font sizes in points.
struct TStil
{
    bool Aktiv = true;
    // Modern look: flat borders in the style's colours and gradient faces; off: classic 3D.
    bool Modern = true;
    // Compact mode: scaled forms, 16-pixel tool bar images.
    bool Klein = false;
    TColor FarbeHot = 0xFFDDDD;
    // -1 stands for clWindowText.
    TColor FarbeButtonText = clWindowText;
    TColor FarbeAkzent = 0x0000FF;
    TColor FarbeReserve1 = 0xFFFFFF;
    TColor FarbeReserve2 = 0x808080;
    TColor FarbeDruck = 0x613900;
    TColor FarbeForm = 0xF0F0F0;
    TColor FarbeFuss = 0xCE9C9C;
    TColor FarbeButtonPanel = 0xB06060;
    // -1 leaves head panels alone.
    TColor FarbeKopf = 0xB06060;
    TColor FarbeKopfText = 0xFFFFFF;
    // Used when above 0.
    int KopfSchriftgroesse = 11;
    TColor FarbeTabText = clWindowText;
    TColor FarbeTabAktiv = 0xFF0000;
    TColor FarbeRahmen = 0xE07070;
    TColor FarbeRahmen2 = 0xF00000;
    // Inset of a check box's tick, pixels.
    int CheckAbstand = 1;
    QString Schrift = QStringLiteral("MS Sans Serif");
    QString SchriftKlein = QStringLiteral("Small Fonts");
    int Schriftgroesse = 9;
    TColor FarbeEditRahmen = 0xD0D0D0;
    TColor FarbeNormal = 0xFFFFFF;
    TColor FarbeGedrueckt = 0xE0E0E0;
    TColor FarbeInaktiv = 0xC0C0C0;
    TColor FarbeReserve3 = 0xA56934;
    TColor FarbeReserve4 = 0xD7A28A;
    TColor FarbeButton = 0xFFFFFF;
    TColor FarbeReserve5 = 0xC0C0C0;
    TColor FarbeButtonSchrift = clBlack;
    int WertReserve = 255;
    int DialogAbstand = 4;
    TColor MenueAuswahl = 0xF7D3CE;
    TColor MenueAuswahlRahmen = 0x9C7073;
    TColor MenueHintergrund = 0xF7F7F9;
    TColor MenueBild = 0xF7D3CE;
    TColor MenueText = clMenuText;
    TColor MenueAuswahlText = clMenuText;
    // -1: not set.
    int MenueWert = -1;
    // For the list views' colours -1 leaves the list's own.
    TColor ListeFarbe = clWindow;
    TColor ListeText = clWindowText;
    TColor ListeKopf = 0xD0C0C0;
    TColor ListeKopf2 = 0xF0F0F0;
    TColor ListeKopfText = clWindowText;
    bool ListeFlag = true;
    // The built-in images, filled by the image-strip loader.
    TImageList Bilder16;
    TImageList Bilder32{32, 32, {}};
};

// The current style, the copy the form styling keeps when it first applies a style, and the
// default style. One instance each per process.
TStil &currentStil();
TStil &savedStil();
TStil &defaultStil();
// Set once the form styling has taken its copy into savedStil().
bool &savedStilTaken();
// Test fixtures: all three back to their state at start (modern look on, defaults set).
void resetStil();

// The current style's fields (all but Modern and the image lists) to the built-in defaults,
// then the whole record copied into the default style.
void StilDefaults();
// True when the font database lists a family of that name (any case).
bool FontInstalled(const QString &Name);

} // namespace frigano
