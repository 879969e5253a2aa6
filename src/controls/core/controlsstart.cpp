/*
 * Starts and ends the control library in order. ControlsEnd resets the services only while they
 * are still the dialog ones, so services that another caller installed stay in place.
 */
#include "controlsstart.h"

#include "controls/dialogs/dialoguiservices.h"
#include "controls/dialogs/wartenform.h"
#include "controls/forms/checkcontrollist.h"
#include "controls/images/bildlisten.h"

#include "draw/stil.h"
#include "base/textcollector.h"

namespace frigano {

void ControlsStart()
{
    createSprachcollector();
    LoadImageLists();
    setUiServices(&dialogUiServices());
}

void ControlsEnd()
{
    FreeWartenForm();
    if (&uiServices() == &dialogUiServices()) {
        setUiServices(nullptr);
    }
    TStil &stil = currentStil();
    stil.Bilder16.Images.clear();
    stil.Bilder32.Images.clear();
    FreeCheckcontrolList();
    freeSprachcollector();
}

} // namespace frigano
