#pragma once
// A window of the program (menu1, create1, cloth1, layup1) over a Qt top-level
// window. The Form object lives for the whole run; its Qt window exists only
// while the form is loaded:
//  - Load on first touch: the first use of the form or of any of its controls
//    (every property, method and control accessor goes through EnsureLoaded())
//    creates the Qt window hidden, creates the controls, runs Design() (the
//    designed values, no events) and then OnLoad().
//  - Unload() (or the close box) runs OnQueryUnload and OnUnload and destroys
//    the Qt window; the next touch loads it again with its designed values.
//  - Show() loads, shows, runs OnResize on the first showing (and whenever the
//    size changed since the last OnResize), then makes the form the active one.
//  - Activate/Deactivate run only when the active form of the program changes
//    (Show, SetFocus, a click into another form, Hide or Unload of the active
//    form, the window manager switching between our windows), synchronously:
//    OnDeactivate of the old form before OnActivate of the new. Message boxes,
//    file dialogs and other applications never make them run.
//  - Sizes are outer sizes in twips; a form may be larger than the screen.
// Every handler invoked from a Qt event runs inside Services::Dispatch, so an
// exception escaping it shows a message box instead of ending the program.
// Handlers invoked from code (a Value written, Show called) run nested inside
// that code and their exceptions reach the caller.
#include <string>
#include <string_view>
#include <vector>

#include "base/canvas.h"
#include "base/number_text.h"
#include "platform/pointers_and_keys.h"

class QMainWindow;
class QWidget;

namespace vn6 {

class Services;
class Control;
class Menu;
class FormRegistry;
class FormWindow;

enum class UnloadMode {
  CloseBox = 0,  // the user closed the window
  FromCode = 1,  // Unload() called by the program
};

class Form {
 public:
  // name: the window's name ("create1"), also the Qt objectName of its window.
  // Window classes are built with a Program& and pass program.services() on:
  //   Create1::Create1(Program& p) : Form(p.services(), "create1"), program_(p) {}
  // Nothing is loaded here: the Qt window comes with the first touch.
  Form(Services& services, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Services& services() { return services_; }
  const std::string& Name() const { return name_; }

  // --- life cycle -----------------------------------------------------------
  bool Loaded() const { return state_ == State::Loaded; }
  void EnsureLoaded() const;  // loads the form if it is not loaded
  void Load() { EnsureLoaded(); }
  // Runs OnQueryUnload and OnUnload (either may cancel), then destroys the Qt
  // window. Does nothing when the form is not loaded.
  void Unload();
  void Show();       // modeless; brings an already shown form to the front
  void Hide();       // the most recently active other visible form becomes active
  bool Visible() const;
  // The window is shown minimised (an icon): false while it is not loaded.
  bool Minimized() const;
  // Makes this (shown) form the active form, as a click into it would. Does
  // nothing for a hidden form.
  void Activate();
  bool IsActive() const;
  // Repaints the window (Refresh): queued for the next turn of the event loop.
  void Refresh();
  void Cls() {}  // forms keep no drawing of their own: nothing to clear

  // --- properties (twips) ---------------------------------------------------
  std::string Caption() const;
  void SetCaption(std::string_view caption);  // UTF-8
  float Left() const;
  float Top() const;
  float Width() const;   // outer width
  float Height() const;  // outer height
  void SetLeft(float twips);
  void SetTop(float twips);
  void SetWidth(float twips);
  void SetHeight(float twips);
  void Move(float left, float top, float width, float height);
  float ScaleWidth() const;   // inner drawing area (below the menu bar)
  float ScaleHeight() const;
  // The smallest outer size the user can give the window (twips); kept as
  // an outer size when the window manager's frame becomes known.
  void SetMinimumSize(float width, float height);
  // The inner area (twips) of a window without a layout of its own, whose
  // controls were placed in that area: it keeps that size under any frame,
  // and neither the user nor a window manager can resize it. The outer size
  // is then the area and the frame.
  void SetFixedClientSize(float width, float height);
  // kDefaultPointer, kArrowPointer or kHourglass (pointers_and_keys.h).
  int MousePointer() const;
  void SetMousePointer(int pointer);
  Color BackColor() const;
  void SetBackColor(Color color);
  // The font of the window and of the controls created after it is set
  // (designed "MS Sans Serif" becomes a common sans-serif).
  void SetFontSize(float points);
  void SetFontBold(bool bold);
  // Width and height of a text in the window's font, in twips.
  float TextWidth(std::string_view text) const;
  float TextHeight(std::string_view text) const;
  // Designed window decorations (call in Design()).
  void SetMinimizeButton(bool on);
  void SetMaximizeButton(bool on);

  // The form's controls, in the order they were declared.
  const std::vector<Control*>& Controls() const { return controls_; }

 protected:
  // The designed values of the window and its controls. Runs at every load,
  // before OnLoad, with every event suppressed.
  virtual void Design() {}
  virtual void OnLoad() {}
  virtual void OnResize() {}
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  // Before unloading; set cancel to keep the form.
  virtual void OnQueryUnload(bool& /*cancel*/, UnloadMode /*mode*/) {}
  // The Unload handler (the close box); set cancel to keep the form.
  virtual void OnUnload(bool& /*cancel*/) {}

 private:
  friend class Control;
  friend class Menu;
  friend class FormRegistry;
  friend class FormWindow;
  friend struct QtHandles;  // the tests' handles (platform/qt_handles.h)
  // The live Qt window (loads the form).
  QMainWindow* Window() const;
  enum class State { Unloaded, Loading, Loaded };

  void DoLoad();
  void DoUnload(UnloadMode mode);
  void Destroy();  // destroys the Qt window without running handlers
  FormWindow* DetachWindow();
  void HideWithoutHandlers();
  void ApplyWindowFlags();
  void ApplyGeometry(bool size);
  void ApplyMinimumSize();
  void Register(Control* control);
  void Unregister(Control* control);
  void Register(Menu* menu);
  void Unregister(Menu* menu);
  void RunResizeIfNeeded();
  void WindowResized();     // from the Qt window
  void FrameMayHaveChanged();  // from the Qt window: moved, shown, activated
  void CloseRequested();    // the close box
  bool Designing() const { return designing_; }
  FormRegistry& registry() const;

  Services& services_;
  std::string name_;
  State state_ = State::Unloaded;
  bool designing_ = false;
  bool shownOnce_ = false;
  bool awaitingFrame_ = false;  // shown, the window manager's frame not seen yet
  // Outer size at the last OnResize (pixels).
  int resizedOuterWidthPx_ = -1, resizedOuterHeightPx_ = -1;
  // The inner size the program's outer size gave, and the frame it allowed for.
  int appliedWidthPx_ = 0, appliedHeightPx_ = 0;
  int appliedFrameWidthPx_ = 0, appliedFrameHeightPx_ = 0;
  int suppressResize_ = 0;
  std::string caption_;
  int mousePointer_ = 0;
  Color backColor_ = 0x8000000Fu;  // kButtonFace
  float fontSize_ = 8.25f;
  bool fontBold_ = true;
  // Outer size and position as the program set them (twips).
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  float minWidth_ = 0, minHeight_ = 0;
  bool fixedClient_ = false;  // SetFixedClientSize: not sizable
  bool minButton_ = true, maxButton_ = true;
  FormWindow* window_ = nullptr;
  std::vector<Control*> controls_;
  std::vector<Menu*> menus_;
};

}  // namespace vn6
