#pragma once

#include "controls/menus/menurules.h"

#include "draw/stil.h"

#include "support/fakes.h"

namespace frigano::test {

// Fixture for the menu rules: the default style and a look with an image list of four
// 16-pixel images.
class MenuTest : public FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        resetStil();
        images.Images.fill(QImage(16, 16, QImage::Format_ARGB32), 4);
        look.images = &images;
    }
    void TearDown() override
    {
        resetStil();
        FoundationTest::TearDown();
    }

    // An enabled TmyMenuItem with handler and caption.
    static MenuItemView item(const QString &caption)
    {
        MenuItemView v;
        v.myItem = true;
        v.caption = caption;
        v.hasHandler = true;
        return v;
    }

    TImageList images;
    MenuLook look;
};

} // namespace frigano::test
