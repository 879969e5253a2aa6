#pragma once

namespace frigano {

// The feedback dialog "E-Mail an" + the publisher (TProgInfo::Firma): the kind of message
// ("Mitteilungsart": "Vorschlag", "Fehler", "Frage"; the focus starts on it, which chooses
// the first) and a subject ("Betreff:", at least two characters, OK stays off until then).
// With OK the mail goes to the mail program (vorschlagSenden: the suggestions address, the
// subject ProgId + " Ver. " + VersionLang + " - " + kind + ": " + subject, no body). True
// when the dialog was closed with OK.
bool VorschlagMailen();

} // namespace frigano
