#pragma once

#include "app/logic/baumzeilen.h"
#include "app/logic/kuehlsteuerung.h"

#include "controls/listview/fakelisthost.h"
#include "controls/listview/mylistitem.h"

#include "support/beispielprojekt.h"
#include "support/fakes.h"

#include "base/codec1252.h"
#include "base/inifile2.h"
#include "base/proginfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace frigano::test {

// The window's sheets as the logic sees them: what it was asked, in order.
class RecordingAnsicht : public Hauptansicht
{
public:
    void RaumsheetZeigen(bool Sichtbar) override { raumsheet = Sichtbar; }
    void ProjektsheetWaehlen() override { calls << QStringLiteral("Projektsheet"); }
    void RaumdatenWaehlen() override { calls << QStringLiteral("Raumdaten"); }
    void KuehlsheetWaehlen() override { calls << QStringLiteral("Kuehlsheet"); }
    void SichernFreigeben(bool Frei) override { sichern = Frei; }

    bool raumsheet = false;
    bool sichern = false;
    QStringList calls;
};

// A room editor that records its calls and refuses an apply while refuse is set.
class RecordingEditor : public Raumbearbeitung
{
public:
    void RaumZuForm() override { calls << QStringLiteral("RaumZuForm"); }
    bool Form2cool() override
    {
        calls << QStringLiteral("Form2cool");
        if (onApply) {
            onApply();
        }
        return !refuse;
    }
    // The room as the editor shows it: the working room, or as gezeigt says.
    bool RaumAlsGezeigt(tRaum &Raum) const override { return !gezeigt || gezeigt(Raum); }
    void RaumErgebnisAnzeigen() override { calls << QStringLiteral("Ergebnis"); }
    void WandpanelPruefen() override { calls << QStringLiteral("Wandpanel"); }
    void KWertListeFuellen() override { calls << QStringLiteral("KWerte"); }
    void ListenLeeren() override { calls << QStringLiteral("ListenLeeren"); }

    bool refuse = false;
    std::function<void()> onApply;
    std::function<bool(tRaum &)> gezeigt;
    QStringList calls;
};

// The main window's logic on two list views without windows, the working folder a fresh
// temporary folder holding "beispiel.frg".
class SteuerungTest : public FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        progInfo().Titel = QStringLiteral("Frigano");
        progInfo().DatenPfad = ordner.path() + u'/';
        addColumns(baum.view, 1);
        baum.view.SetTyp(myListTree);
        addColumns(zeiten.view, 1);
        steuerung = std::make_unique<KuehlSteuerung>(daten, baum.view, zeiten.view, ansicht);
        steuerung->SetEditor(&editor);
        ASSERT_TRUE(schreibeBeispielprojekt(pfad(QStringLiteral("beispiel.frg"))));
    }
    void TearDown() override
    {
        steuerung.reset();
        FoundationTest::TearDown();
    }

    QString pfad(const QString &Name) const { return ordner.filePath(Name); }
    QByteArray bytes(const QString &Name) const
    {
        QFile f(pfad(Name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The lines of a project file as the ini store reads it (packed or plain).
    QStringList zeilen(const QString &Name) const
    {
        TIniFile2 ini(pfad(Name));
        return ini.Lines();
    }
    bool ladeBeispiel()
    {
        steuerung->SetDateiname(pfad(QStringLiteral("beispiel.frg")));
        return steuerung->ProjektLaden();
    }
    tmylistitem *zeile(int i) const { return baum.view.Items().GetItem(i); }
    // Selects row i (-1: none) as a click would, without the click handling.
    void waehle(int i)
    {
        baum.view.FocusClick = false;
        baum.view.SetItemIndex(i);
        baum.view.FocusClick = true;
    }
    // Captions indented by level, each followed by " <picture>".
    QStringList baumZeilen() const
    {
        QStringList z;
        for (int i = 0; i < baum.view.ItemCount(); ++i) {
            const tmylistitem *r = zeile(i);
            z << QString(2 * r->Level(), u' ') + r->GetCaption() + u' '
                            + QString::number(r->ImageIndex());
        }
        return z;
    }
    bool logEnthaelt(const QString &Text) const
    {
        for (const QString &z : debug.lines) {
            if (z.contains(Text)) {
                return true;
            }
        }
        return false;
    }

    QTemporaryDir ordner;
    Projektdaten daten;
    HostedView baum;
    HostedView zeiten;
    RecordingAnsicht ansicht;
    RecordingEditor editor;
    std::unique_ptr<KuehlSteuerung> steuerung;
};

} // namespace frigano::test
