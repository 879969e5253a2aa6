#pragma once

#include "base/mylist.h"

#include <QString>

#include <functional>

class QWidget;
struct QMetaObject;

namespace frigano {

// An extra check of form validation: Ok starts true; the routine sets it false for an
// invalid control and may give a message and a position (the tab order part of the error
// key; -1 when it gives none).
using CheckcontrolRoutine
        = std::function<void(QWidget *Control, bool &Ok, QString &Message, int &Position)>;

// One registered check: for controls of Klasse and its descendants.
struct tCheckcontrol
{
    const QMetaObject *Klasse = nullptr;
    CheckcontrolRoutine Routine;
};

// The registry of extra checks that CheckControls asks before its own cases. It owns and
// frees its entries.
class tCheckcontrol_list : public TmyList<tCheckcontrol>
{
public:
    tCheckcontrol_list();

    // Appends a check for Klasse; later entries for the same class are never reached.
    void Register(const QMetaObject &Klasse, CheckcontrolRoutine Routine);
    // True when an entry's class is Control's class or one of its ancestors.
    bool Handles(const QWidget *Control) const;
    // Runs the first matching entry with Ok true; true when the control is valid (also when
    // no entry matches).
    bool Check(QWidget *Control, QString &Message, int &Position) const;

private:
    const tCheckcontrol *entryFor(const QWidget *Control) const;
};

// The one registry, created on first use.
tCheckcontrol_list &CheckcontrolList();
// Frees the registry (at the end of the program and in tests); nothing when none exists.
void FreeCheckcontrolList();

} // namespace frigano
