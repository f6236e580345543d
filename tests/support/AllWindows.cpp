#include "support/AllWindows.h"

#include "app/ToolWindowEntries.h"
#include "core/shell/Class1.h"
#include "core/shell/SystemInfo.h"
#include "ui/runtime/AppObjects.h"
#include "windows/plotting/frmGraph.h"
#include "windows/shell/frmAbout.h"
#include "windows/shell/frmSpeaker.h"
#include "windows/shell/frmSplash.h"
#include "windows/solvers/frmChart.h"

#include <deque>

namespace testing {
namespace {

// The lambda asks for the form when it is called, not when the row is built, so making the table
// fetches no window.
template <class T> WindowUnderTest row(const char* name) {
    return {name, []() -> ui::Form& { return ui::FormHandle<T>::object(); }};
}

// The about box's "System Info..." starts nothing while windows are driven at random.
class NoLaunch final : public kestrova::ProcessLauncher {
public:
    bool start(const QString&) override { return false; }
};

} // namespace

const std::vector<WindowUnderTest>& allWindows() {
    static const std::vector<WindowUnderTest> windows = [] {
        std::vector<WindowUnderTest> all{row<frmSpeakerForm>("frmSpeaker"), row<frmSplashForm>("frmSplash"),
                                         row<frmAboutForm>("frmAbout")};
        // The tool windows as the program's table has them, each named as its window is.
        static std::deque<QByteArray> names;
        for (const ToolWindow& tool : toolWindowEntries()) {
            names.push_back(tool.form().Name().toLatin1());
            all.push_back({names.back().constData(), tool.form});
        }
        // Opened by another window, not from the main one.
        all.push_back(row<frmChartForm>("frmChart"));
        return all;
    }();
    return windows;
}

void prepareAllWindows(const QString& programFolder) {
    // Static because its address is handed to the about form below and must outlive this call.
    static NoLaunch noLaunch;
    Class1::FillScrambleKey();
    Class1::BuildPrimeTable();
    Class1::BuildLogTable();
    Class1::BuildAntilogTable();
    Class1::BuildRatioTables();
    ui::App::setPath(programFolder);
    // This copy of the folder carries a trailing slash while the one given to App does not:
    // "/tmp/book" becomes "/tmp/book/".
    Class1::ProgramFolder = programFolder + QLatin1Char('/');
    frmAboutForm::setProcessLauncher(&noLaunch);
    // The graph's highlight frames last a millisecond: still a pause that answers events, so a
    // click during the highlight is driven as before, without the student's pace.
    ui::FormHandle<frmGraphForm>::object().focusDelayForTests = 1000;
}

} // namespace testing
