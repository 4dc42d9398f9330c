// The GUI test program: runs the one test class named on the command line.
#include "gui_test_support.h"

int main(int argc, char** argv) {
    return mv::gui::test::RunRegisteredTest(argc, argv);
}
