/*
 * Reads a stored form description and applies it to an existing root component. A Lexer turns the
 * text into tokens and always holds one token of lookahead; a Reader walks them recursively,
 * creating each nested object by its registered class and setting its published properties through
 * the class information. Binary values go to the reader procedure a class declares in
 * DefineProperties. Component references are only recorded while reading and are resolved after
 * the root's end, once every named component exists. Each component read is marked as loading and
 * collected in order, and Loaded is called on all of them at the very end.
 */
#include "framework/ui/base/StoredDescription.h"

#include <windows.h>

#include <cwctype>

#include "framework/core/Exceptions.h"
#include "framework/core/Streams.h"
#include "framework/core/Text.h"
#include "framework/ui/base/Collection.h"
#include "framework/ui/base/Control.h"
#include "framework/ui/base/WinControl.h"

namespace {

// End marks the end of the text and is also the kind of a default-constructed Token.
enum class TokenKind { End, Ident, Integer, String, Symbol, Binary };

// One token with one lookahead slot: number holds the signed value of Integer tokens, bytes the
// content of Binary tokens, and line is the line on which the token starts.
struct Token {
  TokenKind kind = TokenKind::End;
  String text;       // identifier, string value or symbol
  int64_t number = 0;
  TBytes bytes;      // binary
  int line = 1;
};

class Lexer {
 public:
  // The first token is read at once, so Peek is valid right after construction; s_ is a reference,
  // so the text must outlive the Lexer.
  explicit Lexer(const String& text) : s_(text) { Advance(); }
  const Token& Peek() const { return current_; }
  // Hands out the current token, remembers its line for LastLine, and scans the following one.
  Token Next() {
    Token t = current_;
    lastLine_ = t.line;
    Advance();
    return t;
  }
  int Line() const { return current_.line; }
  // The line of the token taken last: where a value that turned out wrong stands.
  int LastLine() const { return lastLine_; }

 private:
  // Yields L'\0' past the end, so lookahead of one or two characters needs no bounds check.
  wchar_t At(size_t i) const { return i < s_.size() ? s_[i] : L'\0'; }

  // Alternates between whitespace and // comments until neither follows; a comment stops before
  // its newline so the next whitespace pass counts that line.
  void SkipBlanks() {
    for (;;) {
      while (pos_ < s_.size() && std::iswspace(s_[pos_])) {
        if (s_[pos_] == L'\n') ++line_;
        ++pos_;
      }
      if (At(pos_) == L'/' && At(pos_ + 1) == L'/') {
        while (pos_ < s_.size() && s_[pos_] != L'\n') ++pos_;
        continue;
      }
      return;
    }
  }

  // Reports line_, the line the scanner stands on, which inside a joined string or a binary block
  // spanning lines is the line where the problem was found.
  [[noreturn]] void Fail(const String& what) const {
    throw EReadError(L"窗体描述第 " + IntToStr(line_) + L" 行有误：" + what);
  }

  // The first character picks the kind. Identifiers may contain dots, so "Font.Name" is one token
  // that ReadProperty splits later. A sign belongs to a number only when a decimal digit follows
  // it directly. Any other character becomes a one-character Symbol, such as ':', '=', '[' or '<'.
  void Advance() {
    SkipBlanks();
    current_ = Token{};
    current_.line = line_;
    if (pos_ >= s_.size()) return;
    wchar_t c = s_[pos_];
    if (std::iswalpha(c) || c == L'_') {
      size_t start = pos_;
      while (pos_ < s_.size() && (std::iswalnum(s_[pos_]) || s_[pos_] == L'_' || s_[pos_] == L'.')) ++pos_;
      current_.kind = TokenKind::Ident;
      current_.text = s_.substr(start, pos_ - start);
      return;
    }
    if (std::iswdigit(c) || ((c == L'-' || c == L'+') && std::iswdigit(At(pos_ + 1))) || c == L'$') {
      ReadNumber();
      return;
    }
    if (c == L'\'' || c == L'#') {
      ReadString();
      return;
    }
    if (c == L'{') {
      ReadBinary();
      return;
    }
    current_.kind = TokenKind::Symbol;
    current_.text = String(1, c);
    ++pos_;
  }

  // "$" switches to hex: "$1F" gives 1*16+15 = 31. In base 10 only decimal digits are taken, so in
  // "12abc" the number ends at 'a'.
  void ReadNumber() {
    bool negative = false;
    if (s_[pos_] == L'-' || s_[pos_] == L'+') negative = s_[pos_++] == L'-';
    int base = 10;
    if (At(pos_) == L'$') {
      base = 16;
      ++pos_;
    }
    uint64_t value = 0;
    size_t start = pos_;
    while (pos_ < s_.size() && std::iswxdigit(s_[pos_]) && (base == 16 || std::iswdigit(s_[pos_]))) {
      int digit = std::iswdigit(s_[pos_]) ? s_[pos_] - L'0' : (std::towlower(s_[pos_]) - L'a' + 10);
      value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
      // The check runs after every digit, so the uint64_t never overflows; the limit applies to
      // the magnitude before the sign, so "-4294967295" is still accepted.
      if (value > 0xFFFFFFFFull) Fail(L"数值太大");
      ++pos_;
    }
    if (pos_ == start) Fail(L"缺少数字");
    current_.kind = TokenKind::Integer;
    current_.number = negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
  }

  // Joins quoted parts and #codes that follow each other directly, such as 'a'#13'b'; a doubled
  // quote inside a part gives one quote, and a quoted part may not run past the end of its line.
  void ReadString() {
    String value;
    for (;;) {
      if (At(pos_) == L'\'') {
        ++pos_;
        for (;;) {
          if (pos_ >= s_.size() || s_[pos_] == L'\n') Fail(L"字符串没有结束");
          if (s_[pos_] == L'\'') {
            if (At(pos_ + 1) == L'\'') {
              value += L'\'';
              pos_ += 2;
              continue;
            }
            ++pos_;
            break;
          }
          value += s_[pos_++];
        }
      } else if (At(pos_) == L'#') {
        ++pos_;
        uint32_t code = 0;
        size_t start = pos_;
        while (pos_ < s_.size() && std::iswdigit(s_[pos_]) && code <= 0xFFFF) code = code * 10 + (s_[pos_++] - L'0');
        if (pos_ == start || code > 0xFFFF) Fail(L"字符编码有误");
        value += static_cast<wchar_t>(code);
      } else {
        // 'a' + 'b' continues the string, also on the next line.
        size_t save = pos_;
        int saveLine = line_;
        SkipBlanks();
        if (At(pos_) == L'+') {
          ++pos_;
          SkipBlanks();
          if (At(pos_) == L'\'' || At(pos_) == L'#') continue;
        }
        // With no string part after the '+', position and line go back, so the blanks and the '+'
        // are scanned again as the next token.
        pos_ = save;
        line_ = saveLine;
        break;
      }
    }
    current_.kind = TokenKind::String;
    current_.text = std::move(value);
  }

  // Two hex digits make one byte, and blanks or line breaks may stand between any digits: "{0A
  // 1b}" gives the bytes 10 and 27.
  void ReadBinary() {
    ++pos_;
    TBytes bytes;
    int nibble = -1;
    for (;;) {
      if (pos_ >= s_.size()) Fail(L"二进制数据没有结束");
      wchar_t c = s_[pos_++];
      if (c == L'}') break;
      // Newlines are counted here because this loop skips whitespace itself, which keeps later
      // error lines right.
      if (c == L'\n') ++line_;
      if (std::iswspace(c)) continue;
      if (!std::iswxdigit(c)) Fail(L"二进制数据中有非十六进制字符");
      int digit = std::iswdigit(c) ? c - L'0' : (std::towlower(c) - L'a' + 10);
      if (nibble < 0) {
        nibble = digit;
      } else {
        bytes.push_back(static_cast<uint8_t>(nibble * 16 + digit));
        nibble = -1;
      }
    }
    // An odd digit count leaves a pending nibble and fails.
    if (nibble >= 0) Fail(L"二进制数据的位数是奇数");
    current_.kind = TokenKind::Binary;
    current_.bytes = std::move(bytes);
  }

  const String& s_;
  size_t pos_ = 0;
  int line_ = 1;
  int lastLine_ = 1;
  Token current_;
};

// Collects the binary properties a class defines, so that the reader can hand one its bytes.
class DefinitionFinder : public TFiler {
 public:
  // Names are compared with SameIdent; only the read procedure is kept, and if several definitions
  // match, the last one wins.
  explicit DefinitionFinder(const String& name) : name_(name) {}
  void DefineBinaryProperty(const String& name, TStreamProc read, TStreamProc, bool) override {
    if (SameIdent(name, name_)) read_ = std::move(read);
  }
  TStreamProc read_;

 private:
  String name_;
};

// Holds the root, the token stream, the pending component references and the list of components
// read, for the length of one Run.
class Reader {
 public:
  Reader(TComponent& root, const String& text) : root_(root), lex_(text) {}

  // The header must name a class the root inherits from, and the root takes the stored name. After
  // the body, nothing but the end of text may follow.
  void Run() {
    ExpectIdent(L"object");
    Token name = Expect(TokenKind::Ident, L"组件名");
    ExpectSymbol(L":");
    Token cls = Expect(TokenKind::Ident, L"类名");
    if (!root_.InheritsFrom(cls.text)) Fail(L"描述的类 " + cls.text + L" 与窗体 " + root_.ClassName() + L" 不符");
    root_.SetName(name.text);
    root_.SetComponentState(TComponentStateItem::csLoading, true);
    loaded_.push_back(&root_);
    ReadBody(root_);
    if (lex_.Peek().kind != TokenKind::End) FailAhead(L"描述结束后还有内容");
    // References may name components stored further down: resolve them once all exist.
    for (const Fixup& f : fixups_) {
      // References are looked up among the root's components by name; a missing one throws without
      // a line number, because the reference's position is no longer kept.
      TComponent* target = root_.FindComponent(f.name);
      if (!target) throw EReadError(L"窗体描述有误：组件 " + f.name + L" 不存在");
      f.prop->SetComponent(*f.object, target);
    }
    // Loaded comes after the fixups, so references are already set when components finish loading;
    // the order is creation order, root first.
    for (TComponent* c : loaded_) c->Loaded();
  }

 private:
  [[noreturn]] void Fail(const String& what, int line) const {
    throw EReadError(L"窗体描述第 " + IntToStr(line) + L" 行有误：" + what);
  }
  // About what was read last.
  [[noreturn]] void Fail(const String& what) const { Fail(what, lex_.LastLine()); }
  // About the token that comes next.
  [[noreturn]] void FailAhead(const String& what) const { Fail(what, lex_.Line()); }

  // Checks the kind of the next token before consuming it, so the error names the line of the
  // unexpected token, not that of the previous one.
  Token Expect(TokenKind kind, const wchar_t* what) {
    if (lex_.Peek().kind != kind) FailAhead(String(L"此处应为") + what);
    return lex_.Next();
  }

  void ExpectSymbol(const wchar_t* symbol) {
    if (lex_.Peek().kind != TokenKind::Symbol || lex_.Peek().text != symbol) FailAhead(String(L"此处应为 ") + symbol);
    lex_.Next();
  }

  void ExpectIdent(const wchar_t* word) {
    // Keywords such as object, end and item are compared with SameIdent, while symbols must match
    // exactly.
    if (lex_.Peek().kind != TokenKind::Ident || !SameIdent(lex_.Peek().text, word)) FailAhead(String(L"此处应为 ") + word);
    lex_.Next();
  }

  bool PeekIdent(const wchar_t* word) const {
    return lex_.Peek().kind == TokenKind::Ident && SameIdent(lex_.Peek().text, word);
  }

  bool PeekSymbol(const wchar_t* symbol) const {
    return lex_.Peek().kind == TokenKind::Symbol && lex_.Peek().text == symbol;
  }

  // Properties and children of one object, up to its "end".
  void ReadBody(TPersistent& object) {
    // Reaching the end of the text before "end" fails; otherwise the body ends by consuming the
    // "end".
    while (!PeekIdent(L"end")) {
      if (lex_.Peek().kind == TokenKind::End) FailAhead(L"缺少 end");
      if (PeekIdent(L"object")) {
        ReadChild(object);
        continue;
      }
      ReadProperty(object);
    }
    lex_.Next();
  }

  // Every child is owned by the root, whatever its nesting. A control inside a windowed object
  // gets that object as parent. Any other component inside a non-root component gets it as parent
  // component. A non-control directly inside the root gets neither.
  void ReadChild(TPersistent& enclosing) {
    lex_.Next();
    Token name = Expect(TokenKind::Ident, L"组件名");
    ExpectSymbol(L":");
    Token cls = Expect(TokenKind::Ident, L"类名");
    const TClassInfo* info = FindClass(cls.text);
    if (!info || !info->Create) Fail(L"类 " + cls.text + L" 未注册");
    TComponent* component = info->Create(&root_);
    component->SetName(name.text);
    // The loading state is set before the parent and the properties, so components can defer their
    // work until Loaded.
    component->SetComponentState(TComponentStateItem::csLoading, true);
    loaded_.push_back(component);
    if (component->Is<TControl>() && enclosing.Is<TWinControl>())
      static_cast<TControl*>(component)->SetParent(static_cast<TWinControl*>(&enclosing));
    else if (enclosing.Is<TComponent>() && &enclosing != &root_)
      component->SetParentComponent(static_cast<TComponent*>(&enclosing));
    ReadBody(*component);
  }

  void ReadProperty(TPersistent& object) {
    Token path = Expect(TokenKind::Ident, L"属性名");
    ExpectSymbol(L"=");
    // "Font.Name": walk the sub-objects; the last part names the property itself.
    TPersistent* target = &object;
    String name = path.text;
    for (size_t dot; (dot = name.find(L'.')) != String::npos;) {
      String head = name.substr(0, dot);
      const TPropInfo* sub = target->ClassType().FindProperty(head);
      if (!sub || sub->Kind != TPropKind::Object) Fail(L"属性 " + head + L" 不存在");
      target = sub->GetSubObject(*target);
      if (!target) Fail(L"属性 " + head + L" 没有对象");
      name.erase(0, dot + 1);
    }
    const TPropInfo* prop = target->ClassType().FindProperty(name);
    // A name that is not a published property may still be one the class defines itself in
    // DefineProperties.
    if (!prop) {
      ReadDefinedProperty(*target, name);
      return;
    }
    SetValue(*target, *prop);
  }

  // The value must be a binary block; its bytes are copied into a memory stream that is rewound to
  // 0 before the reader procedure runs, and "{}" gives an empty stream.
  void ReadDefinedProperty(TPersistent& target, const String& name) {
    DefinitionFinder finder(name);
    target.DefineProperties(finder);
    if (!finder.read_) Fail(L"属性 " + name + L" 不存在");
    Token value = Expect(TokenKind::Binary, L"二进制数据");
    TMemoryStream stream;
    if (!value.bytes.empty()) stream.WriteBuffer(value.bytes.data(), value.bytes.size());
    stream.SetPosition(0);
    finder.read_(stream);
  }

  // Integers are taken as they are. Identifiers are tried first against the property's enumeration
  // names, then against its IdentToOrdinal conversion. Everything else fails, reported at the
  // value's line, since the value token was already consumed.
  int64_t OrdinalOf(const TPropInfo& prop, const Token& value) {
    if (value.kind == TokenKind::Integer) return value.number;
    if (value.kind == TokenKind::Ident) {
      if (prop.Enum) {
        int ordinal = prop.Enum->ValueOf(value.text);
        if (ordinal >= 0) return ordinal;
      }
      int64_t ordinal = 0;
      if (prop.IdentToOrdinal && prop.IdentToOrdinal(value.text, ordinal)) return ordinal;
    }
    Fail(String(L"属性 ") + prop.Name + L" 的值无效");
  }

  void SetValue(TPersistent& target, const TPropInfo& prop) {
    switch (prop.Kind) {
      case TPropKind::Integer:
      case TPropKind::Color:
      case TPropKind::Enum:
        // Whatever token comes next is consumed here; its kind is checked in OrdinalOf.
        prop.SetOrdinal(target, OrdinalOf(prop, lex_.Next()));
        return;
      case TPropKind::String:
        prop.SetString(target, Expect(TokenKind::String, L"字符串").text);
        return;
      // Each member sets the bit at its ordinal: members with ordinals 0 and 2 give 0b101 = 5.
      // Commas between members are optional.
      case TPropKind::Set: {
        ExpectSymbol(L"[");
        uint64_t bits = 0;
        while (!PeekSymbol(L"]")) {
          Token member = Expect(TokenKind::Ident, L"集合成员");
          int ordinal = prop.Enum->ValueOf(member.text);
          if (ordinal < 0) Fail(L"集合成员 " + member.text + L" 无效");
          bits |= uint64_t{1} << ordinal;
          if (PeekSymbol(L",")) lex_.Next();
        }
        lex_.Next();
        prop.SetOrdinal(target, static_cast<int64_t>(bits));
        return;
      }
      // Each line is its own string token; blanks between quoted strings keep them apart, because
      // only '+' or a directly following part joins them.
      case TPropKind::Strings: {
        ExpectSymbol(L"(");
        std::vector<String> lines;
        while (!PeekSymbol(L")")) lines.push_back(Expect(TokenKind::String, L"字符串").text);
        lex_.Next();
        prop.SetStrings(target, lines);
        return;
      }
      // The method is looked up on the root's class, whichever component has the event; the
      // handler captures the root pointer and the method information and invokes the method on the
      // root.
      case TPropKind::Event: {
        Token method = Expect(TokenKind::Ident, L"方法名");
        const TMethodInfo* info = root_.ClassType().FindMethod(method.text);
        if (!info) Fail(L"方法 " + method.text + L" 不存在");
        TComponent* root = &root_;
        prop.SetEvent(target, [root, info](TObject* sender) { info->Invoke(*root, sender); });
        return;
      }
      // Only the name is kept here; Run resolves it after the whole description was read, so
      // forward references work.
      case TPropKind::Component:
        fixups_.push_back(Fixup{&target, &prop, Expect(TokenKind::Ident, L"组件名").text});
        return;
      // A whole object can be assigned only when it is a collection, written as <item ... end
      // ...>.
      case TPropKind::Object: {
        TPersistent* object = prop.GetSubObject(target);
        if (!object || !object->Is<TCollection>()) Fail(String(L"属性 ") + prop.Name + L" 不能整体赋值");
        ReadCollection(*static_cast<TCollection*>(object));
        return;
      }
    }
  }

  // Existing items are cleared first, so the stored items replace them; each item's body is read
  // like an object's.
  void ReadCollection(TCollection& collection) {
    ExpectSymbol(L"<");
    collection.Clear();
    while (!PeekSymbol(L">")) {
      ExpectIdent(L"item");
      ReadBody(*collection.Add());
    }
    lex_.Next();
  }

  // Pointers to the target and its property information; the target must stay alive until Run
  // resolves the fixup.
  struct Fixup {
    TPersistent* object;
    const TPropInfo* prop;
    String name;
  };
  TComponent& root_;
  Lexer lex_;
  std::vector<Fixup> fixups_;
  std::vector<TComponent*> loaded_;
};

}  // namespace

// The Reader lives only for this statement, which covers the whole Run.
void ReadComponentFromText(TComponent& root, const String& text) { Reader(root, text).Run(); }

// The resource is looked up under the upper-cased class name in the executable's own module.
void ReadComponentResource(TComponent& root, const String& className) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC resource = FindResourceW(module, UpperCase(className).c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!resource) throw EReadError(L"找不到窗体描述 " + className);
  HGLOBAL data = LoadResource(module, resource);
  const auto* bytes = static_cast<const char*>(LockResource(data));
  DWORD size = SizeofResource(module, resource);
  if (!bytes) throw EReadError(L"无法读取窗体描述 " + className);
  // Descriptions are UTF-8 text whatever the system code page.
  ReadComponentFromText(root, Utf8ToString(std::string_view(bytes, size)));
}
