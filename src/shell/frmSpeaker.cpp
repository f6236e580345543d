/*
 * Resets the main window's flags on load and, on unload, unloads the other windows unless
 * ExitRequested is set.
 */
#include "shell/frmSpeaker.h"

#include "ui/Runtime.h"

ui::FormHandle<frmSpeakerForm> frmSpeaker;

frmSpeakerForm::frmSpeakerForm()
    : ui::Form("frmSpeaker", {.caption = QStringLiteral("      QEL     -      The Kestrova Package"),
                              .clientWidth = 12216,
                              .clientHeight = 9000,
                              .border = ui::BorderStyle::FixedSingle,
                              .font = {QStringLiteral("Times New Roman"), 10.2}}) {}

void frmSpeakerForm::Form_Load() {
    ExitRequested = false;
    TreeShown = false;
}

void frmSpeakerForm::UnloadOtherWindows() {
    const auto loaded = ui::Runtime::instance().loadedForms();
    // A window sharing this caption stays loaded. The list was taken beforehand, so isLoaded is
    // asked again in case an earlier Unload took a later form down.
    for (ui::Form* form : loaded)
        if (form != this && form->isLoaded() && form->Caption() != Caption()) form->Unload();
}

void frmSpeakerForm::Form_Unload(int& Cancel) {
    if (!ExitRequested) UnloadOtherWindows();
}
