#include "controls/core/application.h"
#include "support/eigeneordner.h"

#include <gtest/gtest.h>

// The program's own application object, so exceptions stop where they stop in the program.
int main(int argc, char **argv)
{
    frigano::test::EigeneBenutzerordner();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    frigano::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
