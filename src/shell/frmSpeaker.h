#pragma once
#include "ui/Controls.h"
#include "ui/Form.h"

// The main window: the reader pane, the menu tree that slides over it, and the toolbar.
class frmSpeakerForm : public ui::Form {
public:
    frmSpeakerForm();

    // The program is ending through the tree's "End": the unload handler skips its own sweep.
    bool ExitRequested = false;
    // The tree is slid in.
    bool TreeShown = false;

    // Unloads every loaded window whose caption differs from this one's, in list order.
    void UnloadOtherWindows();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};

extern ui::FormHandle<frmSpeakerForm> frmSpeaker;
