/*
 * Keeps the registry of extra validation checks in a function-local static and creates it on first
 * use. Register appends entries. entryFor scans them in order and returns the first whose class is
 * the control's class or an ancestor of it. Handles and Check both rely on entryFor, and Check
 * runs the routine of that entry with Ok starting true.
 */
#include "checkcontrollist.h"

#include <QWidget>

#include <memory>

namespace frigano {

namespace {

std::unique_ptr<tCheckcontrol_list> &registry()
{
    static std::unique_ptr<tCheckcontrol_list> list;
    return list;
}

} // namespace

tCheckcontrol_list::tCheckcontrol_list()
    : TmyList<tCheckcontrol>(true)
{ }

void tCheckcontrol_list::Register(const QMetaObject &Klasse, CheckcontrolRoutine Routine)
{
    Add(new tCheckcontrol{&Klasse, std::move(Routine)});
}

const tCheckcontrol *tCheckcontrol_list::entryFor(const QWidget *Control) const
{
    if (!Control) {
        return nullptr;
    }
    for (int i = 0; i < Count(); ++i) {
        const tCheckcontrol *entry = Items(i);
        if (entry && Control->metaObject()->inherits(entry->Klasse)) {
            return entry;
        }
    }
    return nullptr;
}

bool tCheckcontrol_list::Handles(const QWidget *Control) const
{
    return entryFor(Control) != nullptr;
}

bool tCheckcontrol_list::Check(QWidget *Control, QString &Message, int &Position) const
{
    bool ok = true;
    const tCheckcontrol *entry = entryFor(Control);
    // An entry without a routine leaves ok true, so its control counts as valid.
    if (entry && entry->Routine) {
        entry->Routine(Control, ok, Message, Position);
    }
    return ok;
}

tCheckcontrol_list &CheckcontrolList()
{
    // After FreeCheckcontrolList a new, empty registry is made here, and earlier registrations are
    // gone.
    if (!registry()) {
        registry() = std::make_unique<tCheckcontrol_list>();
    }
    return *registry();
}

void FreeCheckcontrolList()
{
    registry().reset();
}

} // namespace frigano
