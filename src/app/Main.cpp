#include "app/Main.h"

#include "app/ToolWindowEntries.h"

#include "core/shell/Class1.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/shell/frmSpeaker.h"
#include "windows/shell/frmSplash.h"

namespace {

// Ends in "too " because the caller adds "small" or "large" and the question.
const QString kFontQuestionStart = QStringLiteral(
    "This Software requires your system's font size to be 'Large Fonts' or 125% of the normal size. Please "
    "change your default font settings from Start=>Settings=>Control Panel=>Display=>Settings=>Advanced. "
    "Your "
    "current font size is too ");

// A new stage shows its text and where the bar stands.
void status(const QString& text) {
    frmSplash->Label1.setCaption(text);
    frmSplash->ProgressBar1.Refresh();
}

// The bar's "+ 1": read the value and write it back one higher (the bar shows it).
void barStep() {
    auto& bar = frmSplash->ProgressBar1;
    bar.setValue(bar.Value() + 1);
}

// Only the answer No ends the program; after Yes the start goes on.
void askOrEnd(const QString& text, const QString& title) {
    if (ui::MsgBox(text, ui::vbYesNo + ui::vbCritical, title) == ui::vbNo) ui::End();
}

} // namespace

namespace Class1 {

void Main() {
    registerToolWindows();
    frmSplash->Show();
    frmSplash->Refresh();

    status(QStringLiteral("Initialising:  Generating Prime Number Array"));
    BuildPrimeTable();
    FillScrambleKey();

    status(QStringLiteral("Initialising:  Generating Logs and Antilog display environment"));
    auto& bar = frmSplash->ProgressBar1;
    bar.setVisible(true);
    // 190 steps cover the log and antilog tables together, so the bar is not set back between
    // them. The ratio tables take the other 540.
    bar.setMax(190);
    bar.setValue(0);
    BuildLogTable(barStep);
    ProgramFolder = ui::App::Path() + QLatin1Char('/');
    BuildAntilogTable(barStep);

    status(QStringLiteral("Initialising:  Generating Trignometric ratios display environment"));
    bar.setMax(540);
    bar.setValue(0);
    BuildRatioTables(barStep);

    status(QStringLiteral("Verifying:  Checking Environment"));
    if (ui::App::PrevInstance()) ui::End();

    // Both sizes are in twips, so dividing by the twips per pixel gives pixels to compare with
    // 1024 and 768.
    const float widthPx = float(ui::Screen::Width() / ui::Screen::TwipsPerPixelX());
    const float heightPx = float(ui::Screen::Height() / ui::Screen::TwipsPerPixelY());
    if (widthPx != 1024 || heightPx != 768)
        askOrEnd(
            QStringLiteral("This Software works optimally at 1024 X 768 screen resolution with large fonts. "
                           "Some displays may not appear properly. Continue loading?"),
            QString());

    const QString title = QStringLiteral("Error Encountered by QEL");
    // Reading the main window's width loads it, behind the splash.
    if (ui::Screen::Width() > frmSpeaker->Width())
        askOrEnd(kFontQuestionStart + QStringLiteral("small. Continue loading?"), title);
    else if (ui::Screen::Width() < frmSpeaker->Width())
        askOrEnd(kFontQuestionStart + QStringLiteral("large. Continue loading?"), title);

    status(QStringLiteral("Finalising:  Loading Companion modules"));
    bar.setMax(12);
    bar.setValue(0);
    // Twelve steps bring the bar to its maximum of 12.
    for (int i = 0; i < 12; ++i)
        barStep();
    bar.setVisible(false);

    status(QStringLiteral("Organising:  Linking to external data sources"));
    status(QStringLiteral("Finishing:  Loading Main Module"));

    // Showing the main window before hiding the splash keeps a window on the screen throughout.
    frmSpeaker->Show();
    frmSplash->Hide();
}

} // namespace Class1
