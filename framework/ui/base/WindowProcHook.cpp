#include "framework/ui/base/WindowProcHook.h"

#include "framework/core/Exceptions.h"

struct TWindowProcHook::TLink {
  TWndMethod previous;
  TWndMethod handler;
  bool active = true;
};

// The method installed in the control; std::function::target finds it again for the identity check.
struct TWindowProcHook::TInstalled {
  std::shared_ptr<TLink> link;
  void operator()(TMessage& message) const {
    // The hook may detach while it runs, which replaces (and destroys) this very object: work on
    // a copy of the link from here on.
    const std::shared_ptr<TLink> keep = link;
    if (keep->active) keep->handler(message);
    else if (keep->previous) keep->previous(message);
  }
};

TWindowProcHook::~TWindowProcHook() { Detach(); }

void TWindowProcHook::Attach(TControl* control, TWndMethod handler) {
  if (control_) throw Exception(L"控件已被接管");
  link_ = std::make_shared<TLink>();
  link_->previous = control->WindowProc;
  link_->handler = std::move(handler);
  control->WindowProc = TInstalled{link_};
  control_ = control;
}

bool TWindowProcHook::Outermost() const {
  if (!control_) return false;
  const auto* installed = control_->WindowProc.target<TInstalled>();
  return installed && installed->link == link_;
}

void TWindowProcHook::Detach() {
  if (!control_) return;
  link_->active = false;
  if (Outermost()) control_->WindowProc = link_->previous;
  control_ = nullptr;
}

void TWindowProcHook::CallPrevious(TMessage& message) const {
  if (link_ && link_->previous) link_->previous(message);
}
