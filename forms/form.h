#pragma once

#include <memory>
#include <vector>

#include "forms/window.h"

namespace suite::forms {

class Desktop;

/// A window's design and event binding table, and the window itself while it is loaded.
/// Using a property or a control loads the window, without displaying it.
class Form {
 public:
  Form(Desktop& desktop, const WindowDesign& design, std::vector<Binding> bindings);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Window* operator->() { return &load(); }
  template <typename ControlClass>
  ControlClass& operator[](ControlId<ControlClass> id) {
    return load()[id];
  }

  bool is_loaded() const { return window_ != nullptr; }
  bool is_visible() const;

  void show();
  /// Shows the window above all others, and returns once it is hidden or discarded.
  void show_modal();
  void hide();
  /// Raises the closing event and, unless that cancels, unloads the window. Nothing if not loaded.
  void discard();

  /// Lets the window act on one input.
  void take(const Input& input, Duration time);

 private:
  Window& load();
  void raise(int control, Event& event) const;

  Desktop& desktop_;
  const WindowDesign& design_;
  std::vector<Binding> bindings_;
  std::shared_ptr<Window> window_;
  bool displayed_before_ = false;
};

}  // namespace suite::forms
