/*
 * Cuts HTML lines into text and markup pieces, and turns character references into characters and
 * back. Split is a state machine whose state outlives the call, so one scanner has to get the
 * lines of one document in their order, and another document needs a new scanner. The pieces are
 * views into the line passed in and are valid only as long as its characters are. The decoding and
 * escaping functions keep no state and work on one run at a time.
 */
#include "addins/threads/html_runs.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zendra {
namespace {

// The named character references of HTML 4. The Latin-1 names stand for
// U+00A0..U+00FF in order.
constexpr std::array<std::string_view, 96> kLatin1Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
    "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
    "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
    "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
// Added to an index of kLatin1Names: "eacute" is at index 73, and 0xA0 + 73 is 0xE9.
constexpr char32_t kLatin1First = 0xA0;
// An array given too few names fills the rest with empty views, which this catches at compile
// time. It does not check the order, on which the codes depend.
static_assert(std::none_of(kLatin1Names.begin(), kLatin1Names.end(),
                           [](std::string_view Name) { return Name.empty(); }),
              "a name for every character of U+00A0..U+00FF");

struct TNamedReference {
  std::string_view Name;
  char32_t Code;
};

// Searched from the front with exact case, since "prime" and "Prime" are different characters. The
// order of the entries does not matter, but a name entered twice would give its first code.
constexpr TNamedReference kNamedReferences[] = {
    {"quot", 34}, {"amp", 38}, {"apos", 39}, {"lt", 60}, {"gt", 62},
    {"OElig", 338}, {"oelig", 339}, {"Scaron", 352}, {"scaron", 353}, {"Yuml", 376},
    {"fnof", 402}, {"circ", 710}, {"tilde", 732},
    {"Alpha", 913}, {"Beta", 914}, {"Gamma", 915}, {"Delta", 916}, {"Epsilon", 917},
    {"Zeta", 918}, {"Eta", 919}, {"Theta", 920}, {"Iota", 921}, {"Kappa", 922},
    {"Lambda", 923}, {"Mu", 924}, {"Nu", 925}, {"Xi", 926}, {"Omicron", 927}, {"Pi", 928},
    {"Rho", 929}, {"Sigma", 931}, {"Tau", 932}, {"Upsilon", 933}, {"Phi", 934}, {"Chi", 935},
    {"Psi", 936}, {"Omega", 937},
    {"alpha", 945}, {"beta", 946}, {"gamma", 947}, {"delta", 948}, {"epsilon", 949},
    {"zeta", 950}, {"eta", 951}, {"theta", 952}, {"iota", 953}, {"kappa", 954},
    {"lambda", 955}, {"mu", 956}, {"nu", 957}, {"xi", 958}, {"omicron", 959}, {"pi", 960},
    {"rho", 961}, {"sigmaf", 962}, {"sigma", 963}, {"tau", 964}, {"upsilon", 965},
    {"phi", 966}, {"chi", 967}, {"psi", 968}, {"omega", 969}, {"thetasym", 977},
    {"upsih", 978}, {"piv", 982},
    {"ensp", 8194}, {"emsp", 8195}, {"thinsp", 8201}, {"zwnj", 8204}, {"zwj", 8205},
    {"lrm", 8206}, {"rlm", 8207}, {"ndash", 8211}, {"mdash", 8212}, {"lsquo", 8216},
    {"rsquo", 8217}, {"sbquo", 8218}, {"ldquo", 8220}, {"rdquo", 8221}, {"bdquo", 8222},
    {"dagger", 8224}, {"Dagger", 8225}, {"bull", 8226}, {"hellip", 8230}, {"permil", 8240},
    {"prime", 8242}, {"Prime", 8243}, {"lsaquo", 8249}, {"rsaquo", 8250}, {"oline", 8254},
    {"frasl", 8260}, {"euro", 8364}, {"image", 8465}, {"weierp", 8472}, {"real", 8476},
    {"trade", 8482}, {"alefsym", 8501},
    {"larr", 8592}, {"uarr", 8593}, {"rarr", 8594}, {"darr", 8595}, {"harr", 8596},
    {"crarr", 8629}, {"lArr", 8656}, {"uArr", 8657}, {"rArr", 8658}, {"dArr", 8659},
    {"hArr", 8660},
    {"forall", 8704}, {"part", 8706}, {"exist", 8707}, {"empty", 8709}, {"nabla", 8711},
    {"isin", 8712}, {"notin", 8713}, {"ni", 8715}, {"prod", 8719}, {"sum", 8721},
    {"minus", 8722}, {"lowast", 8727}, {"radic", 8730}, {"prop", 8733}, {"infin", 8734},
    {"ang", 8736}, {"and", 8743}, {"or", 8744}, {"cap", 8745}, {"cup", 8746}, {"int", 8747},
    {"there4", 8756}, {"sim", 8764}, {"cong", 8773}, {"asymp", 8776}, {"ne", 8800},
    {"equiv", 8801}, {"le", 8804}, {"ge", 8805}, {"sub", 8834}, {"sup", 8835},
    {"nsub", 8836}, {"sube", 8838}, {"supe", 8839}, {"oplus", 8853}, {"otimes", 8855},
    {"perp", 8869}, {"sdot", 8901}, {"lceil", 8968}, {"rceil", 8969}, {"lfloor", 8970},
    {"rfloor", 8971}, {"lang", 9001}, {"rang", 9002}, {"loz", 9674}, {"spades", 9824},
    {"clubs", 9827}, {"hearts", 9829}, {"diams", 9830},
};

// Longer bodies are not looked at, so a run of many "&" stays linear.
constexpr std::size_t kLongestReference = 32;

// Takes in all control characters, but not the no-break space U+00A0, so a run holding one is not
// blank.
bool IsBlank(char16_t c) { return c <= u' '; }
bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsAsciiAlnum(char16_t c) { return IsAsciiLetter(c) || (c >= u'0' && c <= u'9'); }
char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; }

bool SameAsciiNoCase(std::u16string_view a, std::u16string_view b) {
  // The sizes must be compared first, because std::equal takes the length from a alone and would
  // read past a shorter b.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char16_t x, char16_t y) { return AsciiLower(x) == AsciiLower(y); });
}

// The element whose content is kept whole, when the tag name starting at
// Line[At] (after blanks) opens one; "" otherwise.
std::u16string RawElementOpenedAt(std::u16string_view Line, std::size_t At) {
  while (At < Line.size() && IsBlank(Line[At])) ++At;
  // The whole name is taken before comparing, so "scripts" does not pass for "script". In an end
  // tag the "/" stops the scan at once; the name is empty and opens nothing.
  std::size_t end = At;
  while (end < Line.size() && IsAsciiAlnum(Line[end])) ++end;
  const std::u16string_view name = Line.substr(At, end - At);
  for (std::u16string_view raw : {std::u16string_view(u"script"), std::u16string_view(u"style")}) {
    if (SameAsciiNoCase(name, raw)) return std::u16string(raw);
  }
  return {};
}

// Where "</" Element begins in Line from From, the name ended by a blank,
// "/", ">" or the end of the line; npos when it does not.
std::size_t FindEndTag(std::u16string_view Line, std::size_t From, std::u16string_view Element) {
  // For "a</scripts>b</script>" and "script", the "</" at 1 is passed over because an "s" follows
  // the name at 9; the one at 12 is the result.
  for (std::size_t at = Line.find(u"</", From); at != std::u16string_view::npos;
       at = Line.find(u"</", at + 1)) {
    const std::size_t nameEnd = at + 2 + Element.size();
    // The length test comes first and keeps the index nameEnd below within the line. A name cut
    // off by the end of the line does not match.
    if (nameEnd > Line.size() || !SameAsciiNoCase(Line.substr(at + 2, Element.size()), Element))
      continue;
    if (nameEnd == Line.size() || IsBlank(Line[nameEnd]) || Line[nameEnd] == u'/' ||
        Line[nameEnd] == u'>')
      return at;
  }
  return std::u16string_view::npos;
}

void AppendCodePoint(std::u16string& Out, char32_t Code) {
  // The one place where numbers are checked: ReadReference passes zero, surrogates and too large
  // values on as they are.
  if (Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF) || Code == 0) Code = 0xFFFD;
  if (Code < 0x10000) {
    Out += static_cast<char16_t>(Code);
  } else {
    // U+1F600 leaves 0xF600; its upper ten bits, 0x3D, give 0xD83D and its lower ten, 0x200, give
    // 0xDE00.
    Code -= 0x10000;
    Out += static_cast<char16_t>(0xD800 + (Code >> 10));
    Out += static_cast<char16_t>(0xDC00 + (Code & 0x3FF));
  }
}

// The character of the reference "&...;" whose body (between "&" and ";")
// is Body; false when it is none.
bool ReadReference(std::u16string_view Body, char32_t& Code) {
  if (Body.empty()) return false;
  if (Body[0] == u'#') {
    std::u16string_view digits = Body.substr(1);
    int base = 10;
    if (!digits.empty() && (digits[0] == u'x' || digits[0] == u'X')) {
      base = 16;
      digits.remove_prefix(1);
    }
    // "&#;" and "&#x;" have no digits and stay as text.
    if (digits.empty()) return false;
    std::uint64_t value = 0;
    for (char16_t c : digits) {
      int digit;
      if (c >= u'0' && c <= u'9') {
        digit = c - u'0';
      } else if (base == 16 && AsciiLower(c) >= u'a' && AsciiLower(c) <= u'f') {
        digit = AsciiLower(c) - u'a' + 10;
      } else {
        return false;
      }
      // The cap keeps a long row of digits from overflowing. 0x110000 is the first value beyond
      // Unicode, and a capped value stays capped with further digits, so it ends as U+FFFD.
      value = std::min<std::uint64_t>(value * base + digit, 0x110000);
    }
    Code = static_cast<char32_t>(value);
    return true;
  }
  std::string name;
  for (char16_t c : Body) {
    // Only ASCII passes, so the cast to char below loses nothing. A body with a blank or another
    // "&" in it is refused here.
    if (!IsAsciiAlnum(c)) return false;
    name += static_cast<char>(c);
  }
  for (std::size_t i = 0; i < kLatin1Names.size(); ++i) {
    if (kLatin1Names[i] == name) {
      Code = kLatin1First + static_cast<char32_t>(i);
      return true;
    }
  }
  for (const TNamedReference& ref : kNamedReferences) {
    if (ref.Name == name) {
      Code = ref.Code;
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<THtmlPiece> THtmlLineScanner::Split(std::u16string_view Line) {
  std::vector<THtmlPiece> pieces;
  const std::size_t n = Line.size();
  std::size_t start = 0;
  // Closes the piece from start to End and begins the next one there. An empty piece is dropped,
  // which lets the callers emit without checking. While i runs ahead, start stays at the beginning
  // of the piece still open.
  const auto emit = [&](bool IsText, std::size_t End) {
    if (End > start) pieces.push_back({IsText, Line.substr(start, End - start)});
    start = End;
  };
  std::size_t i = 0;
  while (i < n) {
    switch (State_) {
      case TState::Text: {
        const std::size_t lt = Line.find(u'<', i);
        // The rest of the line is text, and the emit after the loop adds it.
        if (lt == std::u16string_view::npos) {
          i = n;
          break;
        }
        emit(true, lt);
        if (Line.substr(lt, 4) == u"<!--") {
          State_ = TState::Comment;
          // The search for "-->" begins after the opening four characters, so the dashes of
          // "<!-->" do not also close the comment.
          i = lt + 4;
        } else {
          State_ = TState::Tag;
          AfterEquals_ = false;
          // Only noted here: the raw content begins at the tag's ">", and a ">" within a quoted
          // value must not start it.
          OpensRaw_ = RawElementOpenedAt(Line, lt + 1);
          i = lt + 1;
        }
        break;
      }
      case TState::Tag:
        for (; i < n; ++i) {
          const char16_t c = Line[i];
          if (c == u'>') {
            ++i;
            // A moved-from string has no certain value, so OpensRaw_ is cleared. The end tag that
            // later closes the raw content relies on finding it empty, or its ">" would open raw
            // content again.
            RawElement_ = std::move(OpensRaw_);
            OpensRaw_.clear();
            State_ = RawElement_.empty() ? TState::Text : TState::RawText;
            // After a SCRIPT or STYLE tag nothing is emitted yet, so on one line the start tag,
            // the content and the end tag come out as one markup piece.
            if (State_ == TState::Text) emit(false, i);
            break;
          }
          // A quote counts only as the start of a value. In "<p don't>x" the apostrophe follows no
          // "=", so the ">" still ends the tag.
          if ((c == u'"' || c == u'\'') && AfterEquals_) {
            Quote_ = c;
            State_ = TState::QuotedValue;
            ++i;
            break;
          }
          if (c == u'=') {
            // Blanks leave the flag alone, so the quote in a = "x" opens a value too.
            AfterEquals_ = true;
          } else if (!IsBlank(c)) {
            AfterEquals_ = false;
          }
        }
        break;
      case TState::QuotedValue: {
        const std::size_t q = Line.find(Quote_, i);
        if (q == std::u16string_view::npos) {
          // The value stays open with its Quote_, and the next line goes on looking for the same
          // quote.
          i = n;
        } else {
          i = q + 1;
          AfterEquals_ = false;
          State_ = TState::Tag;
        }
        break;
      }
      case TState::Comment: {
        const std::size_t e = Line.find(u"-->", i);
        if (e == std::u16string_view::npos) {
          i = n;
        } else {
          i = e + 3;
          State_ = TState::Text;
          emit(false, i);
        }
        break;
      }
      case TState::RawText: {
        const std::size_t e = FindEndTag(Line, i, RawElement_);
        if (e == std::u16string_view::npos) {
          i = n;
        } else {
          // Goes past the "</" only and lets the Tag state read the rest, so blanks or attributes
          // before the ">" of the end tag are handled as in other tags.
          i = e + 2;
          RawElement_.clear();
          AfterEquals_ = false;
          State_ = TState::Tag;
        }
        break;
      }
    }
  }
  // Each return to Text emits the markup before it, so what is left from start on is of one kind,
  // told by the state. Markup still open is emitted as this line's part, and the state carries it
  // into the next line.
  emit(State_ == TState::Text, n);
  return pieces;
}

bool IsBlankRun(std::u16string_view Run) {
  // An empty run counts as blank.
  return std::all_of(Run.begin(), Run.end(), IsBlank);
}

std::u16string DecodeCharacterReferences(std::u16string_view Run) {
  std::u16string out;
  out.reserve(Run.size());
  std::size_t i = 0;
  while (i < Run.size()) {
    if (Run[i] == u'&') {
      // The view ends at i + 34, so the last place a semicolon is found is i + 33, which allows a
      // body of 32 characters.
      const std::size_t semicolon = Run.substr(0, i + 2 + kLongestReference).find(u';', i + 1);
      char32_t code = 0;
      if (semicolon != std::u16string_view::npos &&
          ReadReference(Run.substr(i + 1, semicolon - i - 1), code)) {
        AppendCodePoint(out, code);
        // Goes on behind the semicolon, so a decoded character is not read again: "&amp;lt;" gives
        // "&lt;" and not "<".
        i = semicolon + 1;
        continue;
      }
    }
    // An "&" that begins no reference is copied alone, and the characters after it are still
    // searched: in "& &amp;" the second one is decoded.
    out += Run[i++];
  }
  return out;
}

std::u16string EscapeHtmlText(std::u16string_view Text) {
  std::u16string out;
  out.reserve(Text.size());
  for (char16_t c : Text) {
    // Quotes stay as they are, so the result fits between tags but not inside a quoted attribute
    // value.
    switch (c) {
      case u'&': out += u"&amp;"; break;
      case u'<': out += u"&lt;"; break;
      case u'>': out += u"&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace zendra
