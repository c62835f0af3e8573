/*
 * Joins each control and menu of a form to its Qt widget or action and keeps the two in step. A
 * control object outlives its widget: Create resets the fields and builds the widget, Attach names
 * and places it, and Detach or a changed widget pointer cuts off signals that arrive late. Setters
 * load the form, store the value in a field and then push it to Qt, while most getters answer from
 * the field. Events that start in Qt go through Dispatch, whereas events caused by code call the
 * handler directly, nested in the write that caused them.
 */
#include "platform/controls.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <climits>

#include "base/errors.h"
#include "platform/form.h"
#include "platform/form_registry.h"
#include "platform/qt_support.h"
#include "platform/services.h"
#include "platform/twips.h"

namespace vn6 {

// --- Control --------------------------------------------------------------------

Control::Control(Form& form, std::string name, int index)
    : form_(form), name_(std::move(name)), index_(index) {
  // Runs before the derived part is built, so a virtual call such as Create made from here would
  // not reach the derived class.
  form_.Register(this);
}

Control::~Control() {
  // The widget goes with its control, so Qt never calls into a dead object.
  delete widget_;
  // Cleared before Unregister, so nothing run from there can find the deleted widget through this
  // control.
  widget_ = nullptr;
  form_.Unregister(this);
}

// Index 0 is already an array element: "Label2" with 0 gives "Label2_0", while a negative index
// gives plain "Label2".
std::string Control::ObjectName() const {
  return index_ < 0 ? name_ : name_ + "_" + std::to_string(index_);
}

// A const getter can load the form because form_ is a reference, and the control's constness does
// not extend to what it refers to.
void Control::EnsureLoaded() const { form_.EnsureLoaded(); }
bool Control::Designing() const { return form_.Designing(); }
void Control::Dispatch(const std::function<void()>& handler) const { form_.services().Dispatch(handler); }

// Puts the common fields back to their defaults for a freshly created widget, so values from an
// earlier load do not carry over. At 15 twips to the pixel, the starting size of 1215 by 375 is 81
// by 25 pixels.
void Control::Attach(QWidget* widget) {
  widget_ = widget;
  widget_->setObjectName(ToQString(ObjectName()));
  left_ = top_ = 0;
  width_ = 1215;
  height_ = 375;
  visible_ = true;
  enabled_ = true;
  fontSize_ = 0;
  fontBold_ = -1;
  ApplyGeometry();
  // Qt leaves a child hidden when it is added to a parent already on screen, so it is shown
  // explicitly.
  widget_->setVisible(true);
}

void Control::ApplyGeometry() {
  if (!widget_) return;
  const int x = TwipsToPixelsX(left_), y = TwipsToPixelsY(top_);
  // The width is the distance between two converted edges, not a converted width, so controls that
  // touch in twips also touch in pixels. With 15 twips to the pixel and rounding to nearest, left
  // 20 and width 20 give edges 1 and 3, a width of 2, where 20 alone would convert to 1. A
  // negative size becomes 0.
  const int w = std::max(0, TwipsToPixelsX(left_ + width_) - x);
  const int h = std::max(0, TwipsToPixelsY(top_ + height_) - y);
  widget_->setGeometry(x, y, w, h);
}

void Control::ApplyFont() {
  if (!widget_) return;
  // Starts from the parent's font, so setting only the size keeps the form's family and weight,
  // and setting only bold keeps its size.
  QFont f = widget_->parentWidget() ? widget_->parentWidget()->font() : widget_->font();
  if (fontSize_ > 0) f.setPointSizeF(fontSize_);
  if (fontBold_ >= 0) f.setBold(fontBold_ != 0);
  // With neither field set, a default QFont removes the widget's own font and it inherits the
  // form's again.
  if (fontSize_ > 0 || fontBold_ >= 0)
    widget_->setFont(f);
  else
    widget_->setFont(QFont());
}

// Answers in the twips last set, not from the widget's pixels, so a position reads back exactly
// although the screen position was rounded.
float Control::Left() const {
  EnsureLoaded();
  return left_;
}
float Control::Top() const {
  EnsureLoaded();
  return top_;
}
float Control::Width() const {
  EnsureLoaded();
  return width_;
}
float Control::Height() const {
  EnsureLoaded();
  return height_;
}
void Control::SetLeft(float twips) {
  EnsureLoaded();
  left_ = twips;
  ApplyGeometry();
}
void Control::SetTop(float twips) {
  EnsureLoaded();
  top_ = twips;
  ApplyGeometry();
}
void Control::SetWidth(float twips) {
  EnsureLoaded();
  width_ = twips;
  ApplyGeometry();
}
void Control::SetHeight(float twips) {
  EnsureLoaded();
  height_ = twips;
  ApplyGeometry();
}
// Stores all four values before one geometry update, so the widget never passes through a
// half-moved position as it would with four separate setters.
void Control::Move(float left, float top, float width, float height) {
  EnsureLoaded();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyGeometry();
}

// This is the control's own flag: it stays true while the form's window is hidden.
bool Control::Visible() const {
  EnsureLoaded();
  return visible_;
}
void Control::SetVisible(bool visible) {
  EnsureLoaded();
  visible_ = visible;
  if (widget_) widget_->setVisible(visible);
}
bool Control::Enabled() const {
  EnsureLoaded();
  return enabled_;
}
void Control::SetEnabled(bool enabled) {
  EnsureLoaded();
  enabled_ = enabled;
  if (widget_) widget_->setEnabled(enabled);
}

void Control::SetFocus() {
  EnsureLoaded();
  if (form_.Window() && form_.Window()->isVisible()) {
    // The registry learns the new active form before Qt's activation follows. If that takes the
    // focus from a text box in another window, its FocusLeft already finds this form in Active().
    form_.services().forms().SetActive(&form_);
    form_.services().forms().SyncQtActivation(&form_);
  }
  // Also runs while the window is hidden; Qt then remembers the widget and gives it the focus once
  // the window is shown and active.
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const {
  EnsureLoaded();
  return widget_ && QApplication::focusWidget() == widget_;
}

void Control::SetFontSize(float points) {
  EnsureLoaded();
  fontSize_ = points;
  ApplyFont();
}
void Control::SetFontBold(bool bold) {
  EnsureLoaded();
  fontBold_ = bold ? 1 : 0;
  ApplyFont();
}
float Control::FontSize() const {
  EnsureLoaded();
  // Without a size of its own, reports the one the widget currently inherits, not the stored 0.
  return fontSize_ > 0 ? fontSize_ : static_cast<float>(widget_->font().pointSizeF());
}
bool Control::FontBold() const {
  EnsureLoaded();
  return fontBold_ >= 0 ? fontBold_ != 0 : widget_->font().bold();
}

QWidget* Control::Widget() const {
  EnsureLoaded();
  return widget_;
}

// --- Label ----------------------------------------------------------------------

namespace {
// Changes one role in a copy of the current palette, so successive calls for background and text
// add up instead of undoing each other.
void SetPaletteColor(QWidget* w, QPalette::ColorRole role, Color color) {
  QPalette pal = w->palette();
  pal.setColor(role, ToQColor(color));
  w->setPalette(pal);
}

class LabelWidget : public QLabel {
 public:
  // owner_ is cleared by Label::Detach, after which mouse events on this widget no longer reach
  // the control.
  LabelWidget(Label* owner, QWidget* parent) : QLabel(parent), owner_(owner) {}
  Label* owner_;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    QLabel::mouseReleaseEvent(e);
    if (owner_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) &&
        owner_->onClick) {
      // The lambda holds the control and not this widget, so it needs nothing from the widget if
      // the handler unloads the form.
      Label* o = owner_;
      o->form().services().Dispatch([o] {
        if (o->onClick) o->onClick();
      });
    }
  }
};
}  // namespace

Label::Label(Form& form, std::string name, int index) : Control(form, std::move(name), index) {}

QWidget* Label::Create(QWidget* parent) {
  caption_.clear();
  back_ = kWindowBackground;
  fore_ = kWindowText;
  alignment_ = Alignment::Left;
  auto* w = new LabelWidget(this, parent);
  // Captions are shown literally: text that looks like markup is not interpreted.
  w->setTextFormat(Qt::PlainText);
  w->setWordWrap(true);
  // Without this a child label lets its parent show through, and the Window colour set by
  // ApplyColors would not be painted.
  w->setAutoFillBackground(true);
  w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Set here already, ahead of Attach, because ApplyColors does nothing while widget_ is null.
  widget_ = w;
  ApplyColors();
  return w;
}

std::string Label::Caption() const {
  EnsureLoaded();
  return caption_;
}
void Label::SetCaption(std::string_view caption) {
  EnsureLoaded();
  caption_ = std::string(caption);
  if (widget_) static_cast<QLabel*>(widget_)->setText(ToQString(caption_));
}
Color Label::BackColor() const {
  EnsureLoaded();
  return back_;
}
void Label::SetBackColor(Color color) {
  EnsureLoaded();
  back_ = color;
  ApplyColors();
}
Color Label::ForeColor() const {
  EnsureLoaded();
  return fore_;
}
void Label::SetForeColor(Color color) {
  EnsureLoaded();
  fore_ = color;
  ApplyColors();
}
Alignment Label::GetAlignment() const {
  EnsureLoaded();
  return alignment_;
}
void Label::SetAlignment(Alignment alignment) {
  EnsureLoaded();
  alignment_ = alignment;
  if (!widget_) return;
  // Qt's setAlignment replaces the horizontal and vertical parts together, so the top alignment
  // has to be included each time.
  Qt::Alignment a = Qt::AlignTop;
  a |= alignment == Alignment::Right ? Qt::AlignRight : alignment == Alignment::Center ? Qt::AlignHCenter
                                                                                        : Qt::AlignLeft;
  static_cast<QLabel*>(widget_)->setAlignment(a);
}
// Measures both languages, so the result still fits after a language switch. It only grows the
// height passed in: at 15 twips to the pixel, a wrapped text of 26 pixels without a frame needs 27
// pixels, so 375 becomes 405 while 600 stays 600.
float Label::HeightFor(float height, const TextForms& caption) const {
  EnsureLoaded();
  auto* label = static_cast<QLabel*>(widget_);
  const QFontMetrics metrics(label->font());
  const int frame = label->height() - label->contentsRect().height();
  // The height of 1048576 pixels is in effect unlimited, so only the label's width decides where
  // words wrap.
  const QRect room(0, 0, label->contentsRect().width(), 1 << 20);
  for (const std::string_view form : {caption.english, caption.french}) {
    const int lines =
        metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), ToQString(form)).height();
    // One pixel more: the twips read back round to the same pixels.
    height = std::max(height, static_cast<float>(PixelsToTwipsY(lines + frame + 1)));
  }
  return height;
}

// Only breaks the link from the widget back to this control; it does not delete the widget.
void Label::Detach() {
  if (widget_) static_cast<LabelWidget*>(widget_)->owner_ = nullptr;
}

void Label::ApplyColors() {
  if (!widget_) return;
  SetPaletteColor(widget_, QPalette::Window, back_);
  SetPaletteColor(widget_, QPalette::WindowText, fore_);
}

// --- TextBox --------------------------------------------------------------------

class TextBoxWidget : public QLineEdit {
 public:
  TextBoxWidget(TextBox* owner, QWidget* parent) : QLineEdit(parent), owner_(owner) {}
  TextBox* owner_;

 protected:
  // Offers the typed character to onKeyPress before the box changes, then carries out whatever
  // code the handler left in key.
  void keyPressEvent(QKeyEvent* e) override {
    TextBox* o = owner_;
    int code = 0;
    const QString text = e->text();
    if (text.size() == 1) {
      const char16_t c = text.at(0).unicode();
      // Tab and Delete bypass the handler. So do arrow and function keys, whose text is empty and
      // leaves code at 0.
      if (c != 9 && c != 127) code = c;
    }
    // A code above 32767 would not fit the handler's Integer, so such characters are typed without
    // asking it.
    if (!o || !o->onKeyPress || code == 0 || code > 32767) {
      QLineEdit::keyPressEvent(e);
      return;
    }
    Integer key = static_cast<Integer>(code);
    // Stays true unless the handler returns normally. An exception that Dispatch turns into a
    // message box therefore drops the key.
    bool failed = true;
    o->form().services().Dispatch([o, &key, &failed] {
      if (o->onKeyPress) o->onKeyPress(key);
      failed = false;
    });
    // If the handler unloaded the form, Detach has cleared owner_ and the box must not be edited
    // any more. Accepting the event keeps the key from travelling on to the parent widget.
    if (owner_ != o || failed || key == 0) {
      e->accept();
      return;
    }
    // An unchanged key replays the original event with its modifiers. A changed one is carried out
    // by its code: "a" (97) turned into 65 inserts "A", backspace deletes, and other control codes
    // do nothing.
    if (key == code) {
      QLineEdit::keyPressEvent(e);
    } else if (key == kKeyBackspace) {
      backspace();
    } else if (key == kKeyEnter || key == kKeyLineFeed) {
      // A made-up Return press lets QLineEdit do its own Return handling, which inserting the
      // character would not.
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      QLineEdit::keyPressEvent(&enter);
    } else if (key >= 32) {
      insert(QString(QChar(static_cast<char16_t>(key))));
    }
  }
  void focusInEvent(QFocusEvent* e) override {
    QLineEdit::focusInEvent(e);
    // A closing menu hands the focus back with one of these two reasons. FocusLeft ignored the
    // loss, so the return is no GotFocus either.
    if (TextBox* o = owner_;
        o && o->onGotFocus && e->reason() != Qt::PopupFocusReason && e->reason() != Qt::MenuBarFocusReason)
      o->form().services().Dispatch([o] {
        if (o->onGotFocus) o->onGotFocus();
      });
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    if (TextBox* o = owner_) o->FocusLeft(static_cast<int>(e->reason()));
  }
};

TextBox::TextBox(Form& form, std::string name, int index) : Control(form, std::move(name), index) {}

QWidget* TextBox::Create(QWidget* parent) {
  back_ = kWindowBackground;
  fore_ = kWindowText;
  alignment_ = Alignment::Left;
  auto* w = new TextBoxWidget(this, parent);
  widget_ = w;
  ApplyColors();
  return w;
}

void TextBox::Detach() {
  if (widget_) static_cast<TextBoxWidget*>(widget_)->owner_ = nullptr;
}

void TextBox::FocusLeft(int reason) {
  // A menu opening (with the mouse, its access key or the Alt key) only
  // borrows the focus.
  if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason || !onLostFocus) return;
  FormRegistry& registry = form().services().forms();
  // A modal form, message box or dialog takes the focus only for a while, so its opening is not a
  // LostFocus.
  if (registry.InModal() || QApplication::activeModalWidget()) return;
  // Qt has already recorded the new focus widget when it sends the loss. It is null when the focus
  // left the program, and a widget outside the registered forms does not count.
  QWidget* now = QApplication::focusWidget();
  bool ours = now && now != widget_ && registry.FormOf(now) != nullptr;
  if (!ours && reason == Qt::ActiveWindowFocusReason) {
    // Our bookkeeping moved to another form of ours (its window may have no
    // focusable control).
    Form* active = registry.Active();
    ours = active && active != &form();
  }
  if (!ours) return;
  Dispatch([this] {
    if (onLostFocus) onLostFocus();
  });
}

// The user edits the text in the widget, so it is read from there and no copy is kept.
std::string TextBox::Text() const {
  EnsureLoaded();
  return widget_ ? FromQString(static_cast<QLineEdit*>(widget_)->text()) : std::string();
}
// Replaces the text without going through keyPressEvent, so onKeyPress does not see text written
// by code.
void TextBox::SetText(std::string_view text) {
  EnsureLoaded();
  if (widget_) static_cast<QLineEdit*>(widget_)->setText(ToQString(text));
}
Color TextBox::BackColor() const {
  EnsureLoaded();
  return back_;
}
void TextBox::SetBackColor(Color color) {
  EnsureLoaded();
  back_ = color;
  ApplyColors();
}
Color TextBox::ForeColor() const {
  EnsureLoaded();
  return fore_;
}
void TextBox::SetForeColor(Color color) {
  EnsureLoaded();
  fore_ = color;
  ApplyColors();
}
Alignment TextBox::GetAlignment() const {
  EnsureLoaded();
  return alignment_;
}
void TextBox::SetAlignment(Alignment alignment) {
  EnsureLoaded();
  alignment_ = alignment;
  if (!widget_) return;
  static_cast<QLineEdit*>(widget_)->setAlignment(alignment == Alignment::Right    ? Qt::AlignRight
                                                 : alignment == Alignment::Center ? Qt::AlignHCenter
                                                                                  : Qt::AlignLeft);
}
// A line edit paints its field and text with Base and Text, where a label uses Window and
// WindowText.
void TextBox::ApplyColors() {
  if (!widget_) return;
  SetPaletteColor(widget_, QPalette::Base, back_);
  SetPaletteColor(widget_, QPalette::Text, fore_);
}

// --- CommandButton --------------------------------------------------------------

namespace {
// The access key of a button takes the focus first, as a click does, so the
// control that had it sees its LostFocus before the Click.
class ButtonWidget : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  bool event(QEvent* e) override {
    // An access key shared by several widgets arrives as ambiguous and is left to Qt, as nothing
    // tells which button is meant.
    if (e->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(e)->isAmbiguous() && isEnabled()) {
      // setFocus delivers the focus events before it returns, so a text box's onLostFocus has
      // finished when click() starts.
      setFocus(Qt::ShortcutFocusReason);
      click();
      return true;
    }
    return QPushButton::event(e);
  }
};
}  // namespace

CommandButton::CommandButton(Form& form, std::string name, int index)
    : Control(form, std::move(name), index) {}

QWidget* CommandButton::Create(QWidget* parent) {
  caption_.clear();
  auto* w = new ButtonWidget(parent);
  // In a dialog, an auto-default button would answer Enter pressed in another control.
  w->setAutoDefault(false);
  // The button itself is the connection's context, so the connection ends with it. This class has
  // no Detach, and comparing widget_ with the captured button does the work that owner_ does for a
  // label.
  QObject::connect(w, &QPushButton::clicked, w, [this, w] {
    if (widget_ != w) return;  // an unloaded window on its way out
    Dispatch([this] {
      if (onClick) onClick();
    });
  });
  return w;
}

std::string CommandButton::Caption() const {
  EnsureLoaded();
  return caption_;
}
void CommandButton::SetCaption(std::string_view caption) {
  EnsureLoaded();
  caption_ = std::string(caption);
  if (widget_) static_cast<QPushButton*>(widget_)->setText(ToQString(caption_));
}
// Calls the handler without Dispatch, so an exception reaches the caller instead of becoming a
// message box.
void CommandButton::Press() {
  EnsureLoaded();
  if (onClick) onClick();
}

float CommandButton::WidthFor(float width, const TextForms& caption) const {
  EnsureLoaded();
  auto* button = static_cast<QPushButton*>(widget_);
  const QFontMetrics metrics(button->font());
  QStyleOptionButton option;
  option.initFrom(button);
  const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  // Everything that is not caption: what the style takes around the contents, plus one blank on
  // each side.
  const int frame = button->width() - room.width() + 2 * metrics.horizontalAdvance(QLatin1Char(' '));
  for (const std::string_view form : {caption.english, caption.french}) {
    // The access key mark is not drawn, so "&Return" is measured as "Return". With a frame of 14
    // pixels and 15 twips to the pixel, a text of 80 needs 95 pixels and raises 1215 to 1425,
    // while a text of 50 needs 65 and leaves 1215.
    const int text = metrics.horizontalAdvance(ToQString(form).remove(QLatin1Char('&')));
    // One pixel more: the twips read back round to the same pixels.
    width = std::max(width, static_cast<float>(PixelsToTwipsX(text + frame + 1)));
  }
  return width;
}

// --- OptionButton ---------------------------------------------------------------

OptionButton::OptionButton(Form& form, std::string name, int index) : Control(form, std::move(name), index) {}

QWidget* OptionButton::Create(QWidget* parent) {
  caption_.clear();
  value_ = false;
  auto* w = new QRadioButton(parent);
  // Select keeps the group itself. With Qt's own exclusivity on, the checked button of a group
  // would refuse setChecked(false), which SetValue(false) relies on.
  w->setAutoExclusive(false);
  QObject::connect(w, &QRadioButton::clicked, w, [this, w] {
    if (widget_ != w) return;
    // With exclusivity off, Qt has just unchecked the selected button that was clicked. The check
    // is put back and no Click runs. The clicked signal does not fire for setChecked, so this
    // cannot call itself.
    if (value_) {
      w->setChecked(true);  // a selected option stays selected
      return;
    }
    Dispatch([this] { Select(); });
  });
  return w;
}

std::string OptionButton::Caption() const {
  EnsureLoaded();
  return caption_;
}
void OptionButton::SetCaption(std::string_view caption) {
  EnsureLoaded();
  caption_ = std::string(caption);
  if (widget_) static_cast<QRadioButton*>(widget_)->setText(ToQString(caption_));
}
bool OptionButton::Value() const {
  EnsureLoaded();
  return value_;
}
void OptionButton::SetValue(bool value) {
  EnsureLoaded();
  // Clearing runs no Click and may leave the form with no option selected.
  if (!value) {
    value_ = false;
    if (widget_) static_cast<QRadioButton*>(widget_)->setChecked(false);
    return;
  }
  if (value_) return;
  Select();
}
// The others are cleared and this one is set before onClick runs, so the handler finds exactly one
// selected option. The walk covers the whole form, wherever the buttons stand on it.
void OptionButton::Select() {
  for (Control* c : form().Controls()) {
    if (auto* other = dynamic_cast<OptionButton*>(c); other && other != this && other->value_) {
      other->value_ = false;
      if (other->widget_) static_cast<QRadioButton*>(other->widget_)->setChecked(false);
    }
  }
  value_ = true;
  if (widget_) static_cast<QRadioButton*>(widget_)->setChecked(true);
  if (!Designing() && onClick) onClick();
}

// --- ScrollBar ------------------------------------------------------------------

namespace {
// Every key goes the way of an arrow or trough, whatever the orientation:
// Left, Up, Page Up and Home toward the left or top end (Min), Right, Down,
// Page Down and End toward the other. Qt's own keys follow the orientation
// for some keys and the inverted-controls setting for others.
class BarWidget : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  // A held Shift or Ctrl changes nothing: Qt's own keys would send Left and
  // Right the wrong way with it.
  void keyPressEvent(QKeyEvent* e) override {
    SliderAction action = SliderNoAction;
    switch (e->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up: action = SliderSingleStepSub; break;
      case Qt::Key_Right:
      case Qt::Key_Down: action = SliderSingleStepAdd; break;
      case Qt::Key_PageUp: action = SliderPageStepSub; break;
      case Qt::Key_PageDown: action = SliderPageStepAdd; break;
      case Qt::Key_Home: action = SliderToMinimum; break;
      case Qt::Key_End: action = SliderToMaximum; break;
      default:
        QScrollBar::keyPressEvent(e);
        return;
    }
    // The action changes Qt's value at once, even with tracking off, and the change reaches
    // UserMoved through valueChanged like a click on an arrow.
    triggerAction(action);
    e->accept();
  }
};
}  // namespace

ScrollBar::ScrollBar(Form& form, std::string name, Orientation orientation, int index)
    : Control(form, std::move(name), index), orientation_(orientation) {}

QWidget* ScrollBar::Create(QWidget* parent) {
  min_ = 0;
  max_ = 32767;
  value_ = 0;
  small_ = 1;
  large_ = 1;
  writing_ = false;
  auto* w = new BarWidget(orientation_ == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical, parent);
  w->setTracking(false);  // Change on release of the thumb, not while dragging
  // Qt scroll bars refuse the focus by default, and without it keyPressEvent would not be called.
  w->setFocusPolicy(Qt::StrongFocus);
  widget_ = w;
  // The range is applied before the signal is connected, so setting up the bar causes no Change.
  ApplyRange();
  QObject::connect(w, &QScrollBar::valueChanged, w, [this, w](int v) {
    if (widget_ == w) UserMoved(v);
  });
  return w;
}

// Qt wants its minimum at the top or left end: a bar whose Min exceeds Max
// runs on negated values there.
int ScrollBar::ToQt(int value) const { return min_ <= max_ ? value : -value; }
// With Min 10 and Max 0, Qt runs from -10 to 0: the value 3 is shown as -3 and comes back here as
// 3. Negation undoes itself, so both directions use the same rule.
int ScrollBar::FromQt(int qtValue) const { return min_ <= max_ ? qtValue : -qtValue; }

void ScrollBar::ApplyRange() {
  auto* w = static_cast<QScrollBar*>(widget_);
  if (!w) return;
  const bool was = writing_;
  // Narrowing the range can make Qt move its value and signal it, and the flag makes UserMoved
  // ignore that. The old flag is restored, not cleared, so a call nested in another write leaves
  // that write protected.
  writing_ = true;
  w->setRange(ToQt(min_), ToQt(max_));
  w->setSingleStep(small_);
  w->setPageStep(large_);
  // Comes after setRange, since Qt would otherwise cut the value to the old range.
  w->setValue(ToQt(value_));
  writing_ = was;
}

void ScrollBar::UserMoved(int qtValue) {
  if (writing_) return;
  const int v = FromQt(qtValue);
  if (v == value_) return;
  // Stored before the handler runs, so onChange reads the new value.
  value_ = static_cast<Integer>(v);
  Dispatch([this] {
    if (onChange) onChange();
  });
}

Integer ScrollBar::Value() const {
  EnsureLoaded();
  return value_;
}

void ScrollBar::SetValue(int value) {
  EnsureLoaded();
  const int lo = std::min(min_, max_), hi = std::max(min_, max_);
  // Tested as an int before the narrowing cast: with the default range, 40000 raises the error
  // instead of wrapping into a valid-looking value. Nothing has been changed at this point.
  if (value < lo || value > hi) throw RuntimeError(kErrInvalidProperty);
  if (value == value_) return;
  value_ = static_cast<Integer>(value);
  if (auto* w = static_cast<QScrollBar*>(widget_)) {
    const bool was = writing_;
    writing_ = true;
    w->setValue(ToQt(value));
    writing_ = was;
  }
  // writing_ is already restored, so the handler may write the bar again. An exception from it
  // reaches the code that set the value.
  if (!Designing() && onChange) onChange();
}

// The cast selects the int overload; without it this method would call itself.
void ScrollBar::SetValue(Integer value) { SetValue(static_cast<int>(value)); }

Integer ScrollBar::Min() const {
  EnsureLoaded();
  return min_;
}
Integer ScrollBar::Max() const {
  EnsureLoaded();
  return max_;
}

namespace {
// Accepts the ends in either order, as Min may exceed Max: 50 held between 10 and 0 gives 10.
Integer Clamp(Integer v, Integer a, Integer b) {
  const Integer lo = std::min(a, b), hi = std::max(a, b);
  return v < lo ? lo : v > hi ? hi : v;
}
}  // namespace

// The range is sent to Qt even when the value stays, because a new Min or Max can reverse the bar
// and flip the sign of its Qt values. With the value at 80 in 0..100, a Max of 50 moves it to 50
// and runs Change once; a value of 30 stays without Change.
void ScrollBar::HoldToRange() {
  const Integer old = value_;
  value_ = Clamp(value_, min_, max_);
  ApplyRange();
  if (value_ != old && !Designing() && onChange) onChange();
}

// Takes effect at once against the current Max, so moving both ends passes through a range in
// between. From 0..10 with value 5, SetMin(20) holds the value to 10, and SetMax(30) then moves it
// to 20, with a Change each time outside design.
void ScrollBar::SetMin(Integer min) {
  EnsureLoaded();
  min_ = min;
  HoldToRange();
}

void ScrollBar::SetMax(Integer max) {
  EnsureLoaded();
  max_ = max;
  HoldToRange();
}

Integer ScrollBar::SmallChange() const {
  EnsureLoaded();
  return small_;
}
Integer ScrollBar::LargeChange() const {
  EnsureLoaded();
  return large_;
}
void ScrollBar::SetSmallChange(Integer step) {
  EnsureLoaded();
  small_ = step;
  ApplyRange();
}
void ScrollBar::SetLargeChange(Integer step) {
  EnsureLoaded();
  large_ = step;
  ApplyRange();
}

// Goes through Qt's own step, so the result returns by way of UserMoved and Dispatch, and a step
// at the end of the range causes no Change. Adding leads to Max even on a reversed bar, thanks to
// the negated values. A direction of 0 counts as towards Min.
void ScrollBar::StepSmall(int direction) {
  EnsureLoaded();
  if (auto* w = static_cast<QScrollBar*>(widget_))
    w->triggerAction(direction > 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
}

// The last step is cut at the end: with LargeChange 10 in 0..100, a step up from 95 stops at 100.
void ScrollBar::StepLarge(int direction) {
  EnsureLoaded();
  if (auto* w = static_cast<QScrollBar*>(widget_))
    w->triggerAction(direction > 0 ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
}

// --- Menu -----------------------------------------------------------------------

Menu::Menu(Form& form, std::string name, Menu* parent) : form_(form), name_(std::move(name)), parent_(parent) {
  form_.Register(this);
}

Menu::~Menu() { form_.Unregister(this); }

// A menu keeps no list of its items; they are found by their parent pointer among the form's
// menus. Items must therefore be registered before Create chooses between a submenu and a plain
// entry.
bool Menu::HasItems() const {
  return std::any_of(form_.menus_.begin(), form_.menus_.end(), [this](const Menu* m) { return m->parent_ == this; });
}

void Menu::Create() {
  // An item creates its parent first, so the parent may exist already when its own turn comes.
  // This makes the order of the calls unimportant and prevents a second entry.
  if (action_) return;
  caption_.clear();
  shortcut_.clear();
  enabled_ = visible_ = true;
  QMainWindow* window = form_.Window();
  QMenu* under = nullptr;
  if (parent_) {
    parent_->Create();
    under = parent_->menu_;
    if (!under) return;  // a plain item cannot hold items
  }
  if (HasItems()) {
    menu_ = under ? under->addMenu(QString()) : window->menuBar()->addMenu(QString());
    menu_->setObjectName(ToQString(name_));
    // The submenu's own action stands for its entry in the menu above, so enabling and hiding work
    // through action_ for both kinds of menu.
    action_ = menu_->menuAction();
    // Fires before the menu appears, so its Click can still change the items about to be shown.
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this, m = menu_] {
      if (menu_ != m) return;
      form_.services().Dispatch([this] {
        if (onClick) onClick();
      });
    });
  } else {
    if (!parent_) {
      // A menu-bar entry without items is a command of its own: an empty
      // popup would stay open and swallow the next click, wherever it goes.
      action_ = window->menuBar()->addAction(QString());
    } else {
      action_ = under->addAction(QString());
      window->addAction(action_);  // its shortcut works in the whole window
    }
    // Signals for choosing the item and for its shortcut alike. After Detach action_ no longer
    // matches the captured action, and the handler is skipped.
    QObject::connect(action_, &QAction::triggered, action_, [this, a = action_] {
      if (action_ != a) return;
      form_.services().Dispatch([this] {
        if (onClick) onClick();
      });
    });
  }
  action_->setObjectName(ToQString(name_));
}

// Only forgets the pointers and deletes nothing, as the Qt objects belong to the window and its
// menus. The setters then store their values without touching Qt.
void Menu::Detach() {
  action_ = nullptr;
  menu_ = nullptr;
}

std::string Menu::Caption() const {
  form_.EnsureLoaded();
  return caption_;
}

void Menu::SetCaption(std::string_view caption) {
  form_.EnsureLoaded();
  caption_ = std::string(caption);
  if (!action_) return;
  const bool separator = caption_ == "-";
  // Set on each change, so a caption that was "-" and becomes a text turns the separator back into
  // an ordinary item.
  if (!menu_) action_->setSeparator(separator);
  action_->setText(separator ? QString() : ToQString(caption_));
  if (menu_) menu_->setTitle(ToQString(caption_));
}

void Menu::SetShortcut(std::string_view keys) {
  form_.EnsureLoaded();
  shortcut_ = std::string(keys);
  // An entry that opens a submenu keeps the text of its shortcut but does not give it to Qt.
  if (action_ && !menu_) action_->setShortcut(QKeySequence(ToQString(shortcut_)));
}

bool Menu::Enabled() const {
  form_.EnsureLoaded();
  return enabled_;
}
void Menu::SetEnabled(bool enabled) {
  form_.EnsureLoaded();
  enabled_ = enabled;
  if (action_) action_->setEnabled(enabled);
}
bool Menu::Visible() const {
  form_.EnsureLoaded();
  return visible_;
}
void Menu::SetVisible(bool visible) {
  form_.EnsureLoaded();
  visible_ = visible;
  if (action_) action_->setVisible(visible);
}

// Opens no menu and skips Dispatch, so an exception from the handler goes to the caller.
void Menu::Trigger() {
  form_.EnsureLoaded();
  if (onClick) onClick();
}

QAction* Menu::Action() const {
  form_.EnsureLoaded();
  return action_;
}
QMenu* Menu::Submenu() const {
  form_.EnsureLoaded();
  return menu_;
}

}  // namespace vn6
