#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QMainWindow>
#include <QMenuBar>
#include <QResizeEvent>
#include <algorithm>

#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "platform/qt_support.h"
#include "platform/services.h"
#include "platform/twips.h"

namespace vn6 {

// The Qt top-level window of a loaded form. It never closes itself: the close
// box goes to the form, which decides.
class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(Form* form) : form_(form) {}
  Form* form_;

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (Form* f = form_) f->services().Dispatch([f] { f->CloseRequested(); });
  }
  void resizeEvent(QResizeEvent* event) override {
    QMainWindow::resizeEvent(event);
    if (Form* f = form_) f->services().Dispatch([f] { f->WindowResized(); });
  }
  // A window manager's frame becomes known only after the window is shown,
  // with one of these events.
  bool event(QEvent* event) override {
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Show:
      case QEvent::WindowActivate:
      case QEvent::WindowStateChange:
        if (Form* f = form_) f->services().Dispatch([f] { f->FrameMayHaveChanged(); });
        break;
      default:
        break;
    }
    return handled;
  }
};

// Sees every event of the application before its receiver: a mouse press
// into an inactive form of ours activates that form first; a window-manager
// activation of one of our windows is followed on a real desktop.
class RegistryEventFilter : public QObject {
 public:
  explicit RegistryEventFilter(FormRegistry& registry) : registry_(registry) {}
  QWidget* pendingWindow = nullptr;
  QElapsedTimer pendingSince;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (watched->isWidgetType()) {
          if (Form* f = registry_.FormOf(static_cast<QWidget*>(watched))) registry_.MousePressed(f);
        }
        break;
      case QEvent::WindowActivate:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
          if (Form* f = registry_.FormOf(static_cast<QWidget*>(watched))) registry_.WindowActivated(f);
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  FormRegistry& registry_;
};

// --- FormRegistry ---------------------------------------------------------------

FormRegistry::FormRegistry(Services& services) : services_(services) {}

FormRegistry::~FormRegistry() { delete filter_; }

void FormRegistry::EnsureEventFilter() {
  if (filter_ || !QCoreApplication::instance()) return;
  filter_ = new RegistryEventFilter(*this);
  QCoreApplication::instance()->installEventFilter(filter_);
}

void FormRegistry::Add(Form* form) { forms_.push_back(form); }

void FormRegistry::Remove(Form* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
  recent_.erase(std::remove(recent_.begin(), recent_.end(), form), recent_.end());
  if (active_ == form) active_ = nullptr;
}

void FormRegistry::Touch(Form* form) {
  recent_.erase(std::remove(recent_.begin(), recent_.end(), form), recent_.end());
  recent_.insert(recent_.begin(), form);
}

Form* FormRegistry::FormOf(const QWidget* widget) const {
  if (!widget) return nullptr;
  const QWidget* top = widget->window();
  for (Form* f : forms_)
    if (f->window_ && static_cast<const QWidget*>(f->window_) == top) return f;
  return nullptr;
}

QWidget* FormRegistry::DialogParent() const {
  if (active_ && active_->window_ && active_->window_->isVisible()) return active_->window_;
  return nullptr;
}

namespace {
// Offscreen, showing or hiding a window queues its activation; take it now,
// so it cannot overturn our own activation later. Not while an unloaded
// window waits for its deletion: that may be the window whose event is still
// being handled further up the stack.
void TakeQueuedActivation(const FormRegistry& registry) {
  if (HeadlessPlatform() && registry.DeadWindows() == 0)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Brings the Qt side along with our bookkeeping, so keyboard focus follows.
void RaiseWindow(QMainWindow* w, RegistryEventFilter* filter) {
  if (!w || !w->isVisible()) return;
  if (HeadlessPlatform()) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(w);
    QT_WARNING_POP
  } else {
    if (filter) {
      filter->pendingWindow = w;
      filter->pendingSince.start();
    }
    w->raise();
    w->activateWindow();
  }
}
}  // namespace

void FormRegistry::SyncQtActivation(Form* form) {
  if (form && form->window_ && QApplication::activeWindow() != form->window_)
    RaiseWindow(form->Loaded() ? form->window_ : nullptr, static_cast<RegistryEventFilter*>(filter_));
}

void FormRegistry::SetActive(Form* form) {
  if (services_.Ending() || !form || form == active_) return;
  Form* old = active_;
  active_ = form;
  Touch(form);
  RaiseWindow(form->Loaded() ? form->window_ : nullptr, static_cast<RegistryEventFilter*>(filter_));
  if (old && old->Loaded()) old->OnDeactivate();
  if (form->Loaded()) form->OnActivate();
}

void FormRegistry::ActiveGone(Form* form, bool deactivate) {
  if (services_.Ending() || active_ != form) return;
  Form* next = nullptr;
  for (Form* f : recent_)
    if (f != form && f->Loaded() && f->window_ && f->window_->isVisible()) {
      next = f;
      break;
    }
  if (deactivate) {
    if (next) {
      SetActive(next);
    } else {
      active_ = nullptr;
      form->OnDeactivate();
    }
    return;
  }
  active_ = nullptr;
  if (next) SetActive(next);
}

bool FormRegistry::MousePressed(Form* form) {
  if (InModal() || services_.Ending()) return false;
  if (form == active_) {
    if (HeadlessPlatform()) SyncQtActivation(form);
    return false;
  }
  if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return false;
  services_.Dispatch([this, form] { SetActive(form); });
  return true;
}

bool FormRegistry::FollowsWindowManager() const { return followWindowManager_ || !HeadlessPlatform(); }

bool FormRegistry::WindowActivated(Form* form) {
  if (InModal() || services_.Ending() || !FollowsWindowManager()) return false;
  auto* filter = static_cast<RegistryEventFilter*>(filter_);
  if (filter && filter->pendingWindow) {
    // Our own request is on its way: activations that overtake it are stale.
    const bool ours = filter->pendingWindow == form->window_;
    if (!ours && filter->pendingSince.elapsed() < 1000) return false;
    filter->pendingWindow = nullptr;
  }
  if (form == active_ || QApplication::activeModalWidget()) return false;
  services_.Dispatch([this, form] { SetActive(form); });
  return true;
}

void FormRegistry::WindowDying(QWidget* window) {
  EnsureEventFilter();
  ++deadWindows_;
  QObject::connect(window, &QObject::destroyed, filter_, [this] { --deadWindows_; });
}

void FormRegistry::HideAll() {
  for (Form* f : forms_) f->HideWithoutHandlers();
  active_ = nullptr;
}

FormRegistry::ModalScope::ModalScope(FormRegistry& registry) : registry_(registry) { ++registry_.modal_; }
FormRegistry::ModalScope::~ModalScope() { --registry_.modal_; }

// --- Form -----------------------------------------------------------------------

Form::Form(Services& services, std::string name) : services_(services), name_(std::move(name)) {
  services_.forms().Add(this);
}

Form::~Form() {
  services_.forms().Remove(this);
  if (FormWindow* w = DetachWindow()) delete w;
}

// Forgets the Qt window and every pointer of the controls and menus into it;
// returns the window, to be hidden and deleted.
FormWindow* Form::DetachWindow() {
  FormWindow* w = window_;
  if (!w) return nullptr;
  for (Control* c : controls_) {
    c->Detach();
    c->widget_ = nullptr;
  }
  for (Menu* m : menus_) m->Detach();
  window_ = nullptr;
  w->form_ = nullptr;
  return w;
}

FormRegistry& Form::registry() const { return services_.forms(); }

void Form::Register(Control* control) { controls_.push_back(control); }
void Form::Unregister(Control* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}
void Form::Register(Menu* menu) { menus_.push_back(menu); }
void Form::Unregister(Menu* menu) { menus_.erase(std::remove(menus_.begin(), menus_.end(), menu), menus_.end()); }

void Form::EnsureLoaded() const {
  if (state_ == State::Unloaded) const_cast<Form*>(this)->DoLoad();
}

void Form::DoLoad() {
  state_ = State::Loading;
  registry().EnsureEventFilter();
  // The designed values of the window itself, before Design() replaces them.
  caption_ = std::string();
  mousePointer_ = 0;
  backColor_ = kButtonFace;
  fontSize_ = 8.25f;
  fontBold_ = true;
  left_ = 0;
  top_ = 0;
  width_ = 4800;
  height_ = 3600;
  minButton_ = maxButton_ = true;
  shownOnce_ = false;
  awaitingFrame_ = false;
  minWidth_ = minHeight_ = 0;
  fixedClient_ = false;
  resizedOuterWidthPx_ = resizedOuterHeightPx_ = -1;

  window_ = new FormWindow(this);
  window_->setObjectName(ToQString(name_));
  window_->setAttribute(Qt::WA_QuitOnClose, false);
  window_->setFont(UiFont(fontSize_, fontBold_));
  auto* client = new QWidget(window_);
  client->setObjectName(ToQString(name_ + "_client"));
  window_->setCentralWidget(client);
  ApplyWindowFlags();
  window_->resize(TwipsToPixelsX(width_), TwipsToPixelsY(height_));
  appliedWidthPx_ = window_->width();
  appliedHeightPx_ = window_->height();
  appliedFrameWidthPx_ = appliedFrameHeightPx_ = 0;

  // The menu bar stays in the window (no desktop-wide menu bar), so the
  // window's inner height is the same on every desktop.
  if (!menus_.empty()) window_->menuBar()->setNativeMenuBar(false);
  for (Menu* m : menus_) m->Create();
  for (Control* c : controls_) c->Attach(c->Create(client));

  designing_ = true;
  try {
    Design();
  } catch (...) {
    designing_ = false;
    state_ = State::Loaded;
    throw;
  }
  designing_ = false;
  state_ = State::Loaded;
  OnLoad();
}

void Form::ApplyWindowFlags() {
  if (!window_ || window_->isVisible()) return;
  Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
  if (minButton_) flags |= Qt::WindowMinimizeButtonHint;
  if (maxButton_) flags |= Qt::WindowMaximizeButtonHint;
  window_->setWindowFlags(flags);
}

void Form::Unload() {
  if (state_ != State::Loaded) return;
  DoUnload(UnloadMode::FromCode);
}

void Form::CloseRequested() {
  if (state_ != State::Loaded) return;
  DoUnload(UnloadMode::CloseBox);
}

void Form::DoUnload(UnloadMode mode) {
  if (services_.Ending()) return;
  bool cancel = false;
  OnQueryUnload(cancel, mode);
  if (cancel || state_ != State::Loaded || services_.Ending()) return;
  OnUnload(cancel);
  if (cancel || state_ != State::Loaded || services_.Ending()) return;
  const bool wasActive = registry().Active() == this;
  Destroy();
  if (wasActive) registry().ActiveGone(this, false);
}

void Form::Destroy() {
  FormWindow* w = DetachWindow();
  if (!w) return;
  w->hide();
  registry().WindowDying(w);
  w->deleteLater();
  state_ = State::Unloaded;
}

void Form::HideWithoutHandlers() {
  if (window_) window_->hide();
}

void Form::Show() {
  if (services_.Ending()) return;
  EnsureLoaded();
  if (!window_) return;  // unloaded by its own Load handler
  if (!window_->isVisible()) {
    ++suppressResize_;
    window_->show();
    TakeQueuedActivation(registry());
    if (!window_) return;  // unloaded by a handler run meanwhile
    ApplyMinimumSize();
    if (!shownOnce_) {
      // Where the frame is known now, keep the outer size and place the
      // program gave; where it comes later, FrameMayHaveChanged does.
      const QRect frame = window_->frameGeometry();
      if (frame.width() != TwipsToPixelsX(width_) || frame.height() != TwipsToPixelsY(height_) ||
          frame.x() != TwipsToPixelsX(left_) || frame.y() != TwipsToPixelsY(top_))
        ApplyGeometry(true);
      awaitingFrame_ = true;
    }
    --suppressResize_;
    shownOnce_ = true;
  }
  RunResizeIfNeeded();
  if (!window_) return;
  if (registry().Active() == this) {
    if (!HeadlessPlatform()) window_->raise();
  } else
    registry().SetActive(this);
}

void Form::Hide() {
  if (services_.Ending()) return;
  EnsureLoaded();
  if (!window_ || !window_->isVisible()) return;
  window_->hide();
  TakeQueuedActivation(registry());
  registry().ActiveGone(this, true);
}

bool Form::Visible() const {
  EnsureLoaded();
  return window_ && window_->isVisible();
}

bool Form::Minimized() const { return window_ && window_->isMinimized(); }

void Form::Activate() {
  EnsureLoaded();
  if (window_ && window_->isVisible()) registry().SetActive(this);
}

bool Form::IsActive() const { return registry().Active() == this; }

void Form::Refresh() {
  EnsureLoaded();
  // Our handlers finish within milliseconds: a paint queued for the next turn
  // of the event loop shows the same as one forced now, at a fraction of the cost.
  if (window_ && window_->isVisible()) window_->update();
}

// The window's size is its outer size, the layout's one basis: a frame that
// grows or shrinks while the inner size stays is a new size; the first frame
// of a window manager, which leaves the outer size the program gave and only
// takes its room from the inner one, is not. So the first layout, made before
// the frame came, stays, and the activation that followed it stays the last
// handler to have set captions.
void Form::RunResizeIfNeeded() {
  if (!window_ || !window_->isVisible() || suppressResize_ > 0) return;
  const QSize outer = window_->frameGeometry().size();
  if (outer == QSize(resizedOuterWidthPx_, resizedOuterHeightPx_)) return;
  resizedOuterWidthPx_ = outer.width();
  resizedOuterHeightPx_ = outer.height();
  OnResize();
}

void Form::WindowResized() { RunResizeIfNeeded(); }

std::string Form::Caption() const {
  EnsureLoaded();
  return caption_;
}

void Form::SetCaption(std::string_view caption) {
  EnsureLoaded();
  caption_ = std::string(caption);
  if (window_) window_->setWindowTitle(ToQString(caption));
}

namespace {
int FrameExtraWidth(const QWidget* w) { return w->frameGeometry().width() - w->geometry().width(); }
int FrameExtraHeight(const QWidget* w) { return w->frameGeometry().height() - w->geometry().height(); }

// A position or size as the program set it while the window still has it in
// pixels (so what was written reads back unchanged), else the window's own.
float KeptX(float twips, int px) {
  return px == TwipsToPixelsX(twips) ? twips : static_cast<float>(PixelsToTwipsX(px));
}
float KeptY(float twips, int px) {
  return px == TwipsToPixelsY(twips) ? twips : static_cast<float>(PixelsToTwipsY(px));
}
}  // namespace

// The first frame a window manager gives a shown window: the window keeps the
// outer size and place the program gave it, so its first layout is made from
// the same basis as every later one. Once the user has resized the window,
// its size is the user's.
void Form::FrameMayHaveChanged() {
  if (!window_ || !window_->isVisible() || suppressResize_ > 0) return;
  ApplyMinimumSize();
  if (awaitingFrame_ && FrameExtraWidth(window_) + FrameExtraHeight(window_) > 0) {
    awaitingFrame_ = false;
    const bool programSize =
        window_->size() == QSize(appliedWidthPx_, appliedHeightPx_) &&
        window_->windowState() == Qt::WindowNoState;
    if (programSize && (FrameExtraWidth(window_) != appliedFrameWidthPx_ ||
                        FrameExtraHeight(window_) != appliedFrameHeightPx_)) {
      ApplyGeometry(true);
      return;
    }
  }
  RunResizeIfNeeded();
}

float Form::Left() const {
  EnsureLoaded();
  return KeptX(left_, window_->frameGeometry().x());
}

float Form::Top() const {
  EnsureLoaded();
  return KeptY(top_, window_->frameGeometry().y());
}

float Form::Width() const {
  EnsureLoaded();
  return KeptX(width_, window_->frameGeometry().width());
}

float Form::Height() const {
  EnsureLoaded();
  return KeptY(height_, window_->frameGeometry().height());
}

void Form::ApplyGeometry(bool size) {
  if (!window_) return;
  ++suppressResize_;
  ApplyMinimumSize();
  if (size && !fixedClient_) {
    appliedFrameWidthPx_ = FrameExtraWidth(window_);
    appliedFrameHeightPx_ = FrameExtraHeight(window_);
    const int w = std::max(1, TwipsToPixelsX(width_) - appliedFrameWidthPx_);
    const int h = std::max(1, TwipsToPixelsY(height_) - appliedFrameHeightPx_);
    window_->resize(w, h);
    appliedWidthPx_ = window_->width();
    appliedHeightPx_ = window_->height();
  }
  window_->move(TwipsToPixelsX(left_), TwipsToPixelsY(top_));
  --suppressResize_;
  if (size) RunResizeIfNeeded();
}

void Form::SetLeft(float twips) {
  EnsureLoaded();
  left_ = twips;
  ApplyGeometry(false);
}

void Form::SetTop(float twips) {
  EnsureLoaded();
  top_ = twips;
  ApplyGeometry(false);
}

void Form::SetWidth(float twips) {
  EnsureLoaded();
  left_ = Left();
  top_ = Top();
  width_ = twips;
  height_ = Height();
  ApplyGeometry(true);
}

void Form::SetHeight(float twips) {
  EnsureLoaded();
  left_ = Left();
  top_ = Top();
  width_ = Width();
  height_ = twips;
  ApplyGeometry(true);
}

void Form::Move(float left, float top, float width, float height) {
  EnsureLoaded();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyGeometry(true);
}

float Form::ScaleWidth() const {
  EnsureLoaded();
  return static_cast<float>(PixelsToTwipsX(window_->geometry().width()));
}

float Form::ScaleHeight() const {
  EnsureLoaded();
  int h = window_->geometry().height();
  if (!menus_.empty() && window_->menuBar()) h -= window_->menuBar()->sizeHint().height();
  return static_cast<float>(PixelsToTwipsY(std::max(0, h)));
}

void Form::SetMinimumSize(float width, float height) {
  EnsureLoaded();
  minWidth_ = width;
  minHeight_ = height;
  ApplyMinimumSize();
}

void Form::SetFixedClientSize(float width, float height) {
  EnsureLoaded();
  fixedClient_ = true;
  window_->setFixedSize(std::max(1, TwipsToPixelsX(width)), std::max(1, TwipsToPixelsY(height)));
  appliedWidthPx_ = window_->width();
  appliedHeightPx_ = window_->height();
  RunResizeIfNeeded();
}

// The minimum is an outer size: the inner one follows the frame.
void Form::ApplyMinimumSize() {
  if (!window_ || fixedClient_) return;
  const int w = std::max(0, TwipsToPixelsX(minWidth_) - FrameExtraWidth(window_));
  const int h = std::max(0, TwipsToPixelsY(minHeight_) - FrameExtraHeight(window_));
  if (window_->minimumSize() != QSize(w, h)) window_->setMinimumSize(w, h);
}

int Form::MousePointer() const {
  EnsureLoaded();
  return mousePointer_;
}

void Form::SetMousePointer(int pointer) {
  EnsureLoaded();
  mousePointer_ = pointer;
  if (!window_) return;
  if (pointer == kHourglass)
    window_->setCursor(Qt::WaitCursor);
  else if (pointer == kArrowPointer)
    window_->setCursor(Qt::ArrowCursor);
  else
    window_->unsetCursor();
}

Color Form::BackColor() const {
  EnsureLoaded();
  return backColor_;
}

void Form::SetBackColor(Color color) {
  EnsureLoaded();
  backColor_ = color;
  QWidget* client = window_->centralWidget();
  QPalette pal = client->palette();
  pal.setColor(QPalette::Window, ToQColor(color));
  client->setPalette(pal);
  client->setAutoFillBackground(true);
}

void Form::SetFontSize(float points) {
  EnsureLoaded();
  fontSize_ = points;
  window_->setFont(UiFont(fontSize_, fontBold_));
}

void Form::SetFontBold(bool bold) {
  EnsureLoaded();
  fontBold_ = bold;
  window_->setFont(UiFont(fontSize_, fontBold_));
}

float Form::TextWidth(std::string_view text) const {
  EnsureLoaded();
  QFontMetricsF fm(window_->font(), window_);
  return static_cast<float>(PixelsToTwipsX(fm.horizontalAdvance(ToQString(text))));
}

float Form::TextHeight(std::string_view) const {
  EnsureLoaded();
  QFontMetricsF fm(window_->font(), window_);
  return static_cast<float>(PixelsToTwipsY(fm.height()));
}

void Form::SetMinimizeButton(bool on) {
  EnsureLoaded();
  minButton_ = on;
  ApplyWindowFlags();
}

void Form::SetMaximizeButton(bool on) {
  EnsureLoaded();
  maxButton_ = on;
  ApplyWindowFlags();
}

QMainWindow* Form::Window() const {
  EnsureLoaded();
  return window_;
}

}  // namespace vn6
