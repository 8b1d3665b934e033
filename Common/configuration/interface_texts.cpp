/*
 * Loads the interface texts of one language into a narrow and a wide cache and finds them again by
 * id. Each cache array runs parallel to an id table, so a text's position is that of its id.
 */
#include "configuration/interface_texts.h"

#include "foundation/ui_texts.h"

namespace zendra {
namespace {

template <typename S, std::size_t N, typename Get>
void Fill(std::array<S, N>& out, const std::array<int, N>& ids, Get get) {
  // Id 0 marks an empty slot and is never looked up.
  for (std::size_t i = 0; i < N; ++i) out[i] = ids[i] == 0 ? S() : get(ids[i]);
}

template <typename S, typename Get>
void FillCache(TTextCache<S>& cache, Get get, bool wide) {
  Fill(cache.Singles, kCachedSingleTexts, get);
  for (std::size_t i = 0; i < kCachedTextPairs.size(); ++i) {
    Fill(cache.Pairs[i], kCachedTextPairs[i], get);
  }
  Fill(cache.LanguageNames, kCachedLanguageNames, get);
  Fill(cache.LanguageNamesLocative, kCachedLanguageNamesLocative, get);
  Fill(cache.Messages, kCachedMessages, get);
  if (wide) Fill(cache.WideOnly, kCachedWideOnlyTexts, get);
}

}  // namespace

// Searches neither pairs nor language names; an unknown id gives a shared empty string.
template <typename S>
const S& TTextCache<S>::Text(int id) const {
  for (std::size_t i = 0; i < kCachedSingleTexts.size(); ++i) {
    if (kCachedSingleTexts[i] == id) return Singles[i];
  }
  for (std::size_t i = 0; i < kCachedMessages.size(); ++i) {
    if (kCachedMessages[i] == id) return Messages[i];
  }
  for (std::size_t i = 0; i < kCachedWideOnlyTexts.size(); ++i) {
    if (kCachedWideOnlyTexts[i] == id) return WideOnly[i];
  }
  static const S none;
  return none;
}

// The body of Text is visible only here, so each string type in use needs its instantiation.
template struct TTextCache<std::string>;
template struct TTextCache<std::u16string>;

void LoadTextCaches(TLangIndex Lang, TTeksty& Texts, TTekstyW& TextsW) {
  FillCache(
      Texts, [Lang](int id) { return GetUiText(Lang, id); }, false);
  FillCache(
      TextsW, [Lang](int id) { return GetUiTextW(Lang, id, false); }, true);
}

}  // namespace zendra
