/*
 * Clears a combo box's selection, or selects a valid index.
 */
#include "boxwahl.h"

#include "controls/edit/mycombobox.h"

namespace frigano {

void auswahlLeeren(TMyComboBox *Box)
{
    const QStringList items = Box->Items();
    // Items are removed while the text is emptied, then restored.
    Box->SetItems({});
    Box->SetText(QString());
    Box->SetItems(items);
}

void auswahlWaehlen(TMyComboBox *Box, int Index)
{
    if (Index >= 0 && Index < Box->ItemCount()) {
        Box->SetItemIndex(Index);
    } else {
        auswahlLeeren(Box);
    }
}

} // namespace frigano
