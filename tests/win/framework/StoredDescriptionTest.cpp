// A stored description creates components by class name, sets properties in stored order, hands
// binary data to the class that defined it, binds events by method name, resolves references to
// components stored later, and calls Loaded on every component once the whole form was read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/Streams.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/base/Published.h"
#include "framework/ui/base/StoredDescription.h"

namespace {

// A log shared by every setter, the Blob reader, Loaded and Pinged; SetUp clears it, so each test
// compares the complete sequence of calls.
std::vector<std::string> journal;

// Copies each wide character into a char, so it is faithful only for ASCII; it builds journal
// entries and failure messages.
std::string Narrow(const String& s) { return std::string(s.begin(), s.end()); }

// Each setter logs "Name.Property=value", so the tests can read the order in which the reader
// applied properties.
class TRecorder : public TComponent {
  KORVEL_CLASS(TRecorder)
 public:
  using TComponent::TComponent;
  int Alpha() const { return alpha_; }
  void SetAlpha(int v) {
    alpha_ = v;
    journal.push_back(Narrow(Name()) + ".Alpha=" + std::to_string(v));
  }
  String Beta() const { return beta_; }
  void SetBeta(const String& v) {
    beta_ = v;
    journal.push_back(Narrow(Name()) + ".Beta=" + Narrow(v));
  }
  // Peer is published as a reference with only this setter, so the reader resolves the stored name
  // and calls it; a null peer is logged as "nil".
  void SetPeer(TRecorder* peer) {
    peer_ = peer;
    journal.push_back(Narrow(Name()) + ".Peer=" + (peer ? Narrow(peer->Name()) : "nil"));
  }
  TRecorder* Peer() const { return peer_; }
  TNotifyEvent OnPing;
  // Blob is given a reader that hex-dumps the bytes and a writer that does nothing; the reader
  // adds " (loading)" only while IsLoading is true.
  void DefineProperties(TFiler& filer) override {
    filer.DefineBinaryProperty(
        L"Blob",
        [this](TStream& s) {
          std::string hex;
          // Reads one byte per step up to Size(), so the stream must start at position 0 and hold
          // only the blob. For {01 02ff} the bytes are 01, 02 and FF, giving "0102FF".
          for (int64_t i = 0; i < s.Size(); ++i) {
            uint8_t b;
            s.ReadBuffer(&b, 1);
            static const char digits[] = "0123456789ABCDEF";
            // The high nibble goes first, then the low nibble: 0xFF becomes "F" then "F", and 0x02
            // becomes "0" then "2".
            hex += digits[b >> 4];
            hex += digits[b & 15];
          }
          journal.push_back(Narrow(Name()) + ".Blob=" + hex + (IsLoading() ? " (loading)" : ""));
        },
        [](TStream&) {}, false);
  }
  // The base Loaded runs before the journal entry, and the test expects exactly one entry per
  // component.
  void Loaded() override {
    TComponent::Loaded();
    journal.push_back("Loaded " + Narrow(Name()));
  }

 private:
  int alpha_ = 0;
  String beta_;
  TRecorder* peer_ = nullptr;
};

const TClassInfo& TRecorder::StaticClass() {
  // The names listed here are the ones a stored description may use; a name missing from this list
  // is the "unknown property" error.
  static const TClassInfo info = rtti::Describe<TRecorder, TComponent>(
      L"TRecorder", {rtti::Prop<TRecorder>(L"Alpha", &TRecorder::Alpha, &TRecorder::SetAlpha),
                     rtti::Prop<TRecorder>(L"Beta", &TRecorder::Beta, &TRecorder::SetBeta),
                     rtti::Reference<TRecorder>(L"Peer", &TRecorder::SetPeer),
                     rtti::Event<TRecorder>(L"OnPing", &TRecorder::OnPing)});
  return info;
}

class TDescribedForm : public TForm {
  KORVEL_CLASS(TDescribedForm)
 public:
  using TForm::TForm;
  // The static_cast assumes the sender is a component. The method is published as "Pinged", so
  // "OnPing = Pinged" binds to it by name.
  void Pinged(TObject* sender) { journal.push_back("Pinged by " + Narrow(static_cast<TComponent*>(sender)->Name())); }
};

const TClassInfo& TDescribedForm::StaticClass() {
  static const TClassInfo info =
      rtti::Describe<TDescribedForm, TForm>(L"TDescribedForm", {}, {rtti::Method(L"Pinged", &TDescribedForm::Pinged)});
  return info;
}

struct StoredDescriptionTest : ::testing::Test {
  void SetUp() override {
    // The class has to be registered before reading, so that "object X: TRecorder" can be created
    // from its class name.
    RegisterComponentClass(TRecorder::StaticClass());
    journal.clear();
    form = std::make_unique<TDescribedForm>(nullptr);
  }
  std::unique_ptr<TDescribedForm> form;
};

TEST_F(StoredDescriptionTest, ReadsInStoredOrderAndCallsLoadedAfterTheWholeForm) {
  ReadComponentFromText(*form, LR"(
object Described: TDescribedForm
  Caption = 'Korvel' + #13 + '系统'
  object R1: TRecorder
    Alpha = 1
    Blob = {01 02ff}
    Peer = R2
    Beta = 'it''s'
    OnPing = Pinged
  end
  object R2: TRecorder
    Beta = 'second'
    Alpha = -5
  end
end)");
  // Properties follow the text order within each component, except Peer. R2 does not exist yet
  // when R1 is read, so "R1.Peer=R2" appears only after R2's properties, and still before any
  // Loaded. The doubled quote in 'it''s' reads as one quote. Caption and OnPing leave no entry.
  EXPECT_EQ(journal, (std::vector<std::string>{"R1.Alpha=1", "R1.Blob=0102FF (loading)", "R1.Beta=it's",
                                               "R2.Beta=second", "R2.Alpha=-5", "R1.Peer=R2", "Loaded R1",
                                               "Loaded R2"}));
  EXPECT_EQ(form->Name(), L"Described");
  // #13 in the description is character code 13 joined by +, so the Caption holds a \r between the
  // two quoted pieces.
  EXPECT_EQ(form->Caption(), L"Korvel\r系统");
  auto* r1 = FindComponentAs<TRecorder>(*form, L"R1");
  ASSERT_TRUE(r1->OnPing);
  r1->OnPing(r1);
  EXPECT_EQ(journal.back(), "Pinged by R1");
  // After the whole form has been read, no component is still in the loading state.
  EXPECT_FALSE(r1->IsLoading());
}

TEST_F(StoredDescriptionTest, MalformedDescriptionsAreRefusedWithTheirLine) {
  struct Case {
    const wchar_t* what;
    const wchar_t* text;
    const wchar_t* message;
  };
  // Each case gives a label, the text to read, and a fragment the error message must contain: the
  // offending name or the line reference.
  const Case cases[] = {
      {L"unknown class", L"object F: TDescribedForm\n object X: TNoSuchThing\n end\nend", L"第 2 行"},
      {L"unknown property", L"object F: TDescribedForm\n object X: TRecorder\n Gamma = 1\n end\nend", L"Gamma"},
      {L"unterminated string", L"object F: TDescribedForm\n Caption = 'open\nend", L"第 2 行"},
      {L"odd binary", L"object F: TDescribedForm\n object X: TRecorder\n Blob = {012}\n end\nend", L"第 3 行"},
      {L"unknown method", L"object F: TDescribedForm\n object X: TRecorder\n OnPing = Nothing\n end\nend",
       L"Nothing"},
      {L"dangling reference", L"object F: TDescribedForm\n object X: TRecorder\n Peer = Ghost\n end\nend", L"Ghost"},
      {L"wrong root class", L"object F: TRecorder\nend", L"TRecorder"},
      {L"missing end", L"object F: TDescribedForm\n Caption = 'x'\n", L"end"},
      {L"bad enumeration", L"object F: TDescribedForm\n BorderStyle = bsRound\nend", L"BorderStyle"},
  };
  for (const Case& c : cases) {
    // A fresh form for each case, so components created by a case that failed halfway cannot
    // affect the next case.
    TDescribedForm fresh(nullptr);
    try {
      ReadComponentFromText(fresh, c.text);
      // This is reached only if reading threw nothing.
      ADD_FAILURE() << Narrow(c.what) << ": no error";
    } catch (const EReadError& e) {
      // Only EReadError is caught here; any other exception type escapes and fails the test.
      EXPECT_NE(e.Message.find(c.message), String::npos) << Narrow(c.what) << ": " << e.what();
    }
  }
}

TEST_F(StoredDescriptionTest, ChildControlsArePlacedOnTheEnclosingControl) {
  ReadComponentFromText(*form, LR"(
object F: TDescribedForm
  object Panel1: TPanel
    object Button1: TSpeedButton
      Left = 3
    end
  end
end)");
  TComponent* panel = form->FindComponent(L"Panel1");
  auto* button = FindComponentAs<TControl>(*form, L"Button1");
  ASSERT_TRUE(panel);
  // Both sides are cast to TComponent* so the parent and the component found by name compare as
  // one pointer type.
  EXPECT_EQ(static_cast<TComponent*>(button->Parent()), panel);
  // Nesting sets the parent only: Button1 is still owned by the form, not by Panel1.
  EXPECT_EQ(button->Owner(), form.get());
  EXPECT_EQ(button->Left(), 3);
}

}  // namespace
