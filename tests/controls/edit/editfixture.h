#pragma once

#include "controls/edit/logic/editcore.h"

#include "base/streams.h"

#include "support/fakes.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace frigano::test {

// Pixel width of one character in the fake font of the core tests.
inline constexpr int kCharWidth = 7;

// A field over a fake font (7 pixels per character, 13 pixels high), German number format,
// the clock at 05.03.2024 14:07:09, beeps, OnChange, widths set by the writers and the
// clipboard recorded.
class EditCoreTest : public FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        setBeeper(&beeps);
    }
    void TearDown() override
    {
        field.reset();
        setBeeper(nullptr);
        FoundationTest::TearDown();
    }

    EditCore &make(Edit2_na kind)
    {
        EditCore::Measures measures;
        measures.textWidth = [](const QString &s) { return int(s.length()) * kCharWidth; };
        measures.textHeight = [](const QString &) { return 13; };
        EditCore::Hooks hooks;
        hooks.setWidth = [this](int w) { width = w; };
        hooks.clipboardText = [this] { return clipboard; };
        hooks.setClipboardText = [this](const QString &s) { clipboard = s; };
        hooks.focusNext = [this] { ++focusNexts; };
        hooks.datePicker = [this](TDateTime &date) { return picker && picker(date); };
        field = std::make_unique<EditCore>(measures, hooks);
        field->OnChange = [this] { ++changes; };
        field->SetNa_typ(kind);
        return *field;
    }

    // Clears what the set-up of a case recorded.
    void resetCounters()
    {
        beeps.calls.clear();
        changes = 0;
    }

    // Runs a key script: characters are typed (KeyPress); "{...}" names a key pressed
    // (KeyDown): BS and Enter are typed, the others Home, End, Left, Right, Del, Ins, F4,
    // Down, with the prefixes "S-" (Shift) and "C-" (Ctrl), and C-A, C-C, C-V, C-X.
    void type(const QString &script)
    {
        for (qsizetype i = 0; i < script.length(); ++i) {
            if (script.at(i) != u'{') {
                field->KeyPress(script.at(i).unicode());
                continue;
            }
            const qsizetype end = script.indexOf(u'}', i);
            press(script.mid(i + 1, end - i - 1));
            i = end;
        }
    }

    void press(QString name)
    {
        if (name == QStringLiteral("BS")) {
            field->KeyPress(8);
            return;
        }
        if (name == QStringLiteral("Enter")) {
            field->KeyPress(13);
            return;
        }
        Qt::KeyboardModifiers modifiers;
        while (name.length() > 2 && name.at(1) == u'-') {
            modifiers |= name.at(0) == u'S' ? Qt::ShiftModifier : Qt::ControlModifier;
            name.remove(0, 2);
        }
        const std::pair<const char *, Qt::Key> keys[] = {
                {"Home", Qt::Key_Home},
                {"End", Qt::Key_End},
                {"Left", Qt::Key_Left},
                {"Right", Qt::Key_Right},
                {"Del", Qt::Key_Delete},
                {"Ins", Qt::Key_Insert},
                {"F4", Qt::Key_F4},
                {"Down", Qt::Key_Down},
                {"A", Qt::Key_A},
                {"C", Qt::Key_C},
                {"V", Qt::Key_V},
                {"X", Qt::Key_X},
        };
        for (const auto &[keyName, key] : keys) {
            if (name == QLatin1String(keyName)) {
                field->KeyDown(key, modifiers);
                return;
            }
        }
        ADD_FAILURE() << "unknown key " << name.toStdString();
    }

    RecordingBeeper beeps;
    std::unique_ptr<EditCore> field;
    int changes = 0;
    int width = -1;
    int focusNexts = 0;
    QString clipboard;
    // Answers the date picker: true with the chosen date; unset: cancelled.
    std::function<bool(TDateTime &)> picker;
};

} // namespace frigano::test
