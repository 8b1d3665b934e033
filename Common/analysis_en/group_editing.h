// The word lists by which the head of an English nominal group gives the
// group its gender and number (TWypowiedzenieEn::SetGroupHead), and the
// coordinators the group edits look over. Forms are compared exactly.
#pragma once

#include <string_view>

namespace zendra {

// Heads that make their group masculine personal (gender 0).
inline constexpr std::string_view kHeadFormsMasculinePersonal =
    "<he><him><somebody><anybody><nobody><someone><anyone><any one><no one><everybody><everyone>";
// Heads that make their group feminine (gender 3).
inline constexpr std::string_view kHeadFormsFeminine = "<she><her>";
// Heads that make their group neuter (gender 4).
inline constexpr std::string_view kHeadFormsNeuter =
    "<all><it><it1><it2><what><something><anything><nothing><everything><whatever><this><that>"
    "<the same><PRON1>";
// Heads that make their group plural.
inline constexpr std::string_view kHeadFormsPlural = "<us><they><them><these><those><ones><both>";

// Between adverbs that join a nominal group together.
inline constexpr std::string_view kAdverbCoordinators = "<and><or><,><&>";
// Between two adjectives that join a nominal group together.
inline constexpr std::string_view kAdjectiveCoordinators = "<and><or><&>";

}  // namespace zendra
