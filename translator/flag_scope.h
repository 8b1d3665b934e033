// A flag set for the length of a scope and put back as it was on every way
// out.
#pragma once

namespace zendra {

class TFlagScope {
 public:
  explicit TFlagScope(bool& Flag, bool Value = true) : flag_(Flag), previous_(Flag) {
    flag_ = Value;
  }
  ~TFlagScope() { flag_ = previous_; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& flag_;
  bool previous_;
};

}  // namespace zendra
