#pragma once

#include <QString>
#include <QtGlobal>

namespace frigano {

// The input kind of an input field, stored in one byte. It decides which characters are
// accepted, how the text is normalised and checked and how it reads as a value.
enum Edit2_na : quint8 {
    na_text,
    na_textklein,
    na_zahl,
    na_zahlnull,
    na_jahr,
    na_datum,
    na_zeit,
    na_telefon,
    na_http,
    na_email,
    na_passwort,
    na_bool,
    na_datei,
    na_dateipfad,
};

// Horizontal placement of the text in the field.
enum class EditAlignment : quint8 { Left, Right, Center };

// The date pattern of date fields, whatever the locale: letters d, m, y and the separator.
inline const QString kEditDatePattern = QStringLiteral("dd.mm.yyyy");
inline constexpr QChar kEditDateSeparator = u'.';
// The empty forms of the masked kinds.
inline const QString kEditEmptyDate = QStringLiteral("__.__.____");
inline const QString kEditEmptyTime = QStringLiteral("__:__");
inline const QString kEditEmptyYear = QStringLiteral("____");

// The text a cleared field of the kind holds ("__.__.____", "__:__", "____", "nein", else
// empty).
QString emptyFormOf(Edit2_na kind);

} // namespace frigano
