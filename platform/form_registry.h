#pragma once
// The program's own book of its forms and of the active one. Activation is
// decided here, not by the window manager (there is none offscreen): Show,
// SetFocus, a mouse press into another form of ours, Hide and Unload of the
// active form change it; a window-manager activation of one of our windows is
// followed only on a real desktop and never while a modal dialog or message
// box of ours is open.
#include <vector>

class QObject;
class QWidget;

namespace vn6 {

class Form;
class Services;

class FormRegistry {
 public:
  explicit FormRegistry(Services& services);
  ~FormRegistry();
  FormRegistry(const FormRegistry&) = delete;
  FormRegistry& operator=(const FormRegistry&) = delete;

  Form* Active() const { return active_; }
  // Makes form the active one: OnDeactivate of the old, then OnActivate of the
  // new, synchronously; nothing when it is already active.
  void SetActive(Form* form);
  // The active form was hidden or unloaded: the most recently active other
  // visible form becomes active (deactivate: run the old form's Deactivate).
  void ActiveGone(Form* form, bool deactivate);
  // Brings Qt's active window in line with ours (keyboard focus follows it).
  void SyncQtActivation(Form* form);
  // The form of a widget (its top-level window), or nullptr if not ours.
  Form* FormOf(const QWidget* widget) const;
  const std::vector<Form*>& forms() const { return forms_; }
  // Hides every window of ours without running any handler (end of program).
  void HideAll();
  // An unloaded form's window waits for its deletion (deleted later, so the
  // event that unloaded it can finish).
  void WindowDying(QWidget* window);
  int DeadWindows() const { return deadWindows_; }

  // Whether window-manager activations of our windows are followed: on a real
  // desktop, or offscreen once a test asks for it (and sends them itself).
  bool FollowsWindowManager() const;
  void SetFollowWindowManager(bool on) { followWindowManager_ = on; }

  // A modal dialog or message box of ours is open: activation is frozen.
  class ModalScope {
   public:
    explicit ModalScope(FormRegistry& registry);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

   private:
    FormRegistry& registry_;
  };
  bool InModal() const { return modal_ > 0; }
  // The parent for a modal dialog: the active form's window, if loaded.
  QWidget* DialogParent() const;

 private:
  friend class Form;
  friend class RegistryEventFilter;
  void Add(Form* form);
  void Remove(Form* form);
  void EnsureEventFilter();
  void Touch(Form* form);  // most recently active first
  bool WindowActivated(Form* form);
  bool MousePressed(Form* form);

  Services& services_;
  std::vector<Form*> forms_;
  std::vector<Form*> recent_;
  Form* active_ = nullptr;
  int modal_ = 0;
  int deadWindows_ = 0;
  bool followWindowManager_ = false;
  QObject* filter_ = nullptr;
};

}  // namespace vn6
