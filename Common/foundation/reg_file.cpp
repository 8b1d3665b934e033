#include "foundation/reg_file.h"

#include <cstdio>
#include <unordered_map>
#include <utility>

#include "foundation/letter_case.h"

namespace zendra {

namespace {

constexpr std::string_view kHeader = "REGEDIT4";

std::string FoldName(std::string_view s) { return LowerCase1250(s); }

std::string_view LastComponent(std::string_view path) {
  auto slash = path.rfind('\\');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendQuoted(std::string& out, std::string_view s) {
  out += '"';
  for (char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\0':
        out += "\\0";
        break;
      default:
        out += c;
    }
  }
  out += '"';
}

void AppendHexByte(std::string& out, std::uint8_t b) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += kDigits[b >> 4];
  out += kDigits[b & 15];
}

// Reads one store file line by line; every error names the file and line.
class RegFileParser {
 public:
  RegFileParser(std::string_view text, std::string_view rootName, std::string_view fileName)
      : rootName_(rootName), fileName_(fileName) {
    while (!text.empty()) {
      auto nl = text.find('\n');
      std::string_view line = text.substr(0, nl);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines_.push_back(line);
      if (nl == std::string_view::npos) break;
      text.remove_prefix(nl + 1);
    }
  }

  TRegTree Parse() {
    TRegTree tree;
    bool headerSeen = false;
    TRegKey* key = nullptr;
    for (index_ = 0; index_ < lines_.size(); ++index_) {
      std::string_view line = TrimBlanks(lines_[index_]);
      if (line.empty() || line.front() == ';') continue;
      if (!headerSeen) {
        if (line != kHeader) Fail("not a REGEDIT4 file");
        headerSeen = true;
        continue;
      }
      if (line.front() == '[') {
        key = &tree.CreateKey(ParseSection(line));
      } else if (line.front() == '"' || line.front() == '@') {
        if (key == nullptr) Fail("value before the first key");
        ParseValue(line, *key);
      } else {
        Fail("unrecognised line");
      }
    }
    return tree;
  }

 private:
  [[noreturn]] void Fail(std::string_view what) const {
    throw ERegistryException(std::string(fileName_) + ":" + std::to_string(index_ + 1) + ": " +
                             std::string(what));
  }

  std::string ParseSection(std::string_view line) {
    if (line.back() != ']') Fail("key without its closing ']'");
    std::string_view path = line.substr(1, line.size() - 2);
    if (!path.empty() && path.front() == '-') Fail("key deletion is not supported");
    if (!SameRegName(path.substr(0, rootName_.size()), rootName_)) {
      Fail("key outside " + std::string(rootName_));
    }
    path.remove_prefix(rootName_.size());
    if (path.empty()) return {};
    if (path.front() != '\\') Fail("key outside " + std::string(rootName_));
    path.remove_prefix(1);
    for (std::size_t start = 0;;) {
      auto slash = path.find('\\', start);
      if (slash == start || start == path.size()) Fail("empty key name");
      if (slash == std::string_view::npos) break;
      start = slash + 1;
    }
    return std::string(path);
  }

  // A quoted text at the front of `s`, which is left after the closing quote.
  std::string ParseQuoted(std::string_view& s) {
    std::string out;
    std::size_t i = 1;
    for (;; ++i) {
      if (i >= s.size()) Fail("text without its closing quote");
      char c = s[i];
      if (c == '"') break;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (++i >= s.size()) Fail("text without its closing quote");
      switch (s[i]) {
        case '\\':
          out += '\\';
          break;
        case '"':
          out += '"';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case '0':
          out += '\0';
          break;
        default:
          Fail(std::string("unknown escape \\") + s[i]);
      }
    }
    s.remove_prefix(i + 1);
    return out;
  }

  void ParseValue(std::string_view line, TRegKey& key) {
    std::string name;
    if (line.front() == '@') {
      line.remove_prefix(1);
    } else {
      name = ParseQuoted(line);
    }
    line = TrimBlanks(line);
    if (line.empty() || line.front() != '=') Fail("value without '='");
    line = TrimBlanks(line.substr(1));
    TRegData data = ParseData(line);
    // The keys of this parse hold only the values it set, all in the index.
    auto& index = valueIndex_[&key];
    auto [at, added] = index.try_emplace(FoldName(name), key.Values.size());
    if (added) {
      key.Values.push_back({std::move(name), std::move(data)});
    } else {
      key.Values[at->second].Data = std::move(data);
    }
  }

  TRegData ParseData(std::string_view data) {
    if (!data.empty() && data.front() == '"') {
      std::string s = ParseQuoted(data);
      if (!TrimBlanks(data).empty()) Fail("text after the closing quote");
      return s;
    }
    if (data.starts_with("dword:")) return ParseDword(data.substr(6));
    if (data.starts_with("hex:")) return ParseHex(data.substr(4));
    if (data == "-") Fail("value deletion is not supported");
    if (data.starts_with("hex(")) Fail("unsupported value type");
    Fail("unrecognised value");
  }

  std::int32_t ParseDword(std::string_view digits) {
    if (digits.empty() || digits.size() > 8) Fail("a dword needs 1 to 8 hexadecimal digits");
    std::uint32_t v = 0;
    for (char c : digits) {
      int d = HexDigit(c);
      if (d < 0) Fail("a dword needs 1 to 8 hexadecimal digits");
      v = v * 16 + static_cast<std::uint32_t>(d);
    }
    return static_cast<std::int32_t>(v);
  }

  // Comma-separated byte pairs; a trailing '\' continues on the next line.
  TRegBytes ParseHex(std::string_view s) {
    TRegBytes bytes;
    bool expectByte = false;  // after a comma a byte must follow
    for (;;) {
      s = TrimBlanks(s);
      if (s.empty()) break;
      if (s == "\\") {
        if (index_ + 1 >= lines_.size()) Fail("binary value continued past the end");
        s = lines_[++index_];
        continue;
      }
      if (s.size() < 2 || HexDigit(s[0]) < 0 || HexDigit(s[1]) < 0)
        Fail("bad byte in binary value");
      bytes.push_back(static_cast<std::uint8_t>(HexDigit(s[0]) * 16 + HexDigit(s[1])));
      s = TrimBlanks(s.substr(2));
      expectByte = !s.empty() && s.front() == ',';
      if (expectByte) {
        s.remove_prefix(1);
      } else if (!s.empty() && s != "\\") {
        Fail("bad byte in binary value");
      }
    }
    if (expectByte) Fail("binary value ends with a comma");
    return bytes;
  }

  std::vector<std::string_view> lines_;
  // Per key, the positions of its values by folded name: a key with many
  // values is read in linear time.
  std::unordered_map<const TRegKey*, std::unordered_map<std::string, std::size_t>> valueIndex_;
  std::size_t index_ = 0;
  std::string_view rootName_;
  std::string_view fileName_;
};

}  // namespace

TRegDataType TRegValue::Type() const {
  switch (Data.index()) {
    case 0:
      return TRegDataType::rdString;
    case 1:
      return TRegDataType::rdInteger;
    default:
      return TRegDataType::rdBinary;
  }
}

bool SameRegName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowCase1250(a[i]) != LowCase1250(b[i])) return false;
  }
  return true;
}

const TRegValue* TRegKey::FindValue(std::string_view name) const {
  if (indexed_ > Values.size()) {
    index_.clear();
    indexed_ = 0;
  }
  for (; indexed_ < Values.size(); ++indexed_)
    index_.try_emplace(FoldName(Values[indexed_].Name), indexed_);
  const auto it = index_.find(FoldName(name));
  if (it == index_.end()) return nullptr;
  return &Values[it->second];
}

TRegValue* TRegKey::FindValue(std::string_view name) {
  return const_cast<TRegValue*>(std::as_const(*this).FindValue(name));
}

void TRegKey::SetValue(std::string_view name, TRegData data) {
  if (TRegValue* v = FindValue(name)) {
    v->Data = std::move(data);
  } else {
    Values.push_back({std::string(name), std::move(data)});
  }
}

bool TRegKey::DeleteValue(std::string_view name) {
  for (auto it = Values.begin(); it != Values.end(); ++it) {
    if (SameRegName(it->Name, name)) {
      Values.erase(it);
      // The places after it moved.
      index_.clear();
      indexed_ = 0;
      return true;
    }
  }
  return false;
}

std::vector<std::string> TRegKey::ValueNames() const {
  std::vector<std::string> names;
  names.reserve(Values.size());
  for (const auto& v : Values) names.push_back(v.Name);
  return names;
}

TRegTree::TRegTree() { keys_.emplace(std::string(), TRegKey{}); }

const TRegKey* TRegTree::FindKey(std::string_view path) const {
  auto it = keys_.find(FoldName(path));
  return it == keys_.end() ? nullptr : &it->second;
}

TRegKey* TRegTree::FindKey(std::string_view path) {
  return const_cast<TRegKey*>(std::as_const(*this).FindKey(path));
}

TRegKey& TRegTree::CreateKey(std::string_view path) {
  // Found from the deepest existing key up, so that a key whose parent
  // exists (as in a file with a section for every key) costs one look-up
  // more than the key itself, whatever its depth.
  const std::string folded = FoldName(path);
  std::size_t end = path.size();
  auto it = keys_.find(folded);
  while (it == keys_.end()) {
    const std::size_t slash = end == 0 ? std::string::npos : folded.rfind('\\', end - 1);
    end = slash == std::string::npos ? 0 : slash;
    it = keys_.find(folded.substr(0, end));
  }
  TRegKey* key = &it->second;
  while (end < path.size()) {
    const std::size_t start = end == 0 ? 0 : end + 1;
    const std::size_t slash = path.find('\\', start);
    end = slash == std::string_view::npos ? path.size() : slash;
    TRegKey& child = keys_[folded.substr(0, end)];
    const std::string_view name = path.substr(start, end - start);
    child.Path = key->Path.empty() ? std::string(name) : key->Path + "\\" + std::string(name);
    key = &child;
  }
  return *key;
}

bool TRegTree::DeleteKey(std::string_view path) {
  std::string folded = FoldName(path);
  if (folded.empty()) return false;
  auto it = keys_.find(folded);
  if (it == keys_.end()) return false;
  keys_.erase(it);
  // Subkeys need not follow their key directly: "a b" sorts before "a\\b".
  std::string prefix = folded + "\\";
  it = keys_.lower_bound(prefix);
  while (it != keys_.end() && it->first.starts_with(prefix)) it = keys_.erase(it);
  return true;
}

std::vector<std::string> TRegTree::SubkeyNames(std::string_view path) const {
  std::vector<std::string> names;
  std::string prefix = FoldName(path);
  if (!prefix.empty()) prefix += '\\';
  for (auto it = keys_.lower_bound(prefix); it != keys_.end() && it->first.starts_with(prefix);
       ++it) {
    std::string_view rest = std::string_view(it->first).substr(prefix.size());
    if (!rest.empty() && rest.find('\\') == std::string_view::npos) {
      names.emplace_back(LastComponent(it->second.Path));
    }
  }
  return names;
}

std::vector<const TRegKey*> TRegTree::Keys() const {
  std::vector<const TRegKey*> keys;
  keys.reserve(keys_.size());
  for (const auto& [folded, key] : keys_) keys.push_back(&key);
  return keys;
}

std::string FormatRegFile(const TRegTree& tree, std::string_view rootName) {
  std::string out(kHeader);
  out += "\n\n";
  for (const TRegKey* key : tree.Keys()) {
    if (key->Path.empty() && key->Values.empty()) continue;
    out += '[';
    out += rootName;
    if (!key->Path.empty()) {
      out += '\\';
      out += key->Path;
    }
    out += "]\n";
    for (const auto& v : key->Values) {
      if (v.Name.empty()) {
        out += '@';
      } else {
        AppendQuoted(out, v.Name);
      }
      out += '=';
      if (const auto* s = std::get_if<std::string>(&v.Data)) {
        AppendQuoted(out, *s);
      } else if (const auto* i = std::get_if<std::int32_t>(&v.Data)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "dword:%08x", static_cast<std::uint32_t>(*i));
        out += buf;
      } else {
        out += "hex:";
        const auto& bytes = std::get<TRegBytes>(v.Data);
        for (std::size_t n = 0; n < bytes.size(); ++n) {
          if (n > 0) out += ',';
          AppendHexByte(out, bytes[n]);
        }
      }
      out += '\n';
    }
    out += '\n';
  }
  return out;
}

TRegTree ParseRegFile(std::string_view text, std::string_view rootName, std::string_view fileName) {
  return RegFileParser(text, rootName, fileName).Parse();
}

}  // namespace zendra
