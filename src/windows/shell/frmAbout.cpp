#include "windows/shell/frmAbout.h"

#include "core/shell/Books.h"
#include "core/shell/NumberText.h"
#include "core/shell/Paths.h"
#include "core/shell/SystemInfo.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/shell/MainPictures.h"

#include <QFileInfo>
#include <exception>

ui::FormHandle<frmAboutForm> frmAbout;

namespace {

// Returns the pointer by reference so that the setter can assign through it. The override is
// borrowed: nothing here deletes it, so it must outlive its use or be set back to nullptr.
kestrova::SystemInfoLocator*& locatorOverride() {
    static kestrova::SystemInfoLocator* locator = nullptr;
    return locator;
}
kestrova::ProcessLauncher*& launcherOverride() {
    static kestrova::ProcessLauncher* launcher = nullptr;
    return launcher;
}
// The override is looked up on each call, so a change takes effect at the next lookup, even after
// the platform's own locator has been built.
const kestrova::SystemInfoLocator& locator() {
    static kestrova::PathSystemInfoLocator own;
    return locatorOverride() ? *locatorOverride() : own;
}
kestrova::ProcessLauncher& launcher() {
    static kestrova::DetachedProcessLauncher own;
    return launcherOverride() ? *launcherOverride() : own;
}

const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

} // namespace

void frmAboutForm::setSystemInfoLocator(kestrova::SystemInfoLocator* locator) {
    locatorOverride() = locator;
}
void frmAboutForm::setProcessLauncher(kestrova::ProcessLauncher* launcher) {
    launcherOverride() = launcher;
}

frmAboutForm::frmAboutForm()
    : ui::Form("frmAbout", {.caption = QStringLiteral("About"),
                            .clientWidth = 7104,
                            .clientHeight = 4008,
                            .border = ui::BorderStyle::FixedDialog}),
      Image1(this, {0, 0, 2172, 1932}, {.picture = {}}),
      lblTitle(this, {2280, 240, 3885, 480}, {.font = {QStringLiteral("Arial"), 13.5, true}}),
      lblVersion(this, {2280, 780, 3885, 225}),
      lblDescription(
          this, {2280, 1200, 4812, 1176},
          {.caption = QStringLiteral(
               "The Kestrova Package is a refrence to be used in addition to the text books provided by "
               "the SSC board. It is useful in solving mathematical problems quickly and determining the "
               "right method."),
           .wordWrap = true}),
      Line1{{ui::Line(
                 this,
                 {.x1 = 105, .y1 = 2462, .x2 = 7206, .y2 = 2462, .borderColor = Qt::white, .borderWidth = 2}),
             ui::Line(
                 this,
                 {.x1 = 90, .y1 = 2447, .x2 = 7206, .y2 = 2447, .borderColor = QColor(0x80, 0x80, 0x80)})}},
      Label1(this, {1800, 2520, 3852, 972},
             {.caption =
                  QStringLiteral("Meant for study at home, beside the text books and the teacher's "
                                 "guidance. Check each worked answer against the method taught in class."),
              .wordWrap = true}),
      Image2(this, {120, 2760, 1440, 720}, {.picture = {}}),
      cmdOK(this, {5760, 2625, 1260, 345},
            {.caption = QStringLiteral("OK"), .isDefault = true, .cancel = true, .tabIndex = 0}),
      cmdSysInfo(this, {5760, 3075, 1245, 345},
                 {.caption = QStringLiteral("&System Info..."), .tabIndex = 1}),
      credits(
          this, {120, 3720, 6972, 252},
          {.caption = QStringLiteral("Show Credits of the people who have helped in developing this package"),
           .tabIndex = 2}),
      RichTextBox1(this, {0, 4080, 7092, 2652}, {.tabIndex = 3}) {
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdSysInfo.Click = [this] { cmdSysInfo_Click(); };
    credits.Click = [this] { credits_Click(); };
}

void frmAboutForm::Form_Load() {
    if (QWidget* w = window()) w->setWindowIcon(kestrova::aboutIcon());
    Image1.setPicture(kestrova::aboutPicture());
    Image2.setPicture(kestrova::aboutBadge());
    setCaption(QStringLiteral("About ") + ui::App::Title());
    lblVersion.setCaption(QStringLiteral("Version ") + kestrova::bareText(std::int32_t(ui::App::Major())) +
                          QStringLiteral(".") + kestrova::bareText(std::int32_t(ui::App::Minor())) +
                          QStringLiteral(".") + kestrova::bareText(std::int32_t(ui::App::Revision())));
    lblTitle.setCaption(ui::App::Title());
    RichTextBox1.setText(QString());
    // A missing or unreadable credits file leaves the pane empty; the box opens all the same.
    const auto content = kestrova::readLessonBook(ui::App::Path() + QStringLiteral("/credits.book"),
                                                  kestrova::BookJoin::CrLfBefore);
    if (content) RichTextBox1.setTextRTF(*content);
}

void frmAboutForm::credits_Click() {
    // The credits pane spans 4080 to 4080 + 2652 = 6732, below the initial client height of 4008,
    // so this height brings it into view. No handler here shrinks the window again, hence the
    // button is switched off.
    setHeight(7092);
    credits.setEnabled(false);
}

void frmAboutForm::cmdOK_Click() {
    Unload();
}

void frmAboutForm::cmdSysInfo_Click() {
    StartSysInfo();
}

bool frmAboutForm::GetKeyValue(long KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                               QString& KeyVal) {
    // Only the machine-wide store is looked up; it is read, never opened for writing.
    QString value;
    // The root is tested first, so a request for another store never reaches the locator. On
    // failure KeyVal is emptied, so a caller cannot mistake an earlier path for a fresh answer;
    // the local value keeps a partial read out of KeyVal.
    if (KeyRoot != HKEY_LOCAL_MACHINE || !locator().value(KeyName, SubKeyRef, value)) {
        KeyVal.clear();
        return false;
    }
    KeyVal = value;
    return true;
}

void frmAboutForm::StartSysInfo() {
    bool started = false;
    // Two kinds of failure end in the same message: a fault trapped here, and a run that finishes
    // with started still false because no path was read, the file is missing or the launcher
    // reported failure.
    const auto fault = ui::trapFaults([&] {
        QString path;
        if (GetKeyValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                        QStringLiteral("PATH"), path)) {
            started = launcher().start(path);
        } else if (GetKeyValue(HKEY_LOCAL_MACHINE,
                               QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                               QStringLiteral("MSINFO"), path)) {
            // This value names a folder, so the program name is appended: "C:/Info" becomes
            // "C:/Info/MSINFO32.EXE" before the lookup that ignores case. This branch is tried
            // when the first value cannot be read, not when launching it fails.
            const QString program = kestrova::resolvePathIgnoringCase(path + QStringLiteral("/MSINFO32.EXE"));
            if (QFileInfo(program).isFile()) started = launcher().start(program);
        }
    });
    if (fault || !started) ui::MsgBox(kUnavailable, ui::vbOKOnly, ui::App::Title());
}
