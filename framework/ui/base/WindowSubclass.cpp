#include "framework/ui/base/WindowSubclass.h"

#include <cstring>
#include <new>

#include "framework/core/Exceptions.h"
#include "framework/ui/base/CallbackBarrier.h"

// The stub's code is i686 machine code: the program is a 32-bit Windows program.
static_assert(sizeof(void*) == 4, "the subclass stub is written for 32-bit x86");

namespace {
// Stub code lives in a heap whose pages may be executed; one heap for the process, never freed
// (stubs outlive any object that could own it).
HANDLE ExecutableHeap() {
  static const HANDLE heap = HeapCreate(HEAP_CREATE_ENABLE_EXECUTE, 0, 0);
  return heap;
}
}  // namespace

struct TWindowSubclass::TStub {
  HWND window = nullptr;
  WNDPROC previous = nullptr;
  WNDPROC entry = nullptr;       // the code below, as the window sees it
  TWndMethod handler;
  TObject* sender = nullptr;
  TWindowSubclass* owner = nullptr;
  bool active = true;            // false: a pass-through to `previous`
  bool finished = false;         // no longer installed anywhere: free once no call is running
  int depth = 0;                 // calls of this stub on the stack

  TStub() {
    // mov dword ptr [esp+4], this   (the HWND argument becomes the stub)
    // jmp Procedure                 (a stdcall window procedure with the same four arguments)
    auto* code = static_cast<unsigned char*>(HeapAlloc(ExecutableHeap(), 0, 16));
    if (!code) throw std::bad_alloc();
    const auto self = reinterpret_cast<uintptr_t>(this);
    const auto target = reinterpret_cast<uintptr_t>(&TStub::Procedure);
    const auto jumpFrom = reinterpret_cast<uintptr_t>(code) + 13;
    const uint32_t relative = static_cast<uint32_t>(target - jumpFrom);
    const unsigned char head[4] = {0xC7, 0x44, 0x24, 0x04};
    std::memcpy(code, head, 4);
    std::memcpy(code + 4, &self, 4);
    code[8] = 0xE9;
    std::memcpy(code + 9, &relative, 4);
    FlushInstructionCache(GetCurrentProcess(), code, 16);
    entry = reinterpret_cast<WNDPROC>(code);
  }
  ~TStub() { HeapFree(ExecutableHeap(), 0, reinterpret_cast<void*>(entry)); }

  bool Installed() const {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)) == entry;
  }

  // Takes the stub out of the chain where that is safe; otherwise it stays a pass-through.
  void Unhook(bool windowGone) {
    active = false;
    if (owner) owner->stub_ = nullptr;
    owner = nullptr;
    if (IsWindow(window) && Installed()) {
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
      finished = true;
    } else if (windowGone || !IsWindow(window)) {
      finished = true;
    }
    if (finished && depth == 0) delete this;
  }

  static LRESULT CALLBACK Procedure(HWND self, UINT msg, WPARAM wParam, LPARAM lParam) {
    TStub* stub = reinterpret_cast<TStub*>(self);
    ++stub->depth;
    TMessage message{msg, wParam, lParam, 0};
    if (stub->active) {
      TWndMethod& handler = stub->handler;  // kept alive by `depth` even if detached meanwhile
      CallbackBarrier(stub->sender, [&] { handler(message); });
    } else {
      message.Result = CallWindowProcW(stub->previous, stub->window, msg, wParam, lParam);
    }
    --stub->depth;
    if (msg == WM_NCDESTROY && !stub->finished) {
      stub->Unhook(true);  // may free the stub
    } else if (stub->finished && stub->depth == 0) {
      delete stub;
    }
    return message.Result;
  }
};

TWindowSubclass::~TWindowSubclass() { Detach(); }

void TWindowSubclass::Attach(HWND window, TWndMethod handler, TObject* sender) {
  if (stub_) throw Exception(L"窗口已被子类化");
  if (!IsWindow(window)) throw Exception(L"窗口不存在");
  auto* stub = new TStub;
  stub->window = window;
  stub->handler = std::move(handler);
  stub->sender = sender;
  stub->owner = this;
  stub->previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(stub->entry)));
  if (!stub->previous) {
    delete stub;
    throw Exception(L"无法子类化窗口");
  }
  stub_ = stub;
  window_ = window;
  previous_ = stub->previous;
}

void TWindowSubclass::Detach() {
  if (stub_) stub_->Unhook(false);
  stub_ = nullptr;
}

void TWindowSubclass::CallPrevious(TMessage& message) const {
  if (!previous_) return;
  message.Result = CallWindowProcW(previous_, window_, message.Msg, message.WParam, message.LParam);
}

bool TWindowSubclass::Outermost() const { return stub_ && IsWindow(window_) && stub_->Installed(); }
