#pragma once

#include <QByteArray>

namespace frigano {

class TTool_Layout;

// Builds the default layout: A4 with the standard margins, the document time
// 21.08.2008 13:31:18 and nine page text boxes in the style fs_normal: head lines 1 and 2
// left, centre and right, the date and "Seite (PAGE.NUMBER) / (PAGE.COUNT)" at the foot, and
// the letterhead box "Briefbogen / Bild".
void standardLayoutAufbauen(TTool_Layout &Layout);

// The layout's file as the writer makes it, with the head naming the program "Frigano" and no
// home page (so that the file does not change with the version).
QByteArray standardLayoutXml();

} // namespace frigano
