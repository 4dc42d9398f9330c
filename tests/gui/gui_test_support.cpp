#include "gui_test_support.h"

#include <QDir>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "gui/core/form_main.h"
#include "gui/support/messages.h"

namespace mv::gui::test {

TDrawsArray SyntheticDraws(int count) {
    TDrawsArray draws;
    for (int i = 0; i < count; ++i) {
        TDrawRec d;
        d.Number = i + 1;
        for (int k = 0; k < NumbersInDraw; ++k) {
            d.Nums[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(1 + (i * 5 + k) % 36);
        }
        d.Extra = 1;
        draws.push_back(d);
    }
    return draws;
}

std::unique_ptr<TFormMain> StartMainWindow(const QString& dir, std::vector<std::string> args) {
    auto window = std::make_unique<TFormMain>(TDataPaths{dir.toStdString()}, std::move(args));
    window->show();
    QSignalSpy finished(window.get(), &TTemplateMain::DeferredInitFinished);
    QSignalSpy terminated(window.get(), &TTemplateMain::TerminateRequested);
    [[maybe_unused]] const bool started =
        QTest::qWaitFor([&] { return finished.count() + terminated.count() > 0; }, 10000);
    return window;
}

void EnableMessageTestMode() {
    TMessages::SetTestMode(true);
}

QStringList RecordedMessageTexts() {
    QStringList texts;
    for (const TShownMessage& message : TMessages::Recorded()) texts << message.Text;
    return texts;
}

QString LastMessageText() {
    const auto& recorded = TMessages::Recorded();
    return recorded.empty() ? QString() : recorded.back().Text;
}

namespace {

std::map<std::string, TTestMain>& Registry() {
    static std::map<std::string, TTestMain> registry;
    return registry;
}

std::string BaseName(const char* path) {
    std::string name(path);
    const auto slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

}  // namespace

bool RegisterTestMain(const char* sourceFile, TTestMain main) {
    const bool added = Registry().emplace(BaseName(sourceFile), main).second;
    if (!added) {
        std::fprintf(stderr, "two GUI tests are named %s\n", BaseName(sourceFile).c_str());
        std::abort();
    }
    return true;
}

int RunRegisteredTest(int argc, char** argv) {
    const auto found = argc > 1 ? Registry().find(argv[1]) : Registry().end();
    if (found == Registry().end()) {
        std::fprintf(stderr, "usage: %s TEST [QtTest arguments]; the tests are:\n",
                     argc > 0 ? argv[0] : "test_gui");
        for (const auto& [name, main] : Registry()) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // The test sees the program's name followed by its own arguments.
    argv[1] = argv[0];
    return found->second(argc - 1, argv + 1);
}

QString SaveScreenshot(QWidget* widget, const QString& fileName) {
    const QString dir = qEnvironmentVariable("MV_GUI_SCREENSHOT_DIR");
    if (dir.isEmpty()) return QString();
    const QString path = QDir(dir).filePath(fileName);
    // Charts lay their items out on the event loop and drop old ones by deferred deletion,
    // which a plain processEvents() outside an event loop does not run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return widget->grab().save(path) ? path : QString();
}

}  // namespace mv::gui::test
