#pragma once
#include "ui/Controls.h"
#include "ui/runtime/Form.h"
#include "ui/text/RichTextBox.h"

#include <array>

namespace kestrova {
class SystemInfoLocator;
class ProcessLauncher;
} // namespace kestrova

// The about box: title, version, description, the credits pane and the way to the system's
// information viewer.
class frmAboutForm : public ui::Form {
public:
    frmAboutForm();

    static constexpr long HKEY_LOCAL_MACHINE = 0x80000002L;

    ui::Image Image1;
    ui::Label lblTitle;
    ui::Label lblVersion;
    ui::Label lblDescription;
    std::array<ui::Line, 2> Line1;
    ui::Label Label1;
    ui::Image Image2;
    ui::CommandButton cmdOK;
    ui::CommandButton cmdSysInfo;
    ui::CommandButton credits;
    ui::RichTextBox RichTextBox1;

    // Finds and starts the system's information viewer, or says it is unavailable.
    void StartSysInfo();
    // Reads one value of the system's settings store into KeyVal; true when it was read.
    bool GetKeyValue(long KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal);

    void credits_Click();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    // Tests put fakes here; nullptr goes back to this platform's own.
    static void setSystemInfoLocator(kestrova::SystemInfoLocator* locator);
    static void setProcessLauncher(kestrova::ProcessLauncher* launcher);

protected:
    void Form_Load() override;
};

extern ui::FormHandle<frmAboutForm> frmAbout;
