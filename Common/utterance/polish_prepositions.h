// The Polish prepositions as one tag list: the English analyser marks
// translations that begin with one, the Polish analyser matches pattern
// items made of one and a case digit.
#pragma once

#include <string_view>

#include "foundation/text_literal.h"

namespace zendra {

inline constexpr std::string_view kPolishPrepositions =
    "<bez><beze><blisko><dla><do><gwoli><koło><kontra><ku><miast><między><mimo><na><nad><nade>"
    "<naokoło><nieopodal><o><od><ode><około><okrom><oprócz><po><pod><podczas><pode><podług>"
    "<pokąd><pomiędzy><pomimo><ponad><popod><poprzez><pośród><poza><prócz><przeciw><przeciwko>"
    "<przed><przede><przez><przeze><przy><spod><spode><spomiędzy><sponad><spopod><spośród>"
    "<spoza><sprzed><sprzede><śród><u><via><w><wbrew><we><wedle><według><wkoło><wobec><wokoło>"
    "<wokół><wskutek><wśród><wyjąwszy><wzdłuż><względem><z><za><zamiast><ze><znad><zważywszy>"
    "<zza>"_cp1250;

}  // namespace zendra
