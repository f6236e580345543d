#include "support/AllWindows.h"

#include "core/shell/Class1.h"
#include "core/shell/SystemInfo.h"
#include "ui/runtime/AppObjects.h"
#include "windows/circuits/frmParallel.h"
#include "windows/circuits/frmSeries.h"
#include "windows/diary/frmDiary.h"
#include "windows/plotting/frmGraph.h"
#include "windows/plotting/frmStats.h"
#include "windows/plotting/frmTricon.h"
#include "windows/shell/frmAbout.h"
#include "windows/shell/frmSpeaker.h"
#include "windows/shell/frmSplash.h"
#include "windows/solvers/frmChart.h"
#include "windows/solvers/frmQuad.h"
#include "windows/solvers/frmSimEq.h"
#include "windows/solvers/frmVariation.h"
#include "windows/tables/frmLog.h"
#include "windows/tables/frmTrig.h"

namespace testing {
namespace {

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
    static const std::vector<WindowUnderTest> windows = {
        row<frmSpeakerForm>("frmSpeaker"), row<frmSplashForm>("frmSplash"),
        row<frmAboutForm>("frmAbout"),     row<frmQuadForm>("frmQuad"),
        row<frmSeriesForm>("frmSeries"),   row<frmParallelForm>("frmParallel"),
        row<frmLogForm>("frmLog"),         row<frmTrigForm>("frmTrig"),
        row<frmDiaryForm>("frmDiary"),     row<frmGraphForm>("frmGraph"),
        row<frmStatsForm>("frmStats"),     row<frmVariationForm>("frmVariation"),
        row<frmTriconForm>("frmTricon"),   row<frmSimEqForm>("frmSimEq"),
        row<frmChartForm>("frmChart"),
    };
    return windows;
}

void prepareAllWindows(const QString& programFolder) {
    static NoLaunch noLaunch;
    Class1::FillScrambleKey();
    Class1::BuildPrimeTable();
    Class1::BuildLogTable();
    Class1::BuildAntilogTable();
    Class1::BuildRatioTables();
    ui::App::setPath(programFolder);
    Class1::ProgramFolder = programFolder + QLatin1Char('/');
    frmAboutForm::setProcessLauncher(&noLaunch);
    // The graph's highlight frames last a millisecond: still a pause that answers events, so a
    // click during the highlight is driven as before, without the student's pace.
    ui::FormHandle<frmGraphForm>::object().focusDelayForTests = 1000;
}

} // namespace testing
