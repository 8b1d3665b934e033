#include "program_fixture.h"

#include "configuration/settings.h"
#include "test_product.h"

namespace zendra::testing {

void ProgramTest::SetUp() { PrepareTestProduct(Home, ProgramFolder, Asked, Answer); }

void ProgramTest::TearDown() { FreeForms(); }

TStartedProgram ProgramTest::Start(const std::vector<std::string>& Arguments) {
  return StartProgram(Arguments);
}

std::filesystem::path ProgramTest::DataFolder() const { return Settings().DataFolder; }

int ProgramTest::TimesAsked(int Id) const { return CountAsked(Asked, Id); }

}  // namespace zendra::testing
