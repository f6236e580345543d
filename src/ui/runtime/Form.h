#pragma once
// A window of the program: one persistent object per window class. The first touch loads it; hiding
// keeps it loaded; unloading runs its unload handler and drops its widgets while the object and its
// fields stay for the next load.
#include "ui/runtime/Control.h"

#include <QIcon>
#include <QString>
#include <QWidget>

namespace ui {

class FormWindow;

enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog };
enum ShowMode { vbModeless = 0, vbModal = 1 };
// Why a window is closing, as its query-unload handler hears it.
enum class UnloadMode {
    CloseBox,  // the student closed it with its close box
    Code,      // a handler unloaded it
    ProgramEnd // the main window unloads every window as the program ends
};

struct FormDesign {
    QString caption;
    double clientWidth = 4800;  // twips
    double clientHeight = 3600; // twips
    BorderStyle border = BorderStyle::Sizable;
    bool controlBox = true;
    bool minButton = false;
    bool maxButton = false;
    bool centred = true;
    FontSpec font{QStringLiteral("MS Sans Serif"), 8.25};
    QString icon; // resource or file path
    QColor backColor{};
};

class Form : public Container {
public:
    Form(const char* name, FormDesign design);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& Name() const { return name_; }

    // Loads the window (the load handler runs) unless it is loaded already.
    void Load();
    void Unload(UnloadMode mode = UnloadMode::Code);
    void Show(int mode = vbModeless);
    void Hide();
    bool Visible();
    bool isLoaded() const { return loaded_; }
    // Changes with every load and unload: a handler can tell a new opening of its window from the
    // one it last saw.
    int loadGeneration() const { return generation_; }

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    // Outer size in twips: the client area plus the nominal frame (and caption bar).
    double Width() const;
    double Height() const;
    void setWidth(double outerTwips);
    void setHeight(double outerTwips);
    double Left() const;
    double Top() const;
    void Move(double left, double top);
    // Client area in twips.
    double ScaleWidth() const { return clientWidth_; }
    double ScaleHeight() const { return clientHeight_; }
    void Refresh();
    void SetFocus();
    // Brings the window to the front and gives it the focus.
    void ZOrder();
    QWidget* window() const;

    // The default button answers Enter, the cancel button Escape.
    void setDefaultButton(Control* button) { defaultButton_ = button; }
    void setCancelButton(Control* button) { cancelButton_ = button; }

    // Container.
    Form& form() override { return *this; }
    QWidget* containerWidget() override;
    QFont defaultFont() override;

    // The runtime's End: the widgets go, no handler runs.
    void destroyWithoutHandlers();
    // The controls that take the focus by Tab, in the order Tab visits them: the numbered ones by
    // their tab index, then the others in declaration order. Set at each load.
    const std::vector<Control*>& tabChain() const { return tabChain_; }
    // Controls out of sight stop taking the focus, and come back to it when in sight again.
    void updateFocusReach();
    // Every control, in design order.
    const std::vector<Control*>& controls() const { return controls_; }
    void registerControl(Control* control) { controls_.push_back(control); }

protected:
    // Runs at every opening, on the fresh controls, just before Form_Load.
    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    // Runs first when the window is asked to close, knowing why; Cancel = 1 keeps it loaded and
    // the unload handler does not run.
    virtual void Form_QueryUnload(int& Cancel, UnloadMode mode) {}
    virtual void Form_Unload(int& Cancel) {}
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}

private:
    friend class FormWindow;
    void ensureLoaded();
    void createWindow();
    void applyWindowSize();
    void destroyWidgets();
    void orderTabChain();
    // A window shows with the focus on the first control of its Tab chain that can take it.
    void focusFirstControl();
    void closeRequested();
    void resized();
    void activated();
    bool defaultKey(int key);

    QString name_;
    FormDesign design_;
    QString caption_;
    double clientWidth_ = 0, clientHeight_ = 0;
    bool loaded_ = false;
    bool loading_ = false;
    bool placed_ = false;
    int generation_ = 0;
    FormWindow* window_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<Control*> tabChain_;
    Control* defaultButton_ = nullptr;
    Control* cancelButton_ = nullptr;
};

// The window a modal window or message box opened now belongs to: the modal window in front, else
// the program's active window; nullptr when there is none. `except` is never the answer.
QWidget* openingWindow(const QWidget* except = nullptr);
// Ties a top-level widget that is not shown yet to the window that opens it: a modal one is transient
// for `opener` (for the program as a whole when there is none), so that the window manager keeps it
// over its opener and treats the two as one program window; a modeless one stands alone. Qt's
// window system writes that tie for dialogs only, the type a transient window has.
void setOpener(QWidget* window, QWidget* opener, bool modal);

// The window's one instance, reached by name: any use through the handle loads it first.
template <class T> class FormHandle {
public:
    T* operator->() const {
        T& form = object();
        form.Load();
        return &form;
    }
    T& operator*() const { return *operator->(); }
    // The object without loading it (for the runtime and tests).
    static T& object() {
        static T* form = new T(); // lives as long as the program; its widgets go before QApplication
        return *form;
    }
};

} // namespace ui
