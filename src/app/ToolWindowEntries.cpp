#include "app/ToolWindowEntries.h"

#include "windows/circuits/frmParallel.h"
#include "windows/circuits/frmSeries.h"
#include "windows/diary/frmDiary.h"
#include "windows/plotting/frmGraph.h"
#include "windows/plotting/frmStats.h"
#include "windows/plotting/frmTricon.h"
#include "windows/solvers/frmQuad.h"
#include "windows/solvers/frmSimEq.h"
#include "windows/solvers/frmVariation.h"
#include "windows/tables/frmLog.h"
#include "windows/tables/frmTrig.h"

#include <vector>

namespace {
template <class T> ToolWindow entry(const char* key, ToolWindowOpening opening) {
    return {QString::fromLatin1(key), opening, []() -> ui::Form& { return ui::FormHandle<T>::object(); }};
}
} // namespace

std::span<const ToolWindow> toolWindowEntries() {
    using enum ToolWindowOpening;
    static const std::vector<ToolWindow> entries{
        entry<frmQuadForm>("quad", ModalFromTree),
        entry<frmVariationForm>("variation", ModalFromTree),
        entry<frmGraphForm>("graph", ModalFromTree),
        entry<frmSimEqForm>("simeq", ModalFromTree),
        entry<frmStatsForm>("stats", ModalFromTree),
        entry<frmTriconForm>("tricon", ModalFromTree),
        entry<frmSeriesForm>("ress", ModalFromTree),
        entry<frmParallelForm>("resp", ModalFromTree),
        entry<frmDiaryForm>("personaldiary", ModalFromTree),
        entry<frmTrigForm>("trig", ModelessFromToolbar),
        entry<frmLogForm>("log", ModelessFromToolbar),
    };
    return entries;
}

void registerToolWindows() {
    setToolWindowTable(toolWindowEntries());
}
