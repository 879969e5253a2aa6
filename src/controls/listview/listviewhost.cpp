#include "listviewhost.h"

namespace frigano {

ListViewHost::~ListViewHost() = default;

QRect ListViewHost::innerRect() const
{
    const int b = borderWidth();
    return clientRect().adjusted(b, b, -b, -b);
}

int ListViewHost::hScrollBarHeight() const
{
    return 0;
}

void ListViewHost::setVScrollPosition(int) { }

} // namespace frigano
