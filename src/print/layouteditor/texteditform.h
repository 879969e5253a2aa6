#pragma once

#include "print/layout/textformel.h"

#include "controls/core/myform.h"

#include <QList>
#include <QStringList>

namespace frigano {

class TEdit2;
class Tmylistview;
class tmylistitem;

// "Text bearbeiten": the text box's text, the variables ("PAGE" with its children, the
// document's date and time, the owner's field names) and functions inserted by a double
// click, and the list of format steps (a double click removes one).
class Tdruck_layout_textedit : public TMyForm
{
    Q_OBJECT
public:
    Tdruck_layout_textedit(const QString &Text,
                           const QList<TText_Formel> &Formeln,
                           const QStringList &Feldnamen,
                           QWidget *Owner = nullptr);

    QString Text() const;
    // One step per row of the format list, in the rows' order.
    QList<TText_Formel> Formeln() const;

    // The double clicks on the rows.
    void VariableDoppelklick(tmylistitem *Zeile);
    void FunktionDoppelklick(tmylistitem *Zeile);
    void FormatDoppelklick(tmylistitem *Zeile);

    TEdit2 *Edit = nullptr;
    Tmylistview *viewv = nullptr;
    Tmylistview *view = nullptr;
    Tmylistview *fview = nullptr;
};

// Runs the text dialog; on OK Text takes the text and Formeln is refilled. True on OK.
bool TextDialog(QWidget *Owner,
                QString &Text,
                QList<TText_Formel> &Formeln,
                const QStringList &Feldnamen);

} // namespace frigano
