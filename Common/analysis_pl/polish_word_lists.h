// Tag lists of Polish words that several rule passes test forms or lemmas
// against (exactly, letter case and digits counting).
#pragma once

#include <string_view>

#include "foundation/text_literal.h"

namespace zendra {

// Personal, indefinite and relative pronouns, with the subject placeholders
// and pronoun senses that passes write into forms.
inline constexpr std::string_view kPlPronounForms =
    "<ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0><on0><on2><on30><on31><ona0>"
    "<ona2><ona30><ona31><ono0><ono3><ono32><my0><wy0><kto><co><nikt><nic><ktoś><coś>"
    "<ktokolwiek><cokolwiek><kto bądź><co bądź><wszystko>"_cp1250;
// Quantity words; the first nine are the Polish ones.
inline constexpr std::string_view kPlQuantityWords =
    "<dużo><za dużo><zbyt dużo><mało><za mało><zbyt mało><wiele><za wiele><zbyt wiele><mnogo>"
    "<skol'ko><neskol'ko><stol'ko><nemnogo>"_cp1250;
inline constexpr std::string_view kPlPolishQuantityWords =
    "<dużo><za dużo><zbyt dużo><mało><za mało><zbyt mało><wiele><za wiele><zbyt wiele>"_cp1250;
// Adverbs that stay out of the nominal group they stand before.
inline constexpr std::string_view kPlParticleForms =
    "<nawet><gdzieś><jako><również><też><także><jakkolwiek><dużo><za dużo><zbyt dużo><mało>"
    "<za mało><zbyt mało><wiele><za wiele><zbyt wiele><mnogo><skol'ko><neskol'ko><stol'ko>"
    "<nemnogo><nazad><tomu nazad>"_cp1250;
// Object forms of the personal pronouns.
inline constexpr std::string_view kPlObjectPronouns =
    "<mnie><mi><mię><mną><ci><ciebie><cię><tobie><tobą><Ciebie><Tobą><Tobie><Ci><jego><go>"
    "<jemu><mu><nim><jej><ją><nią><niego><niemu><nie3><niej><nas><nam><nami><was><wam><wami>"
    "<Was><Wam><Wami><ich><nich><im><nim><je><nimi><nich>"_cp1250;
inline constexpr std::string_view kPlNegations = "<nie><nie1><nie2>";
// Adverbs that with "być" say how somebody feels: "jest mi zimno".
inline constexpr std::string_view kPlFeelingPredicatives =
    "<gorąco><zimno><ciepło><chłodno><smutno><przykro><wesoło><słabo><lepiej><gorzej>"_cp1250;
inline constexpr std::string_view kPlCoordinators = "<i><oraz><lub><albo><,>";
// Sub-record marks of a reflexive verb reading.
inline constexpr std::string_view kPlReflexiveMarkers = "<*R><*r><*‰><*ř>"_cp1250;

}  // namespace zendra
