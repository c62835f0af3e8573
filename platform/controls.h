#pragma once
// The controls of a form. A control object is a member of its window class and
// lives as long as the form object; its Qt widget exists while the form is
// loaded. Every accessor loads the form first (load on touch). Positions and
// sizes are twips, as the program set them; texts are UTF-8.
//
//   class Create1 : public Form {
//     VScrollBar LluffScroll{*this, "LluffScroll"};
//     ControlArray<Label> Label2{*this, "Label2", 3};   // Label2(0) .. Label2(2)
//     Menu fmenu{*this, "fmenu"};
//     Menu fNew{*this, "fNew", &fmenu};
//   };
//
// The Qt objectName of a control is its name, and of a control-array element
// its name, "_" and its index ("Label6_1"). Events are std::function members
// set once (in the window's constructor); code-set values that run an event
// (ScrollBar::SetValue, OptionButton::SetValue) run it at once, nested.
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/canvas.h"
#include "base/number_text.h"
#include "base/own_texts.h"
#include "platform/pointers_and_keys.h"
#include "platform/colors.h"

class QWidget;
class QAction;
class QMenu;

namespace vn6 {

class Form;

enum class Alignment { Left = 0, Right = 1, Center = 2 };

class Control {
 public:
  // index: the element's index in a control array, -1 for a single control.
  Control(Form& form, std::string name, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& form() const { return form_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  std::string ObjectName() const;  // "Label6_1" for Label6(1)

  float Left() const;
  float Top() const;
  float Width() const;
  float Height() const;
  void SetLeft(float twips);
  void SetTop(float twips);
  void SetWidth(float twips);
  void SetHeight(float twips);
  void Move(float left, float top, float width, float height);

  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  // Gives this control the keyboard focus; its form becomes the active form.
  void SetFocus();
  bool HasFocus() const;

  void SetFontSize(float points);
  void SetFontBold(bool bold);
  float FontSize() const;
  bool FontBold() const;

 protected:
  friend class Form;
  // Creates the Qt widget as a child of parent, with designed defaults.
  virtual QWidget* Create(QWidget* parent) = 0;
  // The widget is going away (unload): forget every pointer into it.
  virtual void Detach() {}
  void EnsureLoaded() const;
  bool Designing() const;  // inside Form::Design(): no events
  // Runs an event handler coming from Qt: exceptions become a message box.
  void Dispatch(const std::function<void()>& handler) const;
  void ApplyGeometry();
  void ApplyFont();
  QWidget* widget_ = nullptr;

 private:
  friend struct QtHandles;  // the tests' handles (platform/qt_handles.h)
  // The live Qt widget (loads the form).
  QWidget* Widget() const;
  void Attach(QWidget* widget);
  Form& form_;
  std::string name_;
  int index_;
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true;
  float fontSize_ = 0;  // 0: the form's font
  int fontBold_ = -1;   // -1: the form's font
};

// A fixed control array: elements Name(0) .. Name(count - 1).
template <class T>
class ControlArray {
 public:
  ControlArray(Form& form, std::string name, int count) {
    for (int i = 0; i < count; ++i) elements_.emplace_back(form, name, i);
  }
  T& operator()(int index) { return elements_.at(static_cast<std::size_t>(index)); }
  const T& operator()(int index) const { return elements_.at(static_cast<std::size_t>(index)); }
  // One Click handler for every element, receiving the element's index.
  template <class F>
  void OnClick(F handler) {
    for (auto& e : elements_) {
      const Integer index = static_cast<Integer>(e.Index());
      e.onClick = [handler, index] { handler(index); };
    }
  }

 private:
  std::deque<T> elements_;  // stable addresses
};

class Label : public Control {
 public:
  Label(Form& form, std::string name, int index = -1);
  // A line feed (character 10) breaks the line; words wrap at the width.
  std::string Caption() const;
  void SetCaption(std::string_view caption);
  Color BackColor() const;  // as set: kWindowBackground stays kWindowBackground
  void SetBackColor(Color color);
  Color ForeColor() const;
  void SetForeColor(Color color);
  Alignment GetAlignment() const;
  void SetAlignment(Alignment alignment);
  // height, or more where either form of caption would not show whole at
  // the label's width, its words wrapped, in the label's font (twips).
  float HeightFor(float height, const TextForms& caption) const;
  std::function<void()> onClick;

 protected:
  QWidget* Create(QWidget* parent) override;
  void Detach() override;

 private:
  void ApplyColors();
  std::string caption_;
  Color back_ = kWindowBackground;
  Color fore_ = kWindowText;
  Alignment alignment_ = Alignment::Left;
};

class TextBox : public Control {
 public:
  TextBox(Form& form, std::string name, int index = -1);
  std::string Text() const;
  void SetText(std::string_view text);
  Color BackColor() const;
  void SetBackColor(Color color);
  Color ForeColor() const;
  void SetForeColor(Color color);
  Alignment GetAlignment() const;
  void SetAlignment(Alignment alignment);
  // Before a typed character is inserted: the key code (kKeyEnter,
  // kKeyBackspace, kKeyEscape, the character's code otherwise). Set it to 0 to drop the key, or
  // to another code to insert that character instead.
  std::function<void(Integer& keyAscii)> onKeyPress;
  // The focus moved from this box to another control of the program (in this
  // or another of its windows). Not when a menu opens, a message box or a file
  // dialog appears or another application takes the focus.
  std::function<void()> onLostFocus;
  std::function<void()> onGotFocus;

 protected:
  QWidget* Create(QWidget* parent) override;
  void Detach() override;

 private:
  friend class TextBoxWidget;
  void ApplyColors();
  void FocusLeft(int reason);
  Color back_ = kWindowBackground;
  Color fore_ = kWindowText;
  Alignment alignment_ = Alignment::Left;
};

class CommandButton : public Control {
 public:
  CommandButton(Form& form, std::string name, int index = -1);
  std::string Caption() const;  // "&" marks the access key
  void SetCaption(std::string_view caption);
  // Runs Click as a user's press would, for code and tests.
  void Press();
  // width, or more where either form of caption would not show whole in the
  // button's font with a blank's room between it and the frame on either
  // side (twips).
  float WidthFor(float width, const TextForms& caption) const;
  std::function<void()> onClick;

 protected:
  QWidget* Create(QWidget* parent) override;

 private:
  std::string caption_;
};

// Option buttons of one form are one group: setting one clears the others.
class OptionButton : public Control {
 public:
  OptionButton(Form& form, std::string name, int index = -1);
  std::string Caption() const;
  void SetCaption(std::string_view caption);
  bool Value() const;
  // True clears the form's other option buttons and, when the value changes,
  // runs Click at once (not while designing).
  void SetValue(bool value);
  std::function<void()> onClick;

 protected:
  QWidget* Create(QWidget* parent) override;

 private:
  // Selects this button, clears the others and runs Click (not while designing).
  void Select();
  std::string caption_;
  bool value_ = false;
};

// A scroll bar with Integer Min, Max and Value. Min may exceed Max: the top
// (left) end always shows Min, the bottom (right) end Max; the arrows move by
// SmallChange and the trough by LargeChange towards the end clicked. With the
// focus, the keys go the way of the arrows on either orientation: Left and Up
// step as the left or top arrow, Right and Down as the other, Page Up and Page
// Down as the trough on the Min and on the Max side; Home goes to Min and End
// to Max.
// Change runs after each step and when the thumb is released (not while it is
// dragged), and whenever code writes a Value that differs from the current one:
// at once, nested inside that write; a Change handler may write the bar again.
// A Value outside Min..Max is error 380 "Invalid property value" and leaves
// the value unchanged.
class ScrollBar : public Control {
 public:
  enum class Orientation { Horizontal, Vertical };
  ScrollBar(Form& form, std::string name, Orientation orientation, int index = -1);
  Integer Value() const;
  void SetValue(Integer value);  // RuntimeError 380 outside the range
  // Writes an int Value: out of the Integer range is error 380 as well.
  void SetValue(int value);
  Integer Min() const;
  Integer Max() const;
  // Changing the range moves a value outside it to the nearer end (with Change
  // when not designing).
  void SetMin(Integer min);
  void SetMax(Integer max);
  Integer SmallChange() const;
  Integer LargeChange() const;
  void SetSmallChange(Integer step);
  void SetLargeChange(Integer step);
  // A user's step, as the arrows (small) or the trough (large) would do:
  // +1 towards Max, -1 towards Min.
  void StepSmall(int direction);
  void StepLarge(int direction);
  std::function<void()> onChange;

 protected:
  QWidget* Create(QWidget* parent) override;

 private:
  void ApplyRange();
  void UserMoved(int qtValue);  // from Qt, after a step or a release
  // After a new Min or Max: the value held to the range, Change when it moved.
  void HoldToRange();
  int ToQt(int value) const;
  int FromQt(int qtValue) const;
  Orientation orientation_;
  Integer min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
  bool writing_ = false;  // Qt value being set from code
};

class HScrollBar : public ScrollBar {
 public:
  HScrollBar(Form& form, std::string name, int index = -1)
      : ScrollBar(form, std::move(name), Orientation::Horizontal, index) {}
};

class VScrollBar : public ScrollBar {
 public:
  VScrollBar(Form& form, std::string name, int index = -1)
      : ScrollBar(form, std::move(name), Orientation::Vertical, index) {}
};

// A menu-bar title (no parent) or an item under another menu. A menu that has
// items of its own opens a submenu; opening a menu (or submenu) runs its Click,
// choosing an item (or its shortcut) runs the item's Click. The caption "-" is
// a separator. "&" marks the access key.
class Menu {
 public:
  Menu(Form& form, std::string name, Menu* parent = nullptr);
  ~Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  Form& form() const { return form_; }
  const std::string& Name() const { return name_; }
  Menu* Parent() const { return parent_; }
  std::string Caption() const;
  void SetCaption(std::string_view caption);
  // A shortcut as Qt writes it ("Ctrl+N"); normally set in Design().
  void SetShortcut(std::string_view keys);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Visible() const;
  void SetVisible(bool visible);
  // Runs Click as opening the menu or choosing the item would (for tests and
  // for code).
  void Trigger();
  std::function<void()> onClick;

 private:
  friend class Form;
  friend struct QtHandles;  // the tests' handles (platform/qt_handles.h)
  // The live Qt objects (load the form): the action of the item, and the
  // QMenu for a menu that opens (nullptr for a plain item).
  QAction* Action() const;
  QMenu* Submenu() const;
  void Create();  // under the parent's QMenu, or in the menu bar
  void Detach();
  bool HasItems() const;
  Form& form_;
  std::string name_;
  Menu* parent_;
  std::string caption_;
  std::string shortcut_;
  bool enabled_ = true, visible_ = true;
  QAction* action_ = nullptr;
  QMenu* menu_ = nullptr;
};

}  // namespace vn6
