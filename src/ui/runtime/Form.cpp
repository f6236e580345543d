#include "ui/runtime/Form.h"

#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cmath>

namespace ui {

namespace {
// Brings a window to the front. The offscreen platform the tests and benchmarks run on has no
// stacking order and warns on every raise, so there only the activation is asked for.
void bringToFront(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();
    window->activateWindow();
}
} // namespace

// The top-level widget of a window: hands close, resize, activation and the default/cancel keys
// to the window object.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form) : form_(form) { setAttribute(Qt::WA_DeleteOnClose, false); }

protected:
    void closeEvent(QCloseEvent* event) override {
        // The window decides through its unload handler; Qt never closes it by itself.
        event->ignore();
        Runtime::instance().dispatch([this] { form_.closeRequested(); }, "close", &form_);
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        Runtime::instance().dispatch([this] { form_.resized(); }, "resize", &form_);
    }
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::ActivationChange && isActiveWindow())
            Runtime::instance().dispatch([this] { form_.activated(); }, "activate", &form_);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (form_.defaultKey(event->key())) {
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    Form& form_;
};

namespace {
Form*& lastActivated() {
    static Form* form = nullptr;
    return form;
}
} // namespace

Form::Form(const char* name, FormDesign design)
    : name_(QString::fromLatin1(name)), design_(std::move(design)), caption_(design_.caption),
      clientWidth_(design_.clientWidth), clientHeight_(design_.clientHeight) {}

Form::~Form() = default;

void Form::Load() {
    ensureLoaded();
}

void Form::ensureLoaded() {
    if (loaded_ || loading_) return;
    if (Runtime::instance().ended()) throw EndRequested{};
    loading_ = true;
    try {
        caption_ = design_.caption;
        clientWidth_ = design_.clientWidth;
        clientHeight_ = design_.clientHeight;
        placed_ = false;
        defaultButton_ = nullptr;
        cancelButton_ = nullptr;
        createWindow();
        for (Control* control : controls_) {
            control->build();
            if (control->answersEnter()) defaultButton_ = control;
            if (control->answersEscape()) cancelButton_ = control;
        }
        // Windowless controls paint under the windowed ones, among themselves in design order.
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
            if ((*it)->windowless() && (*it)->widget()) (*it)->widget()->lower();
        orderTabChain();
        loaded_ = true;
        ++generation_;
        Runtime::instance().formLoaded(this);
        // Initialize runs at every opening, on the fresh controls, just before Load.
        Form_Initialize();
        Form_Load();
    } catch (...) {
        loading_ = false;
        throw;
    }
    loading_ = false;
}

void Form::createWindow() {
    window_ = new FormWindow(*this);
    window_->setObjectName(name_);
    Qt::WindowFlags flags = Qt::Window;
    const bool titleBar = design_.border != BorderStyle::None && (!caption_.isEmpty() || design_.controlBox);
    if (design_.border == BorderStyle::None || !titleBar) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (design_.controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (design_.minButton) flags |= Qt::WindowMinimizeButtonHint;
        if (design_.maxButton) flags |= Qt::WindowMaximizeButtonHint;
    }
    window_->setWindowFlags(flags);
    window_->setWindowTitle(caption_);
    window_->setFont(toQFont(design_.font, window_->font()));
    if (!design_.icon.isEmpty()) window_->setWindowIcon(QIcon(design_.icon));
    if (design_.backColor.isValid()) {
        QPalette palette = window_->palette();
        palette.setColor(QPalette::Window, design_.backColor);
        window_->setPalette(palette);
        window_->setAutoFillBackground(true);
    }
    applyWindowSize();
}

void Form::applyWindowSize() {
    if (!window_) return;
    const QSize size(twipsToPixelsX(clientWidth_), twipsToPixelsY(clientHeight_));
    if (design_.border == BorderStyle::Sizable)
        window_->resize(size);
    else
        window_->setFixedSize(size);
    updateFocusReach();
}

void Form::orderTabChain() {
    tabChain_.clear();
    for (Control* control : controls_)
        if (control->widget() && control->isTabStop()) tabChain_.push_back(control);
    std::stable_sort(tabChain_.begin(), tabChain_.end(), [](const Control* a, const Control* b) {
        const auto place = [](const Control* c) { return c->TabIndex() < 0 ? INT_MAX : c->TabIndex(); };
        return place(a) < place(b);
    });
    for (std::size_t i = 1; i < tabChain_.size(); ++i)
        QWidget::setTabOrder(tabChain_[i - 1]->widget(), tabChain_[i]->widget());
    updateFocusReach();
}

void Form::updateFocusReach() {
    if (!window_) return;
    for (Control* control : tabChain_)
        control->updateFocusReach();
}

QWidget* Form::containerWidget() {
    ensureLoaded();
    return window_;
}

QWidget* Form::window() const {
    return window_;
}

QFont Form::defaultFont() {
    return window_ ? window_->font() : toQFont(design_.font);
}

void Form::Show(int mode) {
    ensureLoaded();
    if (!window_) return;
    if (!placed_) {
        placed_ = true;
        if (design_.centred) {
            const QSize screen = Runtime::instance().screenInfo().pixels();
            const int outerW = int(std::lround(Width() / Screen::TwipsPerPixelX()));
            const int outerH = int(std::lround(Height() / Screen::TwipsPerPixelY()));
            window_->move(std::max(0, (screen.width() - outerW) / 2),
                          std::max(0, (screen.height() - outerH) / 2));
        }
    }
    if (!window_->isVisible()) {
        setOpener(window_, mode == vbModal ? openingWindow(window_) : nullptr, mode == vbModal);
        focusFirstControl();
    }
    if (mode == vbModal && !window_->isVisible()) {
        window_->setWindowModality(Qt::ApplicationModal);
        window_->show();
        bringToFront(window_);
        QWidget* shown = window_;
        Runtime::instance().runModal(*this, shown);
        if (window_ == shown && !window_->isVisible()) window_->setWindowModality(Qt::NonModal);
        return;
    }
    window_->show();
    bringToFront(window_);
}

QWidget* openingWindow(const QWidget* except) {
    for (QWidget* candidate : {QApplication::activeModalWidget(), QApplication::activeWindow()}) {
        QWidget* window = candidate ? candidate->window() : nullptr;
        if (window && window != except && window->isVisible()) return window;
    }
    return nullptr;
}

void setOpener(QWidget* window, QWidget* opener, bool modal) {
    const Qt::WindowFlags flags = window->windowFlags();
    const Qt::WindowType type = modal ? Qt::Dialog : Qt::Window;
    if ((flags & Qt::WindowType_Mask) != type) {
        // A new type makes a new native window: the focus the window had is put back.
        QPointer<QWidget> focus = window->focusWidget();
        window->setWindowFlags((flags & ~Qt::WindowType_Mask) | type);
        if (focus && window->focusWidget() != focus) focus->setFocus(Qt::OtherFocusReason);
    }
    window->winId(); // the native window, which holds the tie
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(modal && opener ? opener->windowHandle() : nullptr);
}

void Form::focusFirstControl() {
    // Where a handler has put the focus, or where it was when the window was hidden, it stays.
    const QWidget* current = window_->focusWidget();
    if (current && current->isEnabled() && current->isVisibleTo(window_) &&
        current->focusPolicy() != Qt::NoFocus)
        return;
    for (Control* control : tabChain_) {
        QWidget* w = control->widget();
        if (!w) continue;
        QWidget* taker = w->focusProxy() ? w->focusProxy() : w;
        if ((taker->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !taker->isEnabled() ||
            !taker->isVisibleTo(window_) || !control->inSight())
            continue;
        taker->setFocus(Qt::TabFocusReason);
        return;
    }
}

void Form::Hide() {
    ensureLoaded();
    if (window_) window_->hide();
    Runtime::instance().leaveModal(*this);
}

bool Form::Visible() {
    return loaded_ && window_ && window_->isVisible();
}

void Form::Unload(UnloadMode mode) {
    if (!loaded_) return;
    // A body waiting on this window closes it once it has unwound (Waiting.h).
    if (Runtime::instance().deferClose(*this, int(mode))) return;
    int Cancel = 0;
    Runtime::instance().raise([&] { Form_QueryUnload(Cancel, mode); }, "query unload");
    if (Cancel != 0) return;
    Runtime::instance().raise([&] { Form_Unload(Cancel); }, "unload");
    if (Cancel != 0) return;
    destroyWidgets();
    Runtime::instance().formUnloaded(this);
}

void Form::destroyWidgets() {
    if (lastActivated() == this) lastActivated() = nullptr;
    for (Control* control : controls_)
        control->release();
    if (window_) {
        // Never under a running handler: the runtime deletes the widgets once every handler returned.
        Runtime::instance().retire(window_, this);
        window_ = nullptr;
    }
    loaded_ = false;
    ++generation_;
}

void Form::destroyWithoutHandlers() {
    if (!loaded_) return;
    destroyWidgets();
    Runtime::instance().leaveModal(*this);
}

void Form::closeRequested() {
    Unload(UnloadMode::CloseBox);
}

void Form::resized() {
    if (loaded_ && !loading_) Form_Resize();
}

void Form::activated() {
    // Activation after a message box or from another program is not a new activation of this
    // window; only a switch from another of our windows is.
    if (lastActivated() == this) return;
    lastActivated() = this;
    if (loaded_) Form_Activate();
}

bool Form::defaultKey(int key) {
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && defaultButton_ && defaultButton_->Enabled() &&
        defaultButton_->Visible()) {
        defaultButton_->press();
        return true;
    }
    if (key == Qt::Key_Escape && cancelButton_ && cancelButton_->Enabled() && cancelButton_->Visible()) {
        cancelButton_->press();
        return true;
    }
    return false;
}

void Form::setCaption(const QString& caption) {
    ensureLoaded();
    caption_ = caption;
    if (window_) window_->setWindowTitle(caption);
}

namespace {
bool hasTitleBar(const FormDesign& d, const QString& caption) {
    return d.border != BorderStyle::None && (!caption.isEmpty() || d.controlBox);
}
} // namespace

double Form::Width() const {
    const int frame = design_.border == BorderStyle::None ? 0 : kNominalFramePixels;
    return clientWidth_ + 2 * frame * Screen::TwipsPerPixelX();
}

double Form::Height() const {
    const int frame = design_.border == BorderStyle::None ? 0 : kNominalFramePixels;
    const int caption = hasTitleBar(design_, caption_) ? kNominalCaptionPixels : 0;
    return clientHeight_ + (2 * frame + caption) * Screen::TwipsPerPixelY();
}

void Form::setWidth(double outerTwips) {
    ensureLoaded();
    clientWidth_ = std::max(0.0, clientWidth_ + outerTwips - Width());
    applyWindowSize();
}

void Form::setHeight(double outerTwips) {
    ensureLoaded();
    clientHeight_ = std::max(0.0, clientHeight_ + outerTwips - Height());
    applyWindowSize();
}

double Form::Left() const {
    return window_ ? pixelsToTwipsX(window_->x()) : 0;
}
double Form::Top() const {
    return window_ ? pixelsToTwipsY(window_->y()) : 0;
}

void Form::Move(double left, double top) {
    ensureLoaded();
    placed_ = true;
    if (window_) window_->move(twipsToPixelsX(left), twipsToPixelsY(top));
}

void Form::Refresh() {
    if (window_) window_->repaint();
}

void Form::SetFocus() {
    if (window_ && window_->isVisible()) window_->activateWindow();
}

void Form::ZOrder() {
    ensureLoaded();
    if (!window_) return;
    bringToFront(window_);
}

} // namespace ui
