#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/records.h"

class QWidget;

namespace mv::gui {
class TFormMain;
}

namespace mv::gui::test {

// `count` draws numbered 1.., each five consecutive numbers (wrapping at 36) after the last.
TDrawsArray SyntheticDraws(int count);

// A main window on the data directory `dir` with the program arguments `args`, shown, after
// its deferred start-up has run (or the run was ended, as on a lock failure).
std::unique_ptr<TFormMain> StartMainWindow(const QString& dir, std::vector<std::string> args = {});

// Puts the message boxes into test mode (nothing modal opens; boxes are recorded, questions
// answered from a queue) and clears what was recorded so far.
void EnableMessageTestMode();
// Texts of the message boxes recorded since test mode was enabled, oldest first.
QStringList RecordedMessageTexts();
// The text of the last recorded box, or an empty text.
QString LastMessageText();

// The GUI tests are one program: each tests/gui/<name>.cpp registers its test class under
// <name>, and `test_gui <name> [QtTest arguments]` runs that class alone in a fresh process, as
// a program of its own would. One program links the whole desktop code once instead of once
// per test.
using TTestMain = int (*)(int argc, char** argv);
// Registers `main` under the base name of `sourceFile`; returns true.
bool RegisterTestMain(const char* sourceFile, TTestMain main);
// Runs the test registered under argv[1] with the remaining arguments; lists the names when
// there is none or it is unknown.
int RunRegisteredTest(int argc, char** argv);

// Saves a picture of the widget into the directory named by MV_GUI_SCREENSHOT_DIR, if set;
// returns the file path or an empty text.
QString SaveScreenshot(QWidget* widget, const QString& fileName);

}  // namespace mv::gui::test

// In place of QTEST_MAIN: the same start-up (initMain, QApplication with 96 dpi, the source
// path), registered under the file's base name.
#define MV_GUI_TEST_MAIN(TestObject)                                                      \
    namespace {                                                                           \
    int Run##TestObject(int argc, char** argv) {                                          \
        QTest::Internal::callInitMain<TestObject>();                                      \
        QTEST_MAIN_SETUP()                                                                \
        TestObject tc;                                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                                        \
        return QTest::qExec(&tc, argc, argv);                                             \
    }                                                                                     \
    [[maybe_unused]] const bool registered##TestObject =                                  \
        ::mv::gui::test::RegisterTestMain(__FILE__, &Run##TestObject);                    \
    }
