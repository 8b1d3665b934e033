// The two properties of a host's mail item that the controller translates.
#pragma once

#include <string>

#include "addins/server/com.h"

namespace zendra {

inline constexpr com::TIID IID__MailItem = com::MakeGUID("{00063034-0000-0000-C000-000000000046}");

class _MailItem : public com::IUnknown {
 public:
  virtual std::u16string Get_Subject() = 0;
  virtual void Set_Subject(const std::u16string& Value) = 0;
  virtual std::u16string Get_Body() = 0;
  virtual void Set_Body(const std::u16string& Value) = 0;

 protected:
  ~_MailItem() = default;
};

}  // namespace zendra
