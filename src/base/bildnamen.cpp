/*
 * Translates between tbild values, their names and their cells in the image strips. kNamen lists
 * the names in value order, so a value indexes its name and a found name's index is its value.
 * Strip positions come from a table built once: each value at its own number, then the values
 * without a picture set to -1, then the shared values pointed at the first of their group. Names
 * are found through a 1024-slot open-addressing table of kNamen indices, hashed and compared
 * without regard to ASCII case. lesen splits a text at its first "+" and checks the offset, and
 * the public functions combine these parts.
 */
#include "bildnamen.h"

#include "numformat.h"
#include "uiservices.h"

#include <QStringView>

#include <array>

namespace frigano {

namespace {

// The names of tbild in the order of its values.
constexpr std::array<const char *, bi_bilderanzahl + 1> kNamen = {
        "bi_none",
        "bi_dummy",
        "bi_Frau",
        "bi_Mann",
        "bi_else",
        "bi_Logo",
        "bi_ok",
        "bi_cancel",
        "bi_retry",
        "bi_add",
        "bi_neu",
        "bi_insert",
        "bi_edit",
        "bi_update",
        "bi_del",
        "bi_Logout",
        "bi_Login",
        "bi_Open",
        "bi_durchsuchen",
        "bi_save",
        "bi_saveas",
        "bi_saveexit",
        "bi_Print",
        "bi_copy",
        "bi_paste",
        "bi_cut",
        "bi_Search",
        "bi_Searchw",
        "bi_replace",
        "bi_Help",
        "bi_Plugin",
        "bi_menu",
        "bi_close",
        "bi_setup",
        "bi_info",
        "bi_back",
        "bi_next",
        "bi_backfast",
        "bi_nextfast",
        "bi_select",
        "bi_yes",
        "bi_no",
        "bi_ansprech",
        "bi_Phone",
        "bi_Phone_fehler",
        "bi_Phone_Eingang",
        "bi_Phone_Ausgang",
        "bi_Phone_away",
        "bi_Phone_anrufen",
        "bi_Phone_annehmen",
        "bi_Phone_auflegen",
        "bi_Telefax",
        "bi_Telefax_fehler",
        "bi_Sms",
        "bi_Sms_fehler",
        "bi_SMS_Dienst",
        "bi_SMS_Dienst_fehler",
        "bi_SMS_Ausgang",
        "bi_SMS_Eingang",
        "bi_FAX_Dienst",
        "bi_mail",
        "bi_mail_error",
        "bi_www",
        "bi_Projekt",
        "bi_Wartung",
        "bi_Objekt",
        "bi_Werbung",
        "bi_Konkurrenz",
        "bi_Material",
        "bi_Montage",
        "bi_Stoerung",
        "bi_Reparatur",
        "bi_Vertrag",
        "bi_Aufgabe",
        "bi_Holiday",
        "bi_Birthday",
        "bi_Krank",
        "bi_Abwesend",
        "bi_AZK",
        "bi_Geld",
        "bi_Geld2",
        "bi_Rohstoff",
        "bi_Star",
        "bi_Todo",
        "bi_Kalender",
        "bi_Brief",
        "bi_BriefSave",
        "bi_Muster",
        "bi_Vorlage",
        "bi_Anfrage",
        "bi_Angebot",
        "bi_Bestellung",
        "bi_lieferschein",
        "bi_Auftrag",
        "bi_Rechnung",
        "bi_RechnungTeil",
        "bi_RechnungSchluss",
        "bi_RechnungGutschrift",
        "bi_Mahnung",
        "bi_Mahnung1",
        "bi_Mahnung2",
        "bi_Mahnung3",
        "bi_serviceEinsatz",
        "bi_Serviceauftrag",
        "bi_Handy",
        "bi_Fuhrpark",
        "bi_Bank",
        "bi_Adresse",
        "bi_Kunde",
        "bi_Lieferant",
        "bi_Privat",
        "bi_Firma",
        "bi_Favorit",
        "bi_Clock",
        "bi_BarCode",
        "bi_Mitarbeiter",
        "bi_Kontakt",
        "bi_Felder",
        "bi_Archiv",
        "bi_Taschenrechner",
        "bi_Rabatt",
        "bi_Beleg",
        "bi_ebay",
        "bi_desktop",
        "bi_Inventar",
        "bi_Rights",
        "bi_24h",
        "bi_etikett",
        "bi_statistik",
        "bi_stopuhr",
        "bi_import",
        "bi_export",
        "bi_todostatus",
        "bi_todostatus1",
        "bi_todostatus2",
        "bi_todostatus3",
        "bi_todostatus4",
        "bi_todostatus5",
        "bi_todostatus6",
        "bi_Auge",
        "bi_VNC",
        "bi_Reihenfolge",
        "bi_Sun",
        "bi_Moon",
        "bi_earth",
        "bi_Prioritaet",
        "bi_Prioritaet1",
        "bi_Prioritaet2",
        "bi_Prioritaet3",
        "bi_Prioritaet4",
        "bi_wahlwiederholung",
        "bi_PC",
        "bi_PC_off",
        "bi_PC_defect",
        "bi_Monitor",
        "bi_Drucker",
        "bi_cpu",
        "bi_Maus",
        "bi_Tastatur",
        "bi_Schloss",
        "bi_Schluessel",
        "bi_pdf",
        "bi_Note",
        "bi_Noteprivate",
        "bi_gestiegen",
        "bi_neutral",
        "bi_gefallen",
        "bi_Start",
        "bi_Stop",
        "bi_Pause",
        "bi_Sound",
        "bi_Farbe",
        "bi_DropDown",
        "bi_Filter",
        "bi_group",
        "bi_klappauf",
        "bi_klappzu",
        "bi_Separator",
        "bi_ZoomIn",
        "bi_ZoomOut",
        "bi_ZoomOrignal",
        "bi_ZoomWidth",
        "bi_ZoomHeight",
        "bi_ZoomFit",
        "bi_Raster",
        "bi_DruckGrenze",
        "bi_Server",
        "bi_Server_red",
        "bi_Server_yellow",
        "bi_Server_green",
        "bi_Heizung",
        "bi_Kaelte",
        "bi_Lueftung",
        "bi_Software",
        "bi_linksklein",
        "bi_rechtsklein",
        "bi_hochklein",
        "bi_runterklein",
        "bi_Paket",
        "bi_Excel",
        "bi_Fensterminimieren",
        "bi_Fenstermaximieren",
        "bi_FensterHintereinander",
        "bi_FensterIcon",
        "bi_FormForm",
        "bi_FormSave",
        "bi_download",
        "bi_Bold",
        "bi_italic",
        "bi_Underline",
        "bi_Strikedout",
        "bi_TrueType",
        "bi_ListUnOrderd",
        "bi_ListOrderd",
        "bi_leftjustify",
        "bi_center",
        "bi_rightjustify",
        "bi_blockschrift",
        "bi_AlignTop",
        "bi_AlignCenter",
        "bi_AlignBottom",
        "bi_indent",
        "bi_outdent",
        "bi_BringToFront",
        "bi_BringToBack",
        "bi_colorfont",
        "bi_colorback",
        "bi_textsizeup",
        "bi_textsizedown",
        "bi_textsuper",
        "bi_textsub",
        "bi_textcontrol",
        "bi_table",
        "bi_table_splitcells",
        "bi_table_mergecells",
        "bi_table_column_add0",
        "bi_table_column_add1",
        "bi_table_column_del",
        "bi_table_row_add0",
        "bi_table_row_add1",
        "bi_table_row_del",
        "bi_BorderTop",
        "bi_BorderBottom",
        "bi_BorderLeft",
        "bi_BorderRight",
        "bi_BorderNone",
        "bi_width",
        "bi_height",
        "bi_image",
        "bi_undo",
        "bi_redo",
        "bi_Linie",
        "bi_Rectangle",
        "bi_Circle",
        "bi_Wolke",
        "bi_Punkt",
        "bi_Text",
        "bi_Spiegeln",
        "bi_Drehen",
        "bi_scale",
        "bi_Pan",
        "bi_Mail_Admin",
        "bi_Mail_ServerGet",
        "bi_Mail_ServerSend",
        "bi_Mail_ServerBoth",
        "bi_Mail_Sending",
        "bi_Mail_Receiving",
        "bi_Mail_Receiving_Idle",
        "bi_Mail_Inbox",
        "bi_Mail_outbox",
        "bi_Mail_Folder_Spam",
        "bi_Mail_Folder_Project",
        "bi_Mail_Ordner",
        "bi_Trash",
        "bi_Trash_full",
        "bi_Mailzeichen",
        "bi_Mailzeichen_receive",
        "bi_Mailzeichen_send",
        "bi_Mailzeichen_both",
        "bi_Mail_new",
        "bi_Mailalt",
        "bi_Mail_newHigh",
        "bi_MailHigh",
        "bi_Mail_newLow",
        "bi_MailLow",
        "bi_Anlage",
        "bi_Mail_replied",
        "bi_Mail_forwarded",
        "bi_Mail_reply",
        "bi_Mail_replyall",
        "bi_Mail_forward",
        "bi_merge",
        "bi_HairFree",
        "bi_Energie",
        "bi_magnetic",
        "bi_slow",
        "bi_calendar1",
        "bi_calendar5",
        "bi_calendar7",
        "bi_calendar31",
        "bi_calendar365",
        "bi_blocked",
        "bi_warning",
        "bi_trusted",
        "bi_Android",
        "bi_bilderanzahl",
};

// The values that share a picture with an earlier one (the first of a group keeps its own).
struct Partner
{
    // The value that takes another's picture.
    tbild Wert;
    // The first of the group, whose number becomes Wert's position.
    tbild Erster;
};
// Applied after kOhneBild in positionen, so a value listed in both would end up with its partner's
// position; none of the values shown is listed in both.
constexpr std::array<Partner, 6> kGeteilt = {{
        {bi_Montage, bi_Material},
        {bi_Todo, bi_Aufgabe},
        {bi_Mahnung, bi_Muster},
        {bi_Serviceauftrag, bi_serviceEinsatz},
        {bi_Privat, bi_Adresse},
        {bi_Firma, bi_Adresse},
}};

// These values get position -1, so only an Offset can lead from them to a cell.
constexpr std::array<tbild, 10> kOhneBild = {bi_none,
                                             bi_dummy,
                                             bi_Plugin,
                                             bi_Rohstoff,
                                             bi_Auftrag,
                                             bi_RechnungTeil,
                                             bi_RechnungSchluss,
                                             bi_RechnungGutschrift,
                                             bi_Beleg,
                                             bi_bilderanzahl};

// Position of every value in the image strips.
std::array<int, bi_bilderanzahl + 1> positionen()
{
    // Starts as identity: bi_ok (6) sits at 6 until one of the two lists below overrides it.
    std::array<int, bi_bilderanzahl + 1> table{};
    for (int i = 0; i <= bi_bilderanzahl; ++i) {
        table[std::size_t(i)] = i;
    }
    for (const tbild wert : kOhneBild) {
        table[wert] = -1;
    }
    for (const Partner &p : kGeteilt) {
        table[p.Wert] = p.Erster;
    }
    return table;
}

const std::array<int, bi_bilderanzahl + 1> &positionTable()
{
    // Built on the first call only; the language makes that first initialisation run once even
    // with several threads.
    static const std::array<int, bi_bilderanzahl + 1> table = positionen();
    return table;
}

// Folds only A to Z, so non-ASCII letters such as Ä and ä stay different.
char16_t kleinAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Hashes the case-folded code units, so names that differ only in ASCII case land in the same
// slot, which the case-blind lookup needs.
quint32 namensHash(QStringView name)
{
    quint32 h = 2166136261u;
    for (const QChar c : name) {
        h = (h ^ kleinAscii(c.unicode())) * 16777619u;
    }
    return h;
}

// Walks wert to its terminator and fails when name runs out first or a folded character differs.
// It then succeeds only if name has no characters left: "BI_OK" matches "bi_ok", but "bi_okay"
// stops at i = 5 against a size of 7 and fails.
bool gleichOhneGross(QStringView name, const char *wert)
{
    qsizetype i = 0;
    for (; wert[i] != '\0'; ++i) {
        if (i >= name.size() || kleinAscii(name[i].unicode()) != kleinAscii(char16_t(wert[i]))) {
            return false;
        }
    }
    return i == name.size();
}

// Open addressing over the names, compared without regard to case; looked up without
// copying the text (list rows and buttons ask for names all the time).
constexpr quint32 kTabellenGroesse = 1024;

// Each slot holds a kNamen index or -1. A taken slot passes an insert on to the next one, wrapping
// at 1024. There are far fewer names than slots, so an empty slot always remains and both this
// loop and the lookup stop.
const std::array<qint16, kTabellenGroesse> &namensTabelle()
{
    static const std::array<qint16, kTabellenGroesse> tabelle = [] {
        std::array<qint16, kTabellenGroesse> t;
        t.fill(-1);
        for (std::size_t i = 0; i < kNamen.size(); ++i) {
            // Names are inserted through the same hash the lookup uses, from their Latin-1 text.
            quint32 platz = namensHash(QString::fromLatin1(kNamen[i])) % kTabellenGroesse;
            while (t[platz] >= 0) {
                platz = (platz + 1) % kTabellenGroesse;
            }
            t[platz] = qint16(i);
        }
        return t;
    }();
    return tabelle;
}

// Probes from the name's slot until an empty one. Different names can share a probe chain, so each
// occupied slot is compared in full. The returned kNamen index is the tbild value, and reaching an
// empty slot gives -1.
int namensWert(QStringView name)
{
    const std::array<qint16, kTabellenGroesse> &t = namensTabelle();
    for (quint32 platz = namensHash(name) % kTabellenGroesse; t[platz] >= 0;
         platz = (platz + 1) % kTabellenGroesse) {
        if (gleichOhneGross(name, kNamen[std::size_t(t[platz])])) {
            return t[platz];
        }
    }
    return -1;
}

// Name views into the text handed to lesen, so a Gelesen is valid only while that text lives.
struct Gelesen
{
    // The text before the first "+".
    QStringView Name;
    // The value's number; -1 when the name is not one of tbild.
    int Wert = -1;
    // Wert + the number after "+"; -1 when that lies outside 0 .. bi_bilderanzahl.
    int Summe = -1;
};

// "bi_ok+2" gives Name "bi_ok", Wert 6 and Summe 8 (bi_retry). Only the first "+" splits, and a
// text without one has offset 0. An unknown name returns before any offset is read.
Gelesen lesen(const QString &Text)
{
    Gelesen g;
    const qsizetype plus = Text.indexOf(u'+');
    g.Name = plus >= 0 ? QStringView(Text).left(plus) : QStringView(Text);
    g.Wert = namensWert(g.Name);
    if (g.Wert < 0) {
        return g;
    }
    const qint64 versatz = plus >= 0 ? myStrToInt64Ex(Text.mid(plus + 1), false) : 0;
    // Compared before adding, so a huge number cannot overflow.
    if (versatz >= -g.Wert && versatz <= bi_bilderanzahl - g.Wert) {
        g.Summe = g.Wert + int(versatz);
    }
    return g;
}

void meldeNichtGefunden(QStringView Name)
{
    // The reported name is lower-cased and comes with the picture bi_none.
    ShowInfo(QStringLiteral("Bild \"") + Name.toString().toLower()
                     + QStringLiteral("\" nicht gefunden"),
             bi_none);
}

} // namespace

int ImageIndexOfBild(tbild Value, int Offset)
{
    // A value above bi_bilderanzahl has no table entry and counts as -1.
    const int position = Value <= bi_bilderanzahl ? positionTable()[Value] : -1;
    // The sum is taken in 64 bits, so a large Offset cannot overflow before the range check.
    const qint64 index = qint64(position) + Offset;
    return index >= 0 && index < kBildPositionen ? int(index) : -1;
}

QString BildName(tbild Value)
{
    // Indexes kNamen directly, since its order is the value order.
    return Value <= bi_bilderanzahl ? QString::fromLatin1(kNamen[Value]) : QString();
}

tbild BildFromName(const QString &Name)
{
    const Gelesen g = lesen(Name);
    if (g.Wert < 0) {
        // The empty text matches no name either, but only a non-empty name is reported.
        if (!g.Name.isEmpty()) {
            meldeNichtGefunden(g.Name);
        }
        return bi_none;
    }
    // A known name whose sum leaves the value range gives bi_none without a message.
    return g.Summe >= 0 ? tbild(g.Summe) : bi_none;
}

int ImageIndexFromName(const QString &Name)
{
    const Gelesen g = lesen(Name);
    if (g.Wert < 0) {
        meldeNichtGefunden(g.Name);
        return -1;
    }
    // Passes N = Summe - Wert as Offset to the value's own position, so a shared value plus N
    // lands N cells after its group's first: "bi_Firma+1" gives bi_Adresse's position + 1.
    return g.Summe >= 0 ? ImageIndexOfBild(tbild(g.Wert), int(g.Summe - g.Wert)) : -1;
}

// True only when the position equals the value's own number. bi_none (0) maps to -1 and so gives
// false, and a shared value maps to its partner's number and gives false too.
bool HatEigenesBild(tbild Value)
{
    return ImageIndexOfBild(Value, 0) == int(Value);
}

} // namespace frigano
