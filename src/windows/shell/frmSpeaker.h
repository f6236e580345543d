#pragma once
#include "ui/Controls.h"
#include "ui/runtime/Form.h"
#include "ui/controls/ImageList.h"
#include "ui/text/RichTextBox.h"
#include "ui/controls/SymbolButton.h"
#include "ui/controls/Toolbar.h"
#include "ui/views/TreeView.h"

// The main window: the reader pane, the menu tree that slides over it, and the toolbar.
class frmSpeakerForm : public ui::Form {
public:
    frmSpeakerForm();

    ui::TreeView TreeView1;
    ui::RichTextBox Browser;
    ui::SymbolButton Expand;
    ui::CoolBar CoolBar1;
    ui::Toolbar Toolbar1;
    ui::ImageList ImageList1;
    ui::ImageList ImageList2;

    // The program is ending through the tree's "End": the unload handler skips its own sweep.
    bool ExitRequested = false;
    // The tree is slid in.
    bool TreeShown = false;

    // Shows the lesson book at `URL` in the reader pane, or the error text when it cannot be read.
    void Navigate(const QString& URL);
    // Unloads every loaded window whose caption differs from this one's, in list order.
    void UnloadOtherWindows();

    void TreeView1_NodeClick(ui::Node& Node);
    void TreeView1_Collapse(ui::Node& Node);
    void TreeView1_Expand(ui::Node& Node);
    void Expand_Click();
    void SlideTreeIn();
    void SlideTreeOut();
    void Toolbar1_ButtonClick(ui::ToolbarButton& Button);
    void SysInfo1_DisplayChanged();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void nodeClicked(ui::Node& node);
    bool inBookCollection(const ui::Node& node) const;
    void scanBooks(ui::Node& anchor);
    int miscNodeId_ = 0;
    int endNodeId_ = 0;
};

extern ui::FormHandle<frmSpeakerForm> frmSpeaker;

// The reader pane's text when a book cannot be shown.
extern const QString kNavigateErrorText;
