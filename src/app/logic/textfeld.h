#pragma once

#include <QString>

namespace frigano {

// What a text field (and an editable combo box) holds of a stored text: its characters without
// the control characters the field drops and without the blanks at its ends, which its Text
// leaves out ("A\tB " shows as "AB").
QString TextGezeigt(const QString &Gespeichert);
// Whether the field's Text stands for another text than the stored one: it differs from what
// the field holds of it (TextGezeigt).
bool TextUnterscheidet(const QString &FeldText, const QString &Gespeichert);
// What taking the field gives: the stored text exactly while the field shows it, else its Text.
QString TextNehmen(const QString &FeldText, const QString &Gespeichert);

} // namespace frigano
